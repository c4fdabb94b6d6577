/*
 * Runs CNPC against a loopback lobby server and a scripted web, from the login through the daily
 * check to the opening of a gift bag. The fixture is itself the listener of the lobby link and of
 * the HTTP manager, and passes what it hears on to the lobby manager or the module. A test logs in
 * first, since the requests carry the player's area, number and session; it then scripts a web
 * reply, triggers the request and serves until the reply is in. The last test needs none of this
 * and checks the day arithmetic alone.
 */
#include <cstdlib>
#include <ctime>

#include "bridge/sys_func.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/npc/npc.h"
#include "module_test.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "support/lobby/lobby_server.h"
#include "support/web/scripted_web.h"

namespace {

constexpr const char* kDayPath = "/account/npc/get";
constexpr const char* kGiftPath = "/account/npc/gift";
constexpr const char* kSession = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";
constexpr const char* kKey30 = "0123456789abcdef0123456789abcdef";

// The arguments of a signed request, as the server reads them.
std::string decoded(const std::string& args, const std::string& key) {
    std::string bytes = base64_decode(args);
    for (size_t at = 0; at < bytes.size(); ++at) {
        // Undoes a bytewise addition of the key, which repeats when it runs out: with a
        // 32-character key, byte 33 is paired with key[1] again. Sums past 255 wrap, and the cast
        // back to char undoes that too. The key must not be empty, as its size is the divisor.
        bytes[at] = static_cast<char>(bytes[at] - key[at % key.size()]);
    }
    return bytes;
}

// A missing entry reads as "(none)", which keeps it apart from one stored as empty text.
std::string stored(const char* key) {
    std::string value;
    return SysFunc::LoadStringData(key, value) ? value : "(none)";
}

class Npcs : public ModuleTest<CNPC>, public CLobbyListener30, public ISceneListener {
protected:
    Npcs() {
        // In POSIX notation CST-8 lies eight hours east of UTC. The server times in these tests
        // are chosen for that zone, and tzset makes the C library take it up.
        setenv("TZ", "CST-8", 1);
        tzset();
        server_wire::useSettings(
            R"("web.accountApiUrl": ")" + web.root() + R"(", "web.accountKey30": ")" + kKey30 +
            R"(", "web.tokenMask": "8", "web.tokenAlphabet": "0123456789abcdefghijklmnopqrstuvwxyz",)"
            R"( "web.tokenFixedText": "fourteen-chars")");
        data.SetIsOpenNPCFunction(true);
        data.GetGameData().extensions = {{"daynpctype", "3"},
                                         {"npcupdatatime", "5"},
                                         {"randnpctypelist", "1#2#4"},
                                         {"randgiftbagprobability", "20"},
                                         {"dropgiftbagshortesttime", "10"},
                                         {"maxnpccountonsametime", "2"}};
        std::string widgets = elements("Gui", "KW_NPC_ANI_POOL", R"(Size="600,300" Capture="0")");
        for (int type = 1; type <= 4; ++type) {
            const std::string n = std::to_string(type);
            widgets += elements("Gui", "KW_NPC_ANI_" + n + " KW_NPC_GIFT_BAG_" + n,
                                R"(Res="Test.Frames" Size="60,60" Render="0")") +
                       panels("KW_NPC_TO_GIFT_BAG_ANI_" + n + " KW_NPC_FINGER_ANI_" + n) +
                       elements("Number", "KW_GIFT_BAG_VALUE_ANI_" + n, R"(Res="Test.Frames" Render="0")");
        }
        open(widgets);
        HttpManager::sharedHttpManager()->SetListener(this);
    }
    ~Npcs() override {
        // The HTTP manager and the lobby are shared and outlive the fixture, so they must let go
        // of it here. TearDown has already destroyed the module that the callbacks would use.
        HttpManager::sharedHttpManager()->SetListener(nullptr);
        lobby.CancelLinkSRS();
        lobby.SetLobbyListener30(nullptr);
        manager.Reset();
    }

    void logIn(uint32_t area = 30) {
        server.world.player.areaId = area;
        server.world.player.numId = 5005;
        // The bytes behind kSession: the first three groups are stored low byte first, 4E5F as 5f
        // 4e, and the last eight bytes in the order they are written.
        server.world.player.tempSession =
            std::string("\x3d\x2c\x1b\x0a\x5f\x4e\x71\x60\x82\x93\xa4\xb5\xc6\xd7\xe8\xf9", 16);
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        // Must come before Login, because the manager hears of link states and player data only
        // through this listener.
        lobby.SetLobbyListener30(this);
        manager.Login("tester", "password", 1, LOGIN_BY_USER_ID, "");
        // A failed ASSERT leaves only this function, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(server.serveUntil([&] { return lobby.GetLoginState() == LoginState::kLoggedIn; }));
        module->Reset();
    }

    // A day check, answered with that server time.
    void dayCheck(int64_t serverTime) {
        web.answerOnce(kDayPath, R"({"code":0,"data":{"time":)" + std::to_string(serverTime) + "}}");
        // Taken before the request goes out, so that the wait sees its reply however soon it
        // comes.
        const int before = replies;
        module->ReqIsTouchedTheSignNPC();
        ASSERT_TRUE(server.serveUntil([&] { return replies > before; }, [&] { run(); }));
    }

    void touch(const std::string& key, CommandParam state) {
        module->OnUICommand(key, Command::kMouseLButton, state, 0);
    }

    ScriptedWeb web;
    LobbyServer server;
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
    CLobby30& lobby = *manager.GetLobby();
    int replies = 0;

