/*
 * Parses the text form of a marquee message into plain text, colours and a repeat count. The
 * fields are taken from left to right: each placeholder in the format uses up one argument, and
 * what is left over is read as colour and then repeat count. Colour ranges are counted in
 * characters of the finished text, so arguments must be appended in order.
 */
#include "gui/bindings/widgets/scroll_message.h"

#include <algorithm>

#include "base/base_func.h"
#include "base/text.h"
#include "gui/config/record/cfg.h"

namespace {

// The text comes from servers, so this is the only placeholder, and no printf sees it.
constexpr std::string_view kPlaceholder = "%s";

CBaseFunc::Texts split(std::string_view text, std::string_view separator) {
    CBaseFunc::Texts fields;
    CBaseFunc::stovs(text, separator, fields);
    return fields;
}

DWORD colorOf(const std::string& text) {
    ColorValue color;
    CCfg::Attribute(text.c_str(), color, ScrollTextMsgUiRoot::kWhite);
    return color;
}

UINT characterCount(std::string_view text) {
    // In UTF-8, bytes of the form 10xxxxxx continue a character, so the others are counted. A
    // three-byte character followed by "a" counts as 2.
    const auto startsCharacter = [](char byte) { return (static_cast<BYTE>(byte) & 0xC0) != 0x80; };
    return static_cast<UINT>(std::ranges::count_if(text, startsCharacter));
}

bool appendArgument(ScrollTextMsgUiRoot& message, std::string_view field) {
    const CBaseFunc::Texts parts = split(field, ",");
    if (parts.empty()) {
        return false;
    }
    const UINT start = characterCount(message.text);
    message.text += parts[0];
    // Exactly two parts give the argument a colour of its own. "Bob" after "Hi " gets the range 3
    // to 6, the end not included.
    if (parts.size() == 2) {
        message.ranges.push_back({start, characterCount(message.text), colorOf(parts[1])});
    }
    return true;
}

}  // namespace

std::optional<ScrollTextMsgUiRoot> parseScrollMessage(std::string_view source) {
    const CBaseFunc::Texts fields = split(source, "|");
    if (fields.empty()) {
        return std::nullopt;
    }
    ScrollTextMsgUiRoot message;
    std::string_view format = fields.front();
    auto field = fields.begin() + 1;
    // A single field keeps its "%s" as text. The search covers only the rest of the format, so a
    // "%s" inside an argument is not replaced.
    for (size_t at = 0; fields.size() > 1 && (at = format.find(kPlaceholder)) != std::string_view::npos;) {
        message.text += format.substr(0, at);
        format.remove_prefix(at + kPlaceholder.size());
        if (field == fields.end() || !appendArgument(message, *field++)) {
            return std::nullopt;
        }
    }
    message.text += format;
    // Fields after the repeat count are ignored.
    if (field != fields.end()) {
        message.color = colorOf(*field++);
    }
    if (field != fields.end() && !field->empty()) {
        message.repeat = leadingInteger(*field);
    }
    return message;
}
