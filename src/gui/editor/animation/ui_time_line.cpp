/*
 * Bakes a keyframe sequence into one value per frame, plays and edits those values, and writes
 * them back as keyframes. A line is first given a sequence or a type; InitStep then runs the
 * private copy on the widget and fills values_, from which GoStep applies frames. ModifyKeyframe
 * and RemoveKeyframe change values_ and the cells but not the sequence, so the keyframe queries
 * see such edits after TranformToGUIAnimation has rebuilt it. Without a sequence of a known
 * animated type, baking, stepping and recording do nothing.
 */
#include "gui/editor/animation/ui_time_line.h"

#include <climits>
#include <cstdlib>

#include "engine/actions/action.h"
#include "gui/config/binder/binder.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/editor/attributes/ui_cfg_item.h"
#include "gui/editor/kit/kit_drawing.h"
#include "gui/editor/util/frames.h"

DEFINE_RUNTIME_CLASS(uiTimeLine, uiDrawCtrl);

namespace {

constexpr DWORD kBackground = 0x11EEEEEE;
constexpr float kSecondsPerFrame = 1.0f / kEditorFramesPerSecond;

bool isPosition(GUISequenceType type) {
    return type == GUISequenceType::Pos || type == GUISequenceType::DeltaPos;
}

int64_t frameOf(const GUIKeyframe& keyframe) {
    return FrameOfSeconds(keyframe.getTime());
}

// The first keyframe in time order that falls on the frame.
GUIKeyframe* firstOnFrame(const GUISequenceProperty& sequence, int64_t frame) {
    std::vector<GUIKeyframe*> ordered;
    sequence.getKeyframes(ordered);
    for (GUIKeyframe* keyframe : ordered) {
        if (frameOf(*keyframe) == frame) {
            return keyframe;
        }
    }
    return nullptr;
}

}  // namespace

uiTimeLine::uiTimeLine() = default;
uiTimeLine::~uiTimeLine() = default;

BOOL uiTimeLine::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    const BOOL created = uiDrawCtrl::Create(caption, w, h, owner, param);
    if (!created) {
        return created;
    }
    Refresh();
    for (UINT n = 0; n <= kLastCell; ++n) {
        auto* cell = new uiCfgItem();
        if (!cell->Create("", kCellWidth, h, nullptr, nullptr)) {
            cell->RemoveSelf(TRUE);
            // A cell that cannot be made leaves a gap in cells_; GetCell returns null for it, and
            // its frame still has a value.
            continue;
        }
        AppendChild(cell, static_cast<FLOAT>(kCellWidth * n), 0);
        // The strip scrolls when dragged over the cells, which therefore take no touches.
        cell->SetCapture(FALSE);
        if (uiBMText* title = cell->GetLPTitle()) {
            title->SetReference(cell, HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, Point(0, 0));
        }
        cells_[n] = cell;
    }
    return created;
}

BOOL uiTimeLine::OnRender(FLOAT /*x*/, FLOAT /*y*/, FLOAT /*w*/, FLOAT /*h*/) {
    Render();
    renderChildrenInClip(*this);
    return FALSE;
}

void uiTimeLine::Refresh() {
    Clear();
    fillControl(*this, kBackground, 0);
}

uiCfgItem* uiTimeLine::GetCell(UINT frame) const {
    const auto found = cells_.find(frame);
    return found == cells_.end() ? nullptr : found->second;
}

const AnimatedProperty* uiTimeLine::property() const {
    return sequence_ ? FindAnimatedProperty(sequence_->getType()) : nullptr;
}

void uiTimeLine::showValue(UINT frame) {
    const AnimatedProperty* row = property();
    uiCfgItem* cell = GetCell(frame);
    if (row && cell && frame < values_.size()) {
        cell->SetText(row->format(values_[frame]).c_str());
    }
}

// Working copy.

void uiTimeLine::Reset() {
    // Values are added only while a sequence exists, so without one there is nothing to drop.
    if (!sequence_) {
        return;
    }
    values_.clear();
    sequence_.reset();
    for (const auto& [frame, cell] : cells_) {
        cell->SetText("");
    }
}

