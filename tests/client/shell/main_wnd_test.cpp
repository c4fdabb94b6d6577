/*
 * Tests MainWnd without a screen: packets, seats, names, timers and the closing countdown, and
 * then the player record and the tile frames on their own. Packets go in as encoded bytes and time
 * through OnUpdate. BareShell writes what the shell passes on or shows into events, while requests
 * to leave the room arrive at the RecordingRoot. The shell needs its own user id first and then
 * the own record, before it accepts other players.
 */
#include "client/shell/main_wnd.h"

#include <gtest/gtest.h>

#include "client/shell/face_frame.h"
#include "platform/stored_values.h"
#include "support/client/table_stage.h"
#include "support/common/log_capture.h"

namespace {

// A shell with no screen, which writes down what it would show or pass on.
class BareShell final : public MainWnd {
public:
    int QueryInterface(void**) override { return 0; }
    int Release() override { return 1; }
    int AddRef() override { return 1; }
    int Invoke(IClientUnknown*, UINT, const char*, UINT) override { return 0; }
    void ShowChat(uint32_t, const std::string&, UserId) override {}
    int OnNotifyMessage(UINT, CommandParam, CommandParam, Key, int, Key) override { return 0; }

    void ShowMessageBox(bool, const char* text) override { events.emplace_back(text); }
    int OnReceivePacket(uint16_t id, const char* data, uint16_t length) override {
        events.push_back(std::to_string(id) + ":" + std::string(data, length));
        return 0;
    }
    // Noted as id and remaining count, for example "7/3". For the id in stoppedTimer the answer
    // ends that timer.
    int OnGameTimer(int32_t id, int32_t count) override {
        events.push_back(std::to_string(id) + "/" + std::to_string(count));
        return id == stoppedTimer ? kStopTimer : 0;
    }

    std::vector<std::string> events;
    int32_t stoppedTimer = 0;
};

class TableShell : public testing::Test {
protected:
    using Events = std::vector<std::string>;
    static constexpr UserId kSelf = makeUserId(3, 10);
    static constexpr UserId kOther = makeUserId(3, 11);

    TableShell() {
        shell.SetScene(&root);
        shell.SetSelfUserID(brandIdOf(kSelf), numberIdOf(kSelf));
    }

    // Encodes the record and sends it in as a packet, so decoding is tested along with the
    // seating.
    void seat(UserId user, int16_t seat, const std::string& name = "甲") {
        const auto body = encodeMessage(TableStage::userData(user, seat, name)).value();
        shell.OnPacketFromServer(TableMsg::kPlayerData, body.data(), body.length);
    }

    // Clock and update move together in half seconds, so 9 seconds are 18 updates.
    void runSeconds(int seconds) {
        for (int half = 0; half < 2 * seconds; ++half) {
            clock.advanceMilliseconds(500);
            shell.OnUpdate(0.5F);
        }
    }

