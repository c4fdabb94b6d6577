// The look-ups and the splitting that the model and the parsers repeat.
#pragma once

#include <string_view>

#include "base/base_func.h"

// Null when the map lacks the key.
template <typename Map, typename Key>
auto* findValue(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The first record whose field has the value, or null.
template <typename Records, typename Field, typename Value>
auto* findRecord(Records& records, Field field, const Value& value) {
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const auto& record) { return record.*field == value; });
    return found == records.end() ? nullptr : &*found;
}

// Copies what was found, and tells whether anything was.
template <typename Value>
bool copyFound(const Value* found, Value& out) {
    if (found) {
        out = *found;
    }
    return found != nullptr;
}

// Keeps empty texts between separators. An empty text gives none.
inline CBaseFunc::Texts split(std::string_view text, std::string_view separator) {
    CBaseFunc::Texts texts;
    CBaseFunc::stovs(text, separator, texts);
    return texts;
}

inline bool containsText(const CBaseFunc::Texts& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
