// The framework and the base logic under a game that has no rules, so that none of their ways is overridden.
#include <gtest/gtest.h>

#include "base/charset.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"
#include "support/table/inbox.h"
#include "table/framework/base_logic.h"
#include "table/offline/offline_table.h"

namespace {

using Ids = std::vector<int>;

// Keeps the ids of the packets passed to it and a count of permission changes, and otherwise does
// nothing. With two as both the least and the greatest number of players, a game needs both seats
// to be ready.
class BareGame : public CBaseLogic {
public:
    Ids gamePackets;
    // Shared by the callbacks for a single watcher and for a player's general setting, so a test
    // can check the sum of both.
    int permissionChanges = 0;

    bool OnGamePacket(UserRef, uint16_t id, const char*, uint16_t) override {
        gamePackets.push_back(id);
        return true;
    }
    void OnLookerWatchAllowTypeChange(UserRef, bool) override { ++permissionChanges; }
    void OnPlayerWatchAllowTypeChange(UserRef, uint8_t) override { ++permissionChanges; }
    int32_t GetMaxPlayers() override { return 2; }
    int32_t GetMinPlayers() override { return 2; }
    void GetPlayerShowItems(std::span<char>, std::span<char>, uint8_t&) override {}
    void OnEndGame() override {}
    void OnLookerExit(UserRef) override {}
};

// A user that keeps what it is sent. If answer is set, it runs inside the delivery, which lets a
// test send a request while the table is still busy with the message that prompted it.
class Client : public CPlayer {
public:
    Inbox inbox;
    std::function<void(uint16_t id)> answer;
};

using ClientRef = RefPtr<Client>;

// The message is stored before the answer runs, so the answer already finds it in the inbox. The
// cast relies on enter(), which creates nothing but Client objects.
void deliver(const UserRef& to, uint16_t id, const char* data, uint16_t length) {
    auto& client = static_cast<Client&>(*to);
    client.inbox.add(id, data, length);
    if (client.answer) {
        client.answer(id);
    }
}

// The fixture is itself the table, so tests can call the table's functions directly, and what it
// sends goes through deliver() into the inboxes.
class Framework : public testing::Test, public CCTable {
protected:
    Framework() : CCTable(deliver) {}

    // Seats both players, and a watcher behind the first.
    void open(const std::string& rule = "") {
        CreateTable(rule, std::make_unique<BareGame>());
        // The order of entry is part of what the tests expect: it gives the numbers 1, 2 and 3,
        // and it decides who is introduced to whom, and when.
        first = enter(0, UserState::kSeated);
        second = enter(1, UserState::kSeated);
        watcher = enter(0, UserState::kWatching);
    }

    // Number, seat, state and name must be set before the logic hears of the user, because the
    // introductions sent on entry are made from them.
    ClientRef enter(int16_t seat, int16_t state) {
        const ClientRef client = new Client;
        client->data.numberId = ++arrivals_;
        client->data.seat = seat;
        client->data.state = state;
        copyToField(client->data.nickName, utf8ToGb2312("阿福"));
        addUser(client);
        LogicEnterPlayer(client);
        return client;
    }

    template <TableMessage Record>
    void send(const ClientRef& from, const Record& record) {
        const auto body = encodeMessage(record).value();
        ProcessPackage(from, Record::kMessageId, body.data(), body.length);
    }

    void startGame() {
        send(first, msgPlayerStart{});
        send(second, msgPlayerStart{});
    }

    // The time passes in one jump followed by a single timer call, so wait(60) is one tick that
    // finds 60 seconds gone, not 60 ticks.
    void wait(int seconds) {
        clock_.advanceSeconds(seconds);
        OnTimer();
    }

    BareGame& game() { return static_cast<BareGame&>(*logic()); }
    static std::string lastBox(const ClientRef& client) {
        return gb2312ToUtf8(client->inbox.last<msgMessageBox>().text);
    }
    // Counts the log lines whose format begins with err_code; the comparison adds 1 or 0. The
    // arguments are not looked at.
    void debugString(const char* format, ...) override { refusals += std::string_view(format).starts_with("err_code"); }

