// The masks that hide part of a player's name in the rank lists. They count characters, not bytes, so a Chinese name
// keeps whole characters: one "*" stands for one character.
#pragma once

#include <string>
#include <string_view>

// The rank lists keep at most this many bytes of a name, cut between characters.
constexpr size_t kLongestRankName = 63;

// The today list: the first two characters become "*".
std::string maskNameFront(std::string_view name);
// The score list: characters 2 and 3 (from 0) become "*"; a name of 2 or 3 characters grows to 4, a shorter one
// stays as it is.
std::string maskNameMiddle(std::string_view name);

// A new copy of the text, owned by the caller (delete[]), with its middle masked. A name that begins with a Chinese
// character keeps its first and last character; any other keeps three at each end. Short names come back unchanged.
char* toStarString(const char* text);
