/*
 * Makes the font that text tests draw with, and measures the pixels that come out.
 */
#include "support/engine/text_fixtures.h"

#include <algorithm>
#include <string_view>

#include "base/files.h"
#include "base/format.h"
#include "support/engine/stage.h"

std::string writeBlockFont(const std::string& folder) {
    std::string descriptor =
        "info face=\"Block size=7\" size=20\r\n"
        "common lineHeight=20 base=18 pages=1\r\n"
        "page id=0 file=\"block page.png\"\r\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10\r\n"
        "char id=46 x=4 y=4 width=5 height=4 xoffset=0 yoffset=14 xadvance=6\r\n";
    // Each of these characters fits in one char16_t, so a code unit is a whole character id. All
    // glyphs cut the same block from the opaque white page, and differ only in their code.
    for (const char16_t code : std::u16string_view(u"abcdefghijklmnopqrstuvwxyz0123456789一二三四五")) {
        descriptor += formatText("char id=%d  x=4 y=4 width=8 height=16 xoffset=1 yoffset=2 xadvance=10\n", code);
    }
    writePng(folder + "block page.png", 32, 32, {255, 255, 255, 255});
    replaceFile(folder + "font.fnt", descriptor);
    return folder + "font.fnt";
}

// The right and bottom edges are exclusive: a lone match at (3,5) gives left 3, top 5, width 1 and
// height 1.
engine::Rect areaOfColor(const engine::Image& image, engine::Color3 color, int tolerance) {
    int left = image.width;
    int top = image.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (isNear(image.at(x, y), color, tolerance)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                // Rows are visited downwards, so the latest match is the lowest.
                bottom = y + 1;
            }
        }
    }
    // A match sets right to at least 1, so 0 means there was none.
    if (right == 0) {
        return {};
    }
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}
