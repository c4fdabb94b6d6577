#include <cstdlib>
#include <cstring>
#include <ctime>

#include "bridge/java_methods.h"
#include "bridge/sys_func.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/info/announce.h"
#include "lobby/services/info/help.h"
#include "module_test.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "support/lobby/lobby_server.h"
#include "support/web/scripted_web.h"

namespace {

// 14 March 2026, 23:59:30, in the zone of the test.
constexpr int64_t kBeforeMidnight = 1773503970;

// The web view's pages: "page|parameter|width,height|x,y" of each call that opens one, "closed" for each close.
std::vector<std::string> webViewCalls(const TestDevice& device) {
    std::vector<std::string> calls;
    for (const TestDevice::Arguments& call : device.callsOf(java::kWebInvoke.name)) {
        const auto number = [&call](size_t index) { return std::to_string(std::get<int32_t>(call[index])); };
        const int32_t operation = std::get<int32_t>(call[8]);
        if (operation == java::kCloseWebPage) {
            calls.emplace_back("closed");
        } else {
            calls.push_back(std::get<std::string>(call[0]) + "|" + std::get<std::string>(call[1]) + "|" + number(2) +
                            "," + number(3) + "|" + number(6) + "," + number(7));
        }
    }
    return calls;
}

class Help : public ModuleTest<CHelp> {
protected:
    Help() : clock(kBeforeMidnight) {
        setenv("TZ", "CST-8", 1);
        tzset();
        server_wire::useSettings(R"("web.platformApiUrl": ")" + web.root() + R"(/")");
        data.setOpen(Feature::kHelp, true);
        data.SetGameType("7");
        data.SetGameChannelType("10023");
        data.GetSelfData().numid = 5005;
        open(panels("KW_HELP_BACK") +
             R"(<GUI Type="Gui" Key="KW_WEB_HOLDER" Size="800,500" ScaleX="1.5" ScaleY="1.25">
                  <GUI Type="Gui" Key="KW_WEB_SIZE" Size="400,300" Offset="20,40" Render="0"/></GUI>)" +
             labels("KW_ID_GAMETYPE_CHANNEL") + panels("KW_BTN_HELP_SUGGEST_PANEL") +
             elements("EditCtrl", "KW_HELP_SUGGEST_CONTENT", R"(Size="200,40")") +
             elements("PushButton", "KW_BTN_HELP_SUGGEST_BUG KW_BTN_HELP_SUGGEST_SUG", R"(Res="Test.Frames")"));
        HttpManager::sharedHttpManager()->SetListener(nullptr);
    }

    // Types the text and submits it; answers the box that follows.
    std::string submit(const std::string& text) {
        bus.SetText("KW_HELP_SUGGEST_CONTENT", text);
        click("KW_BTN_HELP_SUGGEST_SUBMIT");
        const std::string shown = box();
        answerBox(CHelp::kBoxId);
        return shown;
    }

    ManualClock clock;
    ScriptedWeb web;
};

TEST_F(Help, OpensTheRulesWithTheDeviceAndTheRectangleScaledByItsParent) {
    std::string device;
    SysFunc::GetUniqueIdentifier(device);
    module->ShowHelp(TRUE);
    EXPECT_TRUE(shown("KW_HELP_BACK"));
    EXPECT_EQ(text("KW_ID_GAMETYPE_CHANNEL"), "gcid:1007.10023");
    EXPECT_EQ(webViewCalls(this->device), std::vector<std::string>{"Help/Help1.html|" + device + "|600,375|30,50"});

    this->device.forgetCalls();
    module->OnUICommand("KW_BTN_HELP_QUESTION", Command::kRadioClick, 1, 0);
    module->OnUICommand("KW_BTN_HELP_SUGGEST_INCLIENT", Command::kRadioClick, 1, 0);
    EXPECT_EQ(webViewCalls(this->device), (std::vector<std::string>{"Help/Help2.html||600,375|30,50", "closed"}));
    EXPECT_TRUE(shown("KW_BTN_HELP_SUGGEST_PANEL"));
    EXPECT_EQ(module->currentPage(), CHelp::kNoPage);
}

