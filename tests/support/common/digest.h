// One 64-bit signature of a long run of results (FNV-1a over the bytes fed in, in order). Tests, benchmarks and
// `./dev signature` all use this one routine, so a value printed by one can be pinned in another.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class Digest {
public:
    Digest& bytes(const void* data, size_t length) {
        const auto* byte = static_cast<const unsigned char*>(data);
        for (size_t at = 0; at < length; ++at) {
            value_ = (value_ ^ byte[at]) * kPrime;
        }
        return *this;
    }

    // Little-endian, in the width of the type, so that a value reads the same on every machine.
    template <std::integral Number>
    Digest& number(Number value) {
        for (size_t byte = 0; byte < sizeof(Number); ++byte) {
            const auto part = static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * byte));
            bytes(&part, 1);
        }
        return *this;
    }

    // Led by its length, so that two texts fed one after the other cannot be mistaken for another pair.
    Digest& text(std::string_view text) {
        number(static_cast<uint32_t>(text.size()));
        return bytes(text.data(), text.size());
    }

    uint64_t value() const { return value_; }

    static std::string hex(uint64_t value) {
        char text[19];
        std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
        return text;
    }

private:
    static constexpr uint64_t kPrime = 0x100000001b3;
    uint64_t value_ = 0xcbf29ce484222325;
};
