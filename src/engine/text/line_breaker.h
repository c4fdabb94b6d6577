// Cuts a text into lines, for both kinds of label.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class HorizontalAlignment { kLeft, kCenter, kRight };
enum class VerticalAlignment { kTop, kCenter, kBottom };

// The share of the spare room that lies before an aligned text: none, half or all.
template <typename Alignment>
constexpr float alignmentShare(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

enum class LineBreak {
    kBetweenWords,  // and between Chinese characters, but never just before closing punctuation
    kAnywhere,
};

struct TextLine {
    size_t start = 0;  // the index of its first character in the whole text
    std::u16string_view codes;
    bool wrapped = false;  // ended by the width, and not by a line feed or the end of the text
};

// The lines observe `text`; an empty text has none. A width of 0 or less never wraps. A line takes one character
// however wide, and a wrapped line loses the blanks at its end.
std::vector<TextLine> breakLines(std::u16string_view text, float width, LineBreak mode,
                                 const std::function<float(char16_t)>& advanceOf);

}  // namespace engine