TEST_F(Help, AnotherBoxReopensThePageOnlyWhileTheHelpShowsOne) {
    module->OnUICommand("KW_MSGBOX_HINT", Command::kBoxOk, 0, 0);
    module->ShowHelp(TRUE);
    device.forgetCalls();
    module->OnUICommand("KW_MSGBOX_HINT", Command::kBoxOk, 0, 0);
    module->OnUICommand("KW_MSGBOX_HINT", Command::kBoxCancel, CHelp::kBoxId, 0);
    EXPECT_EQ(webViewCalls(device).size(), 1U);
    module->ShowHelp(FALSE);
    device.forgetCalls();
    module->OnUICommand("KW_MSGBOX_HINT", Command::kBoxOk, 0, 0);
    EXPECT_TRUE(webViewCalls(device).empty());
}

TEST_F(Help, SendsElevenFeedbacksADay) {
    module->ShowHelp(TRUE);
    bus.SetCheck("KW_BTN_HELP_SUGGEST_BUG", TRUE);
    EXPECT_EQ(submit("牌面=好看&快"), "感谢您对我们游戏提出的宝贵意见，有您的支持，我们将做的更好！");
    ASSERT_TRUE(web.waitForRequests(1));
    const WebRequest sent = web.requests().front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/v1/message/feedback");
    EXPECT_EQ(sent.field("content"), "牌面=好看&快");
    EXPECT_EQ(sent.field("type"), "0");
    EXPECT_EQ(sent.field("numid"), "5005");
    for (const char* field : {"areaid", "areatypeid", "gameid"}) {
        EXPECT_TRUE(sent.hasField(field)) << field;
    }
    EXPECT_EQ(text("KW_HELP_SUGGEST_CONTENT"), "");

    bus.SetCheck("KW_BTN_HELP_SUGGEST_BUG", FALSE);
    for (int sent = 2; sent <= 11; ++sent) {
        submit("又一条");
    }
    EXPECT_EQ(submit("第十二条"), "您今天的提交次数已到达上限，请明日再试！谢谢！");
    ASSERT_TRUE(web.waitForRequests(11));
    EXPECT_EQ(web.requests().back().field("type"), "2");

    clock.advanceSeconds(60);
    EXPECT_EQ(submit("明天的"), "感谢您对我们游戏提出的宝贵意见，有您的支持，我们将做的更好！");
    ASSERT_TRUE(web.waitForRequests(12));
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_SUGGEST_DATE"), 20260315);
    EXPECT_EQ(SysFunc::LoadIntData("KW_DATA_SUGGEST_TIMES"), 0);
    EXPECT_EQ(submit(""), "请填写内容后再提交！");
    EXPECT_EQ(web.requests().size(), 12U);
}

class Activities : public ModuleTest<CActivity>, public CLobbyListener30 {
protected:
    Activities() {
        stage.writeTemplates(R"(<DUI Type="DActivityPanel"><GUI Type="Gui" Size="300,40">)" +
                             labels("KW_ACT_NAME_TEXT KW_ACT_TIME_TEXT") + "</GUI></DUI>");
        open(elements("Panel", "KW_ACTIVITY_PANEL", R"(Size="600,300" Render="0")") + panels("KW_ACT_NOACT_TEXT") +
             elements("Gui", "KW_WEB_SIZE", R"(Size="400,300" Offset="20,40" Render="0")"));
    }
    ~Activities() override {
        lobby.CancelLinkSRS();
        lobby.SetLobbyListener30(nullptr);
        manager.Reset();
    }

    static TACTIVITYDATA activity(const char* link, const char* name, const char* time) {
        TACTIVITYDATA record;
        std::strncpy(record.link, link, sizeof(record.link) - 1);
        std::strncpy(record.name, name, sizeof(record.name) - 1);
        std::strncpy(record.time, time, sizeof(record.time) - 1);
        return record;
    }