private:
    void OnRespLinkStates(const CLobby30* link, int16_t state) override { manager.OnRespLinkStates(link, state); }
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override {
        manager.OnRespPlayerData(flag, text, player);
    }
    void OnRespTempSession(bool ok, int kind, const std::string& session) override {
        module->OnRespTempSession(ok, kind, session);
    }
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override {
        module->OnRespHttpResult(kind, status, text);
        // Counted after the module has handled the reply, so a wait on the count ends with the
        // module's work done.
        ++replies;
    }
};

TEST_F(Npcs, TheFirstCheckOfANewDayBringsTheDayNpcWhoseBagAlwaysDrops) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    // 13 March 04:50 against a check at 14 March 05:10. More than 24 hours lie between them, so a
    // day begins in between at whatever hour it is set to start.
    stored::save("SAVE_CUR_SVR_TIME_30_5005", "1773348600");
    ASSERT_NO_FATAL_FAILURE(dayCheck(1773436200));
    const WebRequest check = web.requestsTo(kDayPath).front();
    EXPECT_EQ(check.method, "POST");
    EXPECT_EQ(check.field("appid"), "30");
    EXPECT_TRUE(shown("KW_NPC_ANI_3"));
    EXPECT_TRUE(shown("KW_NPC_FINGER_ANI_3"));
    EXPECT_TRUE(bus.IsAutoMoving("KW_NPC_ANI_3"));
    EXPECT_EQ(stored("IS_HAD_SHOW_DAY_NPC"), "1");
    EXPECT_EQ(stored("SAVE_CUR_SVR_TIME_30_5005"), "1773436200");

    // 36/1, 36/0, 35, 36/2: the leave walks on, and the click turns the NPC into its bag.
    touch("KW_NPC_ANI_3", PressState::kDown);
    touch("KW_NPC_ANI_3", PressState::kUp);
    module->OnUICommand("KW_NPC_ANI_3", Command::kMouseLeave, 0, 0);
    // Press, release and leave are enough to count as touched; the click has yet to come.
    EXPECT_TRUE(module->dayNpcTouched());
    touch("KW_NPC_ANI_3", PressState::kClick);
    EXPECT_FALSE(shown("KW_NPC_ANI_3"));
    EXPECT_TRUE(shown("KW_NPC_GIFT_BAG_3"));
    EXPECT_EQ(stored("SHOWED_GIFT_BAG_LIST"), "3#");
    EXPECT_EQ(stored("KW_TADAY_IS_FIRST_OPEN_APP"), "FALSE");

    web.answerOnce(kGiftPath, R"({"code":0,"data":{"giftbagtype":"3","prize":75,"leftprize":0}})");
    touch("KW_NPC_GIFT_BAG_3", PressState::kClick);
    // The tip is up as soon as the bag is clicked, before the web has answered.
    EXPECT_EQ(text("KW_LOADING_TIP"), "正在玩命为你打开礼包中...");
    ASSERT_TRUE(server.serveUntil([&] { return !shown("KW_NPC_GIFT_BAG_3"); }, [&] { run(); }));
    const WebRequest gift = web.requestsTo(kGiftPath).front();
    EXPECT_EQ(gift.field("appid"), "30");
    const std::string arguments = decoded(gift.field("args"), kKey30);
    EXPECT_NE(arguments.find(R"("giftbagtype":"3")"), std::string::npos) << arguments;
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    // With its only bag opened, the list is removed rather than stored as empty text.
    EXPECT_EQ(stored("SHOWED_GIFT_BAG_LIST"), "(none)");
    EXPECT_EQ(stored("IS_PRIZE_POOL_HAD_MENORY_30_5005"), "0");
    // The reply's "leftprize" of 0 empties the pool, in memory as in the stored entry above.
    EXPECT_EQ(module->prizePool(), 0);
    EXPECT_TRUE(log.contains("DeleteShowedGiftBag nType=3"));

    // Half an hour later the same NPC day goes on.
    ASSERT_NO_FATAL_FAILURE(dayCheck(1773438000));
    EXPECT_FALSE(shown("KW_NPC_ANI_3"));
}

