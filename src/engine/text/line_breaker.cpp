/*
 * Collects what forEachLine hands out into a vector; the lines still point into `text`, which must
 * outlive them.
 */
#include "engine/text/line_breaker.h"

namespace engine {

std::vector<TextLine> breakLines(std::u16string_view text, float width, LineBreak mode,
                                 const std::function<float(char16_t)>& advanceOf) {
    std::vector<TextLine> lines;
    forEachLine(text, width, mode, advanceOf, [&](const TextLine& line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

}  // namespace engine