    void logIn() {
        server_wire::useSettings();
        server.world.player.areaId = 30;
        server.world.player.numId = 5005;
        server.world.player.account = "小明";
        server.world.player.tempSession =
            std::string("\x3d\x2c\x1b\x0a\x5f\x4e\x71\x60\x82\x93\xa4\xb5\xc6\xd7\xe8\xf9", 16);
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        lobby.SetLobbyListener30(this);
        manager.Login("小明", "password", 1, LOGIN_BY_USER_ID, "");
        ASSERT_TRUE(server.serveUntil([&] { return lobby.GetLoginState() == LoginState::kLoggedIn; }));
    }

    void tapItem(int index) {
        module->OnUICommand(ActivityKey::kPanel, Command::kGridItemTap, index, 0);
        server.serveUntil([&] { return answered; });
        answered = false;
    }

    LobbyServer server;
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
    CLobby30& lobby = *manager.GetLobby();
    bool answered = false;

private:
    void OnRespLinkStates(const CLobby30* link, int16_t state) override { manager.OnRespLinkStates(link, state); }
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override {
        manager.OnRespPlayerData(flag, text, player);
    }
    void OnRespTempSession(bool ok, int kind, const std::string& session) override {
        module->OnRespTempSession(ok, kind, session);
        answered = true;
    }
};

TEST_F(Activities, ListsTwoAndOpensTheTappedOnesPageWithTheSession) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    data.SetGameID(30114);
    data.SetActivityInfo(
        {activity("http://act.example/a", "春节活动", "2月1日-2月7日"),
         activity("http://act.example/e?u=[USERNAME]&s={SESSIONID}&t=[SESSIONID]&n={NUMID}&a={AREAID}&g=[GAMEID]",
                  "周末赛", "每周六")});
    module->InitActivePanel();
    EXPECT_TRUE(shown("KW_ACTIVITY_PANEL"));
    EXPECT_FALSE(shown("KW_ACT_NOACT_TEXT"));
    EXPECT_EQ(text("KW_ACTIVITY_0/KW_ACT_NAME_TEXT"), "春节活动");
    EXPECT_EQ(text("KW_ACTIVITY_1/KW_ACT_TIME_TEXT"), "每周六");

    server.forgetRequests();
    module->OnUICommand(ActivityKey::kPanel, Command::kGridItemTap, 2, 0);
    EXPECT_EQ(module->GetViewingActIndex(), 0);
    tapItem(1);
    EXPECT_EQ(server.requests(LobbyMsg::kAskTempSession).size(), 1U);
    EXPECT_EQ(
        webViewCalls(device),
        std::vector<std::string>{"http://act.example/"
                                 "e?u=%D0%A1%C3%F7&s=%7B0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9%7D&t=%7B0A1B2C3D-4E5F-"
                                 "6071-8293-A4B5C6D7E8F9%7D&n=5005&a=30&g=30114|name|400,300|20,40"});
    EXPECT_FALSE(shown("KW_ACTIVITY_PANEL"));

    server.world.player.tempSessionFlag = 1;
    device.forgetCalls();
    tapItem(0);
    EXPECT_EQ(box(), "获取SessionID错误,请先返回游戏大厅,重新进入!");
    EXPECT_EQ(text("KW_TITLE_HINT"), "访问失败");
    EXPECT_TRUE(webViewCalls(device).empty());
}

TEST_F(Activities, OneOpensAtOnceAndTheSquareSessionNeedsTheBracedOne) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    data.SetActivityInfo({activity("http://act.example/o?t=[SESSIONID]&n=[NUMBERID]", "唯一", "")});
    module->InitActivePanel();
    server.serveUntil([&] { return answered; });
    EXPECT_FALSE(shown("KW_ACTIVITY_PANEL"));
    EXPECT_EQ(webViewCalls(device),
              std::vector<std::string>{"http://act.example/o?t=[SESSIONID]&n=5005|name|400,300|20,40"});
}

TEST_F(Activities, WithoutActivitiesSaysSo) {
    module->InitActivePanel();
    EXPECT_TRUE(shown("KW_ACT_NOACT_TEXT"));
    EXPECT_TRUE(shown("KW_ACTIVITY_PANEL"));
}

}  // namespace

