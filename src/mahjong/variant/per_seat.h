// One value for each of this game's two seats.
#pragma once

#include <array>

#include "mahjong/tiles/codes.h"

// Seat numbers arrive in messages, so any number is safe: a seat out of range reads as empty and keeps nothing.
template <typename Value>
class PerSeat {
public:
    PerSeat() = default;
    explicit PerSeat(const Value& start) { fill(start); }

    Value& operator[](int seat) {
        if (isSeat(seat)) {
            return values_[seat];
        }
        scrap_ = {};
        return scrap_;
    }

    const Value& operator[](int seat) const {
        static const Value kEmpty{};
        return isSeat(seat) ? values_[seat] : kEmpty;
    }

    void fill(const Value& value) { values_.fill(value); }

private:
    static bool isSeat(int seat) { return seat >= 0 && seat < kSeatCount; }

    std::array<Value, kSeatCount> values_{};
    Value scrap_{};
};
