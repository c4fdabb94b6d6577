// Seats, positions and seconds are wider in the store than in the messages.
#pragma once

#include <cstdint>

constexpr uint8_t wireByte(int32_t value) {
    return static_cast<uint8_t>(value);
}
