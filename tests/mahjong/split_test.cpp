/*
 * Sets different ways of judging a winning hand against each other: the splitter, which lists
 * readings, the count tests, which answer yes or no from a table of tile counts, and the ready
 * scan of ShapeSearch. Small tables fix the expected readings, while larger runs take exhaustive
 * or random hands and ask two methods the same question. The random streams have fixed seeds, so a
 * failing hand comes back on the next run. Random runs also count their hits, as agreement on
 * losing hands alone would prove little.
 */
#include <gtest/gtest.h>

#include <span>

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
// 37 is coprime with 2, 3 and 5, so loops that choose a case by round % 2, % 3 or % 5 still reach
// each case in a sampled run.
constexpr size_t kStride = 37;
#endif

const TJOKERDATA kFlowerIsJoker = {.jokers = tiles("F")};

// Writes the number of F tiles to jokers, over whatever was there; they do not enter the counts
// themselves.
TileCounts countsOf(const CMahRule& rule, const TileList& hand, int& jokers) {
    TileCounts counts;
    rule.format_each_count(hand, kFlowerIsJoker, counts, jokers);
    return counts;
}

// held names the physical tiles, so a joker appears as itself and not as what it stands for. Melds
// come out in another order than the hand, so the comparison must ignore order.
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
    // Three things must hold: the answer is the expected one, the list is empty exactly when the
    // answer is no, and each reading uses up the hand. For an empty list all_of is trivially true.
    if (found == expected && splits.empty() != found &&
        std::ranges::all_of(splits, [&](const TSEPHAND& split) { return usesEveryTileOnce(split, hand); })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << notation(hand) << " as type " << type;
}

TEST(Split, ListsEveryReadingInOrder) {
    // 11122233344 shows the order. With 11 as the pair, 1 222 333 44 is left and gives 123 234
    // 234; the pairs 22 and 33 leave no sets; 44 gives the chows before the pungs. Type 9 is no
    // shape, so even a plain pair gives nothing.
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
    // The joker sits between 1 and 3, so it stands for 2: the meld is written 1F3, while
    // represented names the finished chow.
    EXPECT_EQ(read[1].represented, tiles("123"));
    EXPECT_EQ(read[2].kind, MeldKind::kJokerSet);
}

// Hands without jokers are read on a count table; the readings must be those of the trees, in the same order. Gives
// the number of readings.
size_t expectReadAsTheTrees(const TestRules& rules, const TileList& hand) {
    const CLMR& worker = *const_cast<CMahRule&>(rules.rule()).getgrd();
    size_t readings = 0;
    for (const int16_t type : {kSetsAndPair, kSevenPairs}) {
        SplitForests forests;
        SplitList fromTrees;
        worker.sep_hu_stands(type, hand, {}, forests);
        worker.sepforests_sephands(forests, fromTrees);
        // Starts with a bogus split of type 9, so a splitter that adds to the list instead of
        // replacing it fails the comparison.
        SplitList counted = {TSEPHAND{.type = 9, .combs = {{.kind = MeldKind::kPair}}}};
        EXPECT_EQ(rules.rule().sep_hu_stands(type, hand, {}, counted), !fromTrees.empty());
        EXPECT_EQ(notation(counted), notation(fromTrees)) << notation(hand);
        // Stops at the shorter list: a difference in length is already reported above and must not
        // lead to an index past the end.
        for (size_t i = 0; i < counted.size() && i < fromTrees.size(); ++i) {
            EXPECT_EQ(counted[i].type, type);
            EXPECT_TRUE(counted[i].combs == fromTrees[i].combs) << notation(hand);
        }
        readings += counted.size();
    }
    return readings;
}

// Also under house rules: a chow of one group whose codes do not follow each other, and one across groups, after
// which a first pair is no longer judged by the groups of codes it leaves.
TEST(Split, ReadsHandsWithoutJokersAsTheTreesDo) {
    for (const char* houseChows : {"", "135", "1359ER"}) {
        const TestRules rules(TestRules::Tiles::kFullSet);
        // Takes the string three letters at a time: 1359ER becomes the chows 135 and 9ER.
        for (std::string_view chows = houseChows; !chows.empty(); chows.remove_prefix(kSetSize)) {
            rules.rule().addchow(tiles(chows.substr(0, kSetSize)));
        }
        // 1 and E are listed twice and so drawn twice as often, which favours pairs. Copies are
        // not limited to four here.
        const TileList kinds = tiles("1123456789EER");
        RandomStream random(11);
        size_t readings = 0;
        for (size_t round = 0; round < 20000; round += kStride) {
            TileList hand;
            // Sizes are 2, 5, 8, 11 or 14, the lengths that a pair with zero to four sets can
            // have.
            for (const size_t size = 2 + 3 * (random.next() % 5); hand.size() < size;) {
                hand.push_back(kinds[random.next() % kinds.size()]);
            }
            readings += expectReadAsTheTrees(rules, hand);
            // The helper's EXPECT does not stop the loop, so this ends it at the first bad hand
            // instead of reporting thousands.
            if (testing::Test::HasFailure()) {
                return;
            }
        }
        // Under the sanitizers only every kStride-th hand is read.
        EXPECT_GT(readings * kStride, 100);
    }
}

