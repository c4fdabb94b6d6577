#include "store_road.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "app/lobby/ui_main.h"
#include "app/subscreens/activity_screen.h"
#include "app/subscreens/bank_screen.h"
#include "app/subscreens/help_screen.h"
#include "app/subscreens/package_screen.h"
#include "app/subscreens/settings_screen.h"
#include "app/subscreens/store_screen.h"
#include "app/userinfo/scene_user_info.h"
#include "base/format.h"
#include "bridge/java_methods.h"
#include "gui/config/controls/ui_text_ctrl.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_manager.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/store/store.h"
#include "platform/files/payment_settings.h"
#include "platform/http/request_kinds.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/app/app_stage.h"
#include "support/common/log_capture.h"
#include "support/lobby/lobby_server.h"
#include "support/platform/packing.h"
#include "support/web/payment_api.h"
#include "support/web/scripted_web.h"

namespace {

// Each sub-screen through the scene flow: its root, its return scene, what it opens, and its two ways back.
class SubScreens : public StoreRoad {
public:
    // For the table of cases.
    using StoreRoad::api;
    using StoreRoad::server;
    using StoreRoad::serveUntil;

    // The switches into that scene that the flow has reported.
    size_t switchesTo(int32_t scene) {
        const std::string id = std::to_string(kFirstSwitchEvent + scene);
        return std::ranges::count_if(
            device().callsOf(java::kOnEventMapVqData.name),
            [&](const TestDevice::Arguments& call) { return std::get<std::string>(call[0]) == id; });
    }
    bool sawEvent(const std::string& id) {
        return std::ranges::any_of(
            device().callsOf(java::kOnEventMapVqData.name),
            [&](const TestDevice::Arguments& call) { return std::get<std::string>(call[0]) == id; });
    }
    size_t closedPages() {
        return std::ranges::count_if(device().callsOf(java::kWebInvoke.name), [](const TestDevice::Arguments& call) {
            return std::get<int32_t>(call[8]) == java::kCloseWebPage;
        });
    }
    // Into the screen from the lobby, and back to the lobby by the back button or the Back key.
    bool open(int32_t scene) {
        server.forgetRequests();
        device().forgetCalls();
        ISceneFlow::goScene(SceneId::kLobby, scene, 0);
        return serveUntil([&] { return sceneId() == scene; });
    }
    bool leave(bool byKey, const char* backButton) {
        // Touches count once the screen has come in, and its loading and the store's busy hint have gone.
        stepSeconds(1);
        serveUntil([] {
            return !isShown("KW_LOADING_BACK") &&
                   !(root().GetCfgGui("KW_GUI_STORE_HINT_BACK") && isShown("KW_GUI_STORE_HINT_BACK"));
        });
        const size_t before = switchesTo(SceneId::kLobby);
        if (byKey) {
            key(engine::Key::kBack);
        } else {
            tapWidget(backButton);
        }
        const bool back = serveUntil([] { return sceneId() == SceneId::kLobby; });
        stepSeconds(1);
        return back && switchesTo(SceneId::kLobby) == before + 1;
    }

    static constexpr int32_t kFirstSwitchEvent = 80150;

protected:
    void SetUp() override {
        StoreRoad::SetUp();
        data.setOpen(Feature::kProp, true);
        // The phone binding's panel would cover the user centre.
        data.SetIsOpenBindMobilePhone(false);
        files.answer("/pkg/v3.zip",
                     WebReply{.body = zipped({{"props.xml", R"(<prop id="12" propstype="30001" name="记牌器"/>)"}}),
                              .contentType = "application/zip"});
        server.world.props = {{.id = 12, .count = 3}};
    }
    std::string propList() const {
        return R"({"code":0,"data":{"filename":"props.xml","url":")" + files.root() + R"(/pkg/v3.zip"}})";
    }

