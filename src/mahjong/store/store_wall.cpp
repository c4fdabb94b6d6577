// Dice, the wall with its two pointers, and the tiles that seats specify.
#include "mahjong/store/mah_data.h"
#include "mahjong/tiles/text_fields.h"

namespace {

// The operations that belong to one of the two pointers.
struct WallEnd {
    int16_t (CMahData::*get)() const;
    bool (CMahData::*set)(int16_t);
    // Computes the following position without moving the pointer; set has to store it.
    int16_t (CMahData::*next)(int16_t) const;
};

constexpr WallEnd kDrawEnd = {&CMahData::getasc, &CMahData::setasc, &CMahData::get_next_asc};
constexpr WallEnd kBackEnd = {&CMahData::getdesc, &CMahData::setdesc, &CMahData::get_next_desc};

int16_t skipKnownPositions(CMahData& data, const WallEnd& end) {
    int16_t position = (data.*end.get)();
    // Moves the pointer past places that are open or invalid. With the draw pointer at 5, and 5
    // and 4 open, it stops at 3. The step limit ends the search after one round when no place is
    // free; the position returned is then a known one.
    for (int steps = 0; steps < data.get_wall_all() && (data.isopen(position) || data.isinvld(position)); ++steps) {
        (data.*end.set)((data.*end.next)(position));
        position = (data.*end.get)();
    }
    return position;
}

Tile draw(CMahData& data, const WallEnd& end) {
    // Skipping comes first, so that the index recorded below is the place that this draw empties.
    const int16_t position = skipKnownPositions(data, end);
    // Both ends take the front of the same sequence; they differ only in the position. On an empty
    // wall the tile is kNone, and it is still recorded and the pointer still moves on.
    const Tile tile = data.popwall();
    data.set_just_took(tile);
    data.set_just_index(position);
    (data.*end.set)((data.*end.next)(position));
    return tile;
}

bool hasPosition(const WallSlots& slots, int16_t position) {
    return std::ranges::any_of(slots, [position](const TWALLMAH& slot) { return slot.position == position; });
}

// The place at a position counted through all walls. Positions come from messages, so it may not exist.
Tile* placeAt(TileLists& walls, int position) {
    for (TileList& wall : walls) {
        if (position >= 0 && position < std::ssize(wall)) {
            return &wall[position];
        }
        // Makes the position relative to the next wall. With walls of 32 and 32, position 40
        // becomes 8 in the second. A negative one only gets smaller and ends in null.
        position -= static_cast<int>(wall.size());
    }
    return nullptr;
}

void showFaces(const WallSlots& slots, TileLists& walls) {
    // Slots without a place are passed over. If two slots name the same position, the later one is
    // shown.
    for (const TWALLMAH& slot : slots) {
        if (Tile* place = placeAt(walls, slot.position)) {
            *place = slot.tile;
        }
    }
}

}  // namespace

bool CMahData::getchips(int32_t key, TCHIPGROUP& thrown) const {
    const auto found = state_->chips.find(key);
    return found != state_->chips.end() && store(thrown, found->second);
}

// Takes tiles from the front, so the sequence is in drawing order. An empty wall gives kNone.
Tile CMahData::popwall() {
    TileList& tiles = state_->wall.tiles;
    if (tiles.empty()) {
        return TileCode::kNone;
    }
    const Tile first = tiles.front();
    tiles.erase(tiles.begin());
    return first;
}

bool CMahData::specify(const TileList& tiles) {
    TileList& wall = state_->wall.tiles;
    auto next = wall.begin();
    for (const Tile tile : tiles) {
        // The search starts behind the tiles already placed, so a tile asked for twice needs two
        // copies. Swapping keeps the wall's contents: asking for 3 4 in 1 2 3 4 gives 3 2 1 4,
        // then 3 4 1 2. A tile that is not found is skipped.
        const auto found = std::find(next, wall.end(), tile);
        if (found != wall.end()) {
            std::iter_swap(next++, found);
        }
    }
    return true;
}

// Steps down the ring: with 136 places, 0 is followed by 135.
int16_t CMahData::get_next_asc(int16_t position) const {
    return static_cast<int16_t>(position >= 1 ? position - 1 : get_wall_all() - 1);
}

// Steps up the ring: with 136 places, 135 is followed by 0.
int16_t CMahData::get_next_desc(int16_t position) const {
    return static_cast<int16_t>(position + 1 < get_wall_all() ? position + 1 : 0);
}

bool CMahData::addopen(const TWALLMAH& slot) {
    state_->wall.opens.push_back(slot);
    return true;
}

bool CMahData::isopen(int16_t position) const {
    return hasPosition(state_->wall.opens, position);
}

bool CMahData::addinvld(const TWALLMAH& slot) {
    state_->wall.invlds.push_back(slot);
    return true;
}

bool CMahData::isinvld(int16_t position) const {
    return hasPosition(state_->wall.invlds, position);
}

Tile CMahData::takeasc() {
    return draw(*this, kDrawEnd);
}

Tile CMahData::takedesc() {
    return draw(*this, kBackEnd);
}

// Despite being a getter, it moves the stored pointer past the known places.
int16_t CMahData::get_next_legal_asc() {
    return skipKnownPositions(*this, kDrawEnd);
}

int16_t CMahData::get_next_legal_desc() {
    return skipKnownPositions(*this, kBackEnd);
}

bool CMahData::get_wall_mahs(TileLists& walls) const {
    walls.clear();
    size_t places = 0;
    for (const int16_t size : splitNumbers<std::vector<int16_t>>(state_->config.wall_nums, Separator::kItem)) {
        // A negative size counts as an empty wall, since it would otherwise turn into a huge
        // length.
        places += walls.emplace_back(std::max<int16_t>(size, 0), TileCode::kNone).size();
    }
    // The known faces are laid first, so that the walk below finds their places taken and spends
    // no concealed tile on them.
    showFaces(state_->wall.opens, walls);
    showFaces(state_->wall.invlds, walls);

    // A copy, because the walk uses the tiles up and the real wall must stay as it is.
    TileList concealed = state_->wall.tiles;
    int16_t position = getasc();
    // Walks down from the draw position and fills free places from the back of the sequence. The
    // limit on steps ends the walk even if the back position is never met.
    for (size_t steps = 0; steps < places && !concealed.empty(); ++steps) {
        Tile* place = placeAt(walls, position);
        if (place != nullptr && *place == TileCode::kNone) {
            *place = concealed.back();
            concealed.pop_back();
        }
        // Checked after the filling, so the back position gets a tile too: from 5 to 3, the places
        // 5, 4 and 3 are visited.
        if (position == getdesc()) {
            break;
        }
        position = get_next_asc(position);
    }
    return true;
}

// Empties the list but keeps the entry, so copyEntry still finds it afterwards. A seat without an
// entry gets none.
void CMahData::clearEntry(SeatTiles& lists, Seat seat) {
    if (const auto found = lists.find(seat); found != lists.end()) {
        found->second.clear();
    }
}

uint8_t CMahData::countEntry(const SeatTiles& lists, Seat seat) {
    const auto found = lists.find(seat);
    return found != lists.end() ? found->second.size() : 0;
}

// A seat without an entry gives false and leaves tiles as they were, which differs from an entry
// with an empty list.
bool CMahData::copyEntry(const SeatTiles& lists, Seat seat, TileList& tiles) {
    const auto found = lists.find(seat);
    return found != lists.end() && store(tiles, found->second);
}
