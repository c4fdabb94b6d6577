// The ways into a room and a match, and a hand at the server's table.
#include "lobby/manager/lobby_client.h"
#include "mahjong/tiles/codes.h"
#include "table/protocol/framework_messages.h"
#include "table/protocol/mahjong_messages.h"

namespace {

using server_wire::Body;

class Rooms : public LobbyClient {
protected:
    Rooms() {
        logIn();
        sent();
    }

    void wait(int milliseconds) {
        clock.advanceMilliseconds(milliseconds);
        manager->OnUpdate(0);
    }
};

TEST_F(Rooms, QuickStartTriesTheServersChoiceInOrder) {
    server.world.dispatchedRooms = {0, 7, 8};
    server.world.rooms[7].joinFlag = 2;
    manager->QuickStart({7, 8, 9});
    settle();
    EXPECT_EQ(server.requests(13501).at(0).appId, kGameId);
    EXPECT_EQ(server.requests(13501).at(0).body, std::string(Body().u16(14).raw("needid='7,8,9'")));
    EXPECT_EQ(roomsTried(), (Ids{7, 8}));
    EXPECT_EQ(data.GetRoomAppID(), 8);
    wait(20000);
    EXPECT_EQ(sent(), Ids{});
}

TEST_F(Rooms, QuickStartWaitsForTheLoginAndEndsWithTheLastRefusal) {
    cutLink(server);
    server.world.dispatchedRooms = {9, 7, 8};
    for (auto& [id, room] : server.world.rooms) {
        room.joinFlag = 1;
    }
    manager->QuickStart({7, 8, 9});
    EXPECT_EQ(roomsTried(), (Ids{9, 7, 8}));
}

TEST_F(Rooms, WithoutAChoiceTheLastRoomIsEnteredAfterTenSeconds) {
    server.ignore(LobbyMsg::kAskDispatch);
    data.SetLastEnterRoomAppID(9);
    wait(5);
    manager->QuickStart({7, 8});
    wait(9999);
    EXPECT_EQ(roomsTried(), Ids{});
    wait(1);
    EXPECT_EQ(roomsTried(), Ids{9});
    wait(20000);
    EXPECT_EQ(roomsTried(), Ids{});
}

TEST_F(Rooms, AFailedDispatchPollsEachCandidateOnce) {
    server.answerWith(LobbyMsg::kAskDispatch, [this](const auto& request) {
        server.push(LobbyMsg::kServerError, Body().u8(1).u16(request.id));
    });
    for (auto& [id, room] : server.world.rooms) {
        room.joinFlag = 2;
    }
    manager->QuickStart({7, 8, 9});
    EXPECT_TRUE(std::ranges::is_permutation(roomsTried(), Ids{7, 8, 9}));
}

TEST_F(Rooms, Refusal24AsksForANewChoice) {
    server.world.rooms[7].joinFlag = 24;
    server.world.dispatchedRooms = {9, 0, 0};
    manager->EnterRoom(7);
    EXPECT_EQ(roomsTried(), (Ids{7, 9}));
}

TEST_F(Rooms, InAContinuousMatchThePlayerSitsDownAndStandsUpToLeave) {
    server.world.rooms[7].type = LobbyWorld::Room::kContinuousMatch;
    manager->EnterRoom(7);
    EXPECT_EQ(sent(), (Ids{11003, 11007, 11016}));
    EXPECT_EQ(heard.back(), "start");
    manager->ExitRoom(RoomExit::kStandUpFirst);
    EXPECT_EQ(sent(), Ids{11016});
    manager->ExitRoom(RoomExit::kStandUpFirst);
    EXPECT_EQ(sent(), Ids{11073});
    EXPECT_EQ(data.GetRoomAppID(), 0);
}

TEST_F(Rooms, OnlyAnAcceptedVersionLeadsToTheTable) {
    const struct {
        int flag;
        int value;
        bool connects;
    } kCases[] = {{0, 12, true}, {1, 1, true}, {0, 21, false}, {0, -1, false}, {2, 12, false}};
    for (const auto& [flag, value, connects] : kCases) {
        manager->OnRespCheckClientVer(value, flag, "");
        EXPECT_EQ(sent(), connects ? Ids{11100} : Ids{}) << flag << " " << value;
    }
}

class Matches : public Rooms {
protected:
    Matches() {
        TGAMEDATA game;
        game.rooms = {{.roomAppId = 7, .extensions = {{"matchid", "5"}, {"matchappid", "500"}}},
                      {.roomAppId = 8, .extensions = {{"matchid", "6"}, {"matchappid", "600"}}}};
        data.SetGameData(game);
        server.world.matches = {{5, {.round = 50}}, {6, {.round = 60, .signedUp = true}}};
        manager->ReqJoinMatch({5, 6}, true);
        settle();
    }
};

TEST_F(Matches, AreLearntFromTheBack) {
    EXPECT_EQ(server.requests(13120).at(0).appId, 600U);
    EXPECT_EQ(server.requests(13120).at(1).appId, 500U);
    EXPECT_EQ(sent(), (Ids{13120, 13103, 13105, 13115, 13122, 13120, 13103, 13105, 13115, 13122}));
    EXPECT_TRUE(data.GetIsGetAllMatchInfo());
    EXPECT_FALSE(data.GetIsSignupMatch(5));
    EXPECT_TRUE(data.GetIsSignupMatch(6));
    EXPECT_EQ(data.GetMatchSingupPlayerCount(6), 1);

    server.world.matches[6].round = 61;
    server.push(LobbyMsg::kMatchStatus, Body().u32(6).u32(61).u32(1));
    settle();
    TMATCHINFO match;
    data.GetMatchInfo(6, match);
    EXPECT_EQ(match.baseTime, 61);
    EXPECT_EQ(data.GetMatchSingupPlayerCount(6), 0);
    cutLink(server);
    EXPECT_FALSE(data.GetIsGetAllMatchInfo());
}

TEST_F(Matches, SigningUpAndEnteringNameTheCurrentRound) {
    manager->SignupMatch(5);
    manager->CancleSignupMatch(6);
    server.world.rooms[7].type = LobbyWorld::Room::kPeriodicMatch;
    manager->EnterRoom(7);
    settle();
    EXPECT_EQ(server.requests(13109).at(0).body, std::string(Body().u32(5).u32(5).u32(50)));
    EXPECT_TRUE(data.GetIsSignupMatch(5));
    EXPECT_FALSE(data.GetIsSignupMatch(6));
    EXPECT_EQ(server.requests(11601).at(0).body, std::string(Body().u32(1000).u32(1).u32(5).u32(50).u32(0)));
}

class OnlineHand : public Rooms {
protected:
    static constexpr uint8_t kSeat = 0;

