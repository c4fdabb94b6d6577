// The pooled pattern testers.
#include <gtest/gtest.h>

#include "mahjong/fan/fan_table.h"
#include "support/mahjong/test_rules.h"

namespace {

constexpr Seat kSeat = 1;

// A table at which one split is loaded.
class Reading : public TestRules {
public:
    // `concealed` lists the melds of the split; the winning tile is one of their tiles.
    Reading(std::string_view declared, std::string_view concealed, WinningTile win) : TestRules(Tiles::kFullSet) {
        // The hand is first built complete, then loses one copy of the winning tile, because
        // arrangeWin receives that tile separately. The split below keeps it.
        TileList hand = tiles(concealed);
        CMahBaseFunc::delmah(hand, win.tile);
        data().set_quan_feng(TileCode::kEast);
        arrangeWin(kSeat, declared, notation(hand), win);
        for (size_t start = 0; start < concealed.size();) {
            // The last group has no space after it; find then returns npos and the minimum cuts it
            // to the end of the text.
            const size_t end = std::min(concealed.find(' ', start), concealed.size());
            const TileList group = tiles(concealed.substr(start, end - start));
            // Two equal tiles at the start mean a pung. A pair is recognised by its length
            // instead, so 5B, a 5 with a joker, still becomes a pair although its tiles differ.
            const uint8_t setKind = group[0] == group[1] ? MeldKind::kSplitPung : MeldKind::kSplitChow;
            split_.combs.push_back(
                {.held = group, .represented = group, .kind = group.size() == kPairSize ? MeldKind::kPair : setKind});
            start = end + 1;
        }
        // Seven groups can only be seven pairs; a full ordinary hand has at most five.
        split_.type = split_.combs.size() == 7 ? SplitType::kSevenPairs : SplitType::kSetsAndPair;
        reload();
    }

    // Loads the split again, which also forgets the chows that earlier fans used up.
    void reload() { fan().initvar(kSeat, split_); }

    // Keeps what earlier calls left in the counter, so the order of calls affects the result.
    // Tests of single patterns use scoreAfresh.
    int score(int32_t id) {
        const PooledTester tester(create_fan_func(id));
        tester->init(&fan());
        return (*tester)(kSeat, true);
    }

