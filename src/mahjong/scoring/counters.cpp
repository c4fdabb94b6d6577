// The two sequences by which the judges score a hand.
#include <utility>

#include "mahjong/fan/fan_table.h"
#include "mahjong/scoring/scored_hand.h"
#include "mahjong/variant/mah_fan_ex.h"

namespace {

using namespace Fan;
using Ex = CMahFanEx;

// Only a capacity to reserve, not a limit: a hand with more fans makes the list grow.
constexpr size_t kUsualFanCount = 8;

// Fans as bits, by their row in the fan table.
class FanSet {
public:
    constexpr FanSet() = default;
    // Row / 64 picks the word and row % 64 the bit in it, so row 70 sets bit 6 of the second word.
    // The remainder is taken before the shift, since % binds tighter than <<. As this runs only at
    // compile time, a row of 128 or more would index past the two words and stop the build.
    consteval FanSet(std::initializer_list<int32_t> ids) {
        for (const int32_t id : ids) {
            const size_t row = rowOf(id);
            words_[row / kWordBits] |= uint64_t{1} << row % kWordBits;
        }
    }

    // An id without a row does not compile.
    static consteval size_t rowOf(int32_t id) {
        // The loop needs no bound: reading past the end of kFans during constant evaluation is a
        // compile error. As rows are looked up by id, the fan table can be reordered without
        // touching the steps.
        size_t row = 0;
        while (kFans[row].id != id) {
            ++row;
        }
        return row;
    }

    // One fan in both sets is enough. An empty set meets nothing, so a step without exclusions is
    // always tested.
    constexpr bool meets(const FanSet& other) const {
        return ((words_[0] & other.words_[0]) | (words_[1] & other.words_[1])) != 0;
    }

    constexpr void add(const FanSet& other) {
        words_[0] |= other.words_[0];
        words_[1] |= other.words_[1];
    }

private:
    static constexpr size_t kWordBits = 64;

    // Room for 128 rows. A longer fan table needs more words here, and meets() and add() must then
    // change too, since both name the two words one by one.
    std::array<uint64_t, 2> words_{};
};

// One row of a scoring sequence: the fan it awards, the test that decides it, and the fans that
// rule it out. Exclusion works one way only: it keeps this step from running and does nothing to
// the fans it names.
struct Step {
    using Test = bool (Ex::*)(const ScoredHand&) const;

    // The points are looked up while compiling, so a step carries its score and no search is made
    // when a hand is counted. A change of points in kFans reaches both sequences.
    consteval Step(int32_t id, Test fanTest, FanSet skipAfter = {})
        : fan{id, kFans[FanSet::rowOf(id)].points}, test(fanTest), self{id}, skippedAfter(skipAfter) {}

