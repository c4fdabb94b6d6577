// Texts as the labels lay them out: one 16-bit code for each character.
#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

constexpr bool isBlank(char16_t code) {
    return code == u' ' || code == u'\t' || code == u'\r' || code == u'\u3000';
}

// Chinese characters and their punctuation: each fills a square, and needs no blank to end a word.
constexpr bool isIdeographic(char16_t code) {
    return code >= 0x2E80;
}

// Every byte that is no continuation byte gives one code, so an index means the same in both forms. A damaged
// character, or one beyond 16 bits, gives the replacement character.
std::u16string decodeUtf8(std::string_view text);
// The same into `codes`, which has room for one code for each byte of the text. Answers the number of codes.
size_t decodeUtf8(std::string_view text, char16_t* codes);

// Takes the first character off a text that is not empty, and returns its bytes.
std::string_view takeCharacter(std::string_view& text);
// Whether these bytes are exactly one well-formed character.
bool isValidCharacter(std::string_view bytes);

}  // namespace engine
