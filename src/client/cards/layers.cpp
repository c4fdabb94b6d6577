/*
 * Fades a layer by adding step_ to its alpha on each update, within two bounds; head either sets
 * that step or jumps to the bound and clears it. SetAlphaStepValue cuts the steps to the range of
 * that moment, so the range is set first. RectangleByLineSegment stands apart and only sorts two
 * corners.
 */
#include "client/cards/layers.h"

#include <algorithm>
#include <utility>

namespace VFX {

void uiSlowLayer::head(BYTE bound, LONG step, bool immediate) {
    step_ = immediate ? 0 : step;
    if (immediate) {
        SetAlphaNow(bound, true);
    }
}

void uiSlowLayer::SetAlphaSlowRange(BYTE one, BYTE other) {
    minimum_ = std::min(one, other);
    maximum_ = std::max(one, other);
}

void uiSlowLayer::SetAlphaStepValue(LONG up, LONG down) {
    const LONG range = maximum_ - minimum_;
    upStep_ = std::min(up, range);
    downStep_ = -std::min(down, range);
}

BYTE uiSlowLayer::SetAlphaNow(BYTE alpha, bool force) {
    if (force || alpha != alpha_) {
        SetAlpha(alpha, FALSE);
    }
    return std::exchange(alpha_, alpha);
}

LONG uiSlowLayer::SetAlphaStep(LONG step) {
    return std::exchange(step_, step);
}

BOOL uiSlowLayer::OnCreate(LONG /*w*/, LONG /*h*/) {
    // Forced, because the value equals alpha_ and would otherwise never reach SetAlpha.
    SetAlphaNow(alpha_, true);
    return TRUE;
}

BOOL uiSlowLayer::OnUpdate(FLOAT dt) {
    if (step_ != 0) {
        // The sum is wider than a BYTE, which would wrap: 240 + 30 is 270, and the clamp makes it
        // 255.
        SetAlphaNow(static_cast<BYTE>(std::clamp<int64_t>(int64_t{alpha_} + step_, minimum_, maximum_)), false);
    }
    return GUI::OnUpdate(dt);
}

Rect RectangleByLineSegment(const Point& one, const Point& other) {
    return {std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.x, other.x), std::max(one.y, other.y)};
}

}  // namespace VFX
