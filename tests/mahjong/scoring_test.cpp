// This game's two counters, on whole hands.
#include <gtest/gtest.h>

#include "support/common/digest.h"
#include "support/common/pinned_signatures.h"
#include "support/mahjong/scoring_walk.h"
#include "support/mahjong/test_rules.h"

namespace {

struct Score {
    int total = 0;
    std::string fans;
};

// Seat 0 is the banker, the wall has tiles, and both seats have discarded.
class MidHand : public TestRules {
public:
    MidHand() {
        data().set_quan_feng(TileCode::kEast);
        data().set_drawn_cnt(-1);
        for (const Seat seat : {0, 1}) {
            data().addplayed(seat, tile('B'));
            data().add_all_played(tile('B'));
        }
    }

    Score best(Seat seat, bool shapeOnly = false) {
        TileList hand;
        data().gethands(seat, hand);
        hand.push_back(fan().hu_mah[seat]);
        Score best;
        for (const int16_t type : {SplitType::kSetsAndPair, SplitType::kSevenPairs}) {
            for (const TSEPHAND& reading : split(type, notation(hand))) {
                FanCounts fans;
                const int total = shapeOnly ? fan().countfanex(seat, reading.combs, fans)
                                            : fan().countfanhu(seat, reading.combs, fans);
                if (total > best.total) {
                    best = {total, ""};
                    for (const TFANCNT& found : fans) {
                        best.fans += (best.fans.empty() ? "" : " ") + std::to_string(found.id) + ":" +
                                     std::to_string(found.count);
                    }
                }
            }
        }
        return best;
    }
};

TEST(Scoring, CountsTheBestSplit) {
    const struct {
        Seat seat;
        const char* melds;
        const char* hand;
        WinningTile win;
        const char* fans;
        int total;
    } kCases[] = {
        {1, "RRR", "2344667899", discard('5'), "77:16 31:6 99:2 28:1 1007:1", 26},
        {0, "EEE SSS", "5WWWNNN", draw('5'), "1:88 31:6 105:2 115:1 1008:1 116:1", 99},
        {1, "", "11335599EERRG", discard('G'), "14:24 31:6", 30},
        {1, "", "1122445566773", discard('3'), "6:88", 88},
        {1, "", "7766554422113", discard('3'), "6:88", 88},
        {1, "", "1112345678999", discard('5'), "4:88 105:2 1008:1", 91},
        {1, "RRR GGG", "BB12345", discard('6'), "10:64 31:6 110:1", 71},
        {1, "123 456 789 SSS", "W", discard('W'), "75:16 31:6 93:6 101:2", 30},
        {1, "SSSS (2222)", "12EE678", discard('3'), "31:6 106:2 113:1 1009:1", 10},
        {1, "999 888", "7776665", discard('5'), "1004:88 64:48 105:2 112:1 1008:1", 140},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.hand);
        MidHand table;
        table.arrangeWin(c.seat, c.melds, c.hand, c.win);
        const Score score = table.best(c.seat);
        EXPECT_EQ(score.fans, c.fans);
        EXPECT_EQ(score.total, c.total);
    }
}

TEST(Scoring, TheShapeCounterLeavesOutTheMannerOfWinning) {
    MidHand table;
    table.arrangeWin(0, "EEE SSS", "5WWWNNN", draw('5'));
    EXPECT_EQ(table.best(0, true).total, 98);
}

TEST(Scoring, CountsTheMannerOfWinning) {
    using Change = void (*)(MidHand&);
    const Change emptyWall = [](MidHand& t) { t.data().set_drawn_cnt(0); };
    const Change firstTurn = [](MidHand& t) {
        t.data().clear_all_playeds();
        t.data().clearplayeds(0);
        t.data().clearplayeds(1);
    };
    const Change ready = [](MidHand& t) { t.data().setwaiting(1, true); };
    const struct {
        Seat seat;
        WinningTile win;
        Change change;
        const char* fans;
    } kCases[] = {
        {0, draw('4'), firstTurn, "41:88 31:6"},
        {1, draw('4'), firstTurn, "43:88 31:6"},
        {1, discard('4'), firstTurn, "44:88 31:6 1002:2"},
        {1, draw('4'), emptyWall, "52:8 31:6 97:4"},
        {1, discard('4'), emptyWall, "53:8 31:6 1002:2"},
        {1, discard('4'), ready, "31:6 1005:4"},
        {1, draw('4'), ready, "31:6 97:4 1006:1"},
        {1, discard('4'), [](MidHand& t) { t.fan().tian_ting[1] = 1; }, "1003:16 31:6 1002:2"},
        {1, discard('4'), [](MidHand& t) { t.data().addstate(GameState::kAddedKong); }, "90:8 31:6 1002:2"},
        {1, draw('4'),
         [](MidHand& t) {
             t.data().addstate(GameState::kConcealedKong);
             t.data().addstate(GameState::kDrew);
         },
         "39:8 31:6 97:4"},
    };
    for (const auto& c : kCases) {
        MidHand table;
        table.arrangeWin(c.seat, "", "12233678WWWNN", c.win);
        c.change(table);
        EXPECT_EQ(table.best(c.seat).fans, c.fans);
    }
}

TEST(Scoring, TheLastCopyCountsAClaimedDiscardOnce) {
    MidHand table;
    table.data().setcombs(0, melds("345", 1));
    table.data().setouts(1, tiles("555"));
    table.data().cpg_idxs[1].push_back({0, DiscardMark::kClaimed});
    table.arrangeWin(1, "RRR", "46EEWWWNNN", draw('5'));
    EXPECT_NE(table.best(1).fans.find("37:4"), std::string::npos);
    table.data().cpg_idxs[1].clear();
    EXPECT_EQ(table.best(1).fans.find("37:4"), std::string::npos);
}

TEST(Scoring, MeldsWithoutTilesMatchNothing) {
    MidHand table;
    table.arrangeWin(1, "", "46EE", discard('5'));
    table.data().setcombs(1, {{.kind = MeldKind::kChow}, {.kind = MeldKind::kChow}, {.kind = MeldKind::kPung}});
    EXPECT_EQ(table.best(1).fans, "31:6 28:1");
}

// Every reading of both shapes of the 237,236 winning hands, in order, with its fans and total.
TEST(ScoringSignature, EveryWinningHandScoresAsPinned) {
    EXPECT_EQ(Digest::hex(scoringSignature()), Digest::hex(pinned::kScoring));
}

}  // namespace
