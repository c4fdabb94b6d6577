// Small operations on texts: fitting them into the fixed fields of records, and reading numbers from them.
#pragma once

#include <span>
#include <string_view>

#include "base/types.h"

// The longest start of the text, of at most maxBytes, that splits no character.
std::string_view cutUtf8(std::string_view text, size_t maxBytes);
std::string_view cutGb2312(std::string_view text, size_t maxBytes);

// Stores as many bytes as leave room for a terminator, and zeroes the rest of the field. False if the text was cut.
bool copyToField(std::span<char> field, std::string_view text);
// The same, but a cut splits no character.
bool copyUtf8ToField(std::span<char> field, std::string_view text);
bool copyGb2312ToField(std::span<char> field, std::string_view text);

// The text of a field up to its terminator, or the whole field when it has none.
std::string_view fieldText(std::span<const char> field);

// The leading decimal number, as a 32-bit atoi reads it: 0 without one, the nearest limit when out of range.
int32_t leadingInteger(std::string_view text);

inline std::string_view textOrEmpty(const char* text) {
    return text ? text : "";
}
