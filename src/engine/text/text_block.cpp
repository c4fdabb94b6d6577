/*
 * Lays a text out in lines, then paints those lines into an image with an optional stroke and
 * shadow. layOut decodes the text into codes_, and its lines refer to that by start and length.
 * paint relies on this state and on the font that layOut kept, so layOut must come first and the
 * font must outlive the block. Layout works in unscaled units and painting multiplies them by the
 * scale, so the scale never moves a line break. Glyphs are gathered in one coverage mask, from
 * which the effects are derived.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/characters.h"
#include "engine/text/system_font.h"

namespace engine {

namespace {

constexpr float kSmallestFontSize = 1;
constexpr float kLargestFontSize = 512;
// How far a glyph may reach beyond its line's box, as a share of the font size.
constexpr float kOverhang = 0.1F;
constexpr int kFull = 255;

int nearest(float value) {
    return static_cast<int>(std::lround(value));
}

// How much of each pixel is covered, rows from the top.
struct Mask {
    Mask(int width, int height) : width(width), height(height), values(static_cast<size_t>(width) * height) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Does not check its arguments: stamp asks contains first, and overlay limits its loops.
    uint8_t& at(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<uint8_t> values;
};

void stamp(Mask& mask, const SystemFont::GlyphPicture& glyph, int penX, int baseline) {
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const int x = penX + glyph.left + column;
            const int y = baseline - glyph.top + row;
            if (mask.contains(x, y)) {
                // Taking the larger value keeps the overlap of two neighbouring glyphs from
                // growing darker than either.
                mask.at(x, y) = std::max(mask.at(x, y), glyph.coverage[row * glyph.width + column]);
            }
        }
    }
}

// Hands `combine` each pixel of `target` with the pixel of `source` that lands on it when moved by (dx, dy).
template <typename Combine>
void overlay(Mask& target, const Mask& source, int dx, int dy, Combine combine) {
    // The bounds skip pixels whose source would lie outside, provided that both masks have the
    // same size. With dy = -2 the last two rows of the target are left alone, and with dy = 2 the
    // first two.
    for (int y = std::max(dy, 0); y < target.height + std::min(dy, 0); ++y) {
        const uint8_t* row = &source.values[static_cast<size_t>(y - dy) * source.width];
        for (int x = std::max(dx, 0); x < target.width + std::min(dx, 0); ++x) {
            target.at(x, y) = static_cast<uint8_t>(combine(target.at(x, y), row[x - dx]));
        }
    }
}

// Thickens the shape by laying moved copies of it over itself within a disc and keeping the
// largest value at each pixel.
Mask widened(const Mask& mask, float radius) {
    Mask result = mask;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full weight up to the radius, then a fall to nothing over one more pixel, which
            // smooths the edge. For radius 1.5, a copy moved by 2 gets 255 * 0.5, rounded to 128.
            const int weight = nearest(kFull * std::min(radius + 1 - std::hypotf(dx, dy), 1.0F));
            if (weight > 0) {
                overlay(result, mask, dx, dy,
                        [=](int old, int moved) { return std::max(old, moved * weight / kFull); });
            }
        }
    }
    return result;
}

Mask shadowOf(const Mask& mask, const TextShadow& shadow, float scale) {
    const float radius = shadow.blur * scale;
    const int reach = static_cast<int>(std::ceil(radius));
    // The weight falls off with the square of the distance from the blur's edge. Radius 2 gives 1,
    // 4, 9, 4, 1, so rowWeight is 19 and the centre copy counts 81 / 361. Without blur a single
    // copy of weight 1 remains.
    const auto weightAt = [=](int distance) { return std::pow(std::max(radius + 1 - std::abs(distance), 0.0F), 2.0F); };
    float rowWeight = 0;
    for (int distance = -reach; distance <= reach; ++distance) {
        rowWeight += weightAt(distance);
    }

    Mask result(mask.width, mask.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int weight = nearest(kFull * shadow.opacity * weightAt(dx) * weightAt(dy) / (rowWeight * rowWeight));
            // Rows count downwards while offsetY points up, hence the minus. The copies add up
            // here, and the cap holds back any excess from rounded weights.
            overlay(result, mask, dx + nearest(shadow.offsetX * scale), dy - nearest(shadow.offsetY * scale),
                    [=](int old, int moved) { return std::min(old + moved * weight / kFull, kFull); });
        }
    }
    return result;
}

float reachOf(const TextEffects& effects) {
    const TextShadow shadow = effects.shadow.value_or(TextShadow{});
    // The larger offset counts for both axes, as paint puts the same margin on all four sides.
    return effects.strokeWidth + shadow.blur + std::max(std::abs(shadow.offsetX), std::abs(shadow.offsetY));
}

Image withEffects(const Mask& text, const TextEffects& effects, float scale) {
    Mask alpha = effects.strokeWidth > 0 ? widened(text, effects.strokeWidth * scale) : text;
    if (effects.shadow) {
        // The shadow is made from the stroked shape and goes beneath it: 100 over 51 gives 100 +
        // 51 * 155 / 255 = 131.
        overlay(alpha, shadowOf(alpha, *effects.shadow, scale), 0, 0,
                [](int over, int under) { return over + under * (kFull - over) / kFull; });
    }
    Image image(text.width, text.height);
    for (size_t i = 0; i < text.values.size(); ++i) {
        // The colour channels hold the text's coverage alone, so with premultiplied alpha the text
        // is white, ready for tinting, and stroke and shadow are black.
        image.pixels[i] = {text.values[i], text.values[i], text.values[i], alpha.values[i]};
    }
    return image;
}

}  // namespace

void TextBlock::layOut(SystemFont& font, std::string_view text, float fontSize, float maxWidth, float maxHeight) {
    font_ = &font;
    fontSize_ = std::clamp(fontSize, kSmallestFontSize, kLargestFontSize);
    codes_.clear();
    lines_.clear();
    width_ = 0;
    height_ = 0;
    // Most labels are made, and many are kept, without a text.
    if (text.empty()) {
        return;
    }
    const auto advanceOf = [this](char16_t code) { return font_->advance(code, fontSize_); };
    const float lineHeight = font.lineHeight(fontSize_);
    // A UTF-16 unit takes at least one byte of UTF-8, so the byte count is room enough; the second
    // resize cuts it to what was decoded.
    codes_.resize(text.size(), boost::container::default_init);
    codes_.resize(decodeUtf8(text, codes_.data()));
    forEachLine({codes_.data(), codes_.size()}, maxWidth, LineBreak::kBetweenWords, advanceOf,
                [&](const TextLine& broken) {
                    // The first line stays even when it is too tall. With lines of 20 and a height
                    // of 50, two are kept, as a third would reach 60.
                    if (maxHeight > 0 && !lines_.empty() && height_ + lineHeight > maxHeight) {
                        return false;
                    }
                    Line& line = lines_.emplace_back(
                        Line{static_cast<uint32_t>(broken.start), static_cast<uint32_t>(broken.codes.size())});
                    for (const char16_t code : broken.codes) {
                        line.width += advanceOf(code);
                    }
                    width_ = std::max(width_, std::ceil(line.width));
                    height_ += lineHeight;
                    return true;
                });
}

bool operator==(const TextBlock& one, const TextBlock& other) {
    return one.font_ == other.font_ && one.fontSize_ == other.fontSize_ && one.width_ == other.width_ &&
           one.height_ == other.height_ &&
           std::equal(one.lines_.begin(), one.lines_.end(), other.lines_.begin(), other.lines_.end(),
                      [&](const TextBlock::Line& mine, const TextBlock::Line& theirs) {
                          // Comparing the codes of the lines, and not the whole of codes_, lets
                          // texts that differ only in blanks dropped at a wrap count as equal, so
                          // a label can keep its picture.
                          return mine.width == theirs.width && one.codesOf(mine) == other.codesOf(theirs);
                      });
}

TextPicture TextBlock::paint(float scale, HorizontalAlignment alignment, const TextEffects& effects) const {
    // Room for overhanging glyphs and effects, plus one pixel to spare. Font size 20 at scale 2
    // with a reach of 0 gives 1 + 4 = 5.
    const int margin = 1 + static_cast<int>(std::ceil((fontSize_ * kOverhang + reachOf(effects)) * scale));
    Mask mask(nearest(width_ * scale) + 2 * margin, nearest(height_ * scale) + 2 * margin);

    float baseline = font_->ascent(fontSize_);
    for (const Line& line : lines_) {
        float pen = (width_ - line.width) * alignmentShare(alignment);
        for (const char16_t code : codesOf(line)) {
            // Chinese strokes are sharpest on whole pixels; narrow letters need finer steps to look evenly spaced.
            const float x = margin + pen * scale;
            // Counts in quarter pixels. For x = 10.3 a letter gets step 41, which is pixel 10 at
            // phase 1, while an ideograph gets step 40 and phase 0.
            const int step = isIdeographic(code) ? nearest(x) * SystemFont::kPhases : nearest(x * SystemFont::kPhases);
            stamp(mask, font_->picture(code, fontSize_ * scale, step % SystemFont::kPhases), step / SystemFont::kPhases,
                  margin + nearest(baseline * scale));
            // The pen keeps its exact, unscaled place, so the rounding of one glyph does not carry
            // over to the next.
            pen += font_->advance(code, fontSize_);
        }
        baseline += font_->lineHeight(fontSize_);
    }
    return {withEffects(mask, effects, scale), margin};
}

}  // namespace engine
