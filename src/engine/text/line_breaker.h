// Cuts a text into lines, for both kinds of label.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/text/characters.h"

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

// Hands `visit` the lines of `text` in order, until it answers false; an empty text has none. A width of 0 or less
// never wraps. A line takes one character however wide, and a wrapped line loses the blanks at its end. The lines
// observe `text`.
template <typename AdvanceOf, typename Visit>
void forEachLine(std::u16string_view text, float width, LineBreak mode, const AdvanceOf& advanceOf, Visit&& visit);

// The same lines, all at once.
std::vector<TextLine> breakLines(std::u16string_view text, float width, LineBreak mode,
                                 const std::function<float(char16_t)>& advanceOf);

namespace line_breaking {

// Sorted, as every character of a wrapped text is looked up in both.
template <size_t Length>
constexpr std::array<char16_t, Length - 1> sortedCodes(const char16_t (&codes)[Length]) {
    std::array<char16_t, Length - 1> sorted{};
    std::copy_n(codes, Length - 1, sorted.begin());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

inline constexpr auto kClosingPunctuation = sortedCodes(u",.!?:;)]%，。！？：；、）】》」』”’…");
inline constexpr auto kOpeningPunctuation = sortedCodes(u"([（【《「『“‘");

// Summed advances must not wrap a text that was measured to fit exactly.
inline constexpr float kWidthTolerance = 0.01F;

inline bool endsWord(char16_t before, char16_t after) {
    if (std::binary_search(kClosingPunctuation.begin(), kClosingPunctuation.end(), after) ||
        std::binary_search(kOpeningPunctuation.begin(), kOpeningPunctuation.end(), before)) {
        return false;
    }
    return isBlank(before) || before == u'-' || isIdeographic(before) || isIdeographic(after);
}

// How many characters of a paragraph go on its first line. Blanks hang over the edge.
template <typename AdvanceOf>
size_t fittingLength(std::u16string_view paragraph, float width, LineBreak mode, const AdvanceOf& advanceOf) {
    float used = 0;
    size_t lastWordEnd = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        used += advanceOf(paragraph[i]);
        if (i == 0 || isBlank(paragraph[i])) {
            continue;
        }
        if (mode == LineBreak::kBetweenWords && endsWord(paragraph[i - 1], paragraph[i])) {
            lastWordEnd = i;
        }
        if (used > width + kWidthTolerance) {
            return lastWordEnd > 0 ? lastWordEnd : i;
        }
    }
    return paragraph.size();
}

}  // namespace line_breaking

template <typename AdvanceOf, typename Visit>
void forEachLine(std::u16string_view text, float width, LineBreak mode, const AdvanceOf& advanceOf, Visit&& visit) {
    if (text.empty()) {
        return;
    }
    for (size_t start = 0; start <= text.size();) {
        const std::u16string_view paragraph = text.substr(start, text.find(u'\n', start) - start);
        const size_t length =
            width > 0 ? line_breaking::fittingLength(paragraph, width, mode, advanceOf) : paragraph.size();
        TextLine line = {start, paragraph.substr(0, length), length < paragraph.size()};
        while (line.wrapped && !line.codes.empty() && isBlank(line.codes.back())) {
            line.codes.remove_suffix(1);
        }
        if (!visit(line)) {
            return;
        }
        start += line.wrapped ? length : length + 1;
    }
}

}  // namespace engine
