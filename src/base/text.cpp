/*
 * Cuts texts at character borders, fills fixed fields and reads a leading number. The cuts return
 * views into the caller's bytes, which must outlive them; the character-aware copies cut first,
 * then let copyToField write and pad.
 */
#include "base/text.h"

#include <algorithm>
#include <limits>

std::string_view cutUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    // A character has at most three bytes after its first. A longer run of those is no character, and is cut where
    // it stands, so that bytes from outside cannot empty the text.
    constexpr int kMostTrailingBytes = 3;
    const auto isTrailing = [&](size_t at) { return (static_cast<BYTE>(text[at]) & 0xC0) == 0x80; };
    size_t end = maxBytes;
    // The border moves back while the first byte left out continues a character. For "a" and a
    // three-byte character, cut to 3, it goes from 3 to 1 and leaves "a".
    for (int step = 0; step < kMostTrailingBytes && end > 0 && isTrailing(end); ++step) {
        --end;
    }
    return text.substr(0, isTrailing(end) ? maxBytes : end);
}

std::string_view cutGb2312(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    size_t end = 0;
    // Walks from the front, since a second byte can look like a first one. After a one-byte and a
    // two-byte character the borders are 0, 1 and 3, so a limit of 2 gives 1.
    for (size_t next = 0; next <= maxBytes; next += static_cast<BYTE>(text[next]) < 0x80 ? 1 : 2) {
        end = next;
    }
    return text.substr(0, end);
}

bool copyToField(std::span<char> field, std::string_view text) {
    if (field.empty()) {
        return false;
    }
    const size_t length = text.copy(field.data(), field.size() - 1);
    std::fill(field.data() + length, field.data() + field.size(), '\0');
    return length == text.size();
}

bool copyUtf8ToField(std::span<char> field, std::string_view text) {
    // The cut text fits, so only the size comparison tells of a cut. For an empty field the limit
    // wraps to the largest size, and copyToField returns false.
    return copyToField(field, cutUtf8(text, field.size() - 1)) && text.size() < field.size();
}

bool copyGb2312ToField(std::span<char> field, std::string_view text) {
    return copyToField(field, cutGb2312(text, field.size() - 1)) && text.size() < field.size();
}

std::string_view fieldText(std::span<const char> field) {
    const std::string_view whole(field.data(), field.size());
    return whole.substr(0, whole.find('\0'));
}

int32_t leadingInteger(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0);
    int64_t magnitude = 0;
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789"))) {
        // Limiting at each digit keeps a long run from overflowing 64 bits.
        magnitude = std::min(magnitude * 10 + (digit - '0'), limit);
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
