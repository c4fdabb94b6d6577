// Chance, as a stream with an owner: one user's draws and reseeds never disturb another's.
#pragma once

#include <cstdint>
#include <utility>

// Gives exactly the values of srand48 and lrand48.
class RandomStream {
public:
    explicit RandomStream(int64_t start = 0) { seed(start); }

    // Only the low 32 bits count.
    void seed(int64_t value) { state_ = (static_cast<uint64_t>(static_cast<uint32_t>(value)) << 16) | kSeedLowBits; }

    // 0 to 2^31 - 1.
    int32_t next() {
        state_ = (state_ * kMultiplier + kIncrement) & kStateMask;
        return static_cast<int32_t>(state_ >> kDropped);
    }

    // The next two values, as two calls of next give them. The second is reached from the state in one step, so
    // neither waits for the other.
    std::pair<int32_t, int32_t> nextTwo() {
        const uint64_t first = (state_ * kMultiplier + kIncrement) & kStateMask;
        state_ = (state_ * kTwoStepsMultiplier + kTwoStepsIncrement) & kStateMask;
        return {static_cast<int32_t>(first >> kDropped), static_cast<int32_t>(state_ >> kDropped)};
    }

private:
    static constexpr uint64_t kSeedLowBits = 0x330E;
    static constexpr uint64_t kMultiplier = 0x5DEECE66D;
    static constexpr uint64_t kIncrement = 0xB;
    static constexpr uint64_t kStateMask = (uint64_t{1} << 48) - 1;
    static constexpr int kDropped = 17;
    // Two steps as one; the state's arithmetic is modulo 2^48, which divides that of the type.
    static constexpr uint64_t kTwoStepsMultiplier = (kMultiplier * kMultiplier) & kStateMask;
    static constexpr uint64_t kTwoStepsIncrement = (kIncrement * (kMultiplier + 1)) & kStateMask;

    uint64_t state_ = 0;
};

// The remainder by one divisor, asked for many values: two multiplications in place of a division. Exact for every
// 32-bit value and divisor.
class Modulus {
public:
    explicit Modulus(uint32_t divisor) : divisor_(divisor), inverse_(~uint64_t{0} / divisor + 1) {}

    uint32_t of(uint32_t value) const {
        // The fraction value / divisor, in 64 fixed-point bits; its product with the divisor carries the remainder
        // above those bits.
        const uint64_t fraction = inverse_ * value;
        const uint64_t low = (fraction & kLowBits) * divisor_;
        return static_cast<uint32_t>(((fraction >> kHalf) * divisor_ + (low >> kHalf)) >> kHalf);
    }

private:
    static constexpr int kHalf = 32;
    static constexpr uint64_t kLowBits = (uint64_t{1} << kHalf) - 1;

    uint64_t divisor_;
    uint64_t inverse_;
};

// The stream of the screens and the lobby, seeded from the clock on first use. GL thread only.
RandomStream& clientRandom();