    int scoreAfresh(int32_t id) {
        reload();
        return score(id);
    }

private:
    TSEPHAND split_;
};

TEST(Testers, EveryIdHasItsTesterWhichSurvivesEmptyMelds) {
    Reading table("", "EE", discard('E'));
    // Melds without tiles, one even without a kind. A tester that looks at a first tile unchecked
    // would fail here.
    table.data().setcombs(kSeat, {{.kind = MeldKind::kChow}, {.kind = MeldKind::kPung}, {.kind = MeldKind::kPair}, {}});
    for (int32_t id = 0; id <= 1010; ++id) {
        const PooledTester tester(create_fan_func(id));
        // Ids form two blocks, 1 to 177 and 1001 to 1009. The loop also covers 0, the gap and the
        // id after the end, where no tester may be created.
        ASSERT_EQ(tester != nullptr, (id >= 1 && id <= 177) || (id >= 1001 && id <= 1009)) << id;
        if (tester) {
            EXPECT_EQ(tester->getid(), id);
            EXPECT_GE(table.scoreAfresh(id), 0);
        }
    }
}

TEST(Testers, TheNextCounterReusesThoseOfTheLast) {
    TestRules rules;
    std::vector<_IsFanType*> first;
    for (const FanRow& row : kFans) {
        // The temporary owner gives the tester back at the end of this statement, and the bare
        // pointer stays usable only because the pool keeps the object alive.
        first.push_back(PooledTester(create_fan_func(row.id)).get());
    }
    for (int round = 0; round < 2; ++round) {
        CMahFanEx counter;
        // Ends with the round, so its testers are back in the pool before the second counter asks
        // for them.
        registerFans(counter);
        for (const _IsFanType* tester : first) {
            // Each tester points to the counter that uses it, so a new object created in place of
            // a pooled one would leave the old pointer here unchanged.
            EXPECT_EQ(tester->getmf(), &counter);
        }
    }
    // Has to follow the number of rows in kFans.
    EXPECT_EQ(first.size(), 66U);
}

TEST(Testers, FindTheirPatterns) {
    // Digits, a to i and r to z are the three suits from 1 to 9, so 888 hhh yyy is the same rank
    // in each; capitals are honours. The winning tile must occur in the concealed groups. Ids
    // under once must score exactly 1, those under absent exactly 0; ids in neither list are
    // unchecked for that row.
    const struct {
        const char* declared;
        const char* concealed;
        WinningTile win;
        std::vector<int> once;
        std::vector<int> absent;
    } kCases[] = {
        {"EEE SSS",
         "WWW NNN 55",
         draw('5'),
         {1, 23, 31, 84, 100, 101, 115, 116, 105, 141, 143, 1008},
         {9, 11, 12, 32, 80, 146, 1002, 1007}},
        {"",
         "EEE SSS WWW RRR NN",
         draw('N'),
         {9, 11, 12, 80, 97, 99, 142, 146, 147, 156, 157, 1002},
         {1, 31, 102, 144, 148, 149}},
        {"", "RRR GGG BBB 111 99", draw('1'), {2, 67, 95, 96, 154, 155, 1007}, {8, 10, 107, 114, 115}},
        {"", "RRR GGG 111 999 BB", discard('1'), {10, 102, 123, 168, 169}, {2, 12, 154, 1002}},
        {"", "111 234 567 999 88", draw('8'), {4, 32, 110, 114, 131, 132, 173}, {75, 133, 1004}},
        {"", "111 234 678 999 55", discard('5'), {4, 20, 89, 118}, {14, 173}},
        {"", "123 123 789 789 55", discard('3'), {13, 27, 108, 117, 124, 125, 128, 1009}, {28, 63, 70, 126}},
        {"234", "234 234 234 55", discard('3'), {28, 63, 107}, {29, 30, 70, 83, 108}},
        {"", "123 345 567 789 EE", discard('3'), {65, 77}, {27, 117, 1009}},
        {"", "123 456 789 555 EE", draw('E'), {75, 103, 133, 134, 135, 137, 138, 140}, {136}},
        {"", "345 567 def uvw 55", draw('d'), {78, 136, 139, 158, 159, 160, 161, 164, 165, 166, 167}, {26, 135}},
        {"", "123 789 abc ghi vv", draw('v'), {76, 109}, {13, 150}},
        {"", "123 789 abc ghi zz", draw('z'), {150, 151}, {76, 152}},
        {"", "123 789 abc ghi EE", draw('E'), {26, 152, 153}, {150, 92}},
        {"", "123 789 abc ghi tt", draw('t'), {162, 163}, {150}},
        {"", "rst 456 ghi EEE RR", draw('R'), {85, 92}, {87, 91}},
        {"", "234 bcd stu cde 11", draw('1'), {87, 130}, {85}},
        {"", "234 cde uvw 999 11", draw('1'), {91, 112}, {88, 109}},
        {"", "333 ddd vvv 789 11", draw('1'), {88, 122}, {79, 91, 104}},
        {"", "888 hhh yyy 222 44", draw('4'), {69, 79, 104, 172}, {88, 122}},
        {"", "999 888 777 666 55", draw('5'), {64, 119, 144, 145, 1004}, {82}},
        {"", "bbb ccc ddd fff GG", draw('G'), {3, 71}, {64, 86}},
        {"", "rst tuv def BBB yy", draw('y'), {86}, {3}},
        {"", "789 ghi xyz 777 99", draw('9'), {72, 82}, {73, 74}},
        {"", "456 def uvw 444 66", draw('6'), {73}, {72, 83}},
        {"", "123 abc rst 111 33", draw('3'), {74, 83}, {73}},
        {"", "111 999 aaa iii rr", draw('r'), {8}, {67}},
        {"", "cc dd ee ff gg hh ii", discard('c'), {6, 14, 174}, {20, 34, 175}},
        {"", "11 11 22 22 33 33 55", draw('1'), {34, 35, 36, 120, 175, 176, 177}, {6, 174}},
        {"", "11 11 22 44 66 77 99", draw('9'), {34, 137}, {35, 176, 177}},
        {"(1111) (2222) 3333 +4444", "55", discard('5'), {5, 33, 66, 94, 113, 30}, {29, 93, 98, 103}},
        {"123 456 EEEE SSSS", "55", discard('5'), {93, 98, 38, 48}, {66, 97, 106}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.concealed);
        Reading table(c.declared, c.concealed, c.win);
        // Scored afresh, so the order of ids in a row has no influence and a row can list fans
        // that would use up each other's chows.
        for (const int id : c.once) {
            EXPECT_EQ(table.scoreAfresh(id), 1) << id;
        }
        for (const int id : c.absent) {
            EXPECT_EQ(table.scoreAfresh(id), 0) << id;
        }
    }
}

TEST(Testers, AChowThatWasUsedCountsLessForLaterFans) {
    Reading triple("", "234 234 234 567 99", draw('9'));
    // The three 234 are now marked as used, which the next line reads back. The checks in this
    // test share that memory and cannot be reordered.
    EXPECT_EQ(triple.score(Fan::kTripleChow), 1);
    EXPECT_EQ(notation(triple.fan().getfixes()), "234 234 234");
    // The only equal chows are the ones already used.
    EXPECT_EQ(triple.score(Fan::kDoubleChow), 0);
    // 234 and 567 still combine, because 567 has not been used.
    EXPECT_EQ(triple.score(Fan::kShortStraight), 1);

    Reading straight("", "123 456 789 123 EE", draw('E'));
    EXPECT_EQ(straight.score(Fan::kPureStraight), 1);
    // The straight used 123 456 789, and the second 123 left over does not make another short
    // straight.
    EXPECT_EQ(straight.score(Fan::kShortStraight), 0);

    Reading doubled("", "123 123 456 456 EE", draw('E'));
    // Each 123 pairs with its own 456, which makes two. This fan records no used chows, as the
    // empty list shows.
    EXPECT_EQ(doubled.score(Fan::kShortStraight), 2);
    EXPECT_TRUE(doubled.fan().getfixes().empty());
}

TEST(Testers, CountTheJokersDiscardedBeforeAJokerHead) {
    // B is the joker and completes the pair with the drawn 5. Two more jokers were discarded
    // earlier, and these fans depend on that number.
    Reading table("", "123 456 789 EEE 5B", draw('5'));
    table.data().set_joker_data(TJOKERDATA{.jokers = tiles("B")});
    table.data().set_played_jokers(kSeat, tiles("BB"));
    EXPECT_EQ(table.score(1001), 1);
    EXPECT_EQ(table.score(49), 1);
    EXPECT_EQ(table.score(58), 2);
    EXPECT_EQ(table.score(55), 1);
    // No kong came before the draw, so this one gives nothing yet.
    EXPECT_EQ(table.score(62), 0);
    // A draw directly after a concealed kong: the two newest states together turn on the fans
    // checked next.
    table.data().addstate(GameState::kConcealedKong);
    table.data().addstate(GameState::kDrew);
    EXPECT_EQ(table.score(60), 1);
    // Now counts both discarded jokers.
    EXPECT_EQ(table.score(62), 2);
    table.data().addstate(GameState::kDiscarded);
    // The newest state is a discard, so the fan that gave 2 for the same tiles gives nothing.
    EXPECT_EQ(table.score(58), 0);
}

}  // namespace
