/*
 * Follows a partner's login from the channel's ids to the lobby. ThirdAccountLogin starts the
 * partner's plug-in on the device, its answer gives an identity, the account service turns that
 * into a name and password, and the module logs in to the lobby with them. The device, the web
 * service and the lobby server are all played by test doubles, so each stage can be answered or
 * refused on its own. Other tests cover the saving of the account, the sound setting and the back
 * key. The channel has to be chosen before a module is made for it.
 */
#include "lobby/accounts/partner/third_account.h"

#include "base/format.h"
#include "lobby/accounts/partner/sdk_back_key.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "platform/lenient_json.h"
#include "platform/saved_password.h"
#include "support/lobby/lobby_server.h"
#include "support/web/guest_args.h"

#include "account_module_test.h"

namespace {

constexpr const char* kAreaKey = "00112233445566778899aabbccddeeff";
// A good answer of the account service. Its pt_id and password are what the lobby later receives,
// as "p-31/Xp4s"; the other members are there to be ignored or read without harm.
constexpr const char* kAccount = R"({"code":0,"message":"ok","data":{"status":0,"pt_id":"p-31","userid":"u31",
    "gameid":"77","numid":"31","nickname":"","password":"Xp4s","openudid":"x","add_date":"2026-12-28"}})";

// The fixture is also the lobby's listener, because link states have to be passed on to the
// manager for a login to go out.
class PartnerLogin : public AccountModuleTest<CThirdAccount>, public CLobbyListener30 {
protected:
    void SetUp() override {
        server_wire::useSettings(
            formatText(R"("web.guestAccountUrl": "%s", "web.areaKey1": "%s")", web.root().c_str(), kAreaKey));
        data.SetDefAreaID(1);
        // Points the lobby at the test server's own port, so the manager links there when a login
        // begins.
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        manager.GetLobby()->SetLobbyListener30(this);
        open("");
    }
    // The module goes first, as it may still use the manager and the link. The lobby then lets go
    // of the fixture, which is about to be destroyed, and the shared SDK objects are released so
    // that the next test starts with new ones.
    void TearDown() override {
        module.reset();
        manager.CancelLinkSRS();
        manager.GetLobby()->SetLobbyListener30(nullptr);
        manager.Reset();
        CThirtSDKLogic::ReleaseThirtSDKLogic(CThirtSDKLogic::ShareThirtSDKLogic());
        CThirdSDKManager::ReleaseThirdSDKManager(CThirdSDKManager::ShareThirdSDKManager());
    }
    // The channel as the data files give it.
    static void useChannel(const char* ids) {
        // The shared manager is released before the ids change, so that the next one made takes up
        // the new channel.
        CThirdSDKManager::ReleaseThirdSDKManager(CThirdSDKManager::ShareThirdSDKManager());
        CGameData::shareGameData()->SetSdkAndroidIDs(ids);
    }
    // The partner's answer reaches the module a frame later.
    void answerPartner(int code, const std::map<std::string, std::string>& values) {
        // Exactly one login must be waiting, or the answer could not be matched to it.
        ASSERT_EQ(device.partnerLogins().size(), 1u);
        device.answerPartnerLogin(code, values);
        run(2);
    }

    void OnRespLinkStates(const CLobby30* link, int16_t state) override { manager.OnRespLinkStates(link, state); }

    LobbyServer server;
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
};

// One partner from start to end: start is what its plug-in must be given, answer is what it
// returns, and loginType is what the lobby must see in the end.
struct ChannelCase {
    const char* ids;
    SDKID type;
    const char* plugin;
    engine::PluginValues start;
    engine::PluginValues answer;
    // The identity that the account service gets, after its device members.
    const char* other;
    LOGIN_TYPE loginType;
};