    // The props' catalogue, as the lobby's reply to the login's request gives it.
    bool readCatalogue() {
        const std::string reply = propList();
        root().OnRespHttpResult(EREQ_PROP_LIST, kHttpSucceeded, reply.c_str());
        TPROP known;
        return serveUntil([&] { return CPropUI::SharePropUI()->GetPropInfo(12, known); });
    }

    // The props' package comes from a server of its own, as a download, unsigned.
    ScriptedWeb files;
};

constexpr DWORD kChosenTab = 0x09451C;
constexpr DWORD kOtherTab = 0x36694C;

DWORD tipColour(const std::string& key) {
    return dynamic_cast<uiTextCtrl&>(AppStage::widget(key)).GetTextColor() & 0xFFFFFF;
}

template <typename Root>
bool rootIs() {
    return dynamic_cast<Root*>(&AppStage::root()) != nullptr && Root::ms_nFromScene == SceneId::kLobby;
}

struct SubScreenCase {
    int32_t scene;
    bool (*rootAndReturn)();
    const char* backButton;
    // What the screen shows or asks for once it is open.
    void (*opened)(SubScreens& test);
};

TEST_F(SubScreens, EachLeadsBackByItsButtonAndByTheBackKeyWithOneSwitch) {
    logInWithMoney();
    ASSERT_TRUE(readCatalogue());
    TACTIVITYDATA first{};
    TACTIVITYDATA second{};
    std::strcpy(first.name, "春季赛");
    std::strcpy(second.name, "周末赛");
    data.SetActivityInfo({first, second});
    const SubScreenCase kCases[] = {
        {SceneId::kHelp, rootIs<uiHelp>, "KW_BTN_BACK",
         [](SubScreens& test) {
             // Served, and the web's requests taken, so that an ask sent meanwhile would be seen.
             test.serveSeconds(1);
             ASSERT_TRUE(test.takeWebReplies());
             EXPECT_EQ(test.api.countTo(PaymentApi::kProducts), 0U);
             EXPECT_EQ(test.server.requests(LobbyMsg::kAskTempSession).size(), 0U);
             // The lobby's four tabs, the rules' checked, and none of the plain help's page tabs or web area.
             for (const char* tab :
                  {"KW_BTN_HELP_RULE", "KW_BTN_HELP_QUESTION", "KW_BTN_HELP_VISION", "KW_BTN_HELP_SUGGEST_INCLIENT"}) {
                 EXPECT_TRUE(isShown(tab)) << tab;
                 EXPECT_EQ(root().LCCFunc::GetCheck(tab), std::string_view(tab) == "KW_BTN_HELP_RULE") << tab;
                 EXPECT_NE(dynamic_cast<uiTextCtrl*>(&widget(std::string(tab) + "_tips")), nullptr) << tab;
             }
             for (const char* absent : {"KW_BTN_HELP_GET_MONEY", "KW_WEB_SIZE", "KW_HELP_BACK", "KW_BTN_HELP_CLOSE"}) {
                 EXPECT_EQ(root().GetCfgGui(absent), nullptr) << absent;
             }
             EXPECT_EQ(tipColour("KW_BTN_HELP_RULE_tips"), kChosenTab);
             EXPECT_FALSE(isShown("KW_BTN_HELP_SUGGEST_PANEL"));
             // The feedback tab is coloured and shows the form in the tabs' place.
             test.tapWidget("KW_BTN_HELP_SUGGEST_INCLIENT");
             test.step();
             EXPECT_TRUE(isShown("KW_BTN_HELP_SUGGEST_PANEL"));
             EXPECT_TRUE(isShown("KW_HELP_SUGGEST_CONTENT"));
             EXPECT_TRUE(isShown("KW_BTN_HELP_SUGGEST_SUBMIT"));
             EXPECT_EQ(tipColour("KW_BTN_HELP_SUGGEST_INCLIENT_tips"), kChosenTab);
             EXPECT_EQ(tipColour("KW_BTN_HELP_RULE_tips"), kOtherTab);
         }},
        {SceneId::kActivity, rootIs<uiActivity>, "KW_BTN_BACK",
         [](SubScreens&) { EXPECT_TRUE(isShown("KW_ACTIVITY_PANEL")); }},
        {SceneId::kSettings, rootIs<uiSet>, "KW_BTN_BACK",
         [](SubScreens& test) {
             EXPECT_TRUE(isShown("KW_SET_BACK"));
             // The settings close on a touch of their backdrop, which this screen's dialog never passes on.
             test.stepSeconds(1);
             tagRect dialog;
             widget("KW_SET_BACK").GetWorldRectInScale(dialog);
             test.tap(dialog.left + 12, dialog.top + 12);
             test.step();
             EXPECT_TRUE(isShown("KW_SET_BACK"));
         }},
        {SceneId::kStore, rootIs<uiStore>, "KW_BTN_STORE_BACK",
         [](SubScreens& test) {
             EXPECT_EQ(textOf("KW_TEXT_STORE_HINT"), "正在加载中，请稍候...");
             EXPECT_TRUE(test.serveUntil([&] { return isShown("KW_STORE_PANEL"); }));
             EXPECT_EQ(test.api.countTo(PaymentApi::kProducts), 1U);
             EXPECT_EQ(textOf("KW_GUI_SELF_SCORE"), "3000");
             EXPECT_TRUE(test.sawEvent("80801"));
         }},
        {SceneId::kPackage, rootIs<uiPackage>, "KW_BTN_BACK",
         [](SubScreens&) { EXPECT_TRUE(isShown("KW_PROP_PANEL_BACK")); }},
        {SceneId::kBank, rootIs<uiBank>, "KW_BTN_BACK",
         [](SubScreens& test) {
             test.serveUntil([&] { return !test.server.requests(LobbyMsg::kAskBankBalance).empty(); });
             test.serveSeconds(0.5);
             EXPECT_EQ(test.server.requests(LobbyMsg::kAskSeatAction).size(), 1U);
             EXPECT_EQ(test.server.requests(LobbyMsg::kAskBankBalance).size(), 1U);
         }},
        {SceneId::kUserInfo, rootIs<uiUserInfo>, "KW_BTN_USERINFO_BACK",
         [](SubScreens&) {
             IGameView* view = root().GetGameView();
             EXPECT_EQ(CStore::ShareStore()->GetGameView(), view);
             EXPECT_EQ(CDefend::sharedCDefend()->GetGameView(), view);
             EXPECT_EQ(CPropUI::SharePropUI()->GetGameView(), view);
         }},
    };
    for (const SubScreenCase& each : kCases) {
        SCOPED_TRACE(each.scene);
        for (const bool byKey : {false, true}) {
            ASSERT_TRUE(open(each.scene));
            EXPECT_TRUE(each.rootAndReturn());
            if (!byKey) {
                each.opened(*this);
            }
            server.forgetRequests();
            const size_t closed = closedPages();
            EXPECT_TRUE(leave(byKey, each.backButton));
            // The help and the activities close their web view on their way out.
            EXPECT_EQ(closedPages() > closed, each.scene == SceneId::kHelp || each.scene == SceneId::kActivity);
            // The bank's button leaves the bank room too; its key leaves only the screen.
            EXPECT_EQ(server.requests(LobbyMsg::kAskLeaveRoom).size(),
                      each.scene == SceneId::kBank && !byKey ? 1U : 0U);
        }
    }
}

// The store, the package and the bank are reached by touch; the bank by way of its room.
TEST_F(SubScreens, TheStoreThePackageAndTheBankOpenByTouch) {
    logInWithMoney();
    ASSERT_TRUE(readCatalogue());
    device().forgetCalls();
    tapWidget("KW_BTN_STORE");
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kStore; }));
    EXPECT_TRUE(sawEvent("80051"));
    ASSERT_TRUE(leave(false, "KW_BTN_STORE_BACK"));

    tapWidget("KW_BTN_PACKAGE");
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kPackage; }));
    EXPECT_TRUE(
        serveUntil([] { return root().GetCfgGui("KW_PROP_12/KW_PROP_BTN") && isShown("KW_PROP_12/KW_PROP_BTN"); }));
    ASSERT_TRUE(leave(false, "KW_BTN_BACK"));

    constexpr int32_t kBankRoom = 8;
    data.SetGameData(
        {.rooms = {{.roomId = 80, .roomAppId = kBankRoom, .name = "银行"}}, .extensions = {{"bankid", "8"}}});
    server.world.rooms = {{kBankRoom, {}}};
    device().forgetCalls();
    tapWidget("KW_BTN_BANK");
    EXPECT_EQ(textOf("KW_LOADING_TIP"), "正在努力进入，请稍候");
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kBank; }));
    const auto calls = device().callsOf(java::kOnEventMapVqData.name);
    const auto bankSwitch = std::ranges::find_if(
        calls, [](const TestDevice::Arguments& call) { return std::get<std::string>(call[0]) == "80166"; });
    ASSERT_NE(bankSwitch, calls.end());
    const std::string pairs = std::get<std::string>((*bankSwitch)[2]);
    EXPECT_NE(pairs.find("现在场景,大厅"), std::string::npos) << pairs;
    EXPECT_NE(pairs.find("目标场景,银行信息"), std::string::npos) << pairs;
    server.forgetRequests();
    ASSERT_TRUE(leave(false, "KW_BTN_BACK"));
    EXPECT_TRUE(serveUntil([&] { return !server.requests(LobbyMsg::kAskLeaveRoom).empty(); }));
}

