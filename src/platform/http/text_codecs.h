// The encodings of query strings and signatures. All work on bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string base64_encode(const void* bytes, size_t length);
// Stops at the first character that is not of the alphabet.
std::string base64_decode(std::string_view text);

// NUL and -1 for what is no hexadecimal digit.
char Dec2HexChar(int16_t number);
int16_t HexChar2Dec(char character);

// A blank becomes "+", which decoding leaves as it is.
std::string url_encode(std::string_view text);
std::string url_decode(std::string_view text);
// Escapes only what a query value cannot hold, for the services that expect their values as they are.
std::string escapeQueryValue(std::string_view text);

// 32 lower-case hexadecimal digits, of the text up to its first NUL.
std::string md5_encode(std::string_view text);
