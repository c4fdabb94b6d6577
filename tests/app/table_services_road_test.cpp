// The online table with the store and the play-time limit, played against the loopback lobby, its table and the
// platform's web services: the recharge button's hint follows the table's player data and the lobby's game data, a
// removal for too few coins offers the quick recharge, and three hours of play refuse the next hand, at the table and
// in the lobby, but not the offline table.
#include "store_road.h"

#include "app/lobby/ui_main.h"
#include "app/table/ui_game.h"
#include "client/screen/ui_framework.h"
#include "lobby/net/lobby.h"
#include "lobby/services/hint.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/site.h"

namespace {

constexpr int32_t kGroup = 3;
constexpr int32_t kOfflineGroup = 4;
constexpr int32_t kRoom = 7;
constexpr int64_t kCoins = 3000;
// The table's ready request.
constexpr uint16_t kReadyMessage = 8;
constexpr const char* kOnlineTimePath = "/velmora.php";
// 179 minutes of the day are used: a minute of play is left before the third hour is full.
constexpr const char* kOnlineTime =
    "totalonlinetime=300;continuoustime=179;lastreporttime=0;currentservertime=1773454800";
constexpr int kSecondsLeftToday = 18000 - 179 * 60;
constexpr int kSecondsLeftAtTheLimit = 7200;

// Group 3 seats anyone with 2000 coins, and its recharge button pulses up to one and a half times that. Group 4 plays
// offline.
GameList gameList() {
    GameList list;
    list.groups = {GameList::onlineGroup(kGroup, "Silver", "2000"), GameList::offlineGroup(kOfflineGroup, "Alone")};
    list.gameId = "77";
    list.entries = {{"hintRechargeLowerMultiple", "1.5"}, {"QuickRechargeAndroidII", "-1#101,102"}};
    list.rooms = {{.id = kRoom, .roomId = 70, .group = kGroup}};
    return list;
}

// "%s" twice: the pictures' addresses; "%d" the SDK type of the billing codes.
constexpr const char* kProducts = R"({"code":0,"data":{
    "props":[{"id":101,"name":"一袋银子","desc":"3000银子","parprice":"3","pic":"%s"},
             {"id":102,"name":"一箱银子","desc":"12000银子","parprice":"12.6","pic":"%s"}],
    "ex":[{"sdkid":"%d","ext":"C3,C12"}]}})";

class TableServicesRoad : public StoreRoad {
protected:
    std::string moreSettings() const override { return formatText(R"("web.onlineTimeUrl": "%s")", api.root().c_str()); }

    void SetUp() override {
        StoreRoad::SetUp();
        defendWasOpen_ = data.isOpen(Feature::kDefend);
        data.setOpen(Feature::kDefend, true);
        // The phone binding's question after each login would need a service of its own.
        data.SetIsOpenBindMobilePhone(false);
        api.answer(PaymentApi::kProducts, formatText(kProducts, api.servePicture("101.png").c_str(),
                                                     api.servePicture("102.png").c_str(), SdkType::kIapppay));
        api.web.answerWith(kOnlineTimePath, [](const WebRequest& request) {
            return WebReply{.body = request.field("m") == "wzgetime" ? kOnlineTime : "r=0",
                            .contentType = "text/plain"};
        });
        serveGameList(gameList());

        server.world.rooms = {{kRoom, {}}};
        server.world.dispatchedRooms = {kRoom};
        // A minor: the limit of the day's play holds him.
        server.world.player.adultMark = 0;
        server.world.player.seatScore = kCoins;
    }
    void TearDown() override {
        // The limit is the process's: a hand left unfinished would go on counting in the next test.
        defend().OnStopTiming();
        data.setOpen(Feature::kDefend, defendWasOpen_);
    }

