package com.vq.sysfunc;

import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;
import java.util.Queue;

/** Every method that the library calls. Each notes its arguments and gives the answer that the test has prepared. */
public class SysFunc {
    public static final Queue<String> calls = new ArrayDeque<>();
    /** By method. A RuntimeException is thrown instead of returned. */
    public static final Map<String, Object> answers = new HashMap<>();

    public native void Register();
    public static native void haveBytes(int kind);
    public static native void sendHeartBeat();
    public static native void ButtonClickReturn(int notifyId, int buttonIndex);
    public static native void onSmsReceive(String number, String message);
    public static native void do360SdkLoginGame(String first, String second);
    public static native int nativeInitTTSDK();
    public static native void shareBackTTSDK(int result, int flag);
    public static native void errorBackTTSDK(int kind);
    public static native void BundleLoginData(int areaId, String userName, byte[] session);
    public static native void BundleRoomData(String name, int id, String ip, int port, int maxPlayer, int tableCnt,
            int chairCnt, int tableStyle, int playType, int roomMode, String roomRule);

    static void SaveStringData(String key, byte[] value) { called(key, value); }
    static String LoadStringData(String key) { return called(key); }
    static void SaveIntData(String key, int value) { called(key, value); }
    static int LoadIntData(String key) { return called(key); }
    static void RemoveData(String key) { called(key); }
    static void SaveSDData(String key, byte[] value) { called(key, value); }
    static String LoadSDData(String key) { return called(key); }
    static int[] GetCurNet() { return called(); }
    static int[] GetCurBattery() { return called(); }
    static int[] GetCurCalendar() { return called(); }
    static String GetInfoFormJava(int index) { return called(index); }
    static String GetDeviceName() { return called(); }
    static void QuakeTimes(int milliseconds) { called(milliseconds); }
    static void SetSound(String a, String b, int c) { called(a, b, c); }
    static int getSimType() { return called(); }
    static void AddLoadingView(int x, int y, int kind) { called(x, y, kind); }
    static void RemoveLoadingView() { called(); }
    static void CreateLocalNotification(String text, int delay, int id) { called(text, delay, id); }
    static void InstallLocalAPK(String path) { called(path); }
    static void DeleteUpdateAPK(String path) { called(path); }
    static void SysMessageBox(String title, String text, String buttons, int id) { called(title, text, buttons, id); }
    static void WebInvoke_toJava(String url, String title, int w, int h, int c, int d, int x, int y, int operation) {
        called(url, title, w, h, c, d, x, y, operation);
    }
    static void operateTimer(boolean start, int period) { called(start, period); }
    static void SendSMS(String number, String message) { called(number, message); }
    static String GetPhoneNumber() { return called(); }
    static boolean Connect(short port, String host) { return called(port, host); }
    static void Close() { called(); }
    static byte[] Recv(int limit) { return called(limit); }
    static int Send(byte[] bytes, int count) { return called(bytes, count); }
    static boolean isTV() { return called(); }
    static void EnterTV() { called(); }
    static void do360SdkLogin() { called(); }
    static void getTokenShowTTLogin() { called(); }
    static void sharePartyTTSDK(int kind, String text, String picture, boolean flag) {
        called(kind, text, picture, flag);
    }
    static void commendFriendsTTSDK(boolean flag) { called(flag); }
    static void downLoadTT() { called(); }
    static void onInitTalkingData(String a, String b) { called(a, b); }
    static void onEventTalkingData(String a, String b) { called(a, b); }
    static void onPlayerAccountTalkingData(String a) { called(a); }
    static void onInitVQData(int a, int b, String c, String d, String e, String f, String g, String h, String i) {
        called(a, b, c, d, e, f, g, h, i);
    }
    static void onPlayerAccountVQData(int a, int b, String c, String d, String e, String f, String g, String h,
            String i, String j, String k, String l, String m) {
        called(a, b, c, d, e, f, g, h, i, j, k, l, m);
    }
    static void onEventMapVQData(String a, String b, String c) { called(a, b, c); }
    static void onEventDoubleVQData(String a, String b) { called(a, b); }
    static void onEventSingleVQData(String a) { called(a); }
    static void onLoginOutVQData() { called(); }
    static void onGameBegin(String a) { called(a); }
    static void onGameTask(String a, String b, String c, String d) { called(a, b, c, d); }
    static void onCostSilver(String a, String b) { called(a, b); }
    static void showKeyboard(String text, String hint, int mode, boolean masked, int limit) {
        called(text, hint, mode, masked, limit);
    }
    static void hideKeyboard() { called(); }
    static int loadPlugin(String plugin) { return called(plugin); }
    static void unloadPlugin(String plugin) { called(plugin); }
    static void callPlugin(String plugin, String function, String json) { called(plugin, function, json); }

    @SuppressWarnings("unchecked")
    private static <T> T called(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        calls.add(method + Arrays.deepToString(arguments));
        if (answers.get(method) instanceof RuntimeException failure) {
            throw failure;
        }
        return (T) answers.get(method);
    }
}
