/*
 * Lays a text out as one sprite for each character that the font has. Changes of text, width,
 * break mode or alignment all end in layOut, which has breakText decode and wrap the text, sizes
 * the label, and then places the sprites line by line. Sprites are kept in the order of the text
 * with rising tags; characterAt depends on that order. Measuring is done in the label's own units,
 * except for wrapping, which takes the scale into account.
 */
#include "engine/text/bitmap_label.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/render/texture_cache.h"
#include "engine/text/characters.h"

namespace engine {

BitmapLabel* BitmapLabel::create(const char* text, const std::string& fontFile, float width) {
    return makeInitialised<BitmapLabel>(
        [&](BitmapLabel& label) { return label.initWithString(text, fontFile, width); });
}

bool BitmapLabel::initWithString(const char* text, const std::string& fontFile, float width) {
    std::shared_ptr<const BitmapFont> font = BitmapFont::load(fontFile);
    // Both are loaded before a member changes, so a failure leaves the label as it was.
    Texture* page = font ? TextureCache::instance().load(font->pageFile()) : nullptr;
    if (!page) {
        return false;
    }
    fontFile_ = fontFile;
    font_ = std::move(font);
    page_ = page;
    width_ = width;
    setAnchorPoint(kCenterAnchor);
    // Comes last because it lays the text out, which needs the font, the page and the width.
    setString(text);
    return true;
}

void BitmapLabel::setString(const char* text) {
    text_ = textOrEmpty(text);
    layOut();
}

Sprite* BitmapLabel::characterAt(int index) const {
    const auto found = std::lower_bound(sprites_.begin(), sprites_.end(), index,
                                        [](const Sprite* sprite, int wanted) { return sprite->tag() < wanted; });
    // A character without a glyph leaves a gap in the tags, and the search then stops at a later
    // one.
    return found != sprites_.end() && (*found)->tag() == index ? found->get() : nullptr;
}

void BitmapLabel::setFontScale(float scale) {
    setScale(scale);
    // Only wrapping depends on the scale; unwrapped lines stay as they are.
    if (width_ > 0) {
        layOut();
    }
}

void BitmapLabel::setColor(Color3 color) {
    Colored::setColor(color);
    for (Sprite* sprite : sprites_) {
        sprite->setColor(color);
    }
}

void BitmapLabel::setOpacity(uint8_t opacity) {
    Colored::setOpacity(opacity);
    for (Sprite* sprite : sprites_) {
        sprite->setOpacity(opacity);
    }
}

float BitmapLabel::advanceOf(char16_t code) const {
    const BitmapFont::Glyph* glyph = font_->glyph(code);
    return glyph ? static_cast<float>(glyph->advance) : 0;
}

std::vector<BitmapLabel::Line> BitmapLabel::breakText() {
    const std::u16string codes = decodeUtf8(text_);
    // The width is in the parent's units. At a scale of 2, an advance of 10 counts as 20, so a
    // width of 100 holds five such characters. A mirrored label has a negative scale, hence the
    // absolute value.
    const auto scaledAdvance = [this](char16_t code) { return advanceOf(code) * std::abs(scaleX()); };

    std::vector<Line> lines;
    forEachLine(codes, width_, lineBreak_, scaledAdvance, [&](const TextLine& broken) {
        Line& line = lines.emplace_back(Line{broken.start, {broken.codes.begin(), broken.codes.end()}});
        // The hook may change the codes, so the line is measured only after it.
        const bool isLast = broken.wrapped && lineBreak_ == LineBreak::kAnywhere && updateEndEllipsis(line.codes);
        for (const char16_t code : line.codes) {
            line.width += advanceOf(code);
        }
        return !isLast;
    });
    return lines;
}

void BitmapLabel::layOut() {
    // The setters can be called before initWithString has given the label a font.
    if (!font_) {
        return;
    }
    const std::vector<Line> lines = breakText();
    const auto lineHeight = static_cast<float>(font_->lineHeight());
    Size size;
    for (const Line& line : lines) {
        size = {std::max(size.width, line.width), size.height + lineHeight};
    }
    setContentSize(size);

    size_t used = 0;
    float top = size.height;
    for (const Line& line : lines) {
        // Rounded down to whole units: 5 spare units at a share of one half start the pen at 2,
        // not 2.5.
        float pen = std::floor((size.width - line.width) * alignmentShare(alignment_));
        for (size_t i = 0; i < line.codes.size(); ++i) {
            if (const BitmapFont::Glyph* glyph = font_->glyph(line.codes[i])) {
                Sprite& sprite = prepareSprite(used++, *glyph);
                sprite.setTag(static_cast<int>(line.start + i));
                // Glyphs are measured downwards from the top of the line, positions upwards to the
                // middle of the sprite. With top at 40, an offset of 4 and a height of 20, y is 40
                // - 4 - 10 = 26.
                sprite.setPosition(
                    {pen + glyph->xOffset + glyph->width / 2.0F, top - glyph->yOffset - glyph->height / 2.0F});
                pen += glyph->advance;
            }
        }
        top -= lineHeight;
    }
    // A shorter text leaves sprites over at the end; each leaves the label before its reference is
    // dropped.
    for (; sprites_.size() > used; sprites_.pop_back()) {
        removeChild(sprites_.back());
    }
}

// The sprites of the previous layout are used again: counters and clocks change their text all the time.
Sprite& BitmapLabel::prepareSprite(size_t slot, const BitmapFont::Glyph& glyph) {
    if (slot == sprites_.size()) {
        // Slots are asked for in order, so a new one is at most one past the end.
        addChild(sprites_.emplace_back(RefPtr<Sprite>::adopt(new Sprite())));
    }
    Sprite& sprite = *sprites_[slot];
    sprite.initWithTexture(page_, {static_cast<float>(glyph.x), static_cast<float>(glyph.y),
                                   static_cast<float>(glyph.width), static_cast<float>(glyph.height)});
    sprite.setScale(1);
    sprite.setColor(getColor());
    sprite.setOpacity(getOpacity());
    return sprite;
}

}  // namespace engine