void uiTimeLine::InitWithGUISequenceProperty(const GUISequenceProperty* sequence) {
    // The line's own sequence must not be passed in, because Reset destroys it before the copying
    // starts. After a null argument the line stays empty.
    Reset();
    if (!sequence) {
        return;
    }
    sequence_ = std::make_unique<GUISequenceProperty>(sequence->getType());
    sequence_->init();
    for (const auto& keyframe : sequence->keyframes()) {
        sequence_->insertKeyframe(std::make_unique<GUIKeyframe>(*keyframe));
    }
}

void uiTimeLine::InitWithGUISequenceType(GUISequenceType type) {
    Reset();
    sequence_ = std::make_unique<GUISequenceProperty>(type);
    sequence_->init();
}

void uiTimeLine::SetType(GUISequenceType type) {
    if (sequence_) {
        sequence_->setType(type);
    }
}

// Baking.

void uiTimeLine::sample(GUI& widget, const AnimatedProperty& row, PropertyValue& previous) {
    const PropertyValue now = row.read(widget);
    if (row.type == GUISequenceType::DeltaPos) {
        // A displacement is stored as the move since the previous sample: x at 10, 12 and 15,
        // starting from 10, gives 0, 2 and 3. Other types store what was read.
        values_.push_back({.x = now.x - previous.x, .y = now.y - previous.y});
        previous = now;
    } else {
        values_.push_back(now);
    }
}

void uiTimeLine::InitStep(CBinder* binder) {
    const AnimatedProperty* row = property();
    GUI* widget = binder ? binder->GetGui() : nullptr;
    if (!widget || !binder->GetCfg() || !row) {
        return;
    }
    // Positions depend on where the widget stands, so the record's Offset is applied again before
    // the start is read.
    if (isPosition(row->type)) {
        binder->UpdateAttribute("Offset", true);
    }
    // Read before the action exists, so that the widget can be put back, and so that a
    // displacement's first value includes any jump made by the first keyframe.
    const PropertyValue saved = row->read(*widget);
    PropertyValue previous = saved;
    // Building the action may apply its first keyframe at once, before the first sample.
    engine::Action* action = GUIAnimation::CreateAnimation(widget, sequence_.get(), 0);
    values_.clear();
    if (action) {
        GUIAnimation::InitGoStep(widget, action);
        sample(*widget, *row, previous);
        // The step that ends the action returns false and is sampled after the loop. Three steps
        // returning true therefore give five values: the start, three steps and the end. Without
        // an action the one value is the widget's present state.
        while (GUIAnimation::GoStep(action, kSecondsPerFrame)) {
            sample(*widget, *row, previous);
        }
    }
    sample(*widget, *row, previous);
    // A displacement is undone by putting the position back.
    const AnimatedProperty& restore =
        row->type == GUISequenceType::DeltaPos ? *FindAnimatedProperty(GUISequenceType::Pos) : *row;
    restore.apply(*widget, saved);
    // Values past frame 150 are kept and can be applied, but have no cell.
    for (UINT frame = 0; frame < values_.size() && frame <= kLastCell; ++frame) {
        showValue(frame);
    }
}

// Moving through time.

bool uiTimeLine::GoStep(GUI* widget, UINT frame, int32_t step) {
    const AnimatedProperty* row = property();
    if (!widget || !row) {
        return false;
    }
    // These values are complete states, so the frame alone decides and the step is ignored.
    if (!isPosition(row->type)) {
        if (values_.size() < static_cast<size_t>(frame) + 1) {
            return false;
        }
        row->apply(*widget, values_[frame]);
        return true;
    }
    // A step of 0 counts as one forward.
    const int32_t direction = step >= 0 ? 1 : -1;
    const int64_t count = std::llabs(static_cast<int64_t>(step));
    if (count > 1) {
        // Frame 10 with step 3 replays 8, 9 and 10; frame 5 with step -3 replays 7, 6 and 5. Each
        // call passes a step of 1 or -1, so the recursion goes one level deep. Frames outside the
        // range of UINT are skipped, and the result is false even if frames were applied.
        for (int64_t k = count - 1; k >= 0; --k) {
            const int64_t passed = static_cast<int64_t>(frame) - k * direction;
            if (passed >= 0 && passed <= UINT_MAX) {
                GoStep(widget, static_cast<UINT>(passed), direction);
            }
        }
        return false;
    }
    const bool back = direction < 0;
    // Going back needs the frame that is left as well: arriving at frame 5 takes at least 7
    // values, since frame 6 is read for a displacement.
    if (values_.size() < static_cast<size_t>(frame) + (back ? 2 : 1)) {
        return false;
    }
    if (row->type == GUISequenceType::Pos) {
        row->apply(*widget, values_[frame]);
    } else {
        // Going back undoes the move into the frame that is left.
        MoveBy(*widget, back ? values_[frame + 1] : values_[frame], back);
    }
    return true;
}

