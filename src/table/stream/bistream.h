// Takes values out of a caller's buffer. A failed integer read consumes nothing.
#pragma once

#include <concepts>
#include <span>
#include <string_view>

#include "table/stream/bios.h"

class bistream : public bios {
public:
    explicit bistream(bool bigEndian = false) : bios(Mode::kInput, bigEndian) {}
    // Little-endian, as every format of the system is.
    bistream(const char* buffer, size_t length) : bistream() { attach(buffer, static_cast<int32_t>(length)); }

    void attach(const char* buffer, int32_t length) { bios::attach(const_cast<char*>(buffer), length); }

    // An integer or a float takes as many bytes as it has: use the fixed-width types.
    template <typename Number>
    requires std::integral<Number> || std::same_as<Number, float> bistream& operator>>(Number& value) {
        char* bytes = reinterpret_cast<char*>(&value);
        return sizeof value == 1 ? read(bytes, 1) : read_care_endian(bytes, sizeof value);
    }
    // Any byte but 0 is true.
    bistream& operator>>(bool& value);

    // The next number as a result, for a target that no reference can bind to, such as a packed field.
    template <typename Number>
    Number get() {
        Number value{};
        *this >> value;
        return value;
    }

    // Strings.

    // Copies the bytes without a terminator and without a bound: never for data from a peer or a file.
    bistream& operator>>(char* text);
    // Refuses a string that leaves no room for a terminator. Only the buffer's last byte is cleared.
    bistream& readcstring(char* buffer, uint32_t size);
    // The same into a field, of which the rest is cleared.
    bistream& readText(std::span<char> field);
    // The string as it lies in the stream's buffer; refused when longer than maxLength.
    std::string_view readTextView(uint32_t maxLength);

    // Bytes.

    bistream& read(char* bytes, uint32_t count);
    bistream& read_order(char* bytes, uint32_t count);
    bistream& read_opposite(char* bytes, uint32_t count);
    bistream& read_care_endian(char* bytes, uint32_t count);
    // The next bytes as they lie in the stream's buffer.
    std::string_view readView(uint32_t count) { return {advance(count, biosexception::kReadOverrun), count}; }

    bistream& seekg(int32_t offset, seek_dir direction);
};