    ManualClock clock;
    TestDevice device;
    RecordingRoot root;
    // Declared last and therefore destroyed first, while the root, device and clock it may use
    // still exist.
    BareShell shell;
};

TEST_F(TableShell, PassesOnlyGameMessagesOnAndDropsMalformedOnes) {
    LogCapture log;
    // Only 256 is handed on to the game; 0, 16 and 255 stay in the shell.
    for (const uint16_t id : {0, 16, 255, 256}) {
        shell.OnPacketFromServer(id, "ab", 2);
    }
    // Two bytes are no valid start message: it is logged under its number, 10, and leaves the game
    // not started.
    shell.OnPacketFromServer(TableMsg::kStarted, "ab", 2);
    shell.OnConsoleMessage(300, "cd", 2);

    EXPECT_EQ(shell.events, Events{"256:ab"});
    EXPECT_FALSE(shell.isGameStarted());
    EXPECT_TRUE(log.contains("malformed table message 10"));
}

TEST_F(TableShell, KnowsNobodyUntilTheOwnRecordHasCome) {
    seat(kOther, 1);
    EXPECT_EQ(shell.findPlayer(kOther), nullptr);

    seat(kSelf, 0);
    // The first record of this player was dropped, not kept for later, so it has to be sent again
    // after the own one.
    seat(kOther, 1, "乙");
    UserId seated = kNoUser;
    EXPECT_TRUE(shell.GetPlayingUserIDBySeat(1, seated));
    EXPECT_EQ(seated, kOther);
    EXPECT_STREQ(shell.findPlayer(kOther)->getNickName(), "乙");
    EXPECT_EQ(stored::load(stored::kCurrentScore), "5000");
}

TEST_F(TableShell, NamesTheOwnPlayerOfBrandThreeFromTheStore) {
    stored::save("KW_DATA_CUR_NAME", "账号");
    seat(kSelf, 0);
    EXPECT_STREQ(shell.selfPlayer()->getNickName(), "账号");

    stored::save("KW_DATA_CUR_RENAME", "新名");
    // Stored names are applied when the own record arrives, so it is sent again after the change.
    // The new name wins over the account name, and the other player, also of brand 3, keeps the
    // name from the record.
    seat(kSelf, 0);
    seat(kOther, 1);
    EXPECT_STREQ(shell.selfPlayer()->getNickName(), "新名");
    EXPECT_STREQ(shell.findPlayer(kOther)->getNickName(), "甲");
}

TEST_F(TableShell, PutsTheOwnSeatAtPlaceOne) {
    seat(kSelf, 2);
    // Own seat 2 belongs at place 1, so each place holds the seat one higher, wrapping from 3 to
    // 0. Outside the four places, -1 stays -1 and 5 becomes 4.
    const int seats[] = {1, 2, 3, 0};
    for (int local = 0; local < 4; ++local) {
        EXPECT_EQ(shell.GetSeatByLocal(local), seats[local]);
        EXPECT_EQ(shell.GetLocalBySeat(seats[local]), local);
    }
    EXPECT_EQ(shell.GetSeatByLocal(-1), -1);
    EXPECT_EQ(shell.GetSeatByLocal(5), 4);
}

TEST_F(TableShell, FiresATimerItsCountOfSecondsUnlessTheGameStopsIt) {
    shell.stoppedTimer = 8;
    shell.SetGameTimer(7, 3);
    shell.SetGameTimer(8, 3);
    // Timer 200 never reports, unlike 7 and 8, which were set with the same count.
    shell.SetGameTimer(200, 3);
    runSeconds(1);
    EXPECT_EQ(shell.events, (Events{"7/3", "8/3"}));
    runSeconds(9);
    // Timer 7 fires with 3, 2 and 1 but not with 0; timer 8 ends after its first call.
    EXPECT_EQ(shell.events, (Events{"7/3", "8/3", "7/2", "7/1"}));
}

TEST_F(TableShell, CountsDownAndThenLeavesTheRoomOnce) {
    EXPECT_FALSE(shell.GameClientClose(2));
    runSeconds(2);
    EXPECT_EQ(root.takeRequests(), "");
    // Runs well past the end, so a second request to leave would show up here.
    runSeconds(5);
    EXPECT_EQ(shell.events, (Events{"自动关闭倒计时，剩余2秒", "自动关闭倒计时，剩余1秒", "自动关闭倒计时，剩余0秒"}));
    EXPECT_EQ(root.takeRequests(), "ExitRoom(-1)");

    shell.OnPushPlayerLeaveEx("");
    shell.GameClientClose(CloseCode::kNormal);
    shell.GameClientClose(CloseCode::kNormal);
    // Three calls give only two requests: closing normally a second time adds none.
    EXPECT_EQ(root.takeRequests(), "ExitRoom(-1) ExitRoom(0)");

    // Without a root the countdown still ends once.
    shell.SetScene(nullptr);
    shell.events.clear();
    shell.SetCloseElapse(1);
    runSeconds(4);
    EXPECT_EQ(shell.events, (Events{"自动关闭倒计时，剩余1秒", "自动关闭倒计时，剩余0秒"}));
}

TEST(PlayerRecord, DerivesProportionsAndTitles) {
    PlayerLibrary player;
    // An empty record has no rounds and must give 0 instead of dividing by zero.
    EXPECT_EQ(player.GetWinPro(), 0);
    player.store(msgPlayerData{.gameScore = 100, .wins = 3, .losses = 1, .escapes = 4});
    // Escapes are not rounds: 3 wins and 1 loss make 4, a win share of 3/4. The escape share sets
    // the 4 escapes against rounds and escapes together, 4/8.
    EXPECT_EQ(player.GetRoundCount(), 4);
    EXPECT_EQ(player.GetWinPro(), 0.75F);
    EXPECT_EQ(player.GetEscapePro(), 0.5F);

    // Each number is the highest score its title covers, so 100 is still 熟手 and 101, beyond the
    // last entry, takes the top title.
    PlayerLibrary::ms_mapScoreTitle = {{99, "学徒"}, {100, "熟手"}};
    PlayerLibrary::ms_strMaxScoreTitle = "宗师";
    EXPECT_EQ(player.GetTitleScore(), "熟手");
    player.SetGameScore(101);
    EXPECT_EQ(player.GetTitleScore(), "宗师");
    // The titles are static and would outlast this test; loading replaces the ones set above.
    PlayerLibrary::LoadXml();
    EXPECT_EQ(player.GetTitleScore(), "");
}

TEST(FaceFrames, FollowTheSixteenKindsInOrder) {
    // The low digit counts from 1 within a group, and the groups follow each other without gaps:
    // 0x19 is frame 8 and 0x41 the next, 9.
    const std::pair<BYTE, LONG> kCases[] = {{0x11, 0}, {0x19, 8}, {0x41, 9}, {0x44, 12}, {0x51, 13}, {0x53, 15}};
    for (const auto& [tile, frame] : kCases) {
        EXPECT_EQ(GoAniFrameMah(tile), frame);
    }
}

}  // namespace
