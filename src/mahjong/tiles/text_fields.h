// Splitting and joining as expressions, for the code that writes and reads the text forms.
#pragma once

#include "mahjong/tiles/mah_base_func.h"

inline CBaseFunc::Texts splitFields(std::string_view text, std::string_view separator) {
    CBaseFunc::Texts fields;
    CBaseFunc::stovs(text, separator, fields);
    return fields;
}

inline std::string joinFields(const CBaseFunc::Texts& fields, std::string_view separator) {
    std::string text;
    CBaseFunc::vstos(fields, separator, text);
    return text;
}

// Joins what `write` makes of each item.
template <typename Items, typename Write>
std::string joinEach(const Items& items, std::string_view separator, Write write) {
    CBaseFunc::Texts fields;
    for (const auto& item : items) {
        fields.push_back(write(item));
    }
    return joinFields(fields, separator);
}

template <typename Numbers = std::vector<int32_t>>
Numbers splitNumbers(std::string_view text, std::string_view separator) {
    Numbers numbers;
    CBaseFunc::stovn(text, separator, numbers);
    return numbers;
}

template <typename Numbers = std::vector<int32_t>>
std::string joinNumbers(const Numbers& numbers, std::string_view separator) {
    std::string text;
    CBaseFunc::vntos(numbers, separator, text);
    return text;
}

inline std::string tilesToText(const TileList& tiles) {
    return joinNumbers(tiles, Separator::kTile);
}

inline TileList tilesFromText(std::string_view text) {
    return splitNumbers<TileList>(text, Separator::kTile);
}

// As many hidden tiles as the text's number, taken as a byte.
inline TileList hiddenTilesFromCount(std::string_view count) {
    return TileList(static_cast<uint8_t>(CBaseFunc::ston(count)), TileCode::kHidden);
}
