// One animated property on the animation board: a working copy of its keyframes, turned into one value per frame by
// running them on the edited widget, shown in a row of 151 cells (frames 0 to 150, each 60 pixels wide), applied to
// the widget as the board moves through time, and turned back into one keyframe per frame when the board saves.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/config/controls/ui_draw_ctrl.h"
#include "gui/core/animation/keyframe.h"
#include "gui/editor/animation/animated_property.h"

class CBinder;
class uiCfgItem;

class uiTimeLine : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiTimeLine);

    static constexpr UINT kLastCell = 150;
    static constexpr LONG kCellWidth = 60;

    uiTimeLine();
    ~uiTimeLine() override;

    // Draws the background and makes the 151 cells.
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    // The board steps the line itself: the tree walk leaves the cells alone.
    BOOL OnUpdate(FLOAT /*dt*/) override { return FALSE; }
    void OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT /*state*/) override {}
    // Draws the background and only the cells within the board's clip: a dozen of the 151.
    BOOL OnRender(FLOAT x, FLOAT y, FLOAT w, FLOAT h) override;

    void Refresh();
    // Drops the working sequence and every value, and empties the cells.
    void Reset();

    // A copy of the sequence's keyframes; the sequence itself is not kept.
    void InitWithGUISequenceProperty(const GUISequenceProperty* sequence);
    void InitWithGUISequenceType(GUISequenceType type);
    void SetType(GUISequenceType type);
    // Still owned by the line; null before the line is initialised.
    GUISequenceProperty* GetSequenceProperty() const { return sequence_.get(); }

    // Runs the working sequence on the binding's widget, one value each 1/60 s, and puts the widget back as it was.
    void InitStep(CBinder* binder);
    // Applies a frame; a step of more than one frame replays the position of every frame passed over, in order.
    bool GoStep(GUI* widget, UINT frame, int32_t step);
    // Takes a recorded value for the frame; a frame past the end fills the gap with this value. The count of values.
    UINT ModifyKeyframe(const std::string& text, UINT frame);
    // Keeps the values before the frame and empties its cell.
    void RemoveKeyframe(UINT frame);
    // One keyframe per value, at k/60 s, linear.
    void TranformToGUIAnimation();

    // Keyframes by frame number, the nearest frame of their time.
    GUIKeyframe* GetPreKeyframe(UINT frame) const;
    GUIKeyframe* GetNextKeyframe(UINT frame) const;
    bool ExistKeyframe(UINT frame) const;

    // The values, one per frame from frame 0.
    const std::vector<PropertyValue>& values() const { return values_; }
    size_t GetValueCount() const { return values_.size(); }
    uiCfgItem* GetCell(UINT frame) const;

private:
    const AnimatedProperty* property() const;
    void showValue(UINT frame);
    void sample(GUI& widget, const AnimatedProperty& row, PropertyValue& previous);

    std::unique_ptr<GUISequenceProperty> sequence_;
    std::map<UINT, uiCfgItem*> cells_;
    std::vector<PropertyValue> values_;
};
