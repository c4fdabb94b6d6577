// The store's life, its winning shapes and its meld patterns.
#include <numeric>

#include "mahjong/store/mah_data.h"
#include "mahjong/tiles/text_fields.h"

namespace {

// One pattern of so many copies for each code of the suit; none for a suit that does not exist.
TileLists alikePatterns(uint8_t suit, size_t copies) {
    TileLists patterns;
    if (suit < kSuitFirstCode.size()) {
        // The last code is included, so a suit whose first and last codes are equal still gives
        // one pattern.
        for (Tile tile = kSuitFirstCode[suit]; tile <= kSuitLastCode[suit]; ++tile) {
            patterns.emplace_back(copies, tile);
        }
    }
    return patterns;
}

TileLists chowPatterns(uint8_t suit) {
    using namespace TileCode;
    // Four winds taken three at a time leave out one wind each, which gives four chows.
    if (suit == Suit::kWinds) {
        return {{kEast, kSouth, kWest}, {kEast, kSouth, kNorth}, {kEast, kWest, kNorth}, {kSouth, kWest, kNorth}};
    }
    if (suit == Suit::kDragons) {
        return {{kRed, kGreen, kWhite}};
    }
    TileLists patterns;
    // A suit that is neither winds, dragons nor a number suit falls through to an empty list.
    // Number chows start at rank 1 and stop at kLastChowRank, the last rank used as a start.
    if (isNumberSuit(suit)) {
        for (int rank = 1; rank <= kLastChowRank; ++rank) {
            patterns.push_back(chowFrom(makeTile(suit, rank)));
        }
    }
    return patterns;
}

}  // namespace

CMahData::CMahData() : state_(std::make_unique<CLMD>()) {}

// Defined here, where CLMD is a complete type, because unique_ptr needs that to delete the state.
CMahData::~CMahData() = default;

bool CMahData::add_sep_type(int16_t type) {
    state_->sep_types.push_back(type);
    return true;
}

bool CMahData::have_sep_type(int16_t type) const {
    return std::ranges::count(state_->sep_types, type) > 0;
}

// Refuses an empty pattern but does not look for duplicates, so a pattern added twice is stored
// twice.
bool CMahData::addPattern(TileLists& patterns, const TileList& pattern) {
    if (pattern.empty()) {
        return false;
    }
    patterns.push_back(pattern);
    return true;
}

// Erases the first match only, with mahsequalex deciding what counts as equal. A pattern stored
// twice needs two calls, and false means that nothing matched.
bool CMahData::removePattern(TileLists& patterns, const TileList& pattern) {
    const auto same =
        std::ranges::find_if(patterns, [&](const TileList& stored) { return mahsequalex(stored, pattern); });
    if (same == patterns.end()) {
        return false;
    }
    patterns.erase(same);
    return true;
}

// Returns true even for a suit without chows, where the loop simply adds nothing.
bool CMahData::add_chow_by_suit(uint8_t suit) {
    for (const TileList& pattern : chowPatterns(suit)) {
        addchow(pattern);
    }
    return true;
}

bool CMahData::add_pung_by_suit(uint8_t suit) {
    for (const TileList& pattern : alikePatterns(suit, kSetSize)) {
        addpung(pattern);
    }
    return true;
}

bool CMahData::add_kong_by_suit(uint8_t suit) {
    for (const TileList& pattern : alikePatterns(suit, kKongSize)) {
        addkong(pattern);
    }
    return true;
}

void CMahData::set_wall_nums(std::string_view sizes) {
    state_->config.wall_nums = sizes;
    // The wall sizes are summed as unsigned and then cut to a byte: "32,32" gives 64. The sum must
    // stay within 255, since 256 would become 0. Setting both here keeps the total in step with
    // the text, which get_wall_mahs parses again for its layout.
    const auto bytes = splitNumbers<std::vector<uint8_t>>(state_->config.wall_nums, Separator::kItem);
    set_wall_all(static_cast<uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0U)));
}
