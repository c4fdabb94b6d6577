/*
 * Keeps the full text apart from the part handed to the base label, so getString() returns more
 * than is drawn once the line limit cuts it.
 */
#include "gui/core/nodes/bm_font_label_ex.h"

#include "base/text.h"
#include "gui/core/nodes/utf8.h"

namespace {

constexpr char16_t kFullStop = u'.';
constexpr int kEllipsisStops = 3;

}  // namespace

void CBMFontLabelEx::initText() {
    setEndEllipsis(false);
    setLineBreak(engine::LineBreak::kAnywhere);
    setAlignment(engine::HorizontalAlignment::kLeft);
    setAnchorPoint(kTopLeftAnchor);
}

void CBMFontLabelEx::setString(const char* text) {
    fullText_ = textOrEmpty(text);
    BitmapLabel::setString(firstCharacters(fullText_, lineLimit_).c_str());
}

bool CBMFontLabelEx::updateEndEllipsis(std::vector<char16_t>& line) {
    if (!endEllipsis_) {
        return false;
    }
    if (line.empty()) {
        return true;
    }
    const engine::BitmapFont::Glyph* stop = font().glyph(kFullStop);
    if (!stop) {
        return false;
    }
    // The first character always stays.
    int room = kEllipsisStops * stop->width;
    // Characters are dropped from the end until they outweigh the three stops. With stops 3 wide
    // and letters 5 wide, the room goes 9, 4, -1, so two letters make way.
    for (size_t i = line.size() - 1; i > 0; --i) {
        const engine::BitmapFont::Glyph* glyph = font().glyph(line[i]);
        room -= glyph ? glyph->width : 0;
        if (room < 0) {
            line.resize(i);
            break;
        }
    }
    line.insert(line.end(), kEllipsisStops, kFullStop);
    return true;
}
