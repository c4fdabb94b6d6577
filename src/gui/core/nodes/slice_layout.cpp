#include "gui/core/nodes/slice_layout.h"

#include <string_view>

namespace {

// Along one axis a slice lies at the low end (left or bottom), in the middle or at the high end.
constexpr char kLow = '<';
constexpr char kMiddle = '-';
constexpr char kHigh = '>';

struct Axis {
    std::string_view cells;  // one for each slice
    size_t measure;          // the slice whose length is the natural length of the middle
};

struct Pattern {
    Axis x;
    Axis y;
};

constexpr Pattern kPatterns[] = {
    {{"-", 0}, {"-", 0}},
    {{"<-", 1}, {"--", 0}},
    {{"<->", 1}, {"---", 0}},
    {{"<-<-", 1}, {">>--", 2}},
    {{"<-><><->", 1}, {">>>--<<<", 3}},
    {{"<-><-><->", 1}, {">>>---<<<", 3}},
};

constexpr Pattern kVerticalPatterns[] = {
    {{"--", 0}, {">-", 1}},
    {{"---", 0}, {">-<", 1}},
};

const Pattern* findPattern(std::span<const Pattern> patterns, size_t count) {
    for (const Pattern& pattern : patterns) {
        if (pattern.x.cells.size() == count) {
            return &pattern;
        }
    }
    return nullptr;
}

const Pattern* patternFor(size_t count, bool vertical) {
    const Pattern* turned = vertical ? findPattern(kVerticalPatterns, count) : nullptr;
    return turned ? turned : findPattern(kPatterns, count);
}

// One axis of a pattern, with the lengths of its slices.
class Ruler {
public:
    struct Span {
        float start;
        float length;
        float scale;
        bool isEnd;
    };

    Ruler(const Axis& axis, std::span<const engine::Size> slices, float engine::Size::*length)
        : axis_(axis), slices_(slices), length_(length), low_(endLength(kLow)), high_(endLength(kHigh)) {}

    float naturalLength() const { return low_ + lengthOf(axis_.measure) + high_; }

    Span place(size_t slice, float total) const {
        switch (axis_.cells[slice]) {
            case kLow:
                return {0, low_, 1, true};
            case kHigh:
                return {total - high_, high_, 1, true};
            default:
                const float middle = total - low_ - high_;
                const float natural = stretchBase(slice);
                return {low_, middle, natural == 0 ? 1 : middle / natural, false};
        }
    }

private:
    float lengthOf(size_t slice) const { return slices_[slice].*length_; }

    // An end is as long as the first slice in it.
    float endLength(char end) const {
        const size_t first = axis_.cells.find(end);
        return first == std::string_view::npos ? 0 : lengthOf(first);
    }

    // Between ends all middle slices share one factor, so that their seams stay in line.
    float stretchBase(size_t slice) const {
        const bool hasEnds = axis_.cells.find_first_not_of(kMiddle) != std::string_view::npos;
        return hasEnds && lengthOf(axis_.measure) != 0 ? lengthOf(axis_.measure) : lengthOf(slice);
    }

    Axis axis_;
    std::span<const engine::Size> slices_;
    float engine::Size::*length_;
    float low_;
    float high_;
};

}  // namespace

bool isSliceCount(size_t count) {
    return findPattern(kPatterns, count) != nullptr;
}

std::vector<SlicePlace> placeSlices(std::span<const engine::Size> slices, bool vertical, engine::Size box) {
    const Pattern* pattern = patternFor(slices.size(), vertical);
    if (!pattern) {
        return {};
    }
    const Ruler columns(pattern->x, slices, &engine::Size::width);
    const Ruler rows(pattern->y, slices, &engine::Size::height);
    std::vector<SlicePlace> places;
    for (size_t slice = 0; slice < slices.size(); ++slice) {
        const Ruler::Span x = columns.place(slice, box.width);
        const Ruler::Span y = rows.place(slice, box.height);
        places.push_back({{x.start, y.start, x.length, y.length}, {x.scale, y.scale}, x.isEnd && y.isEnd});
    }
    return places;
}

engine::Size naturalSliceSize(std::span<const engine::Size> slices, bool vertical) {
    const Pattern* pattern = patternFor(slices.size(), vertical);
    if (!pattern) {
        return {};
    }
    return {Ruler(pattern->x, slices, &engine::Size::width).naturalLength(),
            Ruler(pattern->y, slices, &engine::Size::height).naturalLength()};
}
