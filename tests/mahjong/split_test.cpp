#include <gtest/gtest.h>

#include "base/random.h"
#include "mahjong/judge/shape_search.h"
#include "support/mahjong/all_hands.h"
#include "support/mahjong/test_rules.h"

namespace {

using namespace SplitType;
using Readings = std::vector<std::string>;

// The instrumented builds check a sample of the large spaces.
#ifdef NDEBUG
constexpr size_t kStride = 1;
#else
constexpr size_t kStride = 37;
#endif

const TJOKERDATA kFlowerIsJoker = {.jokers = tiles("F")};

TileCounts countsOf(const CMahRule& rule, const TileList& hand, int& jokers) {
    TileCounts counts;
    rule.format_each_count(hand, kFlowerIsJoker, counts, jokers);
    return counts;
}

bool usesEveryTileOnce(const TSEPHAND& split, const TileList& hand) {
    TileList used;
    for (const TCOMB& meld : split.combs) {
        used.append(meld.held);
    }
    return CMahBaseFunc::mahsequalex(used, hand);
}

// Whether the splitter finds the shape exactly when it should, and reads the whole hand each time.
testing::AssertionResult splitsAs(const CMahRule& rule, int16_t type, const TileList& hand, bool expected) {
    SplitList splits;
    const bool found = rule.sep_hu_stands(type, hand, kFlowerIsJoker, splits);
    if (found == expected && splits.empty() != found &&
        std::ranges::all_of(splits, [&](const TSEPHAND& split) { return usesEveryTileOnce(split, hand); })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << notation(hand) << " as type " << type;
}

TEST(Split, ListsEveryReadingInOrder) {
    const struct {
        int16_t type;
        const char* hand;
        Readings readings;
    } kCases[] = {
        {kSetsAndPair, "11123", {"11 123"}},
        {kSetsAndPair, "111222333EE", {"EE 123 123 123", "EE 111 222 333"}},
        {kSetsAndPair, "11122233344", {"11 123 234 234", "44 123 123 123", "44 111 222 333"}},
        {kSetsAndPair, "111123EE", {"EE 123 111", "EE 111 123"}},
        {kSetsAndPair, "RRR321EE", {"EE RRR 123"}},
        {kSetsAndPair, "12344F", {}},
        {kSetsAndPair, "13FEE", {"EE 1F3"}},
        {kSetsAndPair, "EEFFF", {"EE FFF", "EF EFF", "FF EEF"}},
        {kSevenPairs, "RR11335599EEEE", {"11 RR 33 55 99 EE EE"}},
        {kSevenPairs, "1 22 33 44 55 FFFFF", {"22 1F 33 44 55 FF FF"}},
        {kSevenPairs, "113355", {}},
        {kPairsAndSingle, "11 22 33 44 55 66 77 88 E", {"E 11 22 33 44 55 66 77 88"}},
        {kUnconnected, "147adirvzESWNR", {"147adirvzESWNR"}},
        {kUnconnected, "137adirvzESWNR", {}},
        {kKnittedWithHonours, "147behtwESWNRF", {"147behtwESWNRF"}},
        {kKnittedWithHonours, "147adgtwESWNRF", {}},
        {kKnittedStraight, "147behtwF EE RRR", {"147behtwF EE RRR"}},
        {kJokerGathering, "19FFF", {"19FFF"}},
        {kJokerGathering, "199FF", {}},
        {kThirteenTerminals, "119airzESWNRGF", {"119airzESWNRGF"}},
        {kThirteenTerminals, "1199airzESWNRG", {}},
        {9, "11", {}},
    };
    const TestRules rules(TestRules::Tiles::kFullSet);
    for (const auto& [type, hand, readings] : kCases) {
        EXPECT_EQ(notation(rules.split(type, hand, kFlowerIsJoker)), readings) << hand;
    }
}

TEST(Split, SaysWhatJokersStandFor) {
    const TestRules rules(TestRules::Tiles::kFullSet);
    const MeldList read = rules.split(kSetsAndPair, "13FEEFFF", kFlowerIsJoker).front().combs;
    ASSERT_EQ(notation(read), "EE 1F3 FFF");
    EXPECT_EQ(read[0].kind, MeldKind::kPair);
    EXPECT_EQ(read[1].kind, MeldKind::kSplitChow);
    EXPECT_EQ(read[1].represented, tiles("123"));
    EXPECT_EQ(read[2].kind, MeldKind::kJokerSet);
}

// Hands without jokers are read on a count table; the readings must be those of the trees, in the same order.
TEST(Split, ReadsHandsWithoutJokersAsTheTreesDo) {
    const TestRules rules(TestRules::Tiles::kFullSet);
    const CLMR& worker = *const_cast<CMahRule&>(rules.rule()).getgrd();
    const TileList kinds = tiles("1123456789EER");
    RandomStream random(11);
    int readings = 0;
    for (size_t round = 0; round < 20000; round += kStride) {
        TileList hand;
        for (const size_t size = 2 + 3 * (random.next() % 5); hand.size() < size;) {
            hand.push_back(kinds[random.next() % kinds.size()]);
        }
        for (const int16_t type : {kSetsAndPair, kSevenPairs}) {
            SplitForests forests;
            SplitList fromTrees;
            worker.sep_hu_stands(type, hand, {}, forests);
            worker.sepforests_sephands(forests, fromTrees);
            SplitList counted = {TSEPHAND{.type = 9, .combs = {{.kind = MeldKind::kPair}}}};
            EXPECT_EQ(rules.rule().sep_hu_stands(type, hand, {}, counted), !fromTrees.empty());
            ASSERT_EQ(notation(counted), notation(fromTrees)) << notation(hand);
            for (size_t i = 0; i < counted.size(); ++i) {
                ASSERT_EQ(counted[i].type, type);
                ASSERT_TRUE(counted[i].combs == fromTrees[i].combs) << notation(hand);
            }
            readings += static_cast<int>(counted.size());
        }
    }
    // Under the sanitizers only every kStride-th hand is read.
    EXPECT_GT(readings * static_cast<int>(kStride), 100);
}

TEST(AllHands, TheSplitterReadsEveryWinningHand) {
    const TestRules rules;
    const TileLists sets = setsAndPairHands();
    const TileLists pairs = sevenPairsHands();
    const TileLists winning = winningHands();
    EXPECT_EQ(sets.size(), 127240);
    EXPECT_EQ(pairs.size(), 110448);
    EXPECT_EQ(winning.size(), 127240 + 110448 - 452);
    for (size_t i = 0; i < winning.size(); i += kStride) {
        const TileList& hand = winning[i];
        ASSERT_TRUE(splitsAs(rules.rule(), kSetsAndPair, hand, std::ranges::binary_search(sets, hand, handLess)));
        ASSERT_TRUE(splitsAs(rules.rule(), kSevenPairs, hand, std::ranges::binary_search(pairs, hand, handLess)));
    }
}

TEST(AllHands, TheCountTestAcceptsJustTheSetsAndPairHands) {
    constexpr size_t kSplitterStride = 499;
    const TestRules rules;
    const CMahRule& rule = rules.rule();
    TileLists accepted;
    size_t hands = 0;
    forEachHand([&](const TileCounts& counts) {
        if (hands++ % kStride != 0) {
            return;
        }
        const bool wins = rule.HuTest_3n2(counts, 0);
        if (wins) {
            accepted.push_back(handOf(counts));
        }
        if (hands % kSplitterStride == 0) {
            EXPECT_TRUE(splitsAs(rule, kSetsAndPair, handOf(counts), wins));
            EXPECT_TRUE(splitsAs(rule, kSevenPairs, handOf(counts), rule.HuTest_2n(counts, 0)));
        }
    });
    EXPECT_EQ(hands, 57103816);
    std::ranges::sort(accepted, handLess);
    const TileLists expected = setsAndPairHands();
    EXPECT_TRUE(std::ranges::includes(expected, accepted, handLess));
    EXPECT_TRUE(kStride > 1 || accepted.size() == expected.size());
}

TEST(CountTests, AgreeWithTheSplitterOnHandsWithJokers) {
    const TestRules rules(TestRules::Tiles::kFullSet);
    const TileList kinds = tiles("123456789abcdEER");
    RandomStream random(7);
    int wins = 0;
    for (size_t round = 0; round < 40000; round += kStride) {
        TileList hand(1 + random.next() % 3, tile('F'));
        for (const size_t size = random.next() % 2 == 0 ? 5 : 8; hand.size() < size;) {
            hand.push_back(kinds[random.next() % kinds.size()]);
        }
        int jokers = 0;
        const TileCounts counts = countsOf(rules.rule(), hand, jokers);
        const bool complete = rules.rule().HuTest_3n2(counts, jokers);
        ASSERT_TRUE(splitsAs(rules.rule(), kSetsAndPair, hand, complete));
        wins += complete ? 1 : 0;
    }
    EXPECT_GT(wins, 0);
}

TEST(CountTests, RecogniseTheirShapes) {
    const TestRules rules(TestRules::Tiles::kFullSet);
    const CMahRule& rule = rules.rule();
    const struct {
        bool (CMahRule::*test)(const TileCounts&, int) const;
        const char* passes;
        const char* fails;
    } kWithJokers[] = {
        {&CMahRule::HuTest_3n, "112233EEE", "112233EES"},  {&CMahRule::HuTest_3n, "89FEEF", "19FEEF"},
        {&CMahRule::HuTest_3n, "111111", "111112"},        {&CMahRule::HuTest_3n, "EEEEEE", "EEEEES"},
        {&CMahRule::HuTest_3nEx, "ESNRGB", "ESRGBB"},      {&CMahRule::HuTest_3n2, "11111", "ESW11"},
        {&CMahRule::HuTest_3n2Ex, "ESNEWNRGB11", "SWR11"}, {&CMahRule::HuTest_3n2Ex, "ESF11", "ERF11"},
        {&CMahRule::HuTest_2n, "11112F", "1123FE"},        {&CMahRule::HuTest_2n, "11FF", "11F"},
    };
    int jokers = 0;
    for (const auto& [test, passes, fails] : kWithJokers) {
        const TileCounts good = countsOf(rule, tiles(passes), jokers);
        EXPECT_TRUE((rule.*test)(good, jokers)) << passes;
        const TileCounts bad = countsOf(rule, tiles(fails), jokers);
        EXPECT_FALSE((rule.*test)(bad, jokers)) << fails;
    }
    const struct {
        bool (CMahRule::*test)(const TileCounts&) const;
        const char* passes;
        const char* fails;
    } kWithout[] = {
        {&CMahRule::HuTest_BuDa, "147ESWNRGB", "147EE"},
        {&CMahRule::HuTest_BuDa_Part, "159EE", "13"},
        {&CMahRule::HuTest_BuDa_ALL, "147behtwzESWNR", "147behtwESWNRG"},
        {&CMahRule::HuTest_7Xing_BuKao, "147behtESWNRGB", "147behrESWNRGB"},
        {&CMahRule::HuTest_7Xing_BuKao, "14bhtwzESWNRGB", "19bhtwvESWNRGB"},
        {&CMahRule::HuTest_7Xing_BuKao_Part, "15ESWNRGB", "15ESWNRG"},
    };
    for (const auto& [test, passes, fails] : kWithout) {
        EXPECT_TRUE((rule.*test)(countsOf(rule, tiles(passes), jokers))) << passes;
        EXPECT_FALSE((rule.*test)(countsOf(rule, tiles(fails), jokers))) << fails;
    }
}

TEST(CountTests, CountASubstituteAtTheJokersFaceIfThatIsACode) {
    const TestRules rules;
    TileCounts counts;
    int jokers = 0;
    rules.rule().format_each_count(tiles("5B?"), {tiles("5"), tiles("B")}, counts, jokers);
    EXPECT_EQ(handOf(counts), tiles("5"));
    EXPECT_EQ(jokers, 1);
    rules.rule().format_each_count(tiles("B"), {{200}, tiles("B")}, counts, jokers);
    EXPECT_EQ(counts, TileCounts{});
}

}  // namespace

namespace {

// Whether adding the tile makes sets and a pair, or seven pairs, by the count tests alone.
bool countsComplete(const CMahRule& rule, const TileList& hand, Tile tile) {
    TileList whole = hand;
    whole.push_back(tile);
    TileCounts counts;
    int jokers = 0;
    rule.format_each_count(whole, {}, counts, jokers);
    return rule.HuTest_3n2(counts, 0) || (whole.size() == kFullHandSize && rule.HuTest_2n(counts, 0));
}

// The ready scan works on one count table and settles most tiles without a search; it must answer as counting every
// hand afresh does.
TEST(ReadyScan, AgreesWithCountingEachHandAfresh) {
    for (const auto set : {TestRules::Tiles::kThisGame, TestRules::Tiles::kFullSet}) {
        const TestRules rules(set);
        const ShapeSearch search(rules, ShapeSearch::Method::kCounting);
        const TileList& kinds = search.kinds();
        RandomStream random(5);
        int readyHands = 0;
        for (size_t round = 0; round < 4000; round += kStride) {
            // Few kinds, so that many hands are ready.
            const size_t first = random.next() % (kinds.size() - 6);
            TileList standing;
            while (standing.size() < (round % 2 == 0 ? 14u : 11u)) {
                const Tile tile = kinds[first + random.next() % 6];
                if (CMahBaseFunc::countmah(standing, tile) < kCopiesPerTile) {
                    standing.push_back(tile);
                }
            }
            TileList expected;
            TileList distinct;
            CMahBaseFunc::somes_ones(standing, distinct);
            for (const Tile discard : distinct) {
                TileList rest = standing;
                CMahBaseFunc::delmah(rest, discard);
                if (std::ranges::any_of(kinds, [&](Tile tile) { return countsComplete(rules.rule(), rest, tile); })) {
                    expected.push_back(discard);
                }
            }
            ASSERT_EQ(notation(search.readyDiscards(standing)), notation(expected)) << notation(standing);
            ASSERT_EQ(search.hasReadyDiscard(standing), !expected.empty()) << notation(standing);
            readyHands += expected.empty() ? 0 : 1;

            TileList rest(standing.begin(), standing.end() - 1);
            const auto firstWait =
                std::ranges::find_if(kinds, [&](Tile t) { return countsComplete(rules.rule(), rest, t); });
            ASSERT_EQ(search.findWait(rest, kinds), static_cast<size_t>(firstWait - kinds.begin())) << notation(rest);
        }
        EXPECT_GT(readyHands * static_cast<int>(kStride), 100);
    }
}

}  // namespace
