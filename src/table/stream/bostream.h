// Appends values to a caller's buffer. A failed integer write changes nothing; a string can leave its prefix behind.
#pragma once

#include <algorithm>
#include <concepts>
#include <string_view>

#include "table/stream/bios.h"

class bostream : public bios {
public:
    explicit bostream(bool bigEndian = false) : bios(Mode::kOutput, bigEndian) {}
    // Little-endian, as every format of the system is.
    bostream(char* buffer, size_t capacity) : bostream() { attach(buffer, static_cast<int32_t>(capacity)); }

    // An integer takes as many bytes as it has: use the fixed-width types, and uint8_t for a flag.
    template <std::integral Number>
    requires(!std::same_as<Number, bool> && !std::same_as<Number, char>) bostream& operator<<(Number value) {
        return write_care_endian(reinterpret_cast<const char*>(&value), sizeof value);
    }

    // A string: its length in 1, 3 or 7 bytes, then its bytes without a terminator. Null counts as empty.
    bostream& operator<<(const char* text);
    bostream& operator<<(std::string_view text);

    // In line, so that a message's fixed-width fields are each copied as one value.
    bostream& write(const char* bytes, uint32_t count) {
        std::copy_n(bytes, count, advance(count, biosexception::kOverrun));
        return *this;
    }
    bostream& write_order(const char* bytes, uint32_t count) { return write(bytes, count); }
    bostream& write_opposite(const char* bytes, uint32_t count);
    bostream& write_care_endian(const char* bytes, uint32_t count) {
        return reversesIntegers() ? write_opposite(bytes, count) : write_order(bytes, count);
    }

    bostream& seekp(int32_t offset, seek_dir direction);
};
