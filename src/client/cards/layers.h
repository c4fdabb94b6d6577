// The picture layers of a card.
#pragma once

#include "gui/core/widget/gui.h"

namespace VFX {

class uiBaseLayer : public GUI {};

// A layer whose alpha creeps between a minimum and a maximum, by a step each frame.
class uiSlowLayer : public GUI {
public:
    void SlowShow(bool immediate) { head(maximum_, upStep_, immediate); }
    void SlowHide(bool immediate) { head(minimum_, downStep_, immediate); }
    // In either order.
    void SetAlphaSlowRange(BYTE one, BYTE other);
    // Both positive; neither is taken larger than the range.
    void SetAlphaStepValue(LONG up, LONG down);

    // The setters give the value before.
    BYTE SetAlphaNow(BYTE alpha, bool force);
    BYTE GetAlphaNow() const { return alpha_; }
    LONG SetAlphaStep(LONG step);
    LONG GetAlphaStep() const { return step_; }

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(FLOAT dt) override;

private:
    void head(BYTE bound, LONG step, bool immediate);

    BYTE alpha_ = 128;
    BYTE maximum_ = 255;
    BYTE minimum_ = 0;
    LONG step_ = 0;
    LONG upStep_ = 30;
    LONG downStep_ = -30;
};

// The rectangle that has the line as its diagonal.
Rect RectangleByLineSegment(const Point& one, const Point& other);

}  // namespace VFX
