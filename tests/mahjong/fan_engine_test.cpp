/*
 * Checks how a fan counter picks the best-paying reading of a winning hand, and who owns the
 * testers it calls. The fixture lays out one hand that reads as three chows or three pungs, and
 * its small fans count melds of one kind. The ownership tests follow testers through the counter,
 * an idle queue and a process-wide pool, whose init and done calls must balance before the next
 * test starts.
 */
#include <gtest/gtest.h>

#include "support/mahjong/test_rules.h"

namespace {

// Ids that the pool does not serve.
constexpr int32_t kChows = 2001;
constexpr int32_t kPungs = 2002;
constexpr int32_t kPairs = 2003;

// Tests compare this with fixed numbers, so a tester that outlives its test would upset those that
// run later in the same process.
int liveTesters = 0;

// Counts the working melds of one kind.
class KindTester : public _IsFanType {
public:
    KindTester(int32_t id, uint8_t kind) : id_(id), kind_(kind) { ++liveTesters; }
    ~KindTester() override { --liveTesters; }

    int32_t getid() const override { return id_; }
    int16_t operator()(Seat, bool) override { return getmf()->get_comb_cnt(kind_); }

private:
    int32_t id_;
    uint8_t kind_;
};

class FanEngine : public testing::Test {
protected:
    // Ten tiles, the discarded E and the RRR meld make fourteen; 111222333 splits two ways beside
    // the same EE pair.
    FanEngine() { rules.arrangeWin(1, "RRR", "111222333E", discard('E')); }

    void addFan(int32_t id, const char* name, int32_t points, uint8_t kind) {
        fan.addfan(id, name, points);
        fan.add_fan_func(id, new KindTester(id, kind));
    }

    void addFans(int32_t chowPoints, int32_t pungPoints) {
        addFan(kChows, "chow", chowPoints, MeldKind::kSplitChow);
        addFan(kPungs, "pung", pungPoints, MeldKind::kSplitPung);
        addFan(kPairs, "pair", 5, MeldKind::kPair);
    }

    std::string count() {
        std::string text;
        fan.countfan(1, best, fans);
        fan.fancnts_fanstr(fans, text);
        return text;
    }

