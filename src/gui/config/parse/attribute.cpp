// The syntax of attribute values.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "base/text.h"
#include "gui/config/record/cfg.h"
#include "gui/core/widget/geometry_text.h"

namespace {

constexpr size_t kMostSynonyms = 7;

template <typename Value>
struct KeywordRow {
    Value value;
    std::array<std::string_view, kMostSynonyms> keywords;
};

// A single word puts the widget's own left or top edge there: "CENTER" does not centre it, "CENTEREX" does.
constexpr KeywordRow<HOR_ALIGN> kHorAligns[] = {
    {HOR_ALIGN::kLeftLeft, {"LEFT", "LEFT_LEFT", "L", "LL", "0", "左", "左左"}},
    {HOR_ALIGN::kLeftCenter, {"LEFT_CENTER", "LC", "1", "左中"}},
    {HOR_ALIGN::kLeftRight, {"LEFTEX", "LEFT_RIGHT", "LX", "LR", "2", "居左", "左右"}},
    {HOR_ALIGN::kCenterLeft, {"CENTER", "CENTER_LEFT", "C", "CL", "3", "中", "中左"}},
    {HOR_ALIGN::kCenterCenter, {"CENTEREX", "CENTER_CENTER", "CX", "CC", "4", "居中", "中中"}},
    {HOR_ALIGN::kCenterRight, {"CENTER_RIGHT", "CR", "5", "中右"}},
    {HOR_ALIGN::kRightLeft, {"RIGHT", "RIGHT_LEFT", "R", "RL", "6", "右", "右左"}},
    {HOR_ALIGN::kRightCenter, {"RIGHT_CENTER", "RC", "7", "右中"}},
    {HOR_ALIGN::kRightRight, {"RIGHTEX", "RIGHT_RIGHT", "RX", "RR", "8", "居右", "右右"}},
};

constexpr KeywordRow<VER_ALIGN> kVerAligns[] = {
    {VER_ALIGN::kTopTop, {"TOP", "TOP_TOP", "T", "TT", "0", "上", "上上"}},
    {VER_ALIGN::kTopCenter, {"TOP_CENTER", "TC", "1", "上中"}},
    {VER_ALIGN::kTopBottom, {"TOPEX", "TOP_BOTTOM", "TX", "TB", "2", "居上", "上下"}},
    {VER_ALIGN::kCenterTop, {"CENTER", "CENTER_TOP", "C", "CT", "3", "中", "中上"}},
    {VER_ALIGN::kCenterCenter, {"CENTEREX", "CENTER_CENTER", "CX", "CC", "4", "居中", "中中"}},
    {VER_ALIGN::kCenterBottom, {"CENTER_BOTTOM", "CB", "5", "中下"}},
    {VER_ALIGN::kBottomTop, {"BOTTOM", "BOTTOM_TOP", "B", "BT", "6", "下", "下上"}},
    {VER_ALIGN::kBottomCenter, {"BOTTOM_CENTER", "BC", "7", "下中"}},
    {VER_ALIGN::kBottomBottom, {"BOTTOMEX", "BOTTOM_BOTTOM", "BX", "BB", "8", "居下", "下下"}},
};

constexpr KeywordRow<SIZE_ALIGN> kSizeAligns[] = {
    {SIZE_ALIGN::kLeftTop, {"LEFT_TOP", "LT", "0", "左上"}},
    {SIZE_ALIGN::kLeftCenter, {"LEFT_CENTER", "LC", "1", "左中"}},
    {SIZE_ALIGN::kLeftBottom, {"LEFT_BOTTOM", "LB", "2", "左下"}},
    {SIZE_ALIGN::kCenterTop, {"CENTER_TOP", "CT", "3", "中上"}},
    {SIZE_ALIGN::kCenterCenter, {"CENTER_CENTER", "CC", "4", "中中"}},
    {SIZE_ALIGN::kCenterBottom, {"CENTER_BOTTOM", "CB", "5", "中下"}},
    {SIZE_ALIGN::kRightTop, {"RIGHT_TOP", "RT", "6", "右上"}},
    {SIZE_ALIGN::kRightCenter, {"RIGHT_CENTER", "RC", "7", "右中"}},
    {SIZE_ALIGN::kRightBottom, {"RIGHT_BOTTOM", "RB", "8", "右下"}},
};

constexpr KeywordRow<TextLayout> kTextLayouts[] = {
    {TextLayout::kStart, {"LEFT", "L", "-1", "TOP", "T"}},
    {TextLayout::kCenter, {"CENTER", "C", "HC", "0", "VCENTER", "VC"}},
    {TextLayout::kEnd, {"RIGHT", "R", "1", "BOTTOM", "B"}},
};

// Every other text is true, "false" and the empty text too.
constexpr std::string_view kFalseWords[] = {"FALSE", "F", "0", "否"};

constexpr std::string_view kHexPrefix = "0x";

template <typename Words>
bool isAmong(const Words& words, std::string_view text) {
    return !text.empty() && std::find(std::begin(words), std::end(words), text) != std::end(words);
}

template <typename Value, size_t kRows>
bool parseKeyword(const KeywordRow<Value> (&table)[kRows], const char* text, Value& out, Value fallback) {
    out = fallback;
    for (const KeywordRow<Value>& row : table) {
        if (isAmong(row.keywords, textOrEmpty(text))) {
            out = row.value;
            return true;
        }
    }
    return false;
}

// For the types that every text is a value of.
template <typename Value, typename Parse>
bool parseAny(const char* text, Value& out, const Value& fallback, Parse parse) {
    out = text ? static_cast<Value>(parse(text)) : fallback;
    return text != nullptr;
}

DWORD parseColor(const char* text, DWORD fallback) {
    if (std::string_view(text).starts_with(kHexPrefix)) {
        if (!std::isxdigit(static_cast<unsigned char>(text[kHexPrefix.size()]))) {
            return fallback;
        }
        const uint64_t number = std::strtoull(text, nullptr, 16);
        return static_cast<DWORD>(std::min<uint64_t>(number, std::numeric_limits<DWORD>::max()));
    }
    char* end = nullptr;
    const int64_t number = std::strtoll(text, &end, 10);
    return end == text ? fallback : static_cast<DWORD>(number);
}

}  // namespace

