// The plain state behind CMahData: the rule configuration and everything that happens in a hand.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "mahjong/tiles/records.h"

// Records by seat, read many times a move. The seats of a table are looked up by index; any other number a caller
// passes is kept aside. As in a map, an entry is made on first use and stays where it is.
template <typename Record>
class SeatMap {
public:
    Record* find(Seat seat) {
        if (inPlace(seat)) {
            std::optional<Record>& slot = seats_[static_cast<size_t>(seat)];
            return slot ? &*slot : nullptr;
        }
        const auto found = others_.find(seat);
        return found != others_.end() ? &found->second : nullptr;
    }

    Record& operator[](Seat seat) {
        if (inPlace(seat)) [[likely]] {
            std::optional<Record>& slot = seats_[static_cast<size_t>(seat)];
            if (slot) [[likely]] {
                return *slot;
            }
        }
        return made(seat);
    }

    bool empty() const {
        return others_.empty() && std::ranges::none_of(seats_, [](const auto& slot) { return slot.has_value(); });
    }

private:
    static bool inPlace(Seat seat) { return seat >= 0 && seat < kDefaultSeatCount; }

    // A seat's first use, or a number beyond the seats. Out of line, so that the reads, which pass it by, stay short.
    [[gnu::noinline]] Record& made(Seat seat) {
        if (inPlace(seat)) {
            std::optional<Record>& slot = seats_[static_cast<size_t>(seat)];
            return slot ? *slot : slot.emplace();
        }
        return others_[seat];
    }

    std::array<std::optional<Record>, kDefaultSeatCount> seats_;
    std::map<Seat, Record> others_;
};

using DiceThrows = std::map<int32_t, TCHIPGROUP>;
using SeatTiles = std::map<Seat, TileList>;
using SeatPowers = SeatMap<int32_t>;
using SplitTypes = std::vector<int16_t>;

// The store only keeps these; the judge, the hand flow and the fan engine give them their meaning.
struct RuleConfiguration {
    int16_t max_player = kDefaultSeatCount;
    std::string wall_nums;                // the size of each wall: "32,32"
    uint8_t first_count = kFullHandSize;  // the banker is dealt this many, the others one less
    int32_t min_fan = 1;
    bool have_joker = false;
    bool have_instd = false;

    bool can_chow = true;
    bool can_pung = true;
    bool can_mkong = true;
    bool can_ckong = true;
    bool can_tkong = true;
    bool can_twait = false;
    bool can_cwait = false;
    bool can_pwait = false;
    bool ckong_after = false;  // a kong may follow an own chow or pung, not only a draw
    bool tkong_after = false;
    bool zi_chow = false;  // winds form chows
    bool auto_replace = true;

    int16_t banker_type = 0;
    int16_t drawn_cnt = 0;  // tiles left in the wall when the hand is drawn
    bool xuezhan = false;   // play goes on after a win
    bool duoxiang = false;  // one discard may give several winners
    bool can_specf = false;
    bool can_discard = true;  // a seat may win on another's discard
    bool can_rob_mkong = false;
    bool can_rob_ckong = false;
    bool can_rob_tkong = true;
    bool can_rob_flower = true;

    int16_t chengbao = 20;  // claims from one seat that make it responsible
    int16_t fchengbao = 20;
    int32_t fcb_mult = 2;
    bool hu_wait = false;
    int32_t twait_mult = 2;
    int32_t cwait_mult = 2;
    int32_t pwait_mult = 2;

    bool chow_joker = false;  // a joker may be claimed for a chow
    bool joker_chow = false;  // jokers may stand in within a chow, and so on
    bool joker_pung = false;
    bool joker_mkong = false;
    bool joker_ckong = false;
    bool joker_tkong = false;

    int16_t chip_time = 5;
    int16_t first_time = 15;
    int16_t play_time = 20;
    int16_t action_time = 10;
    int16_t just_wait_time = 20;
    int16_t trust_time = 3;
};

// Which tile is drawn is decided by the sequence alone. The positions form a ring, and say only which place of the
// wall's picture empties.
struct WallState {
    TileList tiles;
    int16_t asc = 0;   // the draw position; moves down
    int16_t desc = 1;  // the back position; moves up
    int16_t first_asc = 0;
    int16_t first_desc = 1;
    Seat first_seat = 0;
    WallSlots opens;
    WallSlots invlds;
    uint8_t wall_all = 136;
};

struct CLMD {
    RuleConfiguration config;
    SplitTypes sep_types;
    TileLists chows;
    TileLists pungs;
    TileLists kongs;

    DiceThrows chips;
    Seat will_chip_seat = 0;
    WallState wall;
    TJOKERDATA joker_data;

    int32_t pan = 0;   // hand of the match
    int32_t quan = 0;  // wind round
    int32_t ju = 0;    // match
    Seat first_banker = 0;
    Tile quan_feng = TileCode::kEast;
    Seat banker = 0;
    int32_t lao_zhuang = 0;  // the banker's hands in a row
    int32_t base_score = 1;

    TACTIONDATA action;
    SeatMap<TPLAYERMAHDATA> players;
    TileList all_playeds;
    SeatPowers act_powers;

    SeatTiles specfs;
    SeatTiles specf_danfang;
    TileList to_specfs;

    uint8_t end_type = WinType::kNone;
    std::string result;
    int32_t game_step_id = 0;
    int32_t sub_step_id = 0;
    int32_t game_step_time = 0;

    // Back to the default configuration and an empty wall.
    void reset() {
        config = {};
        wall = {};
    }
};
