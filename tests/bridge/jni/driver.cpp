// The native half of BridgeTest.java: scenarios that call Java, and listeners that note what they hear.

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <map>
#include <sstream>
#include <thread>
#include <utility>

#include "base/log.h"
#include "bridge/engine_services.h"
#include "bridge/java_methods.h"
#include "bridge/jni/jni_values.h"
#include "bridge/jni/library.h"
#include "bridge/msg_box_invoke.h"
#include "bridge/partner_events.h"
#include "bridge/sms_invoke.h"
#include "bridge/socket_invoke.h"
#include "bridge/sys_func.h"
#include "bridge/timer_invoke.h"
#include "bridge/web_invoke.h"
#include "engine/files/file_system.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"

namespace {

using namespace engine;

// What the scenarios and listeners hear gathers here until Java takes it. Neither string has a
// lock, so a scenario that notes on another thread joins it before going on.
std::string notes;
std::string logText;

// Writes the values with a blank between them and a semicolon at the end: note("box", 7, 1) adds
// "box 7 1;". A bool appears as 1 or 0.
void note(const auto& first, const auto&... rest) {
    std::ostringstream line;
    ((line << first), ..., (line << ' ' << rest));
    notes += line.str() + ';';
}

// One object stands for the five kinds of listener, so a single sequence of notes shows the order
// in which calls arrive from Java.
struct JavaListener : MsgBoxListern, TimerListern, CSmsListern, SocketEventListener, PartnerReceiver {
    void OnMessageBoxNotify(int notifyId, int button) override { note("box", notifyId, button); }
    void sendHeartBeat() override { note("heartbeat"); }
    void OnSmsReceive(const char* number, const char* message) override { note("sms", number, message); }
    void onBytesWaiting() override { note("bytes"); }
    void onSocketClosed() override { note("closed"); }
    // This is a question, not an event: it answers 2 and leaves no note.
    int ttGameNumber() override { return 2; }
    void onTtShareResult(int result, int flag) override { note("tt share", result, flag); }
    void onTtError(int kind) override { note("tt error", kind); }
    void onTvLogin(int areaId, const std::string& userName, const std::string& session) override {
        note("tv login", areaId, userName, session);
    }
    // Notes the fields one by one, so a value that lands in the wrong field shows.
    void onTvRoom(const TTVROOMDATA& room) override {
        note("tv room", room.name, room.id, room.ip, room.port, room.maxPlayer, room.tableCnt, room.chairCnt,
             room.tableStyle, room.playType, room.roomMode, room.roomRule);
    }
} javaListener;

// Receives what the payment, login, share and push plugins report. Results are noted as plain
// numbers.
struct PluginListener : PayResultListener, LoginResultListener, ShareResultListener, PushListener {
    // The values come by copy, so the [] below may add an empty "productId" where none was sent.
    // onBindResult uses at() instead, which throws if "user_id" is missing.
    void onPayResult(PluginResult result, const char* message, PluginValues info) override {
        note("pay", static_cast<int>(result), message, info["productId"]);
    }
    void onLoginResult(LoginResult result, const PluginValues& values) override {
        note("login", static_cast<int>(result), values.size());
    }
    void onShareResult(PluginResult result, const char* message) override {
        note("share", static_cast<int>(result), message);
    }
    void onBindResult(int code, const PluginValues& values) override {
        note("bound", code, values.size(), values.at("user_id"));
    }
    void onNotificationResult(const char* title, const char* description, const char* custom) override {
        note("push", title, description, custom);
    }
} pluginListener;

// Switches on touch, key and acceleration input for itself. Several touches in one event give one
// note each, in the order they are handed over.
struct NotingLayer : Layer {
    NotingLayer() {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        setAccelerometerEnabled(true);
    }
    void TouchesBegan(const Touches& touches) override {
        for (const Touch& touch : touches) {
            note("touch", touch.id, touch.locationInView.x, touch.locationInView.y);
        }
    }
    void onKeyDown(int key, int /*argument*/) override { note("key", key); }
    void onAcceleration(const Acceleration& acceleration) override { note("acceleration", acceleration.z); }
};

// Starts the engine with one scene that holds a NotingLayer, so input from Java has a receiver.
// The launch note records the screen size and the writable folder as they are known at that
// moment.
struct NotingDelegate : ApplicationDelegate {
    bool applicationDidFinishLaunching() override {
        note("launch", SysFunc::GetScreenWidth(), SysFunc::GetScreenHeight(), files::writableFolder());
        Scene* const scene = Scene::create();
        scene->addChild(make<NotingLayer>());
        Director::instance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { note("background"); }
    void applicationWillEnterForeground() override { note("foreground"); }
};

void saves() {
    // The key holds a character beyond 16 bits, which Java stores as two units. The value is no
    // valid UTF-8, nor is the "\xFF" in the next key.
    SysFunc::SaveStringData("键🀄", "\xD6\xD0");
    SysFunc::SaveIntData("bad\xFF", -7);
    SysFunc::RemoveData("gone");
    SysFunc::SaveStorageData("card", "a");
}

void loads() {
    // Starts from "old", so a load that finds nothing can be told from one that returns an empty
    // text.
    std::string text = "old";
    bool found = SysFunc::LoadStringData("text", text);
    // The expected text ends in two bytes that are no valid UTF-8. The comparison is made here on
    // the raw bytes, and only a plain phrase goes into the notes, which travel to Java as a
    // string.
    note(found, text == "中\U0001F080\xD6\xD0" ? "the saved bytes" : text);
    note(SysFunc::LoadIntData("number"));
    text = "old";
    found = SysFunc::LoadStorageData("card", text);
    note(found, text);
}

void device() {
    // Six places serve the largest of the three queries, the calendar.
    std::array<int, 6> out{};
    SysFunc::GetCurNet(out[0], out[1], out[2]);
    note(out[0], out[1], out[2]);
    // Set to -1, so a battery value that isn't written shows up in the notes.
    out.fill(-1);
    SysFunc::GetCurBattery(out[0], out[1], out[2], out[3]);
    note(out[0], out[1], out[2], out[3]);
    SysFunc::GetCurCalendar(out[0], out[1], out[2], out[3], out[4], out[5]);
    note(out[0], out[1], out[2], out[3], out[4], out[5]);
    note(SysFunc::IsIPhone());
    std::string text;
    SysFunc::GetDeviceMode(text);
    note(text);
    CSmsInvoke::GetPhoneNumber(text);
    note(text);
    note(java::kGetSimType());
    // From here on the calls note no answer; they matter for the arguments that reach Java.
    SysFunc::QuakeOneTime();
    SysFunc::SetSound("a", "b", 3);
    CSmsInvoke::SendSMS("10086", "你好");
    SysFunc::InstallUpdateAPK("/new.apk");
    SysFunc::DeleteUpdateAPK("/old.apk");
}

void views() {
    SysFunc::AddLoadingView(640, 360, 0);
    SysFunc::RemoveLoadingView();
    SysFunc::CreateLocalNotification(60, "开赛", 9);
    MsgBoxInvoke::SysMessageBox("提示", "文", nullptr, "", 0);
    WebInvoke::openURL("http://a");
    WebInvoke::requestWebPage("http://b", 300, 400, 1, 2, 5, 6);
    WebInvoke::cancelWebPage();
    WebInvoke::refresh();
    WebInvoke::requestLocalWebPage("Help/Help1", "html", "帮助", 400, 300, 1, 2, 5, 6, true);
    java::Keyboard keyboard;
    keyboard.show({.text = "abc", .placeholder = "密码", .mode = InputMode::kNumeric, .masked = true, .maxLength = 16});
    keyboard.hide();
}

void lobbyLink() {
    note(SocketInvoke::Connect(40000, "lobby"));
    // The length is given because the data contains a zero byte, at which a C string would end.
    note(SocketInvoke::Send({"\x01\x00\xFF", 3}));
    // The dashes mark the places that Recv leaves untouched, so the notes show how far it wrote.
    std::string buffer(4, '-');
    const int count = SocketInvoke::Recv(buffer);
    note(count, buffer);
    SocketInvoke::Close();
    TimerInvoke::startHeartBeat();
    TimerInvoke::stopHeartBeat();
}

// Within a call the text arguments are different letters, so two that change places on the way to
// Java are noticed.
void partners() {
    note(java::kIsTv());
    java::kEnterTv();
    java::kDo360SdkLogin();
    java::kGetTokenShowTtLogin();
    java::kSharePartyTtSdk(2, "a", "b", true);
    java::kCommendFriendsTtSdk(false);
    java::kDownLoadTt();
    java::kOnInitTalkingData("a", "b");
    java::kOnEventTalkingData("a", "b");
    java::kOnPlayerAccountTalkingData("a");
    java::kOnInitVqData(1, 2, "a", "b", "c", "d", "e", "f", "g");
    java::kOnPlayerAccountVqData(1, 2, "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k");
    java::kOnEventMapVqData("a", "b", "c");
    java::kOnEventDoubleVqData("a", "b");
    java::kOnEventSingleVqData("a");
    java::kOnLoginOutVqData();
    java::kOnGameBegin("a");
    java::kOnGameTask("a", "b", "c", "d");
    java::kOnCostSilver("a", "b");
}

void faults() {
    // Asks for a Java method by a name made up for this scenario. The call must still return a
    // number, and the program must be able to make the next call.
    note(java::Method<int32_t()>{"Missing"}());
    note(SysFunc::LoadIntData("throws"));
}

// Twice on one thread, which the VM does not know until its first call, and once on another.
void nativeThreads() {
    std::thread([] {
        // The first answer goes into a variable because C++ doesn't fix the order in which
        // arguments are evaluated; otherwise "second" might be asked first.
        const int first = SysFunc::LoadIntData("first");
        note(first, SysFunc::LoadIntData("second"));
    }).join();
    std::thread([] { note(SysFunc::LoadIntData("third")); }).join();
}

void manyCalls() {
    std::string text;
    // All 400 calls happen within one call from Java. Local references in JNI are freed only when
    // that call returns, so the bridge must release its own on the way.
    for (int round = 0; round < 200; ++round) {
        SysFunc::SaveStringData("key", "value");
        SysFunc::LoadStringData("key", text);
    }
}

void decode() {
    JNIEnv* env = nullptr;
    // A scenario takes no arguments, so it fetches the environment from the VM. That works here
    // because the thread came from Java and is already attached.
    java::vm().GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    note(java::readString(*env, java::str2jstring(env, "\xD6\xD0", "GB2312")));
}

// Registers the same object with each facade, the message boxes under number 7. It is a global, so
// the pointers stay valid after the scenario ends.
void attachListeners() {
    MsgBoxInvoke::AttachListener(&javaListener, 7);
    TimerInvoke::setListerner(&javaListener);
    CSmsInvoke::AttachListener(&javaListener);
    SocketInvoke::setListener(&javaListener);
    PartnerEvents::setReceiver(&javaListener);
}

// What an app's surface view does before it calls nativeInit.
void makeContext() {
    // Uses Mesa's platform without a window system, so no screen is needed. The display must be
    // initialized before a context can be created on it.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    eglInitialize(display, nullptr, nullptr);
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    // The context becomes current without a surface, and only for the calling thread, so the
    // engine has to start on this same thread. A failure is noted and the scenario then returns
    // normally.
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        note("no GL context");
    }
}

void pay() {
    // The cast to a reference throws if the loaded plugin is of another type.
    auto& plugin = dynamic_cast<PaymentPlugin&>(*plugins::load("Pay"));
    // The payment starts before a listener is set. The name has a quotation mark and a Chinese
    // character, which must survive on the way to Java.
    plugin.pay({{"productId", "p1"}, {"name", "\"金"}});
    plugin.setResultListener(&pluginListener);
    plugin.setLoginListener(&pluginListener);
}

void shutDown() {
    // The plugins lose their host before the application is shut down.
    plugins::setHost(nullptr);
    Application::instance().shutDown();
}

// Maps the names that BridgeTest passes to the functions to run. State carries over from one
// scenario to the next: after "listen", for instance, the notes also hold what the listeners hear.
// Lambdas fit in as plain function pointers because they capture nothing.
const std::map<std::string, void (*)()> kScenarios = {
    {"saves", saves},
    {"loads", loads},
    {"device", device},
    {"views", views},
    {"link", lobbyLink},
    {"partners", partners},
    {"faults", faults},
    {"native threads", nativeThreads},
    {"many calls", manyCalls},
    {"decode", decode},
    {"listen", attachListeners},
    {"make a context", makeContext},
    {"end", [] { Director::instance().end(); }},
    {"pay", pay},
    {"share", [] { dynamic_cast<SharePlugin&>(*plugins::load("Share")).setResultListener(&pluginListener); }},
    {"push", [] { dynamic_cast<PushPlugin&>(*plugins::load("Push")).setPushListener(&pluginListener); }},
    {"shut down", shutDown},
};

}  // namespace

extern "C" {

// The VM calls this when it loads the library. The log sink is set first, so lines written during
// onLibraryLoad are captured too. The return value tells the VM which JNI version the library
// needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    setLogSink([](std::string_view line) { logText.append(line).push_back('\n'); });
    return java::onLibraryLoad(*vm, [] { return std::make_unique<NotingDelegate>(); });
}

// The VM finds this function by its exported name, so it must match the package, class and method
// in Java. A name that isn't in the map makes at() throw.
JNIEXPORT void JNICALL Java_com_vq_BridgeTest_run(JNIEnv* env, jclass, jstring scenario) {
    kScenarios.at(java::readString(*env, scenario))();
}

// Hands over the notes and empties them in one step, so the next call returns only what came
// since. takeLog does the same for the log.
JNIEXPORT jstring JNICALL Java_com_vq_BridgeTest_takeNotes(JNIEnv* env, jclass) {
    return java::newString(*env, std::exchange(notes, {}));
}

JNIEXPORT jstring JNICALL Java_com_vq_BridgeTest_takeLog(JNIEnv* env, jclass) {
    return java::newString(*env, std::exchange(logText, {}));
}

}  // extern "C"
