/*
 * Writes strings as a length prefix and their bytes, and copies byte runs in reverse for the other
 * byte order.
 */
#include "table/stream/bostream.h"

#include <algorithm>

#include "base/text.h"

bostream& bostream::operator<<(const char* text) {
    return *this << textOrEmpty(text);
}

bostream& bostream::operator<<(std::string_view text) {
    const auto textLength = static_cast<uint32_t>(text.size());
    // The comparison is strict, because a first byte equal to kWordLengthFollows tells the reader
    // that a longer length comes next.
    if (textLength < kWordLengthFollows) {
        *this << static_cast<uint8_t>(textLength);
    } else if (textLength <= kMaxWordLength) {
        *this << kWordLengthFollows << static_cast<uint16_t>(textLength);
    } else {
        *this << kWordLengthFollows << kLongLengthFollows << textLength;
    }
    return write(text.data(), textLength);
}

bostream& bostream::write_opposite(const char* bytes, uint32_t count) {
    char* first = advance(count, biosexception::kOverrun);
    std::reverse_copy(bytes, bytes + count, first);
    return *this;
}

bostream& bostream::seekp(int32_t offset, seek_dir direction) {
    seek(offset, direction, biosexception::kOverrun);
    return *this;
}
