/*
 * Reads numbers leniently: a pair is split at its first comma, and each half goes through
 * leadingFloat, which ignores what follows the number.
 */
#include "gui/core/widget/geometry_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

void readPair(LPCSTR text, FLOAT& first, FLOAT& second) {
    if (!text) {
        return;
    }
    const std::string_view pair = text;
    const size_t comma = pair.find(',');
    first = leadingFloat(pair);
    second = comma == std::string_view::npos ? 0 : leadingFloat(pair.substr(comma + 1));
}

}  // namespace

// from_chars, unlike strtof, reads a point as the decimal separator whatever the device's language.
FLOAT leadingFloat(std::string_view text) {
    // For an all-blank text the search gives npos, which min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars accepts no plus sign. "+-3" keeps its plus and so reads as 0, not -3.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    FLOAT value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan".
    return std::isfinite(value) ? value : 0;
}

void PointStruct::Init(LPCSTR text) {
    readPair(text, x, y);
}

void SizeStruct::Init(LPCSTR text) {
    readPair(text, cx, cy);
}