TEST_F(PartnerLogin, EachPartnersIdentityBecomesAnAccountThatLogsIn) {
    for (const ChannelCase& row : {
             // The first partner sends a code and the second a user id, so the identities and the
             // login types differ. "6,25" shows a channel with more than one id. The "musicStatus"
             // of the second answer must not reach the account service.
             ChannelCase{"22",
                         PartnerSdk::kXinyou,
                         "IAPXinyouTV",
                         {{"appKey", ""}},
                         {{"authorizationCode", "ac-77"}},
                         R"({"authorizationCode":"ac-77","type":"xinyou"})",
                         LOGIN_BY_USER_ID},
             {"6,25",
              PartnerSdk::kGameBase,
              "IAPCmgame",
              {{"flag", "1"}},
              {{"userId", "cm-5"}, {"musicStatus", "other"}},
              R"({"type":"game_base","userId":"cm-5"})",
              LOGIN_BY_PLATFORM_ID},
         }) {
        SCOPED_TRACE(row.plugin);
        useChannel(row.ids);
        web.clearRequests();
        web.answerOnce("/index.php", kAccount);
        server.forgetRequests();
        // Made after the channel is set and anew for each row, so nothing of the partner before is
        // left in it.
        module = std::make_unique<CThirdAccount>();
        open("");
        ASSERT_TRUE(module->ThirdAccountLogin(row.type));
        EXPECT_EQ(module->activeType(), row.type);
        ASSERT_EQ(device.partnerLogins().size(), 1u);
        EXPECT_EQ(device.partnerLogins()[0].className, row.plugin);
        EXPECT_EQ(device.partnerLogins()[0].parameters, row.start);
        // Counted first: the web's reply may come within the frames that hand the partner's answer over.
        const size_t heard = replies.size();
        answerPartner(0, row.answer);

        ASSERT_TRUE(awaitReplies(heard + 1));
        const std::vector<WebRequest> asked = web.requestsTo("/index.php");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].method + " " + asked[0].query, "POST c=newreg&a=get_account&datatype=json");
        EXPECT_TRUE(guestSignatureHolds(asked[0], kAreaKey));
        const std::optional<Json::Value> args = decipheredArgs(asked[0], kAreaKey);
        ASSERT_TRUE(args);
        EXPECT_EQ((*args)["areaid"].asString() + " " + (*args)["os"].asString(), "1 android");
        // Both sides are compared as parsed JSON, so the order of the members does not matter.
        EXPECT_EQ((*args)["other"], LenientJson::parse(row.other)->value());

        // The server and the scene take turns: the second function runs frames on the client while
        // the first watches for the login.
        ASSERT_TRUE(server.serveUntil([&] { return server.logins().size() == 1; }, [&] { run(); }));
        const LobbyServer::Login sent = server.logins()[0];
        EXPECT_EQ(sent.account + "/" + sent.password, "p-31/Xp4s");
        EXPECT_EQ(sent.areaId, 1u);
        EXPECT_EQ(sent.userType, row.loginType);
        // Cuts the link, so that the next row's login has to build its own.
        manager.CancelLinkSRS();
    }
    // The keys of the identity are noted, never its values or the password.
    EXPECT_TRUE(log.contains("authorizationCode"));
    EXPECT_FALSE(log.contains("ac-77") || log.contains("cm-5") || log.contains("Xp4s"));
}

TEST_F(PartnerLogin, TheGameBaseSetsTheSoundBeforeItAsksForTheAccount) {
    // The partner's "false" turns both sounds to 0 and "true" to 100. They start at 33, which is
    // neither, so a level left untouched would be noticed.
    for (const auto& [status, level] : {std::pair{"false", "0"}, {"true", "100"}}) {
        useChannel("6");
        stored::save("KW_DATA_MUSIC", "33");
        stored::save("KW_DATA_EFFECT", "33");
        web.clearRequests();
        // The service fails on purpose: the test needs the request to be made but no login to
        // follow it.
        web.answer("/index.php", WebReply{.body = "", .status = 500});
        module = std::make_unique<CThirdAccount>();
        open("");
        ASSERT_TRUE(module->ThirdAccountLogin(PartnerSdk::kGameBase));
        answerPartner(0, {{"musicStatus", status}, {"userId", "cm-5"}});
        EXPECT_EQ(stored::load("KW_DATA_MUSIC"), level);
        EXPECT_EQ(stored::load("KW_DATA_EFFECT"), level);
        EXPECT_TRUE(web.waitForRequests(1));
    }
}

TEST_F(PartnerLogin, TheLobbysAnswerKeepsThePartnersAccount) {
    useChannel("22");
    module->ThirdAccountLogin(PartnerSdk::kXinyou);
    // Another account already fills slot 0, so the partner's has to go to slot 1 without
    // disturbing it.
    stored::save("KW_DATA_SAVE_COUNT_0", "1");
    stored::save("KW_DATA_SAVE_NAME_0_0", "mei_2024");
    module->Login("p-31", "Xp4s", "");
    TLOBBYPLAYERDATA player;
    player.secondName = "p-31";
    // A refused login saves nothing. Only the reply with code 0 below stores the name from the
    // player's data and the password given to Login.
    module->OnRespPlayerData(48, "", player);
    EXPECT_EQ(stored::load("KW_DATA_SAVE_NAME_0_1"), "");
    module->OnRespPlayerData(0, "", player);
    EXPECT_EQ(stored::load("KW_DATA_SAVE_COUNT_0"), "2");
    EXPECT_EQ(stored::load("KW_DATA_SAVE_NAME_0_1"), "p-31");
    EXPECT_EQ(saved_password::reveal(stored::load("KW_DATA_SAVE_KEY_0_1")), "Xp4s");
    EXPECT_EQ(stored::load("KW_DATA_SAVE_NAME_0_0"), "mei_2024");

    // Without a partner's login nothing is kept.
    auto plain = std::make_unique<CThirdAccount>();
    player.secondName = "p-32";
    plain->OnRespPlayerData(0, "", player);
    EXPECT_EQ(stored::load("KW_DATA_SAVE_COUNT_0"), "2");
}