    // The count in here holds the fan's points, not how often it occurs, so runSteps() can add it
    // to the total as it is.
    TFANCNT fan;
    Test test;
    // The step's own fan as a set of one, ready to be merged into the fans found.
    FanSet self;
    FanSet skippedAfter;
};

// Order matters: an exclusion sees only fans found by earlier rows, so a row must stand below each
// fan it lists. A skipped fan is not recorded, so exclusions do not chain and a row has to name
// the whole line above it. With kBigThreeDragons found, kTwoDragonPungs is skipped and leaves no
// mark; kDragonPung is skipped only because its own list names kBigThreeDragons as well.
constexpr Step kWinSteps[] = {
    {kBigFourWinds, &Ex::IsDaSiXi},
    {kBigThreeDragons, &Ex::IsDaSanYuan},
    {kNineGates, &Ex::IsJiuLianBaoDeng},
    {kFourKongs, &Ex::IsSiKong},
    {kSevenShiftedPairs, &Ex::IsLianQiDui},
    {kHeavenlyWin, &Ex::IsTianHu},
    {kEarthlyWin, &Ex::IsDiHu},
    {kHumanWin, &Ex::IsRenHu},
    {kMillionStones, &Ex::IsBaiWanShi},
    {kLittleFourWinds, &Ex::IsXiaoSiXi, {kBigFourWinds}},
    {kLittleThreeDragons, &Ex::IsXiaoSanYuan, {kBigThreeDragons}},
    {kAllHonours, &Ex::IsZiYiSe},
    {kFourConcealedPungs, &Ex::IsSiAnKe},
    {kTerminalChows, &Ex::IsYiSeShuangLongHui},
    {kFourShiftedPungs, &Ex::IsYiSeSiJieGao},
    {kQuadrupleChow, &Ex::IsYiSeSiTongShun, {kFourShiftedPungs, kFourConcealedPungs}},
    {kFourShiftedChows, &Ex::IsYiSeSiBuGao},
    {kThreeKongs, &Ex::IsSanKong, {kFourKongs}},
    {kTerminalsAndHonours, &Ex::IsHunYaoJiu, {kAllHonours}},
    {kThreeShiftedPungs, &Ex::IsYiSeSanJieGao, {kFourShiftedPungs}},
    {kTripleChow, &Ex::IsYiSeSanTongShun, {kQuadrupleChow, kFourShiftedPungs, kThreeShiftedPungs}},
    {kFullFlush, &Ex::IsQingYiSe, {kNineGates, kSevenShiftedPairs, kMillionStones, kTerminalChows}},
    {kSevenPairs, &Ex::IsQiDui, {kSevenShiftedPairs, kTerminalChows}},
    {kPureStraight, &Ex::IsQingLong},
    {kThreeShiftedChows, &Ex::IsYiSeSanBuGao, {kQuadrupleChow, kFourShiftedChows}},
    {kThreeConcealedPungs, &Ex::IsSanAnKe, {kFourConcealedPungs}},
    {kHeavenlyReady, &Ex::IsTianTing},
    {kUpperFour, &Ex::IsDaYuWu},
    {kLowerFour, &Ex::IsXiaoYuWu},
    {kThreeWindPungs, &Ex::IsSanFengKe, {kBigFourWinds, kLittleFourWinds}},
    {kLastTileDraw, &Ex::IsMiaoShouHuiChun},
    {kLastTileClaim, &Ex::IsHaiDiLaoYue},
    {kRobbedKong, &Ex::IsQiangGangHu},
    {kKongReplacement, &Ex::IsGangShangKaiHua},
    {kAllPungs,
     &Ex::IsPengPengHu,
     {kBigFourWinds, kAllHonours, kFourConcealedPungs, kFourShiftedPungs, kFourShiftedChows, kTerminalsAndHonours,
      kFourKongs}},
    {kHalfFlush, &Ex::IsHunYiSe},
    {kMeldedHand, &Ex::IsQuanQiuRen},
    {kTwoConcealedKongs, &Ex::IsShuangAnKong, {kFourKongs, kThreeKongs}},
    {kTwoDragonPungs, &Ex::IsShuangJianKe, {kBigThreeDragons, kLittleThreeDragons}},
    {kOutsideHand, &Ex::IsQuanDaiYao, {kAllHonours, kTerminalsAndHonours}},
    {kFullyConcealed,
     &Ex::IsBuQiuRen,
     {kSevenShiftedPairs, kSevenPairs, kHeavenlyWin, kEarthlyWin, kNineGates, kFourConcealedPungs}},
    {kConcealedReady, &Ex::IsLiZhi, {kFullyConcealed, kHeavenlyReady, kNineGates, kSevenShiftedPairs, kSevenPairs}},
    {kTwoExposedKongs, &Ex::IsShuangMingKong, {kFourKongs, kThreeKongs}},
    {kLastCopy, &Ex::IsJueZhangHu, {kRobbedKong}},
    {kDragonPung, &Ex::IsJianKe, {kBigThreeDragons, kLittleThreeDragons, kTwoDragonPungs}},
    {kPrevailingWind, &Ex::IsQuanFengKe, {kBigFourWinds}},
    {kSeatWind, &Ex::IsMenFengKe, {kBigFourWinds}},
    {kConcealedHand,
     &Ex::IsMenQianQing,
     {kFullyConcealed, kConcealedReady, kNineGates, kSevenShiftedPairs, kSevenPairs}},
    {kAllChows, &Ex::IsPingHu, {kTerminalChows}},
    {kTileHog, &Ex::IsSiGuiYi, {kQuadrupleChow, kSevenShiftedPairs, kSevenPairs}},
    {kTwoConcealedPungs, &Ex::IsShuangAnKe, {kFourConcealedPungs, kThreeConcealedPungs}},
    {kConcealedKong, &Ex::IsAnGang, {kFourKongs, kThreeKongs, kTwoConcealedKongs}},
    {kAllSimples, &Ex::IsDuanYao},
    {kDoubleChow, &Ex::IsYiBanGao, {kTerminalChows, kQuadrupleChow, kTripleChow, kSevenShiftedPairs}},
    {kShortStraight, &Ex::IsLianLiu, {kTerminalChows, kPureStraight, kFourShiftedChows}},
    {kTwoTerminalChows, &Ex::IsLaoShaoFu, {kTerminalChows, kPureStraight, kFourShiftedChows}},
    {kTerminalPung,
     &Ex::IsYaoJiuKe,
     {kBigFourWinds, kBigThreeDragons, kNineGates, kLittleFourWinds, kLittleThreeDragons, kAllHonours, kThreeWindPungs,
      kPrevailingWind, kSeatWind, kTerminalsAndHonours, kDragonPung}},
    {kExposedKong, &Ex::IsMingGang, {kFourKongs, kThreeKongs, kTwoExposedKongs}},
    {kSingleWait, &Ex::IsDanDiaoJiang, {kFourKongs, kMeldedHand, kHeavenlyWin}},
    {kEdgeWait, &Ex::IsBianZhang, {kHeavenlyWin, kSingleWait}},
    {kClosedWait, &Ex::IsKanZhang, {kHeavenlyWin, kSingleWait}},
    {kDeclaredReady, &Ex::IsBaoTing, {kHeavenlyReady, kConcealedReady}},
    {kTerminalPair, &Ex::IsYaoJiuTou},
    {kTwoFiveEightPair, &Ex::IsErWuBaJiang},
    {kSelfDrawn, &Ex::IsZiMo, {kLastTileDraw, kKongReplacement, kFullyConcealed, kHeavenlyWin, kEarthlyWin}},
};

// Order and exclusions differ from the above in places. Servers rate waits by exactly these rows.
constexpr Step kShapeSteps[] = {
    {kBigFourWinds, &Ex::IsDaSiXi},
    {kBigThreeDragons, &Ex::IsDaSanYuan},
    {kNineGates, &Ex::IsJiuLianBaoDeng},
    {kFourKongs, &Ex::IsSiKong},
    {kSevenShiftedPairs, &Ex::IsLianQiDui},
    {kMillionStones, &Ex::IsBaiWanShi},
    {kLittleFourWinds, &Ex::IsXiaoSiXi, {kBigFourWinds}},
    {kLittleThreeDragons, &Ex::IsXiaoSanYuan, {kBigThreeDragons}},
    {kAllHonours, &Ex::IsZiYiSe},
    {kFourConcealedPungs, &Ex::IsSiAnKe},
    {kTerminalChows, &Ex::IsYiSeShuangLongHui},
    {kFourShiftedPungs, &Ex::IsYiSeSiJieGao},
    {kQuadrupleChow, &Ex::IsYiSeSiTongShun, {kFourShiftedPungs}},
    {kFourShiftedChows, &Ex::IsYiSeSiBuGao},
    {kThreeKongs, &Ex::IsSanKong, {kFourKongs}},
    {kTerminalsAndHonours, &Ex::IsHunYaoJiu, {kAllHonours}},
    {kThreeShiftedPungs, &Ex::IsYiSeSanJieGao, {kFourShiftedPungs}},
    {kTripleChow, &Ex::IsYiSeSanTongShun, {kQuadrupleChow, kFourShiftedPungs, kThreeShiftedPungs}},
    {kFullFlush, &Ex::IsQingYiSe, {kNineGates, kSevenShiftedPairs, kMillionStones, kTerminalChows}},
    {kSevenPairs, &Ex::IsQiDui, {kSevenShiftedPairs, kTerminalChows}},
    {kPureStraight, &Ex::IsQingLong},
    {kThreeShiftedChows, &Ex::IsYiSeSanBuGao, {kQuadrupleChow, kFourShiftedChows}},
    {kThreeConcealedPungs, &Ex::IsSanAnKe, {kFourConcealedPungs}},
    {kHeavenlyReady, &Ex::IsTianTing},
    {kUpperFour, &Ex::IsDaYuWu},
    {kLowerFour, &Ex::IsXiaoYuWu},
    {kThreeWindPungs, &Ex::IsSanFengKe, {kBigFourWinds, kLittleFourWinds}},
    {kAllPungs,
     &Ex::IsPengPengHu,
     {kBigFourWinds, kAllHonours, kFourConcealedPungs, kFourShiftedPungs, kFourShiftedChows, kTerminalsAndHonours,
      kTripleChow, kFourKongs}},
    {kHalfFlush, &Ex::IsHunYiSe},
    {kTwoConcealedKongs, &Ex::IsShuangAnKong, {kFourKongs, kThreeKongs}},
    {kTwoDragonPungs, &Ex::IsShuangJianKe, {kBigThreeDragons, kLittleThreeDragons}},
    {kOutsideHand, &Ex::IsQuanDaiYao, {kAllHonours, kTerminalsAndHonours}},
    {kTwoExposedKongs, &Ex::IsShuangMingKong, {kFourKongs, kThreeKongs}},
    {kDragonPung, &Ex::IsJianKe, {kBigThreeDragons, kLittleThreeDragons, kTwoDragonPungs}},
    {kPrevailingWind, &Ex::IsQuanFengKe, {kBigFourWinds}},
    {kSeatWind, &Ex::IsMenFengKe, {kBigFourWinds}},
    {kTileHog, &Ex::IsSiGuiYi, {kQuadrupleChow, kSevenShiftedPairs, kSevenPairs}},
    {kTwoConcealedPungs, &Ex::IsShuangAnKe, {kFourConcealedPungs, kThreeConcealedPungs, kTripleChow}},
    {kConcealedKong, &Ex::IsAnGang, {kFourKongs, kThreeKongs, kTwoConcealedKongs}},
    {kAllSimples, &Ex::IsDuanYao},
    {kAllChows, &Ex::IsPingHu, {kTerminalChows}},
    {kDoubleChow,
     &Ex::IsYiBanGao,
     {kTerminalChows, kQuadrupleChow, kFourShiftedChows, kTripleChow, kSevenShiftedPairs}},
    {kShortStraight, &Ex::IsLianLiu, {kTerminalChows, kPureStraight, kFourShiftedChows}},
    {kTwoTerminalChows, &Ex::IsLaoShaoFu, {kTerminalChows, kPureStraight, kFourShiftedChows}},
    {kTerminalPung,
     &Ex::IsYaoJiuKe,
     {kBigFourWinds, kBigThreeDragons, kNineGates, kLittleFourWinds, kLittleThreeDragons, kAllHonours, kThreeWindPungs,
      kPrevailingWind, kSeatWind, kTerminalsAndHonours, kDragonPung}},
    {kExposedKong, &Ex::IsMingGang, {kFourKongs, kThreeKongs, kTwoExposedKongs}},
    {kSingleWait, &Ex::IsDanDiaoJiang, {kFourKongs}},
    {kEdgeWait, &Ex::IsBianZhang, {kSingleWait}},
    {kClosedWait, &Ex::IsKanZhang, {kSingleWait}},
    {kDeclaredReady, &Ex::IsBaoTing, {kHeavenlyReady}},
    {kTerminalPair, &Ex::IsYaoJiuTou},
    {kTwoFiveEightPair, &Ex::IsErWuBaJiang},
};

// The steps are unrolled at compile time, so that each test is a direct call and each empty exclusion costs nothing.
template <const auto& kSteps, size_t... kRows>
int runSteps(const Ex& counter, const ScoredHand& hand, FanCounts& fans, std::index_sequence<kRows...> /*rows*/) {
    // The caller's list may hold an earlier result, and leftovers would make it disagree with the
    // total, which starts from zero.
    fans.clear();
    fans.reserve(kUsualFanCount);
    FanSet found;
    int total = 0;
    // The row is a template argument because a loop variable could not give a constexpr step. The
    // comma fold below calls this for row 0, then row 1 and so on, and the exclusions rely on that
    // order.
    const auto run = [&]<size_t kRow>() {
        constexpr const Step& step = kSteps[kRow];
        // The bit test comes first, so the test of an excluded fan, which may have to search the
        // hand, is not run at all. With kSevenPairs found, for instance, kTileHog meets its
        // exclusions and IsSiGuiYi() is not called.
        if (!found.meets(step.skippedAfter) && (counter.*step.test)(hand)) {
            found.add(step.self);
            fans.push_back(step.fan);
            total += step.fan.count;
        }
    };
    (run.template operator()<kRows>(), ...);
    return total;
}

// Numbers the rows from 0 to the table's size less one, so a row added to a table is run without
// any change here. The table is passed as a template argument, which gives each sequence its own
// unrolled function.
template <const auto& kSteps>
int runSteps(const Ex& counter, const ScoredHand& hand, FanCounts& fans) {
    return runSteps<kSteps>(counter, hand, fans, std::make_index_sequence<std::size(kSteps)>());
}

}  // namespace

// The ScoredHand is built once, as a temporary that lives until runSteps() returns, and all the
// tests read it. The list gets one entry for each fan found and the result is the sum of their
// points, narrowed to 16 bits; with no fan found, the list is empty and the sum is zero.
int16_t CMahFanEx::countfanhu(Seat seat, const MeldList& split, FanCounts& fans) const {
    return static_cast<int16_t>(runSteps<kWinSteps>(*this, ScoredHand(*this, seat, split), fans));
}

// Leaves out fans that hang on how the hand was won, such as kSelfDrawn, kRobbedKong and
// kConcealedHand, so the same split can score differently here and in countfanhu(). Exclusions
// differ too: kTwoConcealedPungs is skipped after kTripleChow here but not there.
int CMahFanEx::countfanex(Seat seat, const MeldList& split, FanCounts& fans) const {
    return runSteps<kShapeSteps>(*this, ScoredHand(*this, seat, split), fans);
}