namespace {

constexpr const char* kSigningText = "twenty-seven signing letter";  // 27 characters
constexpr const char* kNotices =
    R"({"msg":"","content":[{"tip":"v1:维护通知#今晚十点;停服一小时&运营团队|,,|周末双倍积分"},{"tip":"x"}]})";

class Announcements : public ModuleTest<CAnnounce> {
protected:
    Announcements() {
        server_wire::useSettings(R"("web.statisticsUrl": ")" + web.root() + R"(/", "web.statisticsSigningText": ")" +
                                 kSigningText + '"');
        data.setOpen(Feature::kAnnounce, true);
        data.SetGameID(30114);
        data.SetDefAreaID(30);
        data.SetGameChannelType("10023");
        stage.writeTemplates(R"(<DUI Type="DAnnouncePanel"><GUI Type="StyleCtrl" Key="KW_PANEL_BTN" Size="500,20">)"
                             R"(<GUI Type="TextCtrl" Key="KW_TEXT_ANNOUNCE_HEAD" Size="480,0">)"
                             R"(<GUI Type="TextCtrl" Key="KW_TEXT_ANNOUNCE_INFO" Size="480,0" VerAlign="BT">)"
                             R"(<GUI Type="TextCtrl" Key="KW_TEXT_ANNOUNCE_END" Size="480,0" VerAlign="BT"/>)"
                             "</GUI></GUI></GUI></DUI>");
        openScreen();
        HttpManager::sharedHttpManager()->SetListener(&listener);
    }
    ~Announcements() override { HttpManager::sharedHttpManager()->SetListener(nullptr); }

    void openScreen() {
        open(elements("Button", "KW_BTN_ANNOUNCE KW_BTN_ANNOUNCE_CLOSE", R"(Res="Test.Frames" Render="T")") +
             panels("KW_ANNOUNCE_COUNT_BACK") + labels("KW_ANNOUNCE_COUNT") +
             R"(<GUI Type="Gui" Key="KW_GUI_ANNOUNCE_BACK" Size="600,400" Offset="100,100" Render="0">
                  <GUI Type="Panel" Key="KW_ANNOUNCE_PANEL" Size="0,0" Vertical="1" DisType="1" DisY="10"/></GUI>)");
    }

    struct Listener : ISceneListener {
        explicit Listener(Announcements& owner) : owner(owner) {}
        void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override {
            owner.module->OnRespHttpResult(kind, status, text);
        }
        Announcements& owner;
    };

    float heightOf(const std::string& key) {
        tagSize size;
        bus.GetSize(key, size);
        return size.height;
    }
    float topOf(const std::string& key) {
        tagPoint place;
        bus.GetWorldPos(key, place);
        return place.y;
    }

    ScriptedWeb web;
    Listener listener{*this};
};

