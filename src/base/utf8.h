// Reading and writing UTF-8. Bytes that are not UTF-8 never stop a reader: each counts as one replacement character.
#pragma once

#include <string>
#include <string_view>

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Removes the first character from a text that is not empty, and returns it.
char32_t takeCodePoint(std::string_view& text);

bool isValidUtf8(std::string_view text);

std::u16string utf8ToUtf16(std::string_view text);
// A surrogate without its partner becomes a replacement character.
std::string utf16ToUtf8(std::u16string_view text);
