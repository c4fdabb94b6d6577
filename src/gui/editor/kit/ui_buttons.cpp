#include "gui/editor/kit/ui_buttons.h"

#include <vector>

#include "gui/core/widget/commands.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/kit/editor_commands.h"

DEFINE_RUNTIME_CLASS(uiBtnNode, uiDrawCtrl);
DEFINE_RUNTIME_CLASS(uiPushBtnNode, uiDrawCtrl);
DEFINE_RUNTIME_CLASS(uiBtnFold, uiBtnNode);

namespace {

constexpr DWORD kArrow = 0xffff0000;
constexpr DWORD kArrowPressed = 0xffc60000;

struct KnobRing {
    float inset;
    DWORD released;
    DWORD pressed;
};
constexpr KnobRing kKnobRings[] = {
    {2, 0x33ffffff, 0x55ffffff}, {4, 0x66ffffff, 0x88ffffff}, {6, 0x99ffffff, 0xaaffffff}};

}  // namespace

// A plain button.

BOOL uiBtnNode::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    if (!uiDrawCtrl::Create(caption, w, h, owner, param)) {
        return FALSE;
    }
    Refresh();
    return TRUE;
}

BOOL uiBtnNode::OnUpdate(FLOAT /*dt*/) {
    press_.poll(*this);
    return TRUE;
}

void uiBtnNode::OnMouseLeave() {
    SetClickState(0);
    press_.leave(*this);
}

void uiBtnNode::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    if (state == PressState::kDown) {
        SetClickState(1);
        press_.down();
    } else if (state == PressState::kUp && clickState_ == 1 && !press_.fired()) {
        SendChildCommand(Command::kEditorClick, 0, 0);
    }
}

void uiBtnNode::Refresh() {
    Clear();
    fillByClickState(*this, clickState_);
}

void uiBtnNode::SetClickState(int state) {
    if (state != clickState_) {
        clickState_ = state;
        Refresh();
    }
}

// A toggle or radio button.

BOOL uiPushBtnNode::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    if (!uiDrawCtrl::Create(caption, w, h, owner, param)) {
        return FALSE;
    }
    Refresh();
    return TRUE;
}

void uiPushBtnNode::OnMouseLeave() {
    pressed_ = false;
}

void uiPushBtnNode::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    if (state == PressState::kDown) {
        pressed_ = true;
    } else if (state == PressState::kUp && pressed_) {
        SetCheck(radio_ != kNoGroup || !check_);
        SendChildCommand(Command::kEditorClick, check_ ? 1 : 0, 0);
    }
}

void uiPushBtnNode::Refresh() {
    Clear();
    fillControl(*this, check_ ? EditorLook::kPressedFill : EditorLook::kReleasedFill, EditorLook::kBorder);
}

void uiPushBtnNode::SetCheck(bool check) {
    if (radio_ == kNoGroup) {
        if (check != check_) {
            check_ = check;
            Refresh();
        }
        return;
    }
    if (!check) {
        return;
    }
    if (const HGUI owner = GetOwner()) {
        std::vector<GuiLink> group;
        for (HGUI child = owner->GetNextChild(nullptr); child; child = owner->GetNextChild(child)) {
            const auto* button = dynamic_cast<uiPushBtnNode*>(child);
            if (button && button != this && button->radio_ == radio_) {
                group.emplace_back(child);
            }
        }
        for (const GuiLink& link : group) {
            if (auto* button = static_cast<uiPushBtnNode*>(link.get())) {
                button->check_ = false;
                button->Refresh();
            }
        }
    }
    check_ = true;
    Refresh();
}

// The fold knob.

void uiBtnFold::Refresh() {
    Clear();
    const int clickState = GetClickState();
    if (clickState != 0 && clickState != 1) {
        return;
    }
    const float cx = GetGuiW() / 2;
    const float cy = GetGuiH() / 2;
    if (direction_ == kKnob) {
        fillByClickState(*this, clickState, false);
        for (const KnobRing& ring : kKnobRings) {
            DrawDot({cx, cy}, GetGuiW() / 2 - ring.inset, clickState == 0 ? ring.released : ring.pressed);
        }
        return;
    }
    const tagPoint kArrows[][3] = {
        {{cx + 5, cy - 8}, {cx + 5, cy + 8}, {cx - 5, cy}},
        {{cx - 5, cy - 8}, {cx - 5, cy + 8}, {cx + 5, cy}},
        {{cx - 8, cy + 5}, {cx + 8, cy + 5}, {cx, cy - 5}},
        {{cx - 8, cy - 5}, {cx + 8, cy - 5}, {cx, cy + 5}},
    };
    fillByClickState(*this, clickState);
    DrawPolygon(kArrows[direction_], 3, clickState == 0 ? kArrow : kArrowPressed, 0, 0);
}

void uiBtnFold::SetDirection(FOLD_DIRECTION direction) {
    if (direction != direction_) {
        direction_ = direction;
        Refresh();
    }
}
