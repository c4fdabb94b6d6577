// The rules that the facades add to the Java side. The arguments of each call are checked in a real VM, under jni/.

#include <gtest/gtest.h>

#include <thread>

#include "bridge/java_methods.h"
#include "bridge/msg_box_invoke.h"
#include "bridge/sys_func.h"
#include "bridge/timer_invoke.h"
#include "engine/core/main_thread.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"

namespace {

// The fixture is itself the listener for message boxes and the heartbeat. The bases are protected,
// but test bodies are members of derived classes and can still pass `this`.
class Facades : public testing::Test, protected MsgBoxListern, protected TimerListern {
protected:
    // The facades hold the listeners beyond a single test, so they must let go of this object
    // before it is destroyed.
    ~Facades() override {
        MsgBoxInvoke::ReleaseListener(this);
        TimerInvoke::setListerner(nullptr);
    }

    void OnMessageBoxNotify(int notifyId, int buttonIndex) override { answers.emplace_back(notifyId, buttonIndex); }
    void sendHeartBeat() override { ++heartbeats; }

    LogCapture log;
    TestDevice device;
    std::vector<std::pair<int, int>> answers;
    int heartbeats = 0;
};

using FacadesThreadTest = Facades;

TEST_F(Facades, TheTwoStoresAreSeparateAndNeverTakeAnEmptyText) {
    SysFunc::SaveStringData("key", "first");
    SysFunc::SaveStorageData("key", "second");
    SysFunc::SaveIntData("number", INT32_MIN);
    // Neither an empty nor a null text overwrites what is stored, and an empty key is refused as
    // well.
    SysFunc::SaveStringData("key", "");
    SysFunc::SaveStorageData("key", nullptr);
    SysFunc::SaveIntData("", 1);
    // The values are read after a restart, so they must come from the device's stores.
    device.restart();

    std::string text;
    EXPECT_TRUE(SysFunc::LoadStringData("key", text));
    EXPECT_EQ(text, "first");
    SysFunc::RemoveData("key");
    // A load that finds nothing returns false and leaves the caller's text alone, so "first" is
    // still there below.
    EXPECT_FALSE(SysFunc::LoadStringData("key", text));
    EXPECT_FALSE(SysFunc::LoadStringData(nullptr, text));
    EXPECT_EQ(text, "first");
    EXPECT_TRUE(SysFunc::LoadStorageData("key", text));
    EXPECT_EQ(text, "second");
    EXPECT_EQ(SysFunc::LoadIntData("number"), INT32_MIN);
    // The save with the empty key was stopped before it reached Java.
    EXPECT_EQ(device.callsOf("SaveIntData").size(), 1U);
}

TEST_F(Facades, EachDeviceTextHasItsIndex) {
    std::string text;
    // The order matters: the recorded calls are compared as a list, and these seven ask for the
    // indexes 0, 1, 2, 3, 6, 8 and 9.
    for (const auto ask :
         {SysFunc::GetUniqueIdentifier, SysFunc::GetBundleIdentifierKey, SysFunc::GetBundleVersion,
          SysFunc::GetSystemVersion, SysFunc::MacAddress, SysFunc::GetScreenInch, SysFunc::GetIPAddress}) {
        EXPECT_TRUE(ask(text));
        EXPECT_NE(text, "");
    }
    // While this query answers true, the identifier is asked for with index 7 instead of 0. The
    // query is shared by the whole process, so it is reset afterwards.
    SysFunc::setNewUniqueQuery([] { return true; });
    SysFunc::GetUniqueIdentifier(text);
    SysFunc::setNewUniqueQuery(nullptr);
    EXPECT_EQ(device.callsOf("GetInfoFormJava"),
              (std::vector<TestDevice::Arguments>{{0}, {1}, {2}, {3}, {6}, {8}, {9}, {7}}));
}

TEST_F(Facades, APhoneIsSmallerThanSixInches) {
    // Exactly six inches is no longer a phone, and a device that gives no size counts as one.
    for (const auto& [inches, phone] : {std::pair{"5.9", true}, {"6", false}, {"10.1", false}, {"", true}}) {
        device.answerWith("GetInfoFormJava", java::String(inches));
        EXPECT_EQ(SysFunc::IsIPhone(), phone) << inches;
    }
}

TEST_F(Facades, VibrationNeedsItsSwitch) {
    for (const char* setting : {"", "0", "on", "1"}) {
        // Checks the passes before this one, so nothing may have vibrated by the time "1" is
        // saved. The first pass saves an empty text, which isn't stored, and so runs with the
        // setting missing.
        EXPECT_TRUE(device.callsOf("QuakeTimes").empty());
        SysFunc::SaveStringData(kQuakeAlarmKey, setting);
        SysFunc::QuakeOneTime();
    }
    EXPECT_EQ(device.callsOf("QuakeTimes").size(), 1U);
}

TEST_F(Facades, AFailedConversionGivesTheEmptyText) {
    std::string text = "中";
    // Input and output are the same string, so the conversion has to finish reading before it
    // writes the result.
    EXPECT_TRUE(SysFunc::UTF_8ToGB_18030_2000(text.c_str(), text));
    EXPECT_EQ(text, "\xD6\xD0");
    EXPECT_TRUE(SysFunc::GB_18030_2000ToUTF_8(text.c_str(), text));
    EXPECT_EQ(text, "中");
    // The call returns true even though "發" has no place in the character set; only the empty text
    // shows the failure.
    EXPECT_TRUE(SysFunc::UTF_8ToGB_18030_2000("發", text));
    EXPECT_EQ(text, "");
}

TEST_F(FacadesThreadTest, AnAnswerReachesWhoeverListensWhenItIsDelivered) {
    MsgBoxInvoke::SysMessageBox("版本更新提醒", "v2", this, "更新|取消", 1);
    EXPECT_EQ(device.boxes().at(0).buttons, (std::vector<std::string>{"更新", "取消"}));
    // The button is pressed on another thread. The answer waits until the main thread runs its
    // tasks, which is why there are none yet two lines further on.
    std::thread([this] { device.pressButton(1); }).join();
    // No box has the number 99, so this answer reaches nobody.
    MsgBoxInvoke::ButtonClickReturn(99, 0);
    EXPECT_TRUE(answers.empty());
    engine::runMainThreadTasks();
    EXPECT_EQ(answers, (std::vector{std::pair{1, 1}}));

    // This answer is already waiting when its listener is released. The receiver is looked up on
    // delivery, so it is lost. The second box has no listener and takes the place of the one
    // attached for number 2, so the count stays at 1.
    MsgBoxInvoke::ButtonClickReturn(1, 0);
    MsgBoxInvoke::ReleaseListener(this);
    MsgBoxInvoke::AttachListener(this, 2);
    MsgBoxInvoke::SysMessageBox("", "a box without a listener replaces it", nullptr, nullptr, 2);
    device.pressButton(0);
    engine::runMainThreadTasks();
    EXPECT_EQ(answers.size(), 1U);
}

// A long run forgets what it has seen, and must not keep the boxes of the calls it forgot.
TEST_F(Facades, TheTestDeviceForgetsItsBoxesWithItsCalls) {
    MsgBoxInvoke::SysMessageBox("商城获取错误", "请求超时", nullptr, nullptr, 0);
    ASSERT_EQ(device.boxes().size(), 1U);
    device.forgetCalls();
    EXPECT_TRUE(device.callsOf("SysMessageBox").empty());
    EXPECT_TRUE(device.boxes().empty());
}

TEST_F(Facades, TheHeartbeatRunsBetweenStartAndStop) {
    TimerInvoke::setListerner(this);
    // Beats before the start and after the stop must not arrive; only the middle one counts.
    device.fireHeartbeat();
    TimerInvoke::startHeartBeat();
    device.fireHeartbeat();
    TimerInvoke::stopHeartBeat();
    device.fireHeartbeat();
    EXPECT_EQ(heartbeats, 1);
}

}  // namespace
