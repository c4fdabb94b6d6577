#include "gui/core/resources/rect_struct.h"

#include <string_view>

#include "gui/core/widget/geometry_text.h"

namespace {

// Reads the number that the text starts with, and moves on to what follows the next comma.
float takeField(std::string_view& text) {
    const size_t comma = text.find(',');
    const float number = leadingFloat(text.substr(0, comma));
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    return number;
}

}  // namespace

void RectStruct::Init(LPCSTR text) {
    if (!text) {
        return;
    }
    std::string_view rest = text;
    rect.left = takeField(rest);
    rect.top = takeField(rest);
    rect.right = rect.left + takeField(rest);
    rect.bottom = rect.top + takeField(rest);
}