TEST_F(Npcs, AnAreaWithoutKeySignsItsChecksPlainly) {
    ASSERT_NO_FATAL_FAILURE(logIn(3));
    ASSERT_NO_FATAL_FAILURE(dayCheck(1773436200));
    const WebRequest check = web.requestsTo(kDayPath).front();
    // The line break at the end belongs to the encoded bytes; without it neither the arguments nor
    // the signature would match. As the settings hold a key for area 30 only, the arguments of
    // area 3 are plain base64.
    const std::string json = R"({"areaid":"3","numid":"5005","session":")" + std::string(kSession) + "\"}\n";
    const std::string args = url_encode(base64_encode(json.data(), json.size()));
    const std::string token = HttpManager::sharedHttpManager()->Token();
    ASSERT_FALSE(token.empty());
    // The digest covers appid, args and token in this order, each closed by a bar, with args
    // already URL-encoded.
    EXPECT_EQ(check.body, "appid=3&args=" + args + "&signature=" +
                              md5_encode("appid=3|args=" + args + "|token=" + token + "|") + "&token=" + token);
}

TEST_F(Npcs, RepliesThatAreNoDayOrOfAnotherBagChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    // In turn: no data, data without a time, an error code beside a valid time, and text that is
    // not JSON.
    for (const char* reply : {R"({"code":0})", R"({"code":0,"data":{}})", R"({"code":1,"data":{"time":1}})", "<"}) {
        module->OnRespHttpResult(EREQ_NPC_DAY_CHECK, 0, reply);
    }
    EXPECT_EQ(stored("SAVE_CUR_SVR_TIME_30_5005"), "(none)");
    module->ShowGiftBag(2);
    module->ReqContentOfTheGiftBag(2);
    module->OnRespHttpResult(EREQ_NPC_GIFT_BAG, 0, R"({"code":0,"data":{"giftbagtype":"4","prize":75,"leftprize":0}})");
    // Bag 2 was asked for and the reply names bag 4, so the bag stays and the pool keeps its 1
    // instead of taking the reply's 0.
    EXPECT_TRUE(shown("KW_NPC_GIFT_BAG_2"));
    EXPECT_EQ(module->prizePool(), 1);
}

TEST(NpcDay, BeginsAtTheHourOfTheLobbyData) {
    setenv("TZ", "CST-8", 1);
    tzset();
    // 14 March 2026 at 04:00, 05:30 and 06:10; 13 March at 23:00; 14 April and 14 February at noon.
    constexpr int64_t k0400 = 1773432000;
    constexpr int64_t k0530 = 1773437400;
    constexpr int64_t k0610 = 1773439800;
    constexpr int64_t kEveBefore = 1773414000;
    constexpr int64_t kApril = 1776139200;
    constexpr int64_t kFebruary = 1771041600;
    struct Case {
        int64_t previous;
        int64_t now;
        bool newDay;
    };
    // With the day starting at 6, 23:00 and the next 04:00 share a day, while 05:30 and 06:10 do
    // not. April and February fall on a 14th as well, so the day of the month alone can't decide,
    // and a clock that went back brings no new day.
    const Case kCases[] = {
        {k0400, k0530, false},     {k0400, k0610, true},  {k0530, k0610, true},      {kEveBefore, k0400, false},
        {kEveBefore, k0610, true}, {k0610, kApril, true}, {k0610, kFebruary, false}, {kApril, k0610, false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(npc_day::isNewDay(c.previous, c.now, 6), c.newDay) << c.previous << " " << c.now;
    }
}

}  // namespace
