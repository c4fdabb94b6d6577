// Chance, as a stream with an owner: one user's draws and reseeds never disturb another's.
#pragma once

#include <cstdint>

// Gives exactly the values of srand48 and lrand48.
class RandomStream {
public:
    explicit RandomStream(int64_t start = 0) { seed(start); }

    // Only the low 32 bits count.
    void seed(int64_t value) { state_ = (static_cast<uint64_t>(static_cast<uint32_t>(value)) << 16) | kSeedLowBits; }

    // 0 to 2^31 - 1.
    int32_t next() {
        state_ = (state_ * kMultiplier + kIncrement) & kStateMask;
        return static_cast<int32_t>(state_ >> 17);
    }

private:
    static constexpr uint64_t kSeedLowBits = 0x330E;
    static constexpr uint64_t kMultiplier = 0x5DEECE66D;
    static constexpr uint64_t kIncrement = 0xB;
    static constexpr uint64_t kStateMask = (uint64_t{1} << 48) - 1;

    uint64_t state_ = 0;
};

// The stream of the screens and the lobby, seeded from the clock on first use. GL thread only.
RandomStream& clientRandom();
