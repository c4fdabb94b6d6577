// The offline host's consoles and stored records.
#include <gtest/gtest.h>

#include <set>

#include "support/table/offline_game.h"
#include "support/table/rigging.h"
#include "table/flow/mah_logic_ex.h"
#include "table/offline/test_server.h"

namespace {

// A client that ignores its messages. The host reports through SetConsole when it attaches or
// detaches the console, so a null pointer here means detached.
struct Shell : IConsoleSender {
    void OnConsoleMessage(int32_t /*id*/, const char* /*data*/, int32_t /*length*/) override {}
    void SetConsole(IConsoleClient* attached) override { console = attached; }

    IConsoleClient* console = nullptr;
};

// Releasing null leaves the host standing. Releasing either console takes the host down, and the
// other shell has its pointer cleared as well, so it must not release again.
TEST(OfflineHost, ReleasingOneConsoleDetachesAllAndAForeignOneNone) {
    Shell shells[2];
    for (int32_t seat = 0; seat < 2; ++seat) {
        shells[seat].console = IConsoleClient::CreateConsoleClient(&shells[seat], seat, false, true);
    }
    IConsoleClient::ReleaseConsoleClient(nullptr);
    EXPECT_NE(CTestServer::current(), nullptr);
    IConsoleClient::ReleaseConsoleClient(shells[1].console);
    EXPECT_EQ(CTestServer::current(), nullptr);
    EXPECT_EQ(shells[0].console, nullptr);
}

TEST(OfflineHost, AClientMayReleaseItsConsoleInsideADelivery) {
    struct Quitter : Shell {
        void OnConsoleMessage(int32_t id, const char* /*data*/, int32_t /*length*/) override {
            // Once the console is released no further message may arrive, and this check runs on
            // every delivery.
            EXPECT_NE(console, nullptr);
            if (id == TableMsg::kStartGame) {
                IConsoleClient::ReleaseConsoleClient(console);
            }
        }
    } shell;
    shell.console = IConsoleClient::CreateConsoleClient(&shell, 0, false, false);
    shell.console->UserEnter(false);
    const msgPlayerStart start;
    // The release happens while this call is still running, so the host has to outlive its own
    // delivery and vanish afterwards.
    shell.console->ReceiveMessage(start.kMessageId, recordBytes(start), sizeof start);
    EXPECT_EQ(shell.console, nullptr);
    EXPECT_EQ(CTestServer::current(), nullptr);
}

TEST(OfflineHost, AConsoleSpeaksForThePlayerOfItsIds) {
    Shell shell;
    shell.console = IConsoleClient::CreateConsoleClient(&shell, 0, false, false);
    shell.console->UserEnter(false);
    const int32_t ownId = shell.console->GetMyNumID();
    const msgPlayerStart start;
    // The foreign id goes first, since a game once started would keep running and hide a wrongly
    // accepted message.
    for (const int32_t id : {0, ownId}) {
        static_cast<CConsoleClient*>(shell.console)->SetNumID(id);
        shell.console->ReceiveMessage(start.kMessageId, recordBytes(start), sizeof start);
        EXPECT_EQ(offlineLogic().isGameRunning(), id == ownId);
    }
    IConsoleClient::ReleaseConsoleClient(shell.console);
}

TEST(OfflineHost, RunsOutOfRobotsAfterEleven) {
    Shell shell;
    std::set<int32_t> ids;
    // The loop ends when no console can be made. The shell keeps the latest one, which is enough
    // to release the host.
    while (IConsoleClient* console = IConsoleClient::CreateConsoleClient(&shell, 1, true, true)) {
        shell.console = console;
        ASSERT_TRUE(ids.insert(console->GetMyNumID()).second);
    }
    EXPECT_EQ(ids.size(), 11u);
    IConsoleClient::ReleaseConsoleClient(shell.console);
}

TEST(OfflineHost, AMalformedRecordCountsAsAbsentAndClosingSettlesNothing) {
    OfflineGame game;
    game.stored["RobotsInfo_1000"] = "1000#7#x";
    game.open(true);
    EXPECT_EQ(offlineLogic().GetLogicPlayer(0)->getPlayTypeScore(), 100000);

    // The copy is taken after opening, so whatever opening stores is already in it. The game is
    // closed after 22 ticks without a change to any record.
    const auto before = game.stored;
    for (int ticks = 0; ticks < 22; ++ticks) {
        game.tick();
    }
    game.close();
    EXPECT_EQ(game.stored, before);
}

TEST(OfflineHost, RuleStringsAreReadByteForByte) {
    CCTable table(nullptr);
    const std::string rule = "A='5';B=7;C ='1';D=x=y;E;A='6';F='";
    // Of two entries for A the first counts. Spaces belong to the key, a value ends at the next
    // equals sign, a key without one is empty, and an unclosed quote is part of the value. As a
    // number, a quoted value reads as 0.
    const std::pair<const char*, const char*> kCases[] = {
        {"A", "5"}, {"B", "7"}, {"C", ""}, {"C ", "1"}, {"D", "x"}, {"E", ""}, {"F", "'"},
    };
    for (const auto& [key, value] : kCases) {
        EXPECT_EQ(table.getLuaStrValue(rule, key), value) << key;
    }
    EXPECT_EQ(table.getLuaIntValue(rule, "A"), 0);
    EXPECT_EQ(table.getLuaIntValue(rule, "B"), 7);
}

TEST(OfflineHost, StatisticsSurviveAndAnUnsoundRecordStartsAfresh) {
    OfflineGame game;
    // The reference shows directly what the host writes back into the store.
    std::string& record = game.stored["RobotsInfo_1000"];
    record = "1000#-5000000000#1#2#3#4#49#阿福";
    game.open(false);
    const TALLY escape{1, 1000, TALLY::Result::kEscape, -7};
    CTestServer::current()->table().SaveRobotsInfo(&escape, 1);
    // The loss of 7 is added to a score below the 32-bit range, and the escape raises the fourth
    // counter from 4 to 5. The other fields and the name stay as they were.
    EXPECT_EQ(record, "1000#-5000000007#1#2#3#5#49#阿福");

    // The first record has no name, and the second carries an id other than its key. Either one is
    // replaced by a new record with 100000 and zero counters.
    for (const char* unsound : {"1000#5#1#2#3#4#49#", "1010#5#1#2#3#4#49#a"}) {
        record = unsound;
        game.open(false);
        EXPECT_TRUE(record.starts_with("1000#100000#0#0#0#0#4")) << unsound;
    }
}

TEST(OfflineHost, OnlySeatZeroDrivesTheTimerAndANewHostDetachesTheOld) {
    ManualClock clock;
    Shell shells[2];
    for (int32_t seat = 0; seat < 2; ++seat) {
        shells[seat].console = IConsoleClient::CreateConsoleClient(&shells[seat], seat, true, true);
        shells[seat].console->UserEnter(true);
    }
    clock.advanceSeconds(5);
    // Five seconds are enough for the next step, yet seat 1's timer must not trigger it. Otherwise
    // two consoles would drive one table twice as often.
    shells[1].console->OnTimer();
    EXPECT_EQ(offlineLogic().GetLpData()->get_game_step_id(), GameStep::kWallUp);
    shells[0].console->OnTimer();
    EXPECT_EQ(offlineLogic().GetLpData()->get_game_step_id(), GameStep::kThrowChip1);

    Shell newer;
    IConsoleClient* console = IConsoleClient::CreateConsoleClient(&newer, 0, false, false);
    // Both older shells were detached when the new host replaced theirs, so only the new console
    // is left to release.
    EXPECT_FALSE(shells[0].console || shells[1].console);
    IConsoleClient::ReleaseConsoleClient(console);
}

}  // namespace
