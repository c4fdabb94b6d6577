// What the framework does around the game: introductions, waiting for start, watching, and texts at their limits.
#include <gtest/gtest.h>

#include "base/charset.h"
#include "support/table/hosted_table.h"

namespace {

TEST(TableServices, AWatcherIsIntroducedToBothPlayers) {
    HostedTable table({.rule = "FalseName='1';IsVideoGame='1'"});
    const Inbox& inbox = table.inbox(table.addWatcher(0));
    // The watcher gets the name and number messages for both seats before the table's own
    // settings. His last player record is a player's, whereas the last one seat 1 received is the
    // watcher's.
    EXPECT_EQ(inbox.ids(), (std::vector{2, 3, 4, 4, 5, 4, 5, 6, 6, 6, 1, 1038}));
    EXPECT_EQ(gb2312ToUtf8(inbox.last<msgPlayerData>().nickName), "玩家1号");
    EXPECT_EQ(gb2312ToUtf8(table.inbox(1).last<msgPlayerData>().nickName), "旁观者");
    EXPECT_EQ(+table.inbox(1).last<msgVideoLoginData>().port, 8906);
}

TEST(TableServices, TheLastPlayerIsStartedOrRemovedAfterThirtySeconds) {
    for (const bool removes : {false, true}) {
        HostedTable table({.rule = removes ? "WaitLastReadyType='2'" : "WaitLastReadyType='1'"});
        table.AutoStart(table.player(0));
        // The 30th tick is still within the time and the 31st decides. Depending on the rule, the
        // idle player is then started, or removed so that one player is left.
        table.tick(30);
        EXPECT_FALSE(table.game().isGameRunning());
        table.tick();
        EXPECT_EQ(table.game().isGameRunning(), !removes);
        EXPECT_EQ(table.getPlayerCount(), removes ? 1 : 2);
    }
}

TEST(TableServices, OnlyTheWatchedPlayerCanOpenHisHand) {
    HostedTable table;
    const PlayerRef watcher = table.addWatcher(0);
    msgReplyAction reply{.brandId = 1, .numberId = watcher->getNumberID(), .action = kActionSeeHand, .answer = 1};
    // The reply is correct except for its sender. The same record is then sent by seat 0, so the
    // sender alone makes the difference.
    table.send(1, reply);
    EXPECT_FALSE(table.game().IsWatchLooker(watcher));
    table.send(0, reply);
    EXPECT_TRUE(table.game().IsWatchLooker(watcher));
    reply.answer = 0;
    table.send(0, reply);
    EXPECT_FALSE(table.game().IsWatchLooker(watcher));
}

TEST(TableServices, LongTextsAreCutToWhatCanBeSent) {
    HostedTable table({.rule = "ADGAME='" + std::string(255, 'a') + "';BtnToRoom='" + std::string(1023, 'b') + "'"});
    EXPECT_EQ(std::string(table.inbox(0).last<msgAdUrl>().address).size(), 254u);
    EXPECT_EQ(std::string(table.inbox(0).last<msgBtnToRoom>().text).size(), 1021u);

    // In GB2312 the mark takes one byte and each character two, so 1 + 126 * 2 = 253. One more
    // character would make 255 and no longer fits. The odd first byte puts the limit in the middle
    // of a character, and the cut must fall before that character, not through it.
    std::string text = "!";
    for (int character = 0; character < 126; ++character) {
        text += "牌";
    }
    table.game().SendHintInfo({}, (text + "牌牌").c_str(), kSystemTalk, BoxMethod::kTip);
    EXPECT_EQ(gb2312ToUtf8(table.inbox(1).last<msgMessageBox>().text), text);
}

}  // namespace