// Complete hands in any order: pairs (four alike among them), and sets with a pair, whose first pairs the search
// passes over by their groups of codes.
TEST(Split, ReadsShuffledCompleteHandsAsTheTreesDo) {
    const TestRules rules(TestRules::Tiles::kFullSet);
    const TileList kinds = tiles("123456789aeESWNRGB");
    const TileLists sets = {tiles("123"), tiles("234"), tiles("345"), tiles("567"), tiles("789"),
                            tiles("111"), tiles("555"), tiles("999"), tiles("EEE"), tiles("RRR"),
                            tiles("NNN"), tiles("abc"), tiles("ccc")};
    RandomStream random(23);
    const auto shuffled = [&](TileList hand) {
        for (size_t i = hand.size(); i > 1; --i) {
            std::swap(hand[i - 1], hand[static_cast<size_t>(random.next()) % i]);
        }
        return hand;
    };
    size_t readings = 0;
    for (size_t round = 0; round < 4000; round += kStride) {
        TileList pairs;
        // Seven pairs with repeats allowed: drawing E twice gives EEEE, which has to be read as
        // two pairs.
        while (pairs.size() < kFullHandSize) {
            pairs.append(TileList(kPairSize, kinds[random.next() % kinds.size()]));
        }
        TileList melds(kPairSize, kinds[random.next() % kinds.size()]);
        for (size_t set = random.next() % 5; set > 0; --set) {
            melds.append(sets[random.next() % sets.size()]);
        }
        readings += expectReadAsTheTrees(rules, shuffled(pairs)) + expectReadAsTheTrees(rules, shuffled(melds));
        if (testing::Test::HasFailure()) {
            return;
        }
    }
    // Each round builds two complete hands and so should give at least two readings, 8000 over the
    // full run; half of that is asked for.
    EXPECT_GT(readings * kStride, 4000);
}

TEST(AllHands, TheSplitterReadsEveryWinningHand) {
    const TestRules rules;
    const TileLists sets = setsAndPairHands();
    const TileLists pairs = sevenPairsHands();
    const TileLists winning = winningHands();
    EXPECT_EQ(sets.size(), 127240);
    EXPECT_EQ(pairs.size(), 110448);
    // 452 hands fit both shapes, such as 11223344556677, and must appear once, which leaves
    // 237,236.
    EXPECT_EQ(winning.size(), 127240 + 110448 - 452);
    for (size_t i = 0; i < winning.size(); i += kStride) {
        const TileList& hand = winning[i];
        // binary_search needs both lists sorted by handLess. Each hand is tried as both shapes, so
        // one that fits a single shape must also be refused as the other.
        ASSERT_TRUE(splitsAs(rules.rule(), kSetsAndPair, hand, std::ranges::binary_search(sets, hand, handLess)));
        ASSERT_TRUE(splitsAs(rules.rule(), kSevenPairs, hand, std::ranges::binary_search(pairs, hand, handLess)));
    }
}

