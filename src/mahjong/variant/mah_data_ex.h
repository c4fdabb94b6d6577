// This game's store: the generic state, and the fields that its judge, hand flow and messages share.
#pragma once

#include "mahjong/store/mah_data.h"
#include "mahjong/variant/per_seat.h"

namespace DiscardMark {
constexpr int16_t kClaimed = 5;
constexpr int16_t kDeclaredReady = 6;
}  // namespace DiscardMark

// A mark on one of a seat's discards.
struct TCPGIDXS {
    int16_t idx = 0;   // position in the seat's outs
    int16_t type = 0;  // a DiscardMark

    bool operator==(const TCPGIDXS&) const = default;
};

// Where a discard came from, when not from a place in the ordered hand (0 to 13).
namespace PlayIndex {
constexpr uint8_t kDrawnTile = 14;
constexpr uint8_t kNone = 15;
}  // namespace PlayIndex

namespace MissionType {
constexpr uint8_t kChow = 0;
constexpr uint8_t kPung = 1;
constexpr uint8_t kKong = 2;
constexpr uint8_t kDeclareReady = 3;
constexpr uint8_t kDoubleOnce = 4;
constexpr uint8_t kDoubleTwice = 5;
}  // namespace MissionType

// What mission_mah holds for the missions that name no tile.
namespace MissionTile {
constexpr Tile kDeclareReady = 255;
constexpr Tile kDoubleOnce = 254;
constexpr Tile kDoubleTwice = 253;
}  // namespace MissionTile

constexpr Seat kNoMissionSeat = kSeatCount;
constexpr int32_t kDefaultMissionRate = 30;

class CMahDataEx : public CMahData {
public:
    // Looks past a doubling to the move before it.
    bool get_hu_danfang(Seat seat, TileList& tiles) const override;
    // Empties wait_mahs, side_wait_mahs and the lists that run parallel to them.
    void clearWaitLists();

    uint8_t wall_turn_mark = 0;  // the first draw position, as the clients number their wall
    PerSeat<std::vector<TCPGIDXS>> cpg_idxs;
    PerSeat<uint8_t> play_idx{PlayIndex::kNone};

    // The hand's mission.
    uint8_t mission_type = MissionType::kChow;
    uint8_t mission_beishu = 0;  // its multiplier
    Tile mission_mah = TileCode::kNone;
    Seat mission_seat = kNoMissionSeat;  // who completed it
    uint8_t mission_done = 0;
    uint8_t is_mission = 0;
    int32_t mission_rate = kDefaultMissionRate;

    // Doubling.
    PerSeat<int32_t> max_fan;    // the best fan total of the seat's hand
    PerSeat<int32_t> max_score;  // what that would score
    PerSeat<int16_t> add_cnt;    // doublings taken
    PerSeat<uint8_t> can_add;    // one is on offer
    PerSeat<int32_t> add_fan;    // the total at the last doubling
    PerSeat<uint8_t> hu_lock;    // doubled: may not win or double until the next draw or discard
    int32_t add_cap = 0;         // the most doublings in a hand

    // The tiles that complete the hand last counted. The lists below each run parallel to it.
    TileList wait_mahs;
    std::vector<int32_t> wait_fans;   // the best total with each
    std::vector<uint8_t> wait_selfs;  // copies of each that the player cannot see; client only
    TileList side_wait_mahs;
    std::vector<int32_t> side_wait_fans;   // client only
    std::vector<uint8_t> side_wait_selfs;  // client only

    PerSeat<int32_t> pan_cnt;     // hands settled in this match
    PerSeat<int32_t> best_score;  // the highest win of this match
    PerSeat<int16_t> act_choose;  // the action choice last sent by the seat's client
    PerSeat<int16_t> trust_cnt;   // times put under automatic play in this hand
};