    // A hand runs on the table's time-outs, for minutes of the game's clock; the web has no part in it.
    bool playUntil(const std::function<bool()>& condition) { return serveUntil(condition, {.patience = 12}); }
    // The game data that the lobby answers, with the server's coins.
    void answerGameData(int64_t wealth) {
        server.world.player.wealth = wealth;
        manager.GetLobby()->ReqPlayerGameData();
        ASSERT_TRUE(serveUntil([&] { return stored::load(stored::kCurrentScore) == std::to_string(wealth); }));
        step();
    }
    // The recharge button's pulse shows, and runs on past the end of its frames.
    void expectPulse() {
        ASSERT_TRUE(isShown("KW_RECHARGE_BTN_ANI"));
        for (int round = 0; round < 4; ++round) {
            const int frame = widget("KW_RECHARGE_BTN_ANI").GetAniFrameFocus();
            stepSeconds(0.7);
            EXPECT_TRUE(isShown("KW_RECHARGE_BTN_ANI"));
            EXPECT_NE(widget("KW_RECHARGE_BTN_ANI").GetAniFrameFocus(), frame);
        }
    }
    // The quick recharge's single product, which asks for the list first.
    void expectQuickRecharge(const std::function<void()>& open) {
        const size_t lists = api.countTo(PaymentApi::kProducts);
        open();
        ASSERT_TRUE(serveUntil([] { return isShown("KW_GUI_QUICK_RECHARGE_BACK"); }));
        EXPECT_EQ(api.countTo(PaymentApi::kProducts), lists + 1);
        EXPECT_EQ(textOf("KW_RECHARGE_NAME"), "一袋银子");
        EXPECT_EQ(textOf("KW_RECHARGE_PRIZE"), "￥3.00");
        EXPECT_EQ(store().GetRechargeGroupID(), -1);
        stepSeconds(1);
        // A tap on the backdrop, beside the dialog.
        tap(4, 4);
        step();
        EXPECT_FALSE(isShown("KW_GUI_QUICK_RECHARGE_BACK"));
    }
    size_t readyRequests() const {
        size_t count = 0;
        for (const LobbyServer::Request& request : server.requests(LobbyMsg::kToTable)) {
            count += server_wire::numberAt(request.body, 0, 2) == kReadyMessage ? 1 : 0;
        }
        return count;
    }
    bool limitReached() {
        return defend().remainingAllowance() - defend().unreportedSeconds() <= kSecondsLeftAtTheLimit;
    }

    static CDefend& defend() { return *CDefend::sharedCDefend(); }
    static CSite& site() { return dynamic_cast<uiMain&>(root()).site(); }
    static uiFramework& table() { return *dynamic_cast<uiGame&>(root()).getFramework(0); }
    static CStore& store() { return *CStore::ShareStore(); }

private:
    bool defendWasOpen_ = false;
};

