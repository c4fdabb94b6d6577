#include "engine/text/line_breaker.h"

#include <algorithm>
#include <array>

#include "engine/text/characters.h"

namespace engine {

namespace {

// Sorted, as every character of a wrapped text is looked up in both.
template <size_t Length>
constexpr std::array<char16_t, Length - 1> sortedCodes(const char16_t (&codes)[Length]) {
    std::array<char16_t, Length - 1> sorted{};
    std::copy_n(codes, Length - 1, sorted.begin());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

constexpr auto kClosingPunctuation = sortedCodes(u",.!?:;)]%，。！？：；、）】》」』”’…");
constexpr auto kOpeningPunctuation = sortedCodes(u"([（【《「『“‘");

// Summed advances must not wrap a text that was measured to fit exactly.
constexpr float kWidthTolerance = 0.01F;

bool endsWord(char16_t before, char16_t after) {
    if (std::binary_search(kClosingPunctuation.begin(), kClosingPunctuation.end(), after) ||
        std::binary_search(kOpeningPunctuation.begin(), kOpeningPunctuation.end(), before)) {
        return false;
    }
    return isBlank(before) || before == u'-' || isIdeographic(before) || isIdeographic(after);
}

// How many characters of a paragraph go on its first line. Blanks hang over the edge.
size_t fittingLength(std::u16string_view paragraph, float width, LineBreak mode,
                     const std::function<float(char16_t)>& advanceOf) {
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

}  // namespace

std::vector<TextLine> breakLines(std::u16string_view text, float width, LineBreak mode,
                                 const std::function<float(char16_t)>& advanceOf) {
    std::vector<TextLine> lines;
    if (text.empty()) {
        return lines;
    }
    for (size_t start = 0; start <= text.size();) {
        const std::u16string_view paragraph = text.substr(start, text.find(u'\n', start) - start);
        const size_t length = width > 0 ? fittingLength(paragraph, width, mode, advanceOf) : paragraph.size();
        TextLine line = {start, paragraph.substr(0, length), length < paragraph.size()};
        while (line.wrapped && !line.codes.empty() && isBlank(line.codes.back())) {
            line.codes.remove_suffix(1);
        }
        lines.push_back(line);
        start += line.wrapped ? length : length + 1;
    }
    return lines;
}

}  // namespace engine
