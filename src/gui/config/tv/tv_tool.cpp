// The TV tool's register, focus and keys.
#include "gui/config/tv/tv_tool.h"

#include <algorithm>

#include "gui/config/binder/binder.h"
#include "gui/config/controls/ui_style_ctrl.h"
#include "gui/core/widget/key_codes.h"

namespace {

constexpr char kCircleResource[] = "TV.TVFocus";

struct TapStep {
    UINT command;
    UINT state = 0;
};

// What a finger's tap reports, in its order.
constexpr TapStep kTapSteps[] = {
    {Command::kMouseEnter}, {Command::kMouseLButton, PressState::kDown},  {Command::kMouseLButton, PressState::kUp},
    {Command::kMouseLeave}, {Command::kMouseLButton, PressState::kClick},
};

void runHook(GUI& widget, const TapStep& step, const tagPoint& point) {
    if (step.command == Command::kMouseEnter) {
        widget.OnMouseEnter();
    } else if (step.command == Command::kMouseLeave) {
        widget.OnMouseLeave();
    } else {
        widget.OnMouseLButton(point.x, point.y, step.state);
    }
}

}  // namespace

uiTVTool* uiTVTool::CreateOneTVTool(CBinder* root) {
    GUI* screen = root ? root->GetGui() : nullptr;
    if (!screen) {
        return nullptr;
    }
    auto* tool = new uiTVTool;
    tool->SetRoot(root);
    if (!tool->Create("TVTool", 1, 1, nullptr, nullptr) || !screen->AppendChild(tool, 0, 0)) {
        tool->RemoveSelf(TRUE);
        return nullptr;
    }
    // OnKeyDown ignores keys while the tool is not rendered, so rendering has to be on.
    tool->SetRender(TRUE);
    tool->SetCapture(FALSE);
    return tool;
}

void uiTVTool::SetRoot(CBinder* root) {
    root_ = root;
}

BOOL uiTVTool::OnCreate(LONG /*w*/, LONG /*h*/) {
    // circle_ is set only once the ring is made and appended, so a repeated call keeps the ring
    // and a call after a failure tries again.
    if (circle_) {
        return TRUE;
    }
    GUI* circle = new uiStyleCtrl;
    if (!circle->FromAnimate("焦点圈选", kCircleResource, 0, 0, this, nullptr) || !AppendChild(circle, 0, 0)) {
        circle->RemoveSelf(TRUE);
        return FALSE;
    }
    circle->SetVisible(FALSE);
    circle->SetCapture(FALSE);
    circle_ = circle;
    return TRUE;
}

void uiTVTool::AppendTVGui(GUI* widget, LONG weight) {
    if (!widget) {
        return;
    }
    // The current visibility is recorded, so a widget already visible when registered does not
    // count as just appeared at the next update.
    const Entry entry{widget, weight, IsVisibleGUI(widget)};
    if (const Entry* known = entryOf(widget)) {
        // A known widget keeps its place, and with it its rank among equals. entryOf gives a const
        // pointer, so the index is used to write.
        register_[static_cast<size_t>(known - register_.data())] = entry;
    } else {
        register_.push_back(entry);
    }
}

void uiTVTool::RemoveTVGui(GUI* widget) {
    std::erase_if(register_, [=](const Entry& entry) { return entry.widget.get() == widget; });
    // With the key focus cleared, the next OnUpdate finds none eligible and chooses again.
    for (GuiLink* focus : {&circleFocus_, &keyFocus_}) {
        if (focus->get() == widget) {
            *focus = {};
        }
    }
}

// Entries of destroyed widgets hold null until an update drops them, so without the check a null
// argument would match one. The pointer lasts only until the register changes.
const uiTVTool::Entry* uiTVTool::entryOf(const GUI* widget) const {
    const auto found = std::find_if(register_.begin(), register_.end(),
                                    [=](const Entry& entry) { return entry.widget.get() == widget; });
    return widget && found != register_.end() ? &*found : nullptr;
}

// Null and unregistered widgets weigh 0, the floor that the searches compare against.
LONG uiTVTool::GetTVWeight(const GUI* widget) const {
    const Entry* entry = entryOf(widget);
    return entry ? entry->weight : 0;
}

// Climbs from the parent, so the widget's own state is left to the callers, which also rule out
// null. The screen's widget must itself be rendered and capture, and without a root nothing is
// reachable.
bool uiTVTool::isReachable(const GUI* widget) const {
    const GUI* screen = root_ ? root_->GetGui() : nullptr;
    for (const GUI* above = widget->GetParent(); above && above->IsRender() && above->IsCapture();
         above = above->GetParent()) {
        if (above == screen) {
            return true;
        }
    }
    return false;
}

bool uiTVTool::IsVisibleGUI(const GUI* widget) const {
    return widget && widget->IsRender() && isReachable(widget);
}

bool uiTVTool::IsCaptureGUI(const GUI* widget) const {
    return widget && widget->IsCapture() && isReachable(widget);
}

bool uiTVTool::IsVisibleChanged(const GUI* widget) const {
    const Entry* entry = entryOf(widget);
    return entry && entry->wasVisible != IsVisibleGUI(widget);
}