TEST_F(Announcements, AsksTheServiceAndListsTheFirstTipsEntries) {
    std::string device;
    SysFunc::GetUniqueIdentifier(device);
    web.answer("/", kNotices);
    EXPECT_EQ(module->ObtainLogAnnounce(), 1);
    ASSERT_TRUE(runUntil([&] { return shown("KW_ANNOUNCE_COUNT_BACK"); }));
    const WebRequest request = web.requests().front();
    EXPECT_EQ(request.query, "req=C.N.1&gameid=30114&areaid=30&imei=" + escapeQueryValue(device) +
                                 "&channel=10023&sign=" + md5_encode("3011430" + device + "10023" + kSigningText));
    EXPECT_EQ(text("KW_ANNOUNCE_COUNT"), "2");

    click("KW_BTN_ANNOUNCE");
    EXPECT_TRUE(shown("KW_GUI_ANNOUNCE_BACK"));
    EXPECT_EQ(text("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_HEAD"), "维护通知");
    EXPECT_EQ(text("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_INFO"), "今晚十点\n 停服一小时");
    EXPECT_EQ(text("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_END"), "运营团队");
    EXPECT_EQ(text("KW_ANNOUNCE_1/KW_TEXT_ANNOUNCE_HEAD"), "");
    EXPECT_EQ(text("KW_ANNOUNCE_1/KW_TEXT_ANNOUNCE_INFO"), "周末双倍积分");
    const float heights = heightOf("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_HEAD") +
                          heightOf("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_INFO") +
                          heightOf("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_END");
    EXPECT_GT(heightOf("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_INFO"), heightOf("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_HEAD"));
    EXPECT_EQ(heightOf("KW_ANNOUNCE_0/KW_PANEL_BTN"), heights);
    EXPECT_GE(topOf("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_END"),
              topOf("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_INFO") + heightOf("KW_ANNOUNCE_0/KW_TEXT_ANNOUNCE_INFO"));
    EXPECT_GE(topOf("KW_ANNOUNCE_1/KW_PANEL_BTN"), topOf("KW_ANNOUNCE_0/KW_PANEL_BTN") + heights);

    // A touch outside closes it; one within does not.
    module->OnCursorDown(0, 150, 150);
    EXPECT_TRUE(shown("KW_GUI_ANNOUNCE_BACK"));
    module->OnCursorDown(0, 20, 20);
    EXPECT_FALSE(shown("KW_GUI_ANNOUNCE_BACK"));

    // Within 30 seconds nothing is asked again, and the text comes back from the store after a restart.
    stage.clock().advanceSeconds(20);
    module->ObtainLogAnnounce();
    run(10);
    EXPECT_EQ(web.requests().size(), 1U);
    this->device.restart();
    data.SetAnnounceMSG("");
    module = std::make_unique<CAnnounce>();
    openScreen();
    EXPECT_TRUE(shown("KW_ANNOUNCE_COUNT_BACK"));
    EXPECT_EQ(text("KW_ANNOUNCE_COUNT"), "2");
}

TEST_F(Announcements, ReadsTheTextsFormat) {
    struct Case {
        const char* text;
        std::vector<std::vector<std::string>> entries;
    };
    const Case kCases[] = {
        {"###Notice#Line one;Line two&Thanks|,,|Plain text",
         {{"Notice", "Line one\n Line two", "Thanks"}, {"", "Plain text", ""}}},
        {"###a|b|,,|c", {{"", "a|b|,,|c", ""}}},
        {"###h&e#b", {{"h&e", "b", "e#b"}}},
        {"abc", {}},
    };
    for (const Case& c : kCases) {
        module->ParseAnnoucement(c.text);
        std::vector<std::vector<std::string>> read;
        for (const TMAINANNOUNCEINFO& entry : module->entries()) {
            read.push_back({entry.strHead, entry.strInfo, entry.strEnd});
        }
        EXPECT_EQ(read, c.entries) << c.text;
    }
}

// The service's text is kept whole, and the log has only its start, ending on a character's end.
TEST_F(Announcements, ALongTextIsLoggedShort) {
    std::string text = "###ab";
    for (int character = 0; character < 1000; ++character) {
        text += "麻";
    }
    module->ParseAnnoucement(text);
    ASSERT_EQ(module->entries().size(), 1U);
    EXPECT_EQ(module->entries().front().strInfo, text.substr(3));
    EXPECT_TRUE(log.contains("公告:" + text.substr(0, 254) + "\n")) << log.text().substr(0, 400);
}

TEST_F(Announcements, RepliesThatAreNoAnnouncementChangeNothing) {
    module->OnRespAnnounce("###kept");
    for (const char* reply : {"<html>", R"({"content":[]})", R"({"content":[{"text":"x"}]})", R"([{"tip":"x"}])"}) {
        module->OnRespHttpResult(EREQ_ANNOUNCE, 0, reply);
    }
    module->OnRespHttpResult(EREQ_ANNOUNCE, 1, kNotices);
    ASSERT_EQ(module->entries().size(), 1U);
    EXPECT_EQ(module->entries().front().strInfo, "kept");
    EXPECT_EQ(data.GetAnnounceMSG(), "###kept");
}

}  // namespace