TEST_F(TableServicesRoad, CoinsAndTheDaysPlayDecideWhatTheTableOffers) {
    ASSERT_NO_FATAL_FAILURE(logInWithMoney());
    // The data model and the limit are the process's: what counts is what this login brought.
    ASSERT_TRUE(serveUntil([&] {
        TextMap extensions;
        data.GetGameExts(extensions);
        return extensions["QuickRechargeAndroidII"] == "-1#101,102" && data.GetRoomOnlineCount(kRoom * 10) > 0 &&
               api.countTo(kOnlineTimePath) > 0 && defend().remainingAllowance() == kSecondsLeftToday;
    }));
    serveSeconds(1);
    ASSERT_EQ(stored::load(stored::kCurrentScore), "3000");
    ASSERT_EQ(data.GetPlayerType(), CGameData::kWealthPlayer);
    ASSERT_TRUE(defend().applies());
    ASSERT_FALSE(limitReached());

    // The table's data of the player arrive after the screen has come, and their score is low for the group.
    tapWidget(site().GetGroupUIKeyword(kGroup, "KW_GROUP_ITEM"));
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kOnlineTable; }));
    EXPECT_FALSE(isShown("KW_RECHARGE_BTN_ANI"));
    const size_t gameDataAsked = server.requests(LobbyMsg::kAskStanding).size();
    ASSERT_TRUE(serveUntil([] { return table().selfPlayer() && isShown("KW_RECHARGE_BTN_ANI"); }));
    EXPECT_EQ(server.requests(LobbyMsg::kAskStanding).size(), gameDataAsked);
    EXPECT_EQ(data.GetCurrentGroupID(), kGroup);
    EXPECT_EQ(stored::load(stored::kCurrentScore), "3000");
    ASSERT_NO_FATAL_FAILURE(expectPulse());
    ASSERT_NO_FATAL_FAILURE(answerGameData(kCoins + 1));
    EXPECT_FALSE(isShown("KW_RECHARGE_BTN_ANI"));

    // The game's start begins the count of play, and its end ends it; hand after hand, until the third hour is full.
    for (int hand = 0; !limitReached(); ++hand) {
        ASSERT_LT(hand, 5);
        const size_t readies = readyRequests();
        EXPECT_FALSE(defend().isTiming());
        tapWidget("KW_BTN_START_GAME");
        ASSERT_TRUE(playUntil([] { return table().isGameStarted(); }));
        EXPECT_GT(readyRequests(), readies);
        EXPECT_TRUE(defend().isTiming());
        ASSERT_TRUE(playUntil([] { return !table().isGameStarted(); }));
        EXPECT_FALSE(defend().isTiming());
        const float played = defend().unreportedSeconds();
        stepSeconds(2);
        EXPECT_EQ(defend().unreportedSeconds(), played);
    }
    ASSERT_TRUE(serveUntil([] { return boxText() != ""; }));
    EXPECT_EQ(boxText(), "您累计在线时间已满3小时，为了您的健康，请您下线休息。");
    answerBox(true);

    // Too few coins: the room sends the player away, and the store's box offers the quick recharge of no group, which
    // sells its first product alone at the table.
    ASSERT_NO_FATAL_FAILURE(answerGameData(1500));
    EXPECT_TRUE(isShown("KW_RECHARGE_BTN_ANI"));
    server.pushRemoval("");
    ASSERT_TRUE(serveUntil([] { return isShown(MoneyBox::kStoreKey); }));
    EXPECT_TRUE(serveUntil([&] { return server.requests(LobbyMsg::kAskLeaveRoom).size() == 1; }));
    EXPECT_EQ(sceneId(), SceneId::kOnlineTable);
    ASSERT_NO_FATAL_FAILURE(expectQuickRecharge([this] { answerBox(true, MoneyBox::kStoreKey); }));
    EXPECT_FALSE(isShown(MoneyBox::kStoreKey));
    ASSERT_NO_FATAL_FAILURE(expectQuickRecharge([this] { tapWidget("KW_RECHARGE_BTN"); }));
    // The add-score button lists the whole store.
    tapWidget("KW_BTN_ADD_SCORE");
    ASSERT_TRUE(serveUntil([] { return root().LCCFunc::IsRender("KW_PRODUCT_102"); }));
    EXPECT_TRUE(isShown("KW_STORE_PANEL"));
    stepSeconds(1);
    keepPicture("table_store");
    tapWidget("KW_BTN_RECHARGEBOX_CLOSE");
    EXPECT_FALSE(isShown("KW_STORE_PANEL"));

    // The next hand is refused: the start asks neither the table nor the room, and the stop panel leads out.
    server.forgetRequests();
    tapWidget("KW_BTN_START_GAME");
    serveSeconds(2);
    EXPECT_EQ(readyRequests(), 0U);
    EXPECT_TRUE(server.requests(LobbyMsg::kAskRoomInfo).empty());
    EXPECT_TRUE(isShown("KW_DEFEND_STOPGAME_HINT"));
    EXPECT_FALSE(isShown("KW_LOADING_BACK"));
    stepAndDraw();
    keepPicture("table_play_time_over");
    tapWidget("KW_DEFEND_STOPGAME_OK");
    EXPECT_FALSE(isShown("KW_DEFEND_STOPGAME_HINT"));
    ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kLobby; }));
    stepSeconds(1);

    // In the lobby the online group and the quick start are refused, and the loading that the tap showed goes.
    server.forgetRequests();
    tapWidget(site().GetGroupUIKeyword(kGroup, "KW_GROUP_ITEM"));
    stepSeconds(1);
    EXPECT_TRUE(isShown("KW_DEFEND_STOPGAME_HINT"));
    EXPECT_FALSE(isShown("LOADING"));
    tapWidget("KW_DEFEND_STOPGAME_OK");
    EXPECT_FALSE(isShown("KW_DEFEND_STOPGAME_HINT"));
    tapWidget("KW_BTN_QUICK_START");
    stepSeconds(1);
    EXPECT_TRUE(isShown("KW_DEFEND_STOPGAME_HINT"));
    EXPECT_FALSE(isShown("LOADING"));
    tapWidget("KW_DEFEND_STOPGAME_OK");
    serveSeconds(2);
    EXPECT_TRUE(server.requests(LobbyMsg::kAskDispatch).empty());
    EXPECT_TRUE(server.requests(LobbyMsg::kAskRoomInfo).empty());
    EXPECT_EQ(sceneId(), SceneId::kLobby);

    // The offline table is not refused, and has no tasks; its handbook opens on the page of 88 fans.
    tapWidget(site().GetGroupUIKeyword(kOfflineGroup, "KW_GROUP_ITEM"));
    ASSERT_TRUE(runUntilScene(SceneId::kOfflineTable));
    EXPECT_EQ(defend().GetGameView(), root().GetGameView());
    EXPECT_FALSE(isShown("KW_DEFEND_STOPGAME_HINT"));
    EXPECT_FALSE(isShown("KW_BTN_TASK"));
    tapWidget("KW_BTN_BaoDian");
    EXPECT_TRUE(isShown("KW_GUI_BaoDian_BACK"));
    EXPECT_EQ(widget("KW_BaoDian_COMMON0/KW_GUI_BaoDian").GetAniFrameFocus(), 0);
}

}  // namespace
