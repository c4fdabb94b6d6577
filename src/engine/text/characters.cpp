#include "engine/text/characters.h"

#include <optional>

namespace engine {

namespace {

struct Encoding {
    unsigned char leadMask;
    unsigned char leadBits;
    char32_t lowest;
    char32_t highest;
};

// By length, from one byte.
constexpr Encoding kEncodings[] = {
    {0x80, 0x00, 0x00, 0x7F},
    {0xE0, 0xC0, 0x80, 0x7FF},
    {0xF0, 0xE0, 0x800, 0xFFFF},
    {0xF8, 0xF0, 0x10000, 0x10FFFF},
};
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLast16BitCode = 0xFFFF;

std::optional<char32_t> decodeCharacter(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > std::size(kEncodings)) {
        return std::nullopt;
    }
    const Encoding& encoding = kEncodings[bytes.size() - 1];
    const auto lead = static_cast<unsigned char>(bytes.front());
    if ((lead & encoding.leadMask) != encoding.leadBits) {
        return std::nullopt;
    }
    char32_t code = lead & ~encoding.leadMask;
    for (const char byte : bytes.substr(1)) {
        if (!isContinuationByte(byte)) {
            return std::nullopt;
        }
        code = (code << 6) | (byte & 0x3F);
    }
    if (code < encoding.lowest || code > encoding.highest || (code >= kFirstSurrogate && code <= kLastSurrogate)) {
        return std::nullopt;
    }
    return code;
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
    std::u16string codes;
    codes.reserve(text.size());
    while (!text.empty()) {
        const std::string_view bytes = takeCharacter(text);
        if (!isContinuationByte(bytes.front())) {
            const char32_t code = decodeCharacter(bytes).value_or(kReplacementCharacter);
            codes.push_back(code > kLast16BitCode ? kReplacementCharacter : static_cast<char16_t>(code));
        }
    }
    return codes;
}

}  // namespace engine
