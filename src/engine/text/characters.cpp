#include "engine/text/characters.h"

#include <optional>

#include "base/utf8.h"

namespace engine {

namespace {

constexpr char32_t kLast16BitCode = 0xFFFF;
constexpr unsigned char kFirstMultiByte = 0x80;

std::optional<char32_t> decodeCharacter(std::string_view bytes) {
    if (bytes.empty() || !isValidUtf8(bytes)) {
        return std::nullopt;
    }
    const char32_t code = takeCodePoint(bytes);
    return bytes.empty() ? std::optional(code) : std::nullopt;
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
        // Most texts are plain ASCII: a byte below 0x80 that no continuation byte follows is a character of its own.
        const auto lead = static_cast<unsigned char>(text.front());
        if (lead < kFirstMultiByte && (text.size() == 1 || !isContinuationByte(text[1]))) {
            codes.push_back(lead);
            text.remove_prefix(1);
            continue;
        }
        const std::string_view bytes = takeCharacter(text);
        if (!isContinuationByte(bytes.front())) {
            const char32_t code = decodeCharacter(bytes).value_or(kReplacementCharacter);
            codes.push_back(static_cast<char16_t>(code > kLast16BitCode ? kReplacementCharacter : code));
        }
    }
    return codes;
}

}  // namespace engine