// The lobby asked for the prop list at the login; its reply comes when the bank's screen has taken the lobby's place.
// The panel drew on the lobby's view, which has gone with it: it draws nothing now, and keeps what it read.
TEST_F(SubScreens, APropListThatComesAfterTheLobbyHasGoneDrawsNothing) {
    logInWithMoney();
    ASSERT_TRUE(open(SceneId::kBank));
    stepSeconds(1);
    EXPECT_EQ(CPropUI::SharePropUI()->GetGameView(), nullptr);
    ASSERT_TRUE(readCatalogue());
    EXPECT_EQ(CPropUI::SharePropUI()->GetGameView(), nullptr);
    ASSERT_TRUE(leave(true, nullptr));

    ASSERT_TRUE(open(SceneId::kPackage));
    EXPECT_TRUE(
        serveUntil([] { return root().GetCfgGui("KW_PROP_12/KW_PROP_BTN") && isShown("KW_PROP_12/KW_PROP_BTN"); }));
    EXPECT_EQ(textOf("KW_PROP_12/KW_PROP_NUM_TEXT"), "3");
}

// The activities tell a refused session for a page in a box of their own, which opens in one of their frames.
TEST_F(SubScreens, TheActivityScreenTellsARefusedSession) {
    logInWithMoney();
    ASSERT_TRUE(open(SceneId::kActivity));
    root().OnRespTempSession(false, CActivity::kPageSession, "");
    stepSeconds(1);
    EXPECT_EQ(boxText(), "获取SessionID错误,请先返回游戏大厅,重新进入!");
}

// Logged out, the user centre's recharge button says why it cannot.
TEST_F(SubScreens, TheUserCentresRechargeAsksForALogin) {
    ISceneFlow::goScene(SceneId::kLobby, SceneId::kUserInfo, 0);
    ASSERT_TRUE(runUntilScene(SceneId::kUserInfo));
    tapWidget("KW_RECHARGE_BTN");
    EXPECT_EQ(boxesOf(device()), std::vector<std::string>{"/请先登录,再进行充值."});
}

}  // namespace
