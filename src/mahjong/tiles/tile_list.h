// A vector of tile codes. Splitting and scoring copy melds and hands by the million, so a list of up to a hand's
// length lives inside the object and is copied as one block; only walls and long discard rows use the heap.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "mahjong/tiles/tile.h"

class TileList {
public:
    using value_type = Tile;
    using size_type = size_t;
    using iterator = Tile*;
    using const_iterator = const Tile*;

    TileList() = default;
    TileList(size_t count, Tile tile) { assign(count, tile); }
    TileList(std::initializer_list<Tile> tiles) {
        if (tiles.size() > kInlineCapacity) {
            grow(tiles.size());
        }
        std::copy(tiles.begin(), tiles.end(), begin());
        size_ = static_cast<uint32_t>(tiles.size());
    }
    template <std::input_iterator Iterator>
    TileList(Iterator first, Iterator last) {
        assign(first, last);
    }

    TileList(const TileList& other) { *this = other; }
    TileList(TileList&& other) noexcept { *this = std::move(other); }
    ~TileList() { delete[] heap_; }

    TileList& operator=(const TileList& other) {
        if (heap_ == nullptr && other.heap_ == nullptr) {
            inline_ = other.inline_;
            size_ = other.size_;
        } else if (this != &other) {
            copyLong(other);
        }
        return *this;
    }

    TileList& operator=(TileList&& other) noexcept {
        std::swap(heap_, other.heap_);
        std::swap(capacity_, other.capacity_);
        inline_ = other.inline_;
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    // Reading.

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool contains(Tile tile) const { return std::find(begin(), end(), tile) != end(); }

    Tile* data() { return heap_ != nullptr ? heap_ : inline_.data(); }
    const Tile* data() const { return heap_ != nullptr ? heap_ : inline_.data(); }
    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }

    Tile& operator[](size_t index) { return data()[index]; }
    Tile operator[](size_t index) const { return data()[index]; }
    Tile front() const { return data()[0]; }
    Tile back() const { return data()[size_ - 1]; }

    friend bool operator==(const TileList& a, const TileList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

    // Changing.

    void clear() { size_ = 0; }
    void pop_back() { --size_; }

    void push_back(Tile tile) {
        if (size_ == capacity_) {
            grow(size_ + 1);
        }
        data()[size_++] = tile;
    }

    void resize(size_t count, Tile tile = TileCode::kNone) {
        while (size_ < count) {
            push_back(tile);
        }
        size_ = static_cast<uint32_t>(count);
    }

    void assign(size_t count, Tile tile) {
        clear();
        resize(count, tile);
    }

    // Splitting writes pairs by the million: two tiles in place of the list's, without a check for room.
    void assignPair(Tile first, Tile second) {
        Tile* const tiles = data();
        tiles[0] = first;
        tiles[1] = second;
        size_ = 2;
    }

    template <std::input_iterator Iterator>
    void assign(Iterator first, Iterator last) {
        clear();
        for (; first != last; ++first) {
            push_back(*first);
        }
    }

    // A list may be appended to itself.
    void append(const TileList& other) {
        const size_t count = other.size();
        if (size_ + count > capacity_) {
            grow(size_ + count);
        }
        // Where the list is the other, growing kept its tiles, and the copy lands after them. Lists are short: a
        // loop costs less than a call to copy them.
        const Tile* const from = other.data();
        Tile* const to = data() + size_;
        for (size_t i = 0; i < count; ++i) {
            to[i] = from[i];
        }
        size_ += static_cast<uint32_t>(count);
    }

    iterator insert(const_iterator position, Tile tile);

    iterator erase(const_iterator position) { return erase(position, position + 1); }

    iterator erase(const_iterator first, const_iterator last) {
        const iterator gap = begin() + (first - begin());
        std::copy(last, std::as_const(*this).end(), gap);
        size_ -= static_cast<uint32_t>(last - first);
        return gap;
    }

private:
    static constexpr uint32_t kInlineCapacity = 16;

    void grow(size_t needed);
    void copyLong(const TileList& other);

    std::array<Tile, kInlineCapacity> inline_{};
    Tile* heap_ = nullptr;  // owned; holds the tiles once they have outgrown inline_
    uint32_t size_ = 0;
    uint32_t capacity_ = kInlineCapacity;
};

// Meld patterns, groups of a reading, the rows of a wall picture.
using TileLists = std::vector<TileList>;

inline TileList chowFrom(Tile first) {
    return {first, static_cast<Tile>(first + 1), static_cast<Tile>(first + 2)};
}
