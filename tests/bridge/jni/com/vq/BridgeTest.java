package com.vq;

import com.vq.engine.Renderer;
import com.vq.sysfunc.SysFunc;
import java.util.Objects;

/** Drives the library in both directions. driver.cpp makes the native calls and notes what its listeners hear. */
public class BridgeTest {
    private static native void run(String scenario);
    /** What the scenarios and listeners have noted since the last call, each note closed by a semicolon. */
    private static native String takeNotes();
    private static native String takeLog();

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        callsAreSkippedBeforeRegistration();
        new SysFunc().Register();
        storesAndDevice();
        viewsAndLink();
        partnersAndAnalytics();
        faultsAreSkippedAndLogged();
        sysFuncExportsReachTheirListeners();
        rendererDrivesTheEngine(arguments[1]);
        pluginsAnswerLater();
    }

    private static void callsAreSkippedBeforeRegistration() {
        run("loads");
        expectCalls();
        expect("0 old;0;0 old;", takeNotes());
    }

    private static void storesAndDevice() {
        run("saves");
        expectCalls("SaveStringData[键🀄, [-42, -48]]", "SaveIntData[bad\uFFFD, -7]", "RemoveData[gone]",
                "SaveSDData[card, [97]]");

        SysFunc.answers.put("LoadStringData", "中\uD83C\uDC80\uDCD6\uDCD0");
        SysFunc.answers.put("LoadIntData", 42);
        run("loads");
        expectCalls("LoadStringData[text]", "LoadIntData[number]", "LoadSDData[card]");
        expect("1 the saved bytes;42;0 old;", takeNotes());

        SysFunc.answers.put("GetCurNet", new int[] {1, 3, 5, 99});
        SysFunc.answers.put("GetCurBattery", new int[] {80, 100});
        SysFunc.answers.put("GetCurCalendar", new int[] {2024, 2, 29, 23, 59, 58});
        SysFunc.answers.put("GetInfoFormJava", "5.9");
        SysFunc.answers.put("GetPhoneNumber", "138");
        SysFunc.answers.put("getSimType", 2);
        SysFunc.answers.put("LoadStringData", "1");
        run("device");
        expectCalls("GetCurNet[]", "GetCurBattery[]", "GetCurCalendar[]", "GetInfoFormJava[8]", "GetDeviceName[]",
                "GetPhoneNumber[]", "getSimType[]", "LoadStringData[KW_DATA_QUAKE_ALARM]", "QuakeTimes[500]",
                "SetSound[a, b, 3]", "SendSMS[10086, 你好]", "InstallLocalAPK[/new.apk]", "DeleteUpdateAPK[/old.apk]");
        expect("1 3 5;-1 -1 -1 -1;2024 2 29 23 59 58;1;Android Phone;138;2;", takeNotes());
    }

    private static void viewsAndLink() {
        run("views");
        expectCalls("AddLoadingView[640, 360, 0]", "RemoveLoadingView[]", "CreateLocalNotification[开赛, 60, 9]",
                "SysMessageBox[提示, 文, 确定, 0]", "WebInvoke_toJava[http://a, name, 0, 0, 0, -1, 0, 0, 1]",
                "WebInvoke_toJava[http://b, name, 400, 300, 1, 2, 5, 6, 2]",
                "WebInvoke_toJava[url, name, 0, 0, 0, -1, 0, 0, 3]",
                "WebInvoke_toJava[url, name, 0, 0, 0, -1, 0, 0, 4]",
                "WebInvoke_toJava[Help/Help1.html, 帮助, 400, 300, 1, 2, 5, 6, 5]",
                "showKeyboard[abc, 密码, 2, true, 16]", "hideKeyboard[]");

        SysFunc.answers.put("Connect", true);
        SysFunc.answers.put("Send", 3);
        SysFunc.answers.put("Recv", "more than asked for".getBytes());
        run("link");
        expectCalls("Connect[-25536, lobby]", "Send[[1, 0, -1], 3]", "Recv[4]", "Close[]", "operateTimer[true, 10000]",
                "operateTimer[false, 1000]");
        expect("1;3;4 more;", takeNotes());
    }

    private static void partnersAndAnalytics() {
        SysFunc.answers.put("isTV", true);
        run("partners");
        expectCalls("isTV[]", "EnterTV[]", "do360SdkLogin[]", "getTokenShowTTLogin[]", "sharePartyTTSDK[2, a, b, true]",
                "commendFriendsTTSDK[false]", "downLoadTT[]", "onInitTalkingData[a, b]", "onEventTalkingData[a, b]",
                "onPlayerAccountTalkingData[a]", "onInitVQData[1, 2, a, b, c, d, e, f, g]",
                "onPlayerAccountVQData[1, 2, a, b, c, d, e, f, g, h, i, j, k]", "onEventMapVQData[a, b, c]",
                "onEventDoubleVQData[a, b]", "onEventSingleVQData[a]", "onLoginOutVQData[]", "onGameBegin[a]",
                "onGameTask[a, b, c, d]", "onCostSilver[a, b]");
        expect("1;", takeNotes());
    }

    private static void faultsAreSkippedAndLogged() {
        takeLog();
        SysFunc.answers.put("LoadIntData", new IllegalStateException());
        run("faults");
        expectCalls("LoadIntData[throws]");
        expect("0;0;", takeNotes());
        expect("Failed to find static method id of Missing\nCalling LoadIntData raised a Java exception\n", takeLog());

        // Threads of the library's own get their answers too, and end detached, or the VM would not shut down.
        SysFunc.answers.put("LoadIntData", 42);
        run("native threads");
        expectCalls("LoadIntData[first]", "LoadIntData[second]", "LoadIntData[third]");
        expect("42 42;42;", takeNotes());
        expect("", takeLog());

        // The VM warns of a native method that piles up local references.
        run("many calls");
        SysFunc.calls.clear();
        run("decode");
        expect("中;", takeNotes());
    }

    private static void sysFuncExportsReachTheirListeners() {
        expect(-1, SysFunc.nativeInitTTSDK());
        run("listen");
        expect(2, SysFunc.nativeInitTTSDK());
        SysFunc.ButtonClickReturn(7, 1);
        SysFunc.onSmsReceive("10086", null);
        SysFunc.do360SdkLoginGame("a", "b");
        SysFunc.shareBackTTSDK(1, 0);
        SysFunc.errorBackTTSDK(2);
        SysFunc.BundleLoginData(30, "玩家", new byte[] {'a', 'b', 0, 'c'});
        SysFunc.BundleLoginData(31, null, null);
        SysFunc.BundleRoomData("房", 1, "ip", 2, 3, 4, 5, 6, 7, 8, "rule");
        for (int kind = 0; kind < 3; ++kind) {
            SysFunc.haveBytes(kind);
        }
        SysFunc.sendHeartBeat();
        expect("bytes;closed;heartbeat;", takeNotes());

        Renderer.nativeRunTasks();
        expect("box 7 1;sms 10086 ;tt share 1 0;tt error 2;tv login 30 玩家 ab;tv login 31  ;"
                + "tv room 房 1 ip 2 3 4 5 6 7 8 rule;", takeNotes());
    }

    private static void rendererDrivesTheEngine(String assets) {
        expect(false, Renderer.nativeSetFolders(assets + "/missing", "/writable"));
        expect(true, Renderer.nativeSetFolders(assets, "/writable"));
        run("make a context");
        Renderer.nativeInit(200, 100);
        expect(true, Renderer.nativeRender());
        Renderer.nativeInit(200, 100);
        expect("launch 200 100 /writable/;", takeNotes());

        Renderer.nativeResize(400, 400);
        Renderer.nativeTouches(0, new int[] {3, 4}, new float[] {100, 0}, new float[] {150});
        Renderer.nativeTouches(2, null, null, null);
        Renderer.nativeKeyDown(23);
        Renderer.nativeAcceleration(0, 0, -1);
        Renderer.nativeTextEntered("no box is being edited", 0);
        Renderer.nativePause();
        Renderer.nativeResume();
        expect("touch 3 50 25;key 23;acceleration -1;background;foreground;", takeNotes());

        run("end");
        expect(false, Renderer.nativeRender());
    }

    private static void pluginsAnswerLater() {
        SysFunc.answers.put("loadPlugin", 1);
        run("pay");
        SysFunc.answers.put("loadPlugin", 3);
        run("share");
        SysFunc.answers.put("loadPlugin", 4);
        run("push");
        expectCalls("loadPlugin[Pay]", "callPlugin[Pay, pay, {\"name\":\"\\\"金\",\"productId\":\"p1\"}]",
                "loadPlugin[Share]", "loadPlugin[Push]");

        Renderer.nativePayResult("Pay", 0, "paid", null);
        Renderer.nativePayResult("Pay", 77, "odd", "{\"productId\":2}");
        Renderer.nativeLoginResult("Pay", 2, "[".repeat(5000));
        Renderer.nativeShareResult("Share", 3, "late");
        Renderer.nativePushBinding("Push", 0, "{\"user_id\":\"u\",\"list\":[1]}");
        Renderer.nativePushNotification("Push", "a", "b", "c");
        expect("", takeNotes());
        Renderer.nativeRunTasks();
        expect("pay 0 paid p1;pay 1 odd 2;login 2 0;share 3 late;bound 0 1 u;push a b c;", takeNotes());

        run("shut down");
        expectCalls("unloadPlugin[Pay]", "unloadPlugin[Push]", "unloadPlugin[Share]");
    }

    private static void expectCalls(String... calls) {
        for (String call : calls) {
            expect(call, SysFunc.calls.poll());
        }
        expect(null, SysFunc.calls.poll());
    }

    private static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError("expected <" + expected + "> but got <" + actual + ">");
        }
    }
}
