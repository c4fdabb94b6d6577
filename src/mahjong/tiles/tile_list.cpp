/*
 * The less frequent work of TileList: inserting, growing onto the heap, and copying when either
 * list has a heap block.
 */
#include "mahjong/tiles/tile_list.h"

TileList::iterator TileList::insert(const_iterator position, Tile tile) {
    // Taken as an index because push_back may move the tiles and leave `position` dangling. The
    // new tile is then rotated from the end into place.
    const ptrdiff_t index = position - begin();
    push_back(tile);
    std::rotate(begin() + index, end() - 1, end());
    return begin() + index;
}

void TileList::grow(size_t needed) {
    // At least doubles the room: a 17th tile takes a list from 16 to 32.
    const size_t capacity = std::max<size_t>(needed, size_t{2} * capacity_);
    Tile* larger = new Tile[capacity];
    std::copy(begin(), end(), larger);
    // Freed only after the copy, which may read from it. For a list still inline this deletes
    // null, which does nothing.
    delete[] std::exchange(heap_, larger);
    capacity_ = static_cast<uint32_t>(capacity);
}

void TileList::copyLong(const TileList& other) {
    if (other.size_ > capacity_) {
        grow(other.size_);
    }
    std::copy(other.begin(), other.end(), begin());
    size_ = other.size_;
}
