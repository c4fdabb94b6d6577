#include "base/utf8.h"

#include <bit>
#include <cstdint>

namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kEndOfSurrogates = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kSurrogateBits = 10;

constexpr int kTrailBits = 6;
constexpr char32_t kTrailMask = 0x3F;
constexpr char32_t kTrailMark = 0x80;
constexpr size_t kMaxLength = 4;

bool isSurrogate(char32_t code) {
    return code >= kFirstHighSurrogate && code < kEndOfSurrogates;
}

size_t encodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < kFirstPaired ? 3 : 4;
}

// The length of the character that starts the text, or 0 when it is malformed.
size_t decode(std::string_view text, char32_t& code) {
    const auto lead = static_cast<uint8_t>(text.front());
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) {
        code = lead;
        return 1;
    }
    if (length == 1 || length > kMaxLength || length > text.size()) {
        return 0;
    }
    code = lead & (0xFF >> length);
    for (const char byte : text.substr(1, length - 1)) {
        const char32_t trail = static_cast<uint8_t>(byte);
        if ((trail & ~kTrailMask) != kTrailMark) {
            return 0;
        }
        code = code << kTrailBits | (trail & kTrailMask);
    }
    return encodedLength(code) == length && code <= kLastCodePoint && !isSurrogate(code) ? length : 0;
}

void encode(char32_t code, std::string& text) {
    const size_t length = encodedLength(code);
    const char32_t leadMark = length == 1 ? 0 : 0xFF00 >> length;
    int shift = static_cast<int>(length - 1) * kTrailBits;
    text.push_back(static_cast<char>(leadMark | code >> shift));
    while (shift > 0) {
        shift -= kTrailBits;
        text.push_back(static_cast<char>(kTrailMark | (code >> shift & kTrailMask)));
    }
}

}  // namespace

char32_t takeCodePoint(std::string_view& text) {
    char32_t code = 0;
    const size_t length = decode(text, code);
    text.remove_prefix(length == 0 ? 1 : length);
    return length == 0 ? kReplacementCharacter : code;
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        char32_t code = 0;
        const size_t length = decode(text, code);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        char32_t code = takeCodePoint(text);
        if (code >= kFirstPaired) {
            units.push_back(static_cast<char16_t>(kFirstHighSurrogate + ((code - kFirstPaired) >> kSurrogateBits)));
            code = kFirstLowSurrogate + code % (1 << kSurrogateBits);
        }
        units.push_back(static_cast<char16_t>(code));
    }
    return units;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (size_t index = 0; index < text.size(); ++index) {
        char32_t code = text[index];
        const char32_t next = index + 1 < text.size() ? text[index + 1] : 0;
        if (isSurrogate(code) && code < kFirstLowSurrogate && isSurrogate(next) && next >= kFirstLowSurrogate) {
            code = kFirstPaired + ((code - kFirstHighSurrogate) << kSurrogateBits) + (next - kFirstLowSurrogate);
            ++index;
        }
        encode(isSurrogate(code) ? kReplacementCharacter : code, bytes);
    }
    return bytes;
}
