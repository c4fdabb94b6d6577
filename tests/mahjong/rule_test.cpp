/*
 * Exercises the rule object: which tiles its set holds, how a hand is sorted around jokers, which
 * chows, pungs and kongs may be claimed, and how the robot chooses. The fixture gives each test a
 * fresh set of rules, which matters because some tests delete tiles and chows. The robot tests
 * cover its discards, the group readings behind getgrd() and its claims.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/random.h"
#include "mahjong/rule/rule_worker.h"
#include "support/mahjong/test_rules.h"

namespace {

class Rule : public testing::Test {
protected:
    TestRules rules;
    CMahRule& rule = rules.rule();
    MeldList claims;
};

TEST_F(Rule, KnowsOnlyTheTilesOfItsSet) {
    TileList list;
    rule.get_all_mahs(list);
    // Nine characters and seven honours, four copies of each.
    EXPECT_EQ(list.size(), 64);
    EXPECT_EQ(rule.getsuit(tile('b')), Suit::kNone);
    EXPECT_TRUE(rule.iser(tile('b')));
    EXPECT_TRUE(rule.findzis(tiles("R1aE"), list));
    EXPECT_EQ(list, tiles("ER"));
    EXPECT_TRUE(rule.check(0x6D));
    EXPECT_FALSE(rule.check(0x1A));

    // Asking for more copies than the four there are must remove none: the next calls still take 3
    // and then the last 1.
    EXPECT_FALSE(rule.del(tile('9'), 5));
    EXPECT_TRUE(rule.del(tile('9'), 3));
    EXPECT_TRUE(rule.iswan(tile('9')));
    EXPECT_TRUE(rule.del(tile('9'), 1));
    EXPECT_FALSE(rule.ismah(tile('9')));
    EXPECT_TRUE(rule.islast(tile('8')));
}

TEST_F(Rule, OrdersJokersFirstAndSubstitutesAtTheJokersFace) {
    TileList hand = tiles("EB7535");
    rule.ordermahs(hand, {.jokers = tiles("5"), .instds = tiles("B")});
    // B is sorted at 5, the face of the joker, so it lands between 3 and 7. Without a joker,
    // below, it sorts as an honour again.
    EXPECT_EQ(hand, tiles("553B7E"));
    rule.ordermahs(hand, {.instds = tiles("B")});
    EXPECT_EQ(hand, tiles("3557EB"));
}

TEST_F(Rule, ClaimsFollowTheMeldTables) {
    rule.addchow(tiles("534"));
    EXPECT_TRUE(rule.testchow(tiles("12456"), tile('3'), 1, claims));
    EXPECT_EQ(notation(claims), "123 234 345");
    // The third field holds the tiles that do not come from the hand: the claimed 3 here, the
    // melded EEE of an added kong below, and nothing for a concealed kong.
    EXPECT_EQ(claims[1], (TCOMB{tiles("234"), tiles("234"), tiles("3"), 1, MeldKind::kChow}));

    rule.delchow(tiles("321"));
    EXPECT_FALSE(rule.canchow(tiles("23"), tile('1')));
    EXPECT_FALSE(rule.canchow(tiles("ES"), tile('N')));
    rule.addchow(tiles("ESN"));
    EXPECT_TRUE(rule.canchow(tiles("ES"), tile('N')));

    EXPECT_FALSE(rule.canpung(tiles("1"), tile('1')));
    EXPECT_TRUE(rule.canpung(tiles("11"), tile('1')));
    EXPECT_FALSE(rule.canmkong(tiles("11"), tile('1')));
}

TEST_F(Rule, FindsKongsInItsOwnTiles) {
    EXPECT_TRUE(rule.canckong(tiles("1222"), tile('2')));
    EXPECT_FALSE(rule.canckong(tiles("1222"), tile('1')));
    EXPECT_FALSE(rule.cantkong(melds("123"), tiles("1")));

    EXPECT_TRUE(rule.testtkong(melds("123 EEE", 1), tiles("1E"), claims));
    // Adds to the claims that testtkong left in the list.
    EXPECT_TRUE(rule.testckong(tiles("RRRR1"), 0, claims));
    EXPECT_EQ(claims, (MeldList{{tiles("EEEE"), tiles("EEEE"), tiles("EEE"), 1, MeldKind::kAddedKong},
                                {tiles("RRRR"), tiles("RRRR"), {}, 0, MeldKind::kConcealedKong}}));
}

TEST_F(Rule, ARobotDiscardsOnlyWhatIsLeastUse) {
    const struct {
        const char* hand;
        const char* discards;
    } kCases[] = {
        {"123E", "E"},     {"129", "9"},   {"123EEE", ""},      {"", ""},
        {"123ESR", "ERS"}, {"12", "12"},   {"12EE", "12"},  // as many pairs as runs: pairs stay
        {"1278EE", "E"},   {"11123", "1"}, {"111222333E", "E"}, {"1112333R", "2R"},  // pungs first finds more
    };
    RandomStream random(1);
    for (const auto& [hand, discards] : kCases) {
        // A set sorts by character, so the expected discards are written that way, as in 2R and
        // ERS. Forty turns give the equal choices time to turn up.
        std::set<char> seen;
        Tile chosen = TileCode::kNone;
        for (int turn = 0; turn < 40 && rule.get_ai_auto_play(tiles(hand), chosen, random); ++turn) {
            seen.insert(notation(TileList{chosen}).front());
        }
        EXPECT_EQ(std::string(seen.begin(), seen.end()), discards) << hand;
    }
}

TEST_F(Rule, ARobotsReadingsListTheGroupsTheyTake) {
    using Reader = bool (CLMR::*)(const TileList&, TileLists&, TileList&) const;
    const struct {
        Reader reader;
        const char* hand;
        const char* groups;  // after a group that the list held before
        const char* rest;
    } kCases[] = {
        {&CLMR::sepchow, "1112333R", "EEE 123", "1133R"},  {&CLMR::seppung, "1112333R", "EEE 111 333", "2R"},
        {&CLMR::sepchowpung, "1112333R", "111 333", "2R"}, {&CLMR::sepsubchow, "1244E", "EEE 12", "44E"},
        {&CLMR::sepsubpung, "1244E", "EEE 44", "12E"},     {&CLMR::sepsubchow, "1122", "EEE 12 12", ""},
    };
    for (const auto& [reader, hand, groups, rest] : kCases) {
        TileLists read{tiles("EEE")};
        TileList left;
        // The single readers add to the list and keep EEE. sepchowpung replaces the content and
        // gives the reading with more groups, here 111 333 and not 123 alone.
        ASSERT_TRUE((rule.getgrd()->*reader)(tiles(hand), read, left)) << hand;
        std::string listed;
        for (const TileList& group : read) {
            listed += (listed.empty() ? "" : " ") + notation(group);
        }
        EXPECT_EQ(listed, groups) << hand;
        EXPECT_EQ(notation(left), rest) << hand;
    }
    TileLists read;
    TileList left = tiles("1");
    // With no tiles to read, the rest is left as it was.
    EXPECT_FALSE(rule.getgrd()->sepchow({}, read, left));
    EXPECT_EQ(notation(left), "1");
}

TEST_F(Rule, ARobotBreaksNoMeldToClaim) {
    // The 23 belongs to 123, and a pung of 1 would also break that chow, so both claims are
    // refused. In 12356 the 56 is spare, so of 234, 345 and 456 just the last is offered.
    EXPECT_FALSE(rule.get_ai_auto_chow(tiles("123E"), tile('4'), 1, claims));
    EXPECT_FALSE(rule.get_ai_auto_pung(tiles("1123"), tile('1'), 1, claims));
    EXPECT_TRUE(rule.get_ai_auto_chow(tiles("12356"), tile('4'), 1, claims));
    EXPECT_EQ(notation(claims), "456");
}

}  // namespace