void uiTVTool::SetKeyFocusGui(GUI* widget) {
    if (!enabled_) {
        return;
    }
    // The old widget is told while it still has the focus, the new one once it has it. Focusing
    // the same widget again sends it both commands.
    if (GUI* previous = GetKeyFocusGui()) {
        previous->SendCommand(previous, Command::kTVKeyFocus, 0, TvFocus::kLost);
    }
    keyFocus_ = widget;
    if (widget) {
        widget->SendCommand(widget, Command::kTVKeyFocus, 0, TvFocus::kGained);
    }
}

void uiTVTool::SetCircleFocusGui(GUI* widget) {
    if (!enabled_) {
        return;
    }
    circleFocus_ = widget;
    if (widget) {
        ArrangeCircleFocus();
    } else if (circle_) {
        circle_->SetRender(FALSE);
    }
}

void uiTVTool::ArrangeCircleFocus() {
    if (!circleFocus_ || !circle_) {
        return;
    }
    // The tool itself follows the focused widget too, ahead of the ring, which is its child.
    for (GUI* frame : {static_cast<GUI*>(this), circle_.get()}) {
        frame->SetSize(wholePixels(circleFocus_->GetGuiW()), wholePixels(circleFocus_->GetGuiH()));
        frame->SetWorldPos(circleFocus_->GetWorldPos());
    }
    circle_->SetRender(TRUE);
}

// The ring goes first, so a handler of kTVKeyFocus finds it on the new widget already.
void uiTVTool::focusOn(GUI* widget) {
    SetCircleFocusGui(widget);
    SetKeyFocusGui(widget);
}

bool uiTVTool::moveFocusTo(GUI* target) {
    if (target) {
        focusOn(target);
    }
    return target != nullptr;
}

void uiTVTool::AutoChooseFocus() {
    if (enabled_) {
        SetKeyFocus(this);
        // With no candidate this passes null, which clears both focuses and hides the ring.
        focusOn(FindFaceLayerFocus());
    }
}

void uiTVTool::EnableTVTool(bool enable) {
    // Set first, because AutoChooseFocus and the setters do nothing while it is false. Disabling
    // hides the ring but keeps both focus links.
    enabled_ = enable;
    if (enable) {
        AutoChooseFocus();
    } else if (circle_) {
        circle_->SetRender(FALSE);
    }
}

void uiTVTool::EnableTVKey(bool enable, LONG direction) {
    SetKeyEnable(enable);
    if (enable) {
        SetKeyFocus(this);
    }
    // The move does not depend on the key switch, which OnKeyDown checks for itself; kNone moves
    // nothing.
    move(direction);
}

void uiTVTool::move(LONG direction) {
    switch (direction) {
        case TvDirection::kLeft:
            OnKeyLeft();
            break;
        case TvDirection::kRight:
            OnKeyRight();
            break;
        case TvDirection::kUp:
            OnKeyUp();
            break;
        case TvDirection::kDown:
            OnKeyDown();
            break;
        default:
            break;
    }
}

void uiTVTool::OnKeyDown(UINT key, UINT /*flags*/) {
    if (!IsRender() || !IsKeyEnable() || !enabled_) {
        return;
    }
    if (key == KeyCode::kCenter || key == KeyCode::kEnter) {
        OnKeyOK();
    } else {
        move(TvDirection::ofKey(key));
    }
}

void uiTVTool::OnKeyOK() {
    if (!circleFocus_) {
        return;
    }
    // In the widget's own coordinates: a size of 200 by 80 gives 100, 40.
    const tagPoint centre(circleFocus_->GetGuiW() / 2, circleFocus_->GetGuiH() / 2);
    // Any hook or handler may move or clear the focus.
    for (const TapStep& step : kTapSteps) {
        if (circleFocus_) {
            runHook(*GetCircleFocusGui(), step, centre);
        }
        if (circleFocus_) {
            circleFocus_->SendChildCommand(step.command, step.state, 0);
        }
    }
}

BOOL uiTVTool::OnUpdate(FLOAT dt) {
    if (circleFocus_ && circle_ &&
        (circleFocus_->GetWorldPos() != circle_->GetWorldPos() || circleFocus_->GetSize() != circle_->GetSize())) {
        ArrangeCircleFocus();
    }
    // The best candidate is visible by selection, so a change means it has just appeared, say on a
    // higher layer, and it takes the focus. The focus is also chosen again when its widget is no
    // longer eligible or has itself just appeared.
    GUI* best = FindFaceLayerFocus();
    if (IsVisibleChanged(best) || !isEligible(GetKeyFocusGui()) || IsVisibleChanged(GetKeyFocusGui())) {
        SetKeyFocus(this);
        focusOn(best);
    }
    std::erase_if(register_, [](const Entry& entry) { return !entry.widget; });
    // Recorded after the comparisons above, which need the states of the last update.
    for (Entry& entry : register_) {
        entry.wasVisible = IsVisibleGUI(entry.widget.get());
    }
    return GUI::OnUpdate(dt);
}
