// The offline host's consoles and stored records.
#include <gtest/gtest.h>

#include <set>

#include "support/table/offline_game.h"
#include "support/table/rigging.h"
#include "table/offline/test_server.h"

namespace {

struct Shell : IConsoleSender {
    void OnConsoleMessage(int32_t /*id*/, const char* /*data*/, int32_t /*length*/) override {}
    void SetConsole(IConsoleClient* attached) override { console = attached; }

    IConsoleClient* console = nullptr;
};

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

TEST(OfflineHost, RunsOutOfRobotsAfterEleven) {
    Shell shell;
    std::set<int32_t> ids;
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

    const auto before = game.stored;
    for (int ticks = 0; ticks < 22; ++ticks) {
        game.tick();
    }
    game.close();
    EXPECT_EQ(game.stored, before);
}

}  // namespace