    ClientRef first;
    ClientRef second;
    ClientRef watcher;
    int refusals = 0;

private:
    ManualClock clock_;
    uint32_t arrivals_ = 0;
};

TEST_F(Framework, NewcomersAndThoseAtTheTableLearnOfEachOther) {
    open();
    EXPECT_EQ(second->inbox.ids(), (Ids{2, 3, 4, 5, 4, 5, 6, 6, 17, /* the watcher */ 4, 6}));
    EXPECT_EQ(watcher->inbox.ids(), (Ids{2, 3, 4, 4, 5, 4, 5, 6, 6, 6}));

    ASSERT_TRUE(game().ExchangeSeat(0, 1));
    EXPECT_EQ(game().GetLogicPlayer(0)->getNumberID(), second->getNumberID());

    // No game is running, so this is a normal departure and the seat is empty at once. During a
    // game the same call counts as a flight.
    DeletePlayer(second);
    EXPECT_EQ(gb2312ToUtf8(first->inbox.last<msgPlayerLeave>().reason), "正常离开");
    EXPECT_EQ(game().GetLogicPlayerCount(), 1);
}

TEST_F(Framework, OptionsHideNamesAndAddVideoAndAdvertising) {
    // The two long values are beyond what their messages can carry and must arrive cut, to 254 and
    // 1021 characters. Port 0 stands for no port given, and the login then carries 8906.
    open("FalseName='1';IsVideoGame='1';VideoSvrPort='0';ADURL='page';ADGAME='" + std::string(300, 'g') +
         "';BtnToRoom='" + std::string(1023, 'b') + "'");
    EXPECT_EQ(gb2312ToUtf8(second->inbox.all<msgPlayerData>().at(0).nickName), "玩家1号");
    EXPECT_EQ(gb2312ToUtf8(second->inbox.last<msgPlayerData>().nickName), "旁观者");

    const auto adverts = second->inbox.all<msgAdUrl>();
    // The parameters are added for the receiver: number 2 in seat 1 is the second player.
    EXPECT_STREQ(adverts.at(0).address, "page?area=1&room=1&game=0&numberid=2&pos=1");
    EXPECT_EQ(adverts.at(1).address, std::string(254, 'g'));
    EXPECT_EQ(second->inbox.last<msgBtnToRoom>().text, std::string(1021, 'b'));

    const auto login = second->inbox.last<msgVideoLoginData>();
    EXPECT_EQ(formatText("%d %s %d", login.port, login.userName, login.room), "8906 405 404");
    // The first player names the second one's number here, so this message is dropped. Only the
    // next, with his own number, is passed on, which makes the count 1.
    send(first, msgVideoID{1, second->getNumberID(), 66});
    send(first, msgVideoID{1, first->getNumberID(), 77});
    EXPECT_EQ(second->inbox.count<msgVideoID>(), 1u);
    EXPECT_EQ(watcher->inbox.count<msgVideoID>() + watcher->inbox.count<msgVideoLoginData>(), 0u);
}

// A body may have up to 10240 bytes: 257 at exactly that length reaches the game, while 258 with
// one byte more is refused.
TEST_F(Framework, MessagesAreRoutedByIdAndBadOnesAreLogged) {
    const struct {
        uint16_t id;
        uint16_t length;
        bool refused;
    } kCases[] = {
        {0, 1, true},  {256, 1, true},      {21, 1, false},     {2, 1, false},
        {8, 11, true}, {257, 10240, false}, {258, 10241, true},
    };
    open();
    // As long as the longest case, so that no length in the table reads past its end.
    const std::string body(10241, '\0');
    for (const auto& message : kCases) {
        refusals = 0;
        ProcessPackage(first, message.id, body.data(), message.length);
        // Comparing the count with a bool asks for exactly one log line for a refused message and
        // none for an accepted one.
        EXPECT_EQ(refusals, message.refused) << message.id;
    }
    EXPECT_EQ(game().gamePackets, Ids{257});
    EXPECT_EQ(game().GetLogicPlayerCountByPlayState(tagPlayerState::kReady), 0);
}

TEST_F(Framework, AFlightIsReportedForItsOwnGameOnly) {
    open();
    // A watcher cannot start the game for the player whose number he gives. With the second player
    // ready the game still waits for the first.
    send(watcher, msgPlayerStart{1, first->getNumberID()});
    send(second, msgPlayerStart{});
    EXPECT_FALSE(game().isGameRunning());
    send(first, msgPlayerStart{});
    ASSERT_TRUE(game().isGameRunning());

    // Returning to a running game must leave the player in it and not seat him anew, so both still
    // count as playing.
    first->relink = true;
    LogicEnterPlayer(first);
    EXPECT_EQ(game().GetLogicPlayerCountByPlayState(tagPlayerState::kPlaying), 2);

    // Leaving while the game runs keeps the player on the books as fled. The others are told that
    // he left, with that reason, when the game ends.
    DeletePlayer(second);
    EXPECT_EQ(game().GetLogicPlayerCountByPlayState(tagPlayerState::kFled), 1);
    game().EndGame(nullptr, 0);
    EXPECT_EQ(gb2312ToUtf8(first->inbox.last<msgPlayerLeave>().reason), "逃跑");
    EXPECT_EQ(first->inbox.last<msgEnding>().kind, msgEnding::kPlayerFled);

    // A new player takes the seat and a whole game is played. Its ending must be kPlayedOut, which
    // fails if the flight is carried over from the game before.
    second = enter(1, UserState::kSeated);
    startGame();
    game().EndGame(nullptr, 0);
    EXPECT_EQ(first->inbox.last<msgEnding>().kind, msgEnding::kPlayedOut);
}

TEST_F(Framework, TheLastPlayerIsStartedWhenHisTimeIsUp) {
    open("WaitLastReadyType='1'");
    send(first, msgPlayerStart{});
    EXPECT_EQ(lastBox(second), "请在规定时间内开始游戏,否则将自动开始游戏!");
    // The limit itself still belongs to the waiting player: at 60 seconds nothing happens, and the
    // 61st starts the game.
    wait(60);
    EXPECT_FALSE(game().isGameRunning());
    wait(1);
    EXPECT_TRUE(game().isGameRunning());
}

TEST_F(Framework, TheLastPlayerIsRemovedUnlessHeStarts) {
    open("WaitLastReadyType='2'");
    send(first, msgPlayerStart{});
    wait(61);
    EXPECT_FALSE(getPlayer(1));
    EXPECT_EQ(lastBox(watcher), "游戏玩家在规定时间内未开始游戏，自动退出！");

    second = enter(1, UserState::kSeated);
    startGame();
    game().EndGame(nullptr, 0);
    // This time the player starts from inside the delivery of the timer message. The start must be
    // taken although the table is still sending, and he must not be removed once the time has
    // passed.
    second->answer = [&](uint16_t id) {
        if (id == TableMsg::kPlayerTimer) {
            send(second, msgPlayerStart{});
        }
    };
    send(first, msgPlayerStart{});
    wait(61);
    EXPECT_EQ(game().GetLogicPlayerCountByPlayState(tagPlayerState::kPlaying), 2);
}

TEST_F(Framework, EachSeatHasItsOwnTimeAfterAGame) {
    open("WaitLastReadyType='3'");
    second->data.robot = 1;
    startGame();
    // Time spent in the game does not count. The 60 seconds begin when it ends; otherwise these
    // 100 would have emptied the seat already.
    wait(100);
    game().EndGame(nullptr, 0);
    wait(60);
    // A newcomer behind the seat must not give the player fresh time: one second later he is
    // removed all the same. The robot in the other seat stays.
    enter(0, UserState::kWatching);
    EXPECT_TRUE(getPlayer(0));
    wait(1);
    EXPECT_FALSE(getPlayer(0));
    EXPECT_TRUE(getPlayer(1));
}

TEST_F(Framework, OnlyTheWatchedPlayerGrantsAViewOfHisHand) {
    open();
    const uint32_t watcherId = watcher->getNumberID();
    const msgQueryAction query{.brandId = 1, .numberId = watcherId, .action = kActionSeeHand};
    // Three senders ask on behalf of the same watcher: the other player, a second watcher, and the
    // watcher himself. Only his own query is put to the player he watches.
    send(second, query);
    send(enter(0, UserState::kWatching), query);
    send(watcher, query);
    EXPECT_EQ(first->inbox.count<msgQueryAction>(), 1u);

    msgReplyAction reply{.brandId = 1, .numberId = watcherId, .action = kActionSeeHand, .answer = 1};
    send(second, reply);
    send(watcher, reply);
    EXPECT_FALSE(game().IsWatchLooker(watcher));
    send(first, reply);
    EXPECT_TRUE(game().IsWatchLooker(watcher));
    reply.answer = 0;
    send(first, reply);
    EXPECT_FALSE(game().IsWatchLooker(watcher));

    // The player answers once for all later queries, so the watcher gets his yes at once without
    // another reply.
    send(first, msgReplyActionSetup{1, 1});
    send(watcher, query);
    EXPECT_EQ(watcher->inbox.last<msgReplyAction>().answer, 1u);
    // The grant, its withdrawal and the general setting make three. The replies from the wrong
    // senders have not reached the game.
    EXPECT_EQ(game().permissionChanges, 3);
    EXPECT_FALSE(game().SetWatchAllowType(first, 3));
}

TEST_F(Framework, BoxesAndButtonsReachTheRightUsers) {
    open();
    msgMessageBox box;
    // The title tries to close its own quoted value and add a Text of its own. The box must still
    // show the text that was set, with its equals sign replaced by the full-width one.
    copyToField(box.title, "';Text='forged");
    box.setText("1+1=2");
    send(first, box);
    EXPECT_EQ(lastBox(watcher), "1+1＝2");

    // A title too long for its field is dropped as a whole, not cut.
    game().onReciveServerCommand(nullptr, ServerCommand::kMessageBox, "Text=hi;Title=" + std::string(64, 'T'));
    EXPECT_STREQ(second->inbox.last<msgMessageBox>().title, "");
    game().onUserWireBreak(first, 180);
    EXPECT_EQ(lastBox(second), "阿福断线,请等待3分钟.");

    game().onReciveServerCommand(nullptr, ServerCommand::kShowButtons, "startbtn=1;matchbtn=1");
    // Each of the two buttons sets a bit of its own, 1 and 2, which makes 3. The watcher gets no
    // buttons.
    EXPECT_EQ(second->inbox.last<msgShowBtn>().flags, 3);
    EXPECT_EQ(watcher->inbox.count<msgShowBtn>(), 0u);
}

}  // namespace