bool CCfg::Attribute(const char* text, std::string& out, const std::string& fallback) {
    return parseAny(text, out, fallback, [](const char* value) { return value; });
}

bool CCfg::Attribute(const char* text, BOOL& out, BOOL fallback) {
    return parseAny(text, out, fallback, [](const char* value) { return !isAmong(kFalseWords, value); });
}

bool CCfg::Attribute(const char* text, BYTE& out, BYTE fallback) {
    return parseAny(text, out, fallback, leadingInteger);
}

bool CCfg::Attribute(const char* text, char& out, char fallback) {
    return parseAny(text, out, fallback, [=](const char* value) { return *value != '\0' ? *value : fallback; });
}

bool CCfg::Attribute(const char* text, LONG& out, LONG fallback) {
    return parseAny(text, out, fallback, leadingInteger);
}

bool CCfg::Attribute(const char* text, UINT& out, UINT fallback) {
    return parseAny(text, out, fallback, leadingInteger);
}

bool CCfg::Attribute(const char* text, ColorValue& out, ColorValue fallback) {
    return parseAny(textOrEmpty(text).empty() ? nullptr : text, out, fallback,
                    [=](const char* value) { return parseColor(value, fallback); });
}

bool CCfg::Attribute(const char* text, float& out, float fallback) {
    return parseAny(text, out, fallback, leadingFloat);
}

bool CCfg::Attribute(const char* text, tagPoint& out, tagPoint fallback) {
    return parseAny(text, out, fallback, [](const char* value) { return PointStruct(value); });
}

bool CCfg::Attribute(const char* text, tagSize& out, tagSize fallback) {
    return parseAny(text, out, fallback, [](const char* value) { return SizeStruct(value); });
}

bool CCfg::Attribute(const char* text, HOR_ALIGN& out, HOR_ALIGN fallback) {
    return parseKeyword(kHorAligns, text, out, fallback);
}

bool CCfg::Attribute(const char* text, VER_ALIGN& out, VER_ALIGN fallback) {
    return parseKeyword(kVerAligns, text, out, fallback);
}

bool CCfg::Attribute(const char* text, SIZE_ALIGN& out, SIZE_ALIGN fallback) {
    return parseKeyword(kSizeAligns, text, out, fallback);
}

bool CCfg::Attribute(const char* text, TextLayout& out, TextLayout fallback) {
    return parseKeyword(kTextLayouts, text, out, fallback);
}
