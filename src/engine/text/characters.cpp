#include "engine/text/characters.h"

#include <optional>

#include "base/utf8.h"

namespace engine {

namespace {

constexpr unsigned char kFirstMultiByte = 0x80;
constexpr char32_t kTwoByteMask = 0xE0;
constexpr char32_t kTwoByteLead = 0xC0;
constexpr char32_t kThreeByteMask = 0xF0;
constexpr char32_t kThreeByteLead = 0xE0;
constexpr char32_t kTrailMask = 0x3F;
constexpr int kTrailBits = 6;
// Smaller codes written in more bytes are not well formed.
constexpr char32_t kFirstTwoByteCode = 0x80;
constexpr char32_t kFirstThreeByteCode = 0x800;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

std::optional<char32_t> decodeCharacter(std::string_view bytes) {
    if (bytes.empty() || !isValidUtf8(bytes)) {
        return std::nullopt;
    }
    const char32_t code = takeCodePoint(bytes);
    return bytes.empty() ? std::optional(code) : std::nullopt;
}

// The code of a lead byte and the continuation bytes after it. A character beyond 16 bits takes four bytes, and none
// of its codes is kept.
char16_t codeOf(std::string_view bytes) {
    const auto byte = [&](size_t index) { return static_cast<char32_t>(static_cast<unsigned char>(bytes[index])); };
    if (bytes.size() == 2 && (byte(0) & kTwoByteMask) == kTwoByteLead) {
        const char32_t code = (byte(0) & ~kTwoByteMask) << kTrailBits | (byte(1) & kTrailMask);
        return static_cast<char16_t>(code >= kFirstTwoByteCode ? code : kReplacementCharacter);
    }
    if (bytes.size() == 3 && (byte(0) & kThreeByteMask) == kThreeByteLead) {
        const char32_t code =
            ((byte(0) & ~kThreeByteMask) << kTrailBits | (byte(1) & kTrailMask)) << kTrailBits | (byte(2) & kTrailMask);
        const bool surrogate = code >= kFirstSurrogate && code <= kLastSurrogate;
        return static_cast<char16_t>(code >= kFirstThreeByteCode && !surrogate ? code : kReplacementCharacter);
    }
    return static_cast<char16_t>(kReplacementCharacter);
}

}  // namespace

std::string_view takeCharacter(std::string_view& text) {
    size_t length = 1;
    while (length < text.size() && isContinuationByte(text[length])) {
        ++length;
    }
    const std::string_view bytes = text.substr(0, length);
    text.remove_prefix(length);
    return bytes;
}

bool isValidCharacter(std::string_view bytes) {
    return decodeCharacter(bytes).has_value();
}

std::u16string decodeUtf8(std::string_view text) {
    std::u16string codes(text.size(), u'\0');
    codes.resize(decodeUtf8(text, codes.data()));
    return codes;
}

size_t decodeUtf8(std::string_view text, char16_t* codes) {
    char16_t* next = codes;
    while (!text.empty()) {
        // Most texts are plain ASCII: a byte below 0x80 that no continuation byte follows is a character of its own.
        const auto lead = static_cast<unsigned char>(text.front());
        if (lead < kFirstMultiByte && (text.size() == 1 || !isContinuationByte(text[1]))) {
            *next++ = lead;
            text.remove_prefix(1);
            continue;
        }
        const std::string_view bytes = takeCharacter(text);
        if (!isContinuationByte(bytes.front())) {
            *next++ = codeOf(bytes);
        }
    }
    return static_cast<size_t>(next - codes);
}

}  // namespace engine