// Recording and cutting.

UINT uiTimeLine::ModifyKeyframe(const std::string& text, UINT frame) {
    const AnimatedProperty* row = property();
    if (!row) {
        return 0;
    }
    const PropertyValue value = row->parse(text);
    if (values_.size() < static_cast<size_t>(frame) + 1) {
        // The size is the number of the next frame to fill, so the cell is looked up before the
        // value is added. With 3 values, recording frame 5 fills 3, 4 and 5 and returns 6.
        while (values_.size() < static_cast<size_t>(frame) + 1) {
            if (uiCfgItem* cell = GetCell(static_cast<UINT>(values_.size()))) {
                cell->SetText(text.c_str());
            }
            values_.push_back(value);
        }
    } else {
        values_[frame] = value;
        if (uiCfgItem* cell = GetCell(frame)) {
            cell->SetText(text.c_str());
        }
    }
    return static_cast<UINT>(values_.size());
}

void uiTimeLine::RemoveKeyframe(UINT frame) {
    if (!sequence_) {
        return;
    }
    if (uiCfgItem* cell = GetCell(frame)) {
        cell->SetText("");
    }
    // The test keeps resize from growing the list with empty values. Removing frame 3 of 6 leaves
    // frames 0 to 2.
    if (frame < values_.size()) {
        values_.resize(frame);
    }
}

void uiTimeLine::TranformToGUIAnimation() {
    const AnimatedProperty* row = property();
    if (!row) {
        return;
    }
    // The old keyframes go first, so the values must have been baked or recorded before; with
    // none, the sequence ends up empty. Pointers obtained from the keyframe queries do not survive
    // this.
    sequence_->removeAllKeyframe();
    for (size_t i = 0; i < values_.size(); ++i) {
        // Frame 90 becomes 1.5 s. Linear easing is enough because the original easing is already
        // contained in the values of the frames.
        const auto seconds = static_cast<float>(static_cast<double>(i) / kEditorFramesPerSecond);
        sequence_->insertKeyframe(std::make_unique<GUIKeyframe>(row->format(values_[i]), seconds, Easing::kLinear, 0));
    }
}

// Keyframe queries.

GUIKeyframe* uiTimeLine::GetPreKeyframe(UINT frame) const {
    if (!sequence_) {
        return nullptr;
    }
    // The cast makes a frame of UINT_MAX count as -1, before the first frame, so nothing precedes
    // it and a keyframe on frame 0 follows it.
    const int64_t limit = static_cast<int32_t>(frame);
    int64_t best = -1;
    for (const auto& keyframe : sequence_->keyframes()) {
        const int64_t number = frameOf(*keyframe);
        // Strictly before: with keyframes on 0, 30 and 60, frame 30 yields 0 here and 60 in
        // GetNextKeyframe. If several fall on the chosen frame, the earliest in time is returned.
        if (number < limit && number > best) {
            best = number;
        }
    }
    return best >= 0 ? firstOnFrame(*sequence_, best) : nullptr;
}

GUIKeyframe* uiTimeLine::GetNextKeyframe(UINT frame) const {
    if (!sequence_) {
        return nullptr;
    }
    const int64_t limit = static_cast<int32_t>(frame);
    int64_t best = INT32_MAX;
    for (const auto& keyframe : sequence_->keyframes()) {
        const int64_t number = frameOf(*keyframe);
        if (number > limit && number < best) {
            best = number;
        }
    }
    return best < INT32_MAX ? firstOnFrame(*sequence_, best) : nullptr;
}

bool uiTimeLine::ExistKeyframe(UINT frame) const {
    if (!sequence_) {
        return false;
    }
    const int64_t wanted = static_cast<int32_t>(frame);
    for (const auto& keyframe : sequence_->keyframes()) {
        if (frameOf(*keyframe) == wanted) {
            return true;
        }
    }
    return false;
}
