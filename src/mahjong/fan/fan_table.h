// This game's fans: ids, names and points. The table and the client register the same rows.
#pragma once

#include <cstdint>
#include <string_view>

class CMahFan;

namespace Fan {
constexpr int32_t kBigFourWinds = 1;
constexpr int32_t kBigThreeDragons = 2;
constexpr int32_t kNineGates = 4;
constexpr int32_t kFourKongs = 5;
constexpr int32_t kSevenShiftedPairs = 6;
constexpr int32_t kLittleFourWinds = 9;
constexpr int32_t kLittleThreeDragons = 10;
constexpr int32_t kAllHonours = 11;
constexpr int32_t kFourConcealedPungs = 12;
constexpr int32_t kTerminalChows = 13;
constexpr int32_t kSevenPairs = 14;
constexpr int32_t kAllPungs = 23;
constexpr int32_t kClosedWait = 28;
constexpr int32_t kHalfFlush = 31;
constexpr int32_t kFullFlush = 32;
constexpr int32_t kLastCopy = 37;
constexpr int32_t kKongReplacement = 39;
constexpr int32_t kHeavenlyWin = 41;
constexpr int32_t kEarthlyWin = 43;
constexpr int32_t kHumanWin = 44;
constexpr int32_t kLastTileDraw = 52;
constexpr int32_t kLastTileClaim = 53;
constexpr int32_t kQuadrupleChow = 63;
constexpr int32_t kFourShiftedPungs = 64;
constexpr int32_t kFourShiftedChows = 65;
constexpr int32_t kThreeKongs = 66;
constexpr int32_t kTerminalsAndHonours = 67;
constexpr int32_t kTripleChow = 70;
constexpr int32_t kThreeShiftedPungs = 71;
constexpr int32_t kLowerTiles = 74;
constexpr int32_t kPureStraight = 75;
constexpr int32_t kThreeShiftedChows = 77;
constexpr int32_t kThreeConcealedPungs = 80;
constexpr int32_t kUpperFour = 82;
constexpr int32_t kLowerFour = 83;
constexpr int32_t kThreeWindPungs = 84;
constexpr int32_t kRobbedKong = 90;
constexpr int32_t kMeldedHand = 93;
constexpr int32_t kTwoConcealedKongs = 94;
constexpr int32_t kTwoDragonPungs = 95;
constexpr int32_t kOutsideHand = 96;
constexpr int32_t kFullyConcealed = 97;
constexpr int32_t kTwoExposedKongs = 98;
constexpr int32_t kDragonPung = 99;
constexpr int32_t kPrevailingWind = 100;
constexpr int32_t kSeatWind = 101;
constexpr int32_t kTileHog = 103;
constexpr int32_t kTwoConcealedPungs = 105;
constexpr int32_t kConcealedKong = 106;
constexpr int32_t kAllSimples = 107;
constexpr int32_t kDoubleChow = 108;
constexpr int32_t kShortStraight = 110;
constexpr int32_t kTwoTerminalChows = 111;
constexpr int32_t kTerminalPung = 112;
constexpr int32_t kExposedKong = 113;
constexpr int32_t kSingleWait = 115;
constexpr int32_t kSelfDrawn = 116;
constexpr int32_t kAllChows = 117;
constexpr int32_t kConcealedHand = 1002;
constexpr int32_t kHeavenlyReady = 1003;
constexpr int32_t kMillionStones = 1004;
constexpr int32_t kConcealedReady = 1005;
constexpr int32_t kDeclaredReady = 1006;
constexpr int32_t kTerminalPair = 1007;
constexpr int32_t kTwoFiveEightPair = 1008;
constexpr int32_t kEdgeWait = 1009;
}  // namespace Fan

struct FanRow {
    int32_t id;
    std::string_view name;  // UTF-8
    int16_t points;
};

