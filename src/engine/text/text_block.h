// A text laid out in the system font: its lines and size, and its picture at any magnification.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/line_breaker.h"

namespace engine {

class SystemFont;

// A black copy under the text. The offset has y up.
struct TextShadow {
    float offsetX = 0;
    float offsetY = 0;
    float opacity = 1;
    float blur = 0;
};

struct TextEffects {
    std::optional<TextShadow> shadow;
    float strokeWidth = 0;  // of a black outline
};

// White text with black effects, so that a tint colours only the text.
struct TextPicture {
    Image image;     // premultiplied
    int margin = 0;  // around the block, for the effects and for glyphs that overhang
};

class TextBlock {
public:
    TextBlock() = default;
    // Wraps at `maxWidth`, and keeps the lines that fit `maxHeight`, at least one. 0 leaves a side open.
    TextBlock(SystemFont& font, std::string_view text, float fontSize, float maxWidth = 0, float maxHeight = 0);

    bool empty() const { return lines_.empty(); }
    // Whole numbers.
    float width() const { return width_; }
    float height() const { return height_; }

    // `scale` is the pixels per unit. The block must not be empty.
    TextPicture paint(float scale, HorizontalAlignment alignment, const TextEffects& effects) const;

    friend bool operator==(const TextBlock&, const TextBlock&) = default;

private:
    struct Line {
        std::u16string codes;
        float width = 0;

        friend bool operator==(const Line&, const Line&) = default;
    };

    SystemFont* font_ = nullptr;
    float fontSize_ = 0;
    std::vector<Line> lines_;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace engine
