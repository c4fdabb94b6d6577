// A text laid out in the system font: its lines and size, and its picture at any magnification.
#pragma once

#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <optional>
#include <string_view>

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
    TextBlock(SystemFont& font, std::string_view text, float fontSize, float maxWidth = 0, float maxHeight = 0) {
        layOut(font, text, fontSize, maxWidth, maxHeight);
    }
    TextBlock(const TextBlock&) = default;
    TextBlock& operator=(const TextBlock&) = default;
    // A move takes the other's codes and lines, or copies those that lie in place into room that holds as many: it
    // never allocates.
    TextBlock(TextBlock&&) noexcept = default;
    TextBlock& operator=(TextBlock&&) noexcept = default;  // NOLINT(bugprone-exception-escape)
    ~TextBlock() = default;

    // The same in place, in the room that the last text took.
    void layOut(SystemFont& font, std::string_view text, float fontSize, float maxWidth = 0, float maxHeight = 0);

    bool empty() const { return lines_.empty(); }
    // Whole numbers.
    float width() const { return width_; }
    float height() const { return height_; }

    // `scale` is the pixels per unit. The block must not be empty.
    TextPicture paint(float scale, HorizontalAlignment alignment, const TextEffects& effects) const;

    // Equal blocks paint the same picture.
    friend bool operator==(const TextBlock& one, const TextBlock& other);

private:
    // A label's text mostly fits in place, on one line.
    static constexpr size_t kCodesInPlace = 32;
    static constexpr size_t kLinesInPlace = 2;

    struct Line {
        uint32_t start = 0;  // in the codes
        uint32_t length = 0;
        float width = 0;
    };

    std::u16string_view codesOf(const Line& line) const { return {codes_.data() + line.start, line.length}; }

    SystemFont* font_ = nullptr;
    float fontSize_ = 0;
    boost::container::small_vector<char16_t, kCodesInPlace> codes_;  // of the whole text
    boost::container::small_vector<Line, kLinesInPlace> lines_;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace engine