TEST(AllHands, TheCountTestAcceptsJustTheSetsAndPairHands) {
    // 499 shares no factor with 37, so in a sampled run the two strides still meet, at one hand in
    // 37 * 499 = 18463.
    constexpr size_t kSplitterStride = 499;
    const TestRules rules;
    const CMahRule& rule = rules.rule();
    TileLists accepted;
    size_t hands = 0;
    forEachHand([&](const TileCounts& counts) {
        // The count goes up before the return, so skipped hands are in the total checked at the
        // end.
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
    // Both ranges must be in handLess order for includes, which shows that no hand outside the
    // list was accepted. When every hand was tried, equal sizes then mean that none was missed; a
    // sample cannot show that.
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
    // The Ex tests also take unlike honours as a set: ESN and RGB pass, and so does ESF with the
    // joker as a wind. ERF does not, since winds and dragons do not mix.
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
        // countsOf overwrites jokers, so the test of good has to run before bad is counted.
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

TEST(CountTests, ReadWholeSuitsAsTheyReadASuitThatIsNotWhole) {
    // One bamboo makes a suit of the set that is not whole, so that rule object searches; the tables hold no
    // bamboo, and both must answer alike. Copies beyond four come from the searches for waits.
    const TestRules whole;
    TestRules partial;
    ASSERT_TRUE(partial.rule().add(Suit::kBamboos, makeTile(Suit::kBamboos, 1), kCopiesPerTile));
    const TileList honours = tiles("ESWNRGB");
    RandomStream random(31);
    int complete = 0;
    int sets = 0;
    for (size_t round = 0; round < 60000; round += kStride) {
        TileCounts counts{};
        const auto anyCode = [&] {
            // Sixteen codes: picks 0 to 8 are the characters 1 to 9, and 9 to 15 are the honours,
            // with E at pick 9.
            const auto pick = static_cast<size_t>(random.next()) % (kRanksPerSuit + honours.size());
            return pick < kRanksPerSuit ? makeTile(Suit::kCharacters, static_cast<int>(pick) + 1)
                                        : honours[pick - kRanksPerSuit];
        };
        for (int melds = static_cast<int>(random.next() % 5); melds > 0; --melds) {
            const Tile first = anyCode();
            // A chow starts no later than kLastChowRank, so first + 2 stays within the suit; any
            // other set is three alike.
            const bool chow =
                suitOf(first) == Suit::kCharacters && rankOf(first) <= kLastChowRank && random.next() % 2 == 0;
            for (int i = 0; i < kSetSize; ++i) {
                ++counts[chow ? first + i : first];
            }
        }
        if (random.next() % 4 != 0) {
            counts[anyCode()] += kPairSize;
        }
        // Zero to two strays spoil some of the hands. A round with the pair and no strays, 3/4 *
        // 1/3 or about one in four, is complete by construction.
        for (int strays = static_cast<int>(random.next() % 3); strays > 0; --strays) {
            ++counts[anyCode()];
        }
        const CMahRule& a = whole.rule();
        const CMahRule& b = partial.rule();
        ASSERT_EQ(a.HuTest_3n2(counts, 0), b.HuTest_3n2(counts, 0)) << handOf(counts).size();
        ASSERT_EQ(a.HuTest_3n(counts, 0), b.HuTest_3n(counts, 0));
        for (const bool pairTaken : {false, true}) {
            // This test may change the table while it works, so each rule gets its own copy, and
            // the one given to whole must come back unchanged.
            TileCounts left = counts;
            TileCounts right = counts;
            ASSERT_EQ(a.HuTest_3n2_NoCaiShen(left, pairTaken), b.HuTest_3n2_NoCaiShen(right, pairTaken));
            ASSERT_EQ(left, counts);
        }
        complete += a.HuTest_3n2(counts, 0) ? 1 : 0;
        sets += a.HuTest_3n(counts, 0) ? 1 : 0;
    }
    EXPECT_GT(complete, 100);
    EXPECT_GT(sets, 100);
}

TEST(CountTests, CountASubstituteAtTheJokersFaceIfThatIsACode) {
    const TestRules rules;
    TileCounts counts;
    int jokers = 0;
    // The 5 goes to the joker count, B is counted at 5 in its place, and ? counts nowhere, so one
    // 5 and one joker remain.
    rules.rule().format_each_count(tiles("5B?"), {tiles("5"), tiles("B")}, counts, jokers);
    EXPECT_EQ(handOf(counts), tiles("5"));
    EXPECT_EQ(jokers, 1);
    // 200 is no tile code, so B has no place in the table and is left out. The 5 counted before is
    // gone too, as each call starts from zero.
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
    // HuTest_2n also passes fewer than seven pairs, so it is asked at full hand size alone.
    return rule.HuTest_3n2(counts, 0) || (whole.size() == kFullHandSize && rule.HuTest_2n(counts, 0));
}

// A hand of the given size from the pool, at most four of a kind.
TileList randomHand(RandomStream& random, std::span<const Tile> pool, size_t size) {
    TileList hand;
    // Ends only if the pool has enough kinds: at four copies each, fourteen tiles need at least
    // four.
    while (hand.size() < size) {
        const Tile tile = pool[random.next() % pool.size()];
        if (CMahBaseFunc::countmah(hand, tile) < kCopiesPerTile) {
            hand.push_back(tile);
        }
    }
    return hand;
}

// The distinct tiles, in hand order, whose discard leaves a rest that is ready.
template <typename Ready>
TileList discardsLeaving(const TileList& standing, Ready ready) {
    TileList found;
    TileList distinct;
    CMahBaseFunc::somes_ones(standing, distinct);
    for (const Tile discard : distinct) {
        TileList rest = standing;
        CMahBaseFunc::delmah(rest, discard);
        if (ready(rest)) {
            found.push_back(discard);
        }
    }
    return found;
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
            // Even rounds hold 14 tiles, where seven pairs count as well; odd rounds hold 11,
            // where just sets and a pair can win.
            const TileList standing =
                randomHand(random, std::span(kinds).subspan(first, 6), round % 2 == 0 ? 14u : 11u);
            // Copies are not checked against four: a rest that waits for a tile it already holds
            // four times still counts as ready, and the scan must agree.
            const TileList expected = discardsLeaving(standing, [&](const TileList& rest) {
                return std::ranges::any_of(kinds, [&](Tile tile) { return countsComplete(rules.rule(), rest, tile); });
            });
            ASSERT_EQ(notation(search.readyDiscards(standing)), notation(expected)) << notation(standing);
            ASSERT_EQ(search.hasReadyDiscard(standing), !expected.empty()) << notation(standing);
            readyHands += expected.empty() ? 0 : 1;

            TileList rest(standing.begin(), standing.end() - 1);
            // findWait gives the position of the first completing tile, or kinds.size() if there
            // is none, which matches the distance to what find_if returns.
            const auto firstWait =
                std::ranges::find_if(kinds, [&](Tile t) { return countsComplete(rules.rule(), rest, t); });
            ASSERT_EQ(search.findWait(rest, kinds), static_cast<size_t>(firstWait - kinds.begin())) << notation(rest);
        }
        EXPECT_GT(readyHands * static_cast<int>(kStride), 100);
    }
}

// A judge keeps its search from one question to the next while it still answers for the table.
TEST(ReadyScan, IsCurrentWhileTheTileSetAndTheJokersAre) {
    TestRules rules;
    const ShapeSearch search(rules, ShapeSearch::Method::kCounting);
    EXPECT_TRUE(search.isCurrent(rules));
    // A second table with the same settings is still another table, so equal values alone do not
    // make a search current.
    EXPECT_FALSE(search.isCurrent(TestRules()));

    rules.data().set_joker_data(TJOKERDATA{.jokers = tiles("R")});
    EXPECT_FALSE(search.isCurrent(rules));
    // Putting the old values back makes the search current again, so it compares settings and does
    // not merely note that something changed.
    rules.data().set_joker_data(TJOKERDATA{});
    EXPECT_TRUE(search.isCurrent(rules));

    ASSERT_TRUE(rules.rule().del(tile('N'), kCopiesPerTile));
    EXPECT_FALSE(search.isCurrent(rules));
    ASSERT_TRUE(rules.rule().add(Suit::kWinds, tile('N'), kCopiesPerTile));
    EXPECT_TRUE(search.isCurrent(rules));
}

// The ready scan keeps its tallies as each discard is taken out and put back; it must answer as the wait search on
// each rest does, for hands of every length and with a joker and a substitute.
TEST(ReadyScan, AgreesWithTheWaitSearchOnEachRest) {
    for (const bool withJokers : {false, true}) {
        const TestRules rules(TestRules::Tiles::kFullSet);
        // Set before the search is built, because a search stops being current when the joker data
        // changes after that.
        if (withJokers) {
            rules.data().addjoker(tile('R'));
            rules.data().addinstd(tile('G'));
            rules.data().set_have_instd(true);
        }
        const ShapeSearch search(rules, ShapeSearch::Method::kCounting);
        const TileList& kinds = search.kinds();
        RandomStream random(17);
        int readyHands = 0;
        for (size_t round = 0; round < 6000; round += kStride) {
            // Few kinds, with the honours among them, so that many hands are ready.
            const TileList pool = tiles(round % 3 == 0 ? "7899abcERG" : (round % 3 == 1 ? "123345EESRG" : "rstuvwF"));
            // Sizes run through 2, 5, 8, 11 and 14 by round % 5 and pools by round % 3, so every
            // pool meets every size.
            const TileList standing = randomHand(random, pool, 2 + 3 * (round % 5));
            // findWait is the reference here; the first ready test checks it against fresh
            // counting.
            const TileList expected = discardsLeaving(
                standing, [&](const TileList& rest) { return search.findWait(rest, kinds) < kinds.size(); });
            ASSERT_EQ(notation(search.readyDiscards(standing)), notation(expected)) << notation(standing);
            ASSERT_EQ(search.hasReadyDiscard(standing), !expected.empty()) << notation(standing);
            readyHands += expected.empty() ? 0 : 1;
        }
        EXPECT_GT(readyHands * static_cast<int>(kStride), 100);
    }
}

}  // namespace