struct EndCase {
    const char* ids;
    SDKID type;
    int code;
    const char* noted;
};

TEST_F(PartnerLogin, AFailedOrCancelledPartnerLoginOnlyNotesIt) {
    // Code 1 is a failure and 2 a cancel. The last partner answers with 0, a success, and even
    // then the module writes its note and asks the service for nothing.
    for (const EndCase& row : {EndCase{"22", PartnerSdk::kXinyou, 1, "CQA:新游sdk获取userid失败"},
                               {"22", PartnerSdk::kXinyou, 2, "CQA:新游sdk取消登录"},
                               {"6", PartnerSdk::kGameBase, 1, "CQA:移动基地sdk获取userid失败"},
                               {"6", PartnerSdk::kGameBase, 2, "CQA:移动基地sdk取消登录"},
                               {"10", PartnerSdk::k360, 0, "CQA:360sdk获取成功"}}) {
        useChannel(row.ids);
        module = std::make_unique<CThirdAccount>();
        open("");
        ASSERT_TRUE(module->ThirdAccountLogin(row.type));
        answerPartner(row.code, {{"userId", "cm-5"}, {"authorizationCode", "ac-77"}});
        EXPECT_TRUE(log.contains(row.noted)) << row.noted;
    }
    // Leaves time for a late request or box, since their absence cannot be waited for.
    run(20);
    EXPECT_TRUE(web.requests().empty());
    EXPECT_EQ(box(), "");
}

TEST_F(PartnerLogin, AChannelWithoutAPartnerLoginLeavesTheLoginToOthers) {
    useChannel("1");
    // The channel names no partner with a login. False tells the caller to go on with its own
    // login, and the active type stays 0.
    EXPECT_FALSE(module->ThirdAccountLogin(1));
    EXPECT_EQ(module->activeType(), 0);
    // The channel names the partner, but the device has no plug-in for it.
    useChannel("22");
    device.answerWith("loadPlugin", int32_t{0});
    EXPECT_FALSE(module->ThirdAccountLogin(PartnerSdk::kXinyou));
    EXPECT_TRUE(device.partnerLogins().empty());
}

// status is the outcome of the web request and text its body, which may be null.
struct RefusalCase {
    LONG status;
    const char* text;
    const char* title;
    const char* shown;
};

TEST_F(PartnerLogin, EveryRefusalOfTheServiceShowsOneBoxAndLogsNothingIn) {
    // The first row has a good account in its text but a status of 1, so the status must be looked
    // at before the text. The null text has to end in the same box as one that does not parse.
    for (const RefusalCase& row : {RefusalCase{1, kAccount, "提醒", "没有网络我们没法给您申请账号了呢~"},
                                   {0, "not json", "异常", "无法解析快速注册或转正数据。"},
                                   {0, nullptr, "异常", "无法解析快速注册或转正数据。"},
                                   {0, R"({"code":3,"message":"设备被封"})", "异常", "设备被封"}}) {
        EXPECT_FALSE(module->ParseThirdAccount(row.status, row.text));
        EXPECT_EQ(box(), row.shown);
        EXPECT_EQ(text("KW_TITLE_HINT"), row.title);
        answerBox();
        run(2);
    }
    // Lets the server handle whatever has reached it before the empty list of logins is trusted.
    server.serve();
    EXPECT_TRUE(server.logins().empty());
}

TEST_F(PartnerLogin, TheBackKeyGoesToThePartnersSdkWhereItHasOne) {
    // One logic object serves all the rows while the channel changes under it, so the partner must
    // be looked up at each press.
    CThirtSDKLogic& logic = *CThirtSDKLogic::ShareThirtSDKLogic();
    for (const auto& [ids, function] : {std::pair{"10", "SDKQuit"}, {"6", "exitGame"}}) {
        useChannel(ids);
        // Drops the calls of the row before, so that the last call found below belongs to this key
        // press.
        device.forgetCalls();
        EXPECT_TRUE(logic.onKeyBackClicked()) << ids;
        const auto calls = device.callsOf("callPlugin");
        // Stops here when there is no call, since back() on an empty list is undefined.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(std::get<std::string>(calls.back()[1]), function);
    }
    EXPECT_TRUE(log.contains("CTL:360退出") && log.contains("CTL:移动基地退出"));
    // This partner has a login but no function for the back key. False leaves the key to whoever
    // handles it next, and the same holds below when the plug-in cannot be loaded.
    useChannel("22");
    EXPECT_FALSE(logic.onKeyBackClicked());
    useChannel("10");
    device.answerWith("loadPlugin", int32_t{0});
    EXPECT_FALSE(logic.onKeyBackClicked());
}

}  // namespace
