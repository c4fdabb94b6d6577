/*
 * Runs the partner bridges against a recording TestDevice: reports coming in from the partner
 * SDKs, calls going out to them, and the push plug-in. Incoming reports are queued and reach the
 * listeners when the main thread's tasks run, so a test reports first, runs the tasks and then
 * looks at what was heard. Outgoing calls are checked by the arguments the device recorded.
 */
#include <gtest/gtest.h>

#include "base/settings.h"
#include "bridge/engine_services.h"
#include "engine/core/main_thread.h"
#include "engine/files/file_system.h"
#include "platform/model/game_data.h"
#include "platform/partners/partner_bridges.h"
#include "platform/partners/push_logic.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"

namespace {

// The fixture is itself the listener for sharing and for the launcher. Both registrations hold a
// plain pointer outside the fixture, so the destructor has to clear them before the object is
// gone.
class Partners : public testing::Test, public IShareListener, public ITVListener {
protected:
    Partners() {
        // The tests rely on these two values: the keyword decides which number the TT SDK gets,
        // and the push key must turn up in the plug-in call.
        std::string error;
        setDeploymentSettings(
            DeploymentSettings::parse(R"({"partners.ttKeyword": "other", "partners.pushKey": "123"})", error).value());
        ITTSDKInvoke::SetScene(this);
        ITV::attachListener(this);
    }
    ~Partners() override {
        ITTSDKInvoke::SetScene(nullptr);
        ITV::attachListener(nullptr);
    }

    void OnShareResult(bool, const char* text) override { heard.emplace_back(text); }
    void OnShowShareTextWin(const char*) override {}
    void OnShowSharePictureWin(const char*, const char*) override {}
    void OnShareError(const char* text) override { heard.emplace_back(text); }
    void OnBundleLoginData(int, const char*, const char* session) override { heard.emplace_back(session); }
    void OnBundleRoomData(const TTVROOMDATA& room) override { rooms.push_back(room.name + "/" + room.roomRule); }

    TestDevice device;
    // Share results, share errors and sessions go into one list, so their order relative to each
    // other is checked too.
    std::vector<std::string> heard;
    std::vector<std::string> rooms;
};

TEST_F(Partners, ReportsReachTheListenersAndTheSessionNoLog) {
    const LogCapture log;
    PartnerEvents::shareBackTTSDK(1, 1);
    PartnerEvents::shareBackTTSDK(1, 0);
    PartnerEvents::errorBackTTSDK(2);
    PartnerEvents::errorBackTTSDK(5);
    PartnerEvents::BundleLoginData(1, "ann", "secret");
    // Nothing is heard before this: the reports wait for the main thread.
    engine::runMainThreadTasks();
    EXPECT_EQ(heard, (std::vector<std::string>{"分享成功！", "通通未登陆！分享失败！", "", "secret"}));
    EXPECT_TRUE(log.contains("username=ann"));
    EXPECT_FALSE(log.contains("secret"));
}

// The launcher's room reaches the listener whole, and the log cut short between characters.
TEST_F(Partners, TheLaunchersRoomIsLoggedShort) {
    const LogCapture log;
    // The name is well over the limit for logged text, while the address below is one byte over
    // it, the shortest text that has to be cut.
    const std::string name(3 * kLoggedTextBytes, 'n');
    std::string rule;
    while (rule.size() < 2 * kLoggedTextBytes) {
        rule += "规";
    }
    PartnerEvents::BundleRoomData(
        TTVROOMDATA{.name = name, .ip = std::string(kLoggedTextBytes + 1, '1'), .roomRule = rule});
    engine::runMainThreadTasks();
    EXPECT_EQ(rooms, (std::vector<std::string>{name + "/" + rule}));
    const std::string text = log.text();
    EXPECT_NE(text.find("name=" + name.substr(0, kLoggedTextBytes) + ","), std::string::npos) << text;
    EXPECT_NE(text.find("IP=" + std::string(kLoggedTextBytes, '1') + ","), std::string::npos) << text;
    // 85 characters of three bytes fit.
    EXPECT_NE(text.find("roomRule=" + rule.substr(0, 255) + "\n"), std::string::npos) << text;
}

TEST_F(Partners, TheTtSdkLearnsTheGameAndTheWindowsPicture) {
    // The game gets 2 when its keyword equals the configured one, and -1 otherwise.
    for (const auto& [keyword, number] : {std::pair{"other", 2}, {"mahjong", -1}}) {
        CGameData::shareGameData()->SetGameKeyword(keyword);
        EXPECT_EQ(PartnerEvents::nativeInitTTSDK(), number);
    }
    // Opening the window stores the picture and the flag. Sending then takes the text as it was
    // last edited, so final replaces draft, and the picture's name gains the writable folder as
    // its path.
    ITTSDKInvoke::ShowSharePictureWin("draft", "win.png", true);
    ITTSDKInvoke::SharePartyTTSDK_PictureWin("final");
    EXPECT_EQ(device.callsOf("sharePartyTTSDK").at(0),
              (TestDevice::Arguments{2, std::string("final"), engine::files::writableFolder() + "win.png", true}));
}

TEST_F(Partners, ThePushServiceLoadsOnceAndIsThenBound) {
    // The host is a local object registered by pointer, so it is taken back at the end of the
    // test.
    java::Plugins host;
    engine::plugins::setHost(&host);
    PushLogic push;
    // This load gets no plug-in from the device, so the next one tries again. Once that has
    // succeeded the third does not ask, which makes two loadPlugin calls in all.
    push.loadPushBaidu();
    device.answerWith("loadPlugin", static_cast<int32_t>(engine::PluginKind::kPush));
    push.loadPushBaidu();
    push.loadPushBaidu();
    EXPECT_EQ(device.callsOf("loadPlugin").size(), 2U);
    EXPECT_NE(std::get<std::string>(device.callsOf("callPlugin").back().back()).find("123"), std::string::npos);
    EXPECT_FALSE(push.ObtainPushBaseInfo());

    // Loading is not binding: the base info is there once a report with code 0 has passed through
    // the main thread, and unloading takes it away again.
    engine::plugins::reportPushBinding("PushBaidu", 0, {{"user_id", "u"}});
    engine::runMainThreadTasks();
    EXPECT_TRUE(push.ObtainPushBaseInfo());
    push.unloadPushBaidu();
    EXPECT_FALSE(push.ObtainPushBaseInfo());
    engine::plugins::setHost(nullptr);
}

}  // namespace