    // Declared before fan, which binds to an object inside it; members are built in declaration
    // order.
    TestRules rules;
    CMahFanEx& fan = rules.fan();
    MeldList best;
    FanCounts fans;
};

TEST_F(FanEngine, KeepsTheBestSplit) {
    addFans(3, 2);
    // The text gives name, points and count. Three chows at 3 make 9 and beat three pungs at 2;
    // the pair's 5 stays out because nothing lets it join yet.
    EXPECT_EQ(count(), "chow,3,3");
    EXPECT_EQ(notation(best), "EE 123 123 123");
    EXPECT_EQ(best.front().seat, 1);
    EXPECT_TRUE(fan.reach_min_fan(1));
    EXPECT_FALSE(fan.reach_min_fan(0));
}

TEST_F(FanEngine, TheLaterSplitWinsATie) {
    addFans(2, 2);
    // Both readings make 6 and the pungs are listed after the chows, so an equal total replaces
    // the earlier one.
    EXPECT_EQ(count(), "pung,2,3");
}

TEST_F(FanEngine, EarlierFansDecideWhichMayJoinThem) {
    addFans(3, 1);
    fan.add_fan_fan_con(kPairs, kChows, 1);
    EXPECT_EQ(count(), "chow,3,3;pair,5,1");
    fan.set_fan_fan_flag(FanCompany::kAllButExcluded);
    fan.add_fan_fan_rep(kPairs, kChows, 1);
    EXPECT_EQ(count(), "chow,3,3");
    // The flag on the chow overrides the general one, so the permission from add_fan_fan_con
    // counts again.
    fan.set_fan_fan_flag(kChows, FanCompany::kOnlyCombined);
    EXPECT_EQ(count(), "chow,3,3;pair,5,1");
    fan.reset();
    EXPECT_EQ(count(), "chow,3,3");
}

TEST_F(FanEngine, RepeatsDoubleWherePointsMultiply) {
    addFans(2, 1);
    fan.set_fan_flag(FanTotal::kMultiply);
    fan.countfan(1, best, fans, rules.split(SplitType::kSetsAndPair, "111222333EE"));
    EXPECT_EQ(fan.count_fan_point(fans), 2 * 3);
    int32_t total = 0;
    fan.testfan(fans, total);
    // Three chows at 2 are 2 * 3 = 6 when added, but 2 * 2 * 2 = 8 when each repeat multiplies.
    EXPECT_EQ(total, 2 * 2 * 2);
}

TEST_F(FanEngine, MatchesPatternsAgainstFixedUnfixedAndJokerMelds) {
    rules.data().addjoker(tile('G'));
    TSEPHAND split = rules.split(SplitType::kSetsAndPair, "123123EEGGG").front();
    split.combs.back().kind = MeldKind::kJokerSet;
    fan.initvar(1, split);
    ASSERT_EQ(notation(fan.getunfixes()), "RRR EE 123 123 GGG");
    EXPECT_EQ(fan.get_chow_cnt(tile('1')), 2);
    EXPECT_EQ(fan.get_pung_cnt(tile('G')), 0);
    EXPECT_EQ(fan.get_jokcmb_cnt(), 1);

    fan.setfixes(melds("RRR"));
    // initvar listed RRR among the unfixed melds, so it is taken out here or it would stand in
    // both lists.
    fan.getunfixes().erase(fan.getunfixes().begin());
    MeldList used;
    // RRR matches the fixed meld and 123 a chow, which leaves the joker set to stand for 789; used
    // lists just the unfixed melds taken.
    EXPECT_TRUE(fan.testcombs({tiles("RRR"), tiles("123"), tiles("789")}, used));
    EXPECT_EQ(notation(used), "123 GGG");
    EXPECT_EQ(used.back().represented, tiles("789"));
    // RRR is no longer unfixed, and one joker set cannot serve both patterns. A failed match
    // empties used.
    EXPECT_FALSE(fan.testunfixs({tiles("RRR"), tiles("789")}, used));
    EXPECT_TRUE(used.empty());
    EXPECT_FALSE(fan.testfixs({tiles("RRR"), tiles("RRR")}));
}

TEST(TesterOwnership, TestersThatNobodyKeepsAreDeleted) {
    {
        CMahFan fan;
        fan.add_fan_func(kChows, new KindTester(kChows, 0));
        fan.add_fan_func(kChows, new KindTester(kChows, 0));
        EXPECT_EQ(liveTesters, 1);
    }
    EXPECT_EQ(liveTesters, 0);
}

TEST(TesterOwnership, IdleTestersAreReusedFirstInFirstOut) {
    CMFTRecyc idle([]() -> std::unique_ptr<_IsFanType> { return std::make_unique<KindTester>(kChows, 0); });
    auto first = idle.take();
    auto second = idle.take();
    const _IsFanType* expected = first.get();
    idle.giveBack(std::move(first));
    idle.giveBack(std::move(second));
    // The tester taken here dies with the temporary at the end of the statement, which leaves one
    // alive.
    EXPECT_EQ(idle.take().get(), expected);
    EXPECT_EQ(liveTesters, 1);
}

TEST(TesterOwnership, ThePoolKeepsATesterOfEachIdOfBothTablesAndKnowsNoOther) {
    ASSERT_EQ(init_mft_recyc(), 1);
    for (const std::span<const TesterRow> rows : {genericTesters(), variantTesters()}) {
        for (const TesterRow& row : rows) {
            _IsFanType* tester = create_fan_func(row.id);
            ASSERT_NE(tester, nullptr) << row.id;
            EXPECT_EQ(tester->getid(), row.id);
            ASSERT_TRUE(release_fan_func(tester));
            EXPECT_EQ(create_fan_func(row.id), tester) << "the idle one comes back";
            ASSERT_TRUE(release_fan_func(tester));
        }
    }
    for (const int32_t unknown : {0, -1, 100000}) {
        EXPECT_EQ(create_fan_func(unknown), nullptr);
    }
    // Lives on the stack, so the pool must refuse it instead of taking ownership.
    KindTester stranger(100000, 0);
    EXPECT_FALSE(release_fan_func(&stranger));
    EXPECT_EQ(done_mft_recyc(), 0);
}

TEST(TesterOwnership, ThePoolLivesWhileItHasUsers) {
    EXPECT_EQ(init_mft_recyc(), 1);
    EXPECT_EQ(init_mft_recyc(), 2);
    EXPECT_EQ(done_mft_recyc(), 1);
    EXPECT_EQ(done_mft_recyc(), 0);
    EXPECT_EQ(done_mft_recyc(), 0);
    EXPECT_EQ(create_fan_func(1), nullptr);
}

}  // namespace