// In order of priority.
inline constexpr FanRow kFans[] = {
    {Fan::kBigFourWinds, "大四喜", 88},
    {Fan::kBigThreeDragons, "大三元", 88},
    {Fan::kNineGates, "九莲宝灯", 88},
    {Fan::kFourKongs, "四杠", 88},
    {Fan::kSevenShiftedPairs, "连七对", 88},
    {Fan::kHeavenlyWin, "天和", 88},
    {Fan::kEarthlyWin, "地和", 88},
    {Fan::kHumanWin, "人和", 88},
    {Fan::kMillionStones, "百万石", 88},
    {Fan::kLittleFourWinds, "小四喜", 64},
    {Fan::kLittleThreeDragons, "小三元", 64},
    {Fan::kAllHonours, "字一色", 64},
    {Fan::kFourConcealedPungs, "四暗刻", 64},
    {Fan::kTerminalChows, "一色双龙会", 64},
    {Fan::kQuadrupleChow, "一色四同顺", 48},
    {Fan::kFourShiftedPungs, "一色四节高", 48},
    {Fan::kFourShiftedChows, "一色四步高", 32},
    {Fan::kThreeKongs, "三杠", 32},
    {Fan::kTerminalsAndHonours, "混幺九", 32},
    {Fan::kTripleChow, "一色三同顺", 24},
    {Fan::kThreeShiftedPungs, "一色三节高", 24},
    {Fan::kLowerTiles, "全小", 24},
    {Fan::kFullFlush, "清一色", 24},
    {Fan::kSevenPairs, "七对", 24},
    {Fan::kPureStraight, "清龙", 16},
    {Fan::kThreeShiftedChows, "一色三步高", 16},
    {Fan::kThreeConcealedPungs, "三暗刻", 16},
    {Fan::kHeavenlyReady, "天听", 16},
    {Fan::kUpperFour, "大于五", 12},
    {Fan::kLowerFour, "小于五", 12},
    {Fan::kThreeWindPungs, "三风刻", 12},
    {Fan::kRobbedKong, "抢杠和", 8},
    {Fan::kLastTileDraw, "妙手回春", 8},
    {Fan::kLastTileClaim, "海底捞月", 8},
    {Fan::kKongReplacement, "杠上开花", 8},
    {Fan::kAllPungs, "碰碰和", 6},
    {Fan::kHalfFlush, "混一色", 6},
    {Fan::kMeldedHand, "全求人", 6},
    {Fan::kTwoConcealedKongs, "双暗杠", 6},
    {Fan::kTwoDragonPungs, "双箭刻", 6},
    {Fan::kOutsideHand, "全带幺", 4},
    {Fan::kFullyConcealed, "不求人", 4},
    {Fan::kTwoExposedKongs, "双明杠", 4},
    {Fan::kLastCopy, "和绝张", 4},
    {Fan::kConcealedReady, "立直", 4},
    {Fan::kDragonPung, "箭刻", 2},
    {Fan::kPrevailingWind, "圈风刻", 2},
    {Fan::kSeatWind, "门风刻", 2},
    {Fan::kConcealedHand, "门前清", 2},
    {Fan::kTileHog, "四归一", 2},
    {Fan::kTwoConcealedPungs, "双暗刻", 2},
    {Fan::kConcealedKong, "暗杠", 2},
    {Fan::kAllSimples, "断幺", 2},
    {Fan::kAllChows, "平和", 2},
    {Fan::kDoubleChow, "一般高", 1},
    {Fan::kShortStraight, "连六", 1},
    {Fan::kTwoTerminalChows, "老少副", 1},
    {Fan::kTerminalPung, "幺九刻", 1},
    {Fan::kExposedKong, "明杠", 1},
    {Fan::kEdgeWait, "边张", 1},
    {Fan::kClosedWait, "坎张", 1},
    {Fan::kSingleWait, "单调将", 1},
    {Fan::kSelfDrawn, "自摸", 1},
    {Fan::kDeclaredReady, "报听", 1},
    {Fan::kTerminalPair, "幺九头", 1},
    {Fan::kTwoFiveEightPair, "二五八将", 1},
};

// Adds every row to the counter, in order.
void registerFans(CMahFan& counter);