    void goToTable() {
        manager->EnterRoom(7);
        settle();
        ASSERT_EQ(heard.back(), "start");
        server.pushTableMessage(TableMsg::kResult, "too early");
        sent();
        ASSERT_EQ(table.count<msgPlayerData>() + table.bodies(TableMsg::kResult).size(), 0U);
        lobby.ReqCheckClientVer(1);
        ASSERT_EQ(sent(), (Ids{113, 11100}));
    }

    template <TableMessage Record>
    void send(const Record& record) {
        const auto body = encodeMessage(record);
        lobby.ClientToServerMessage(Record::kMessageId, body->data(), body->length);
        settle();
    }

    // What the table last allowed the player, and a tile that he holds: the one drawn last, if any.
    std::pair<int32_t, uint8_t> choice() const {
        int32_t power = Power::kNone;
        for (const msgPower& message : table.all<msgPower>()) {
            power = message.seat == kSeat ? message.power : power;
        }
        uint8_t tile = 0;
        for (const msgPlayerMah& message : table.all<msgPlayerMah>()) {
            tile = message.seat == kSeat ? message.hand[0] : tile;
        }
        for (const msgTake& message : table.all<msgTake>()) {
            tile = message.seat == kSeat ? message.tile : tile;
        }
        return {power, tile};
    }

    // Lets a second pass. The player discards when he may and claims nothing; true when the table took a discard.
    bool playASecond() {
        clock.advanceSeconds(1);
        settle();
        const auto [power, tile] = choice();
        if (!(power & Power::kDiscard)) {
            if (power & Power::kPass) {
                send(msgCancel{kSeat});
            }
            return false;
        }
        const msgPlay discard{kSeat, tile};
        const size_t plays = table.count<msgPlay>();
        send(discard);
        const std::vector<msgPlay> played = table.all<msgPlay>();
        return played.size() > plays && played[plays].seat == kSeat && played[plays].tile == discard.tile;
    }

    // The number of the player's own discards.
    int playToTheResult() {
        int discards = 0;
        const size_t trusts = table.count<msgTrust>();
        for (int second = 0; second < 600 && table.bodies(TableMsg::kResult).empty(); ++second) {
            discards += playASecond();
        }
        EXPECT_EQ(table.bodies(TableMsg::kResult).size(), 1U);
        EXPECT_EQ(table.count<msgTrust>(), trusts) << "a turn ran out";
        return discards;
    }
};

TEST_F(OnlineHand, IsPlayedThroughTheRelay) {
    goToTable();
    EXPECT_EQ(uint32_t{table.all<msgPlayerData>().at(0).numberId}, 1000U);
    send(msgPlayerStart{1, 1000});
    EXPECT_GT(playToTheResult(), 1);
    manager->ExitRoom(RoomExit::kAtOnce);
    settle();
    EXPECT_TRUE(data.GetPlayerInfos().empty());
}

TEST_F(OnlineHand, GoesOnAfterACutLink) {
    goToTable();
    send(msgPlayerStart{1, 1000});
    for (int second = 0; second < 60 && !playASecond(); ++second) {
    }
    cutLink(server);
    table.clear();
    goToTable();
    EXPECT_EQ(table.count<msgRelinkEnter>(), 1U);
    EXPECT_GT(playToTheResult(), 0);
}

}  // namespace
