/*
 * Splits a UTF-8 name into characters and rebuilds it with a range of them replaced by "*". The
 * two rank masks cut the name to kLongestRankName bytes and pad it with empty characters so that
 * their fixed range exists, while toStarString derives its range from the length and the first
 * character.
 */
#include "lobby/services/web/name_masks.h"

#include <cstring>
#include <vector>

#include "base/text.h"
#include "base/utf8.h"

namespace {

constexpr char32_t kFirstWideCharacter = 0x80;

// The views point into the given text, which must outlive them. takeCodePoint moves the start of
// the text forward, and the distance moved is the character's length in bytes.
std::vector<std::string_view> charactersOf(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        const char* start = text.data();
        takeCodePoint(text);
        characters.emplace_back(start, static_cast<size_t>(text.data() - start));
    }
    return characters;
}

// Characters first to last (from 0, both included) become "*".
std::string masked(const std::vector<std::string_view>& characters, size_t first, size_t last) {
    std::string text;
    for (size_t at = 0; at < characters.size(); ++at) {
        text += at >= first && at <= last ? std::string_view("*") : characters[at];
    }
    return text;
}

}  // namespace

std::string maskNameFront(std::string_view name) {
    std::vector<std::string_view> characters = charactersOf(cutUtf8(name, kLongestRankName));
    // Padding makes an empty or one-character name come out as "**".
    characters.resize(std::max<size_t>(characters.size(), 2), "");
    return masked(characters, 0, 1);
}

std::string maskNameMiddle(std::string_view name) {
    std::vector<std::string_view> characters = charactersOf(cutUtf8(name, kLongestRankName));
    if (characters.size() < 2) {
        return std::string(name);
    }
    // "AB" is padded to four and becomes "AB**"; "ABCDE" becomes "AB**E".
    characters.resize(std::max<size_t>(characters.size(), 4), "");
    return masked(characters, 2, 3);
}

char* toStarString(const char* text) {
    const std::string_view source = textOrEmpty(text);
    const std::vector<std::string_view> characters = charactersOf(source);
    std::string result(source);
    if (!characters.empty()) {
        std::string_view first = characters.front();
        const bool wide = takeCodePoint(first) >= kFirstWideCharacter;
        const size_t kept = wide ? 1 : 3;
        // Something must remain between the two kept ends: with three kept, "abcdefg" becomes
        // "abc*efg" and "abcdef" stays whole.
        if (characters.size() > 2 * kept) {
            result = masked(characters, kept, characters.size() - kept - 1);
        }
    }
    char* copy = new char[result.size() + 1];
    std::memcpy(copy, result.c_str(), result.size() + 1);
    return copy;
}
