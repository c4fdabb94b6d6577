/*
 * Decodes numbers, byte runs and length-prefixed strings from the attached buffer. Reads get their
 * bytes through advance, and the string readers go through readTextView, which works out the
 * length from its prefix and returns a view for them to copy.
 */
#include "table/stream/bistream.h"

#include <algorithm>
#include <limits>

bistream& bistream::operator>>(bool& value) {
    value = get<uint8_t>() != 0;
    return *this;
}

bistream& bistream::operator>>(char* text) {
    const std::string_view bytes = readTextView(std::numeric_limits<uint32_t>::max());
    std::copy(bytes.begin(), bytes.end(), text);
    return *this;
}

bistream& bistream::readcstring(char* buffer, uint32_t size) {
    if (size == 0) {
        throw agproexception{};
    }
    // The terminator is set before the read, and the limit of size - 1 keeps the copy off it: a
    // buffer of 8 takes at most 7 bytes.
    buffer[size - 1] = '\0';
    const std::string_view bytes = readTextView(size - 1);
    std::copy(bytes.begin(), bytes.end(), buffer);
    return *this;
}

bistream& bistream::readText(std::span<char> field) {
    std::fill(field.begin(), field.end(), '\0');
    return readcstring(field.data(), static_cast<uint32_t>(field.size()));
}

std::string_view bistream::readTextView(uint32_t maxLength) {
    uint32_t textLength = get<uint8_t>();
    // Width of the length field read last, which a refusal steps back over.
    int32_t lastWidth = sizeof(uint8_t);
    if (textLength == kWordLengthFollows) {
        textLength = get<uint16_t>();
        lastWidth = sizeof(uint16_t);
        // A 16-bit value above kMaxWordLength is no length but the sign that a 32-bit one follows.
        if (textLength > kMaxWordLength) {
            textLength = get<uint32_t>();
            lastWidth = sizeof(uint32_t);
        }
    }
    if (textLength > maxLength) {
        seekg(-lastWidth, cur);
        throw agproexception{};
    }
    return readView(textLength);
}

bistream& bistream::read(char* bytes, uint32_t count) {
    std::copy_n(advance(count, biosexception::kReadOverrun), count, bytes);
    return *this;
}

bistream& bistream::read_order(char* bytes, uint32_t count) {
    std::copy_n(advance(count, biosexception::kOverrun), count, bytes);
    return *this;
}

bistream& bistream::read_opposite(char* bytes, uint32_t count) {
    const char* first = advance(count, biosexception::kOverrun);
    std::reverse_copy(first, first + count, bytes);
    return *this;
}

bistream& bistream::read_care_endian(char* bytes, uint32_t count) {
    return reversesIntegers() ? read_opposite(bytes, count) : read_order(bytes, count);
}

bistream& bistream::seekg(int32_t offset, seek_dir direction) {
    seek(offset, direction, biosexception::kReadOverrun);
    return *this;
}
