// A short list inside a record: tiles, dice, seats or game states. It travels as a count and that many bytes.
#pragma once

#include <algorithm>
#include <iterator>

#include "table/stream/bistream.h"
#include "table/stream/bostream.h"

template <size_t Capacity>
struct ByteList {
    static_assert(Capacity < 255, "the count doubles as the one-byte length of a string");
    static constexpr size_t kCapacity = Capacity;

    uint8_t count = 0;
    uint8_t items[Capacity + 1] = {};

    size_t size() const { return std::min<size_t>(count, Capacity); }
    bool empty() const { return count == 0; }
    const uint8_t* begin() const { return items; }
    const uint8_t* end() const { return items + size(); }
    uint8_t operator[](size_t index) const { return items[index]; }

    // Takes as many as fit.
    template <typename List = std::initializer_list<uint8_t>>
    void assign(const List& list) {
        *this = {};
        count = static_cast<uint8_t>(std::min<size_t>(std::size(list), Capacity));
        std::copy_n(std::begin(list), count, items);
    }

    // As in `message.tiles.to<TileList>()`.
    template <typename List>
    List to() const {
        return List(begin(), end());
    }
};

// Reads the count of a list that has room for so many entries.
inline uint8_t readListCount(bistream& in, size_t room) {
    const auto count = in.get<uint8_t>();
    if (count > room) {
        throw agproexception{};
    }
    return count;
}

template <size_t Capacity>
bostream& operator<<(bostream& out, const ByteList<Capacity>& list) {
    const auto count = static_cast<uint8_t>(list.size());
    return (out << count).write(reinterpret_cast<const char*>(list.items), count);
}

template <size_t Capacity>
bistream& operator>>(bistream& in, ByteList<Capacity>& list) {
    list = {};
    list.count = readListCount(in, Capacity);
    return in.read(reinterpret_cast<char*>(list.items), list.count);
}
