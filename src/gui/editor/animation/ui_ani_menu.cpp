/*
 * Builds a column of property buttons with an option area beneath, and turns presses, checks and
 * drags on them into commands for the parent. A press swaps the options shown, a check or a click
 * on an option is passed upward with the child as the last argument, and a drag off a button opens
 * the matching shared picker and hides the others. All of this depends on the current binder:
 * without one, a press only brings up a notice and a check is taken back. The children are made
 * once and afterwards only shown, hidden or given new text.
 */
#include "gui/editor/animation/ui_ani_menu.h"

#include "gui/config/binder/binder.h"

#include <algorithm>

#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/widget/commands.h"
#include "gui/editor/animation/ui_ani_buttons.h"
#include "gui/editor/animation/ui_msg_box.h"
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/kit_drawing.h"
#include "gui/editor/kit/ui_node.h"

DEFINE_RUNTIME_CLASS(uiAniMenu, uiDrawCtrl);

namespace {

constexpr LONG kButtonH = 32;
// Together these bound the top of the option area, which stands 64 above the bottom but never
// lower than 288.
constexpr float kMostOptionTop = 288;
constexpr float kOptionsAboveBottom = 64;
constexpr LONG kLabelFontSize = 14;
constexpr BorderStyle kOutline = 1;

struct PropertyRow {
    const char* caption;
    const char* text;
    // The picker that a finger dragged off the button opens; none for the position.
    SCROLL_TYPE picker;
};

// The rows must stay in the order of the PROPERTY enum, because one index serves both this table
// and properties_.
constexpr PropertyRow kProperties[] = {
    {"BtnPos", "Pos", kScrollNone},      {"BtnAlpha", "Alpha", kScrollAlpha},
    {"BtnScale", "Scale", kScrollScale}, {"BtnRotation", "Rotation", kScrollRotation},
    {"BtnFrame", "Frame", kScrollFrame}, {"BtnColor", "Color", kScrollColor},
};

// Rotation is missing because its picker is a dial of another class, which HideAllControl handles
// apart.
constexpr SCROLL_TYPE kSliderTypes[] = {kScrollAlpha, kScrollScale, kScrollFrame, kScrollColor};

// Each option's label, then its switch, below the top of the option area.
constexpr float kLabelTops[] = {14, 78, 142};
// Each switch starts 18 pixels below its label, and the pairs follow each other every 64 pixels.
constexpr float kSwitchTops[] = {32, 96, 160};

// Gives null on failure after disposing of the half-made button, so the caller's slot stays empty
// and can be filled by a later call.
uiNode* makeButton(uiAniMenu& menu, LPCSTR caption, LONG w, float y, LPCSTR text, bool check) {
    auto* button = new uiNode();
    if (!button->Create(caption, w, kButtonH, &menu, nullptr)) {
        button->RemoveSelf(TRUE);
        return nullptr;
    }
    menu.AppendChild(button, 0, y);
    if (check) {
        button->EnableCheck();
    } else {
        button->DisableCheck();
    }
    if (uiBMText* label = button->GetLPText()) {
        label->SetDimensions({0, 0});
        label->SetEndEllipsis(FALSE);
        label->SetReference(button, HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, Point(0, 0));
    }
    button->SetText(text);
    return button;
}

uiBMText* makeLabel(uiAniMenu& menu, LONG w, float y) {
    auto* label = new uiBMText();
    if (!label->Create("NodeBMText", w, kButtonH, &menu, nullptr)) {
        label->RemoveSelf(TRUE);
        return nullptr;
    }
    menu.AppendChild(label, 0, y);
    label->SetCapture(FALSE);
    label->SetFontSize(kLabelFontSize);
    label->SetTextColor(EditorLook::kLightText);
    label->SetBorderStyle(kOutline);
    label->SetBorderColor(EditorLook::kBorder);
    label->SetHorzLayout(TextLayout::kCenter);
    return label;
}

uiBtnYesNo* makeSwitch(uiAniMenu& menu, LONG w, float y) {
    auto* button = new uiBtnYesNo();
    if (!button->Create("BtnYesNo", w, kButtonH, &menu, nullptr)) {
        button->RemoveSelf(TRUE);
        return nullptr;
    }
    menu.AppendChild(button, 0, y);
    // Switches start hidden; onPress brings them up with SetRender when a property needs them.
    button->SetVisible(FALSE);
    return button;
}

void showNotice() {
    // The lookup may give null, in which case the press passes without a notice.
    if (uiMsgBox* notice = uiMsgBox::GetMsgBox(uiMsgBox::kChooseAWidgetFirst)) {
        // Shown, and at once told to go, so that it leaves through its out-animation.
        notice->SetVisible(TRUE);
        notice->SetRender(FALSE);
    }
}

// The dial and the sliders come from different lookups and are brought to their common base here.
// A null lookup stays null, so callers must test the result.
GUI* pickerOf(SCROLL_TYPE type) {
    return type == kScrollRotation ? static_cast<GUI*>(uiScrollCircle::GetScrollCircle(type))
                                   : static_cast<GUI*>(uiScrollLine::GetScrollLine(type));
}

}  // namespace

BOOL uiAniMenu::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    return createPanel(*this, caption, w, h, owner, param, [this] { return CreateAllItem(); });
}

// Every slot is tested before it is filled, so calling this again after a failure makes only the
// children still absent. It stops at the first one that cannot be made.
bool uiAniMenu::CreateAllItem() {
    const auto w = static_cast<LONG>(GetGuiW());
    for (size_t each = 0; each < properties_.size(); ++each) {
        const PropertyRow& row = kProperties[each];
        // Buttons are stacked by index without gaps: kFrame, index 4, starts at 4 * 32 = 128.
        if (!properties_[each] && !(properties_[each] = makeButton(
                                        *this, row.caption, w, static_cast<float>(each) * kButtonH, row.text, true))) {
            return false;
        }
    }
    // A height of 600 gives min(536, 288) = 288, and a height of 300 gives 236. The six buttons
    // above end at 192.
    const float b = std::min(GetGuiH() - kOptionsAboveBottom, kMostOptionTop);
    for (size_t each = 0; each < switches_.size(); ++each) {
        if (!labels_[each] && !(labels_[each] = makeLabel(*this, w, b + kLabelTops[each]))) {
            return false;
        }
        if (!switches_[each] && !(switches_[each] = makeSwitch(*this, w, b + kSwitchTops[each]))) {
            return false;
        }
        if (each == 0 && !anchor_) {
            // The anchor button takes the very place of the first switch. That works because
            // onPress calls HideAllButton before it shows either of them.
            if (!(anchor_ = makeButton(*this, "BtnAnchor", w, b + kSwitchTops[0], "Anchor", false))) {
                return false;
            }
            anchor_->SetVisible(FALSE);
        }
    }
    return true;
}

void uiAniMenu::SetCurBinder(CBinder* binder) {
    binder_ = binder;
}

void uiAniMenu::HideAllControl() {
    for (const SCROLL_TYPE type : kSliderTypes) {
        if (uiScrollLine* slider = uiScrollLine::GetScrollLine(type)) {
            slider->SetVisible(FALSE);
        }
    }
    if (uiScrollCircle* dial = uiScrollCircle::GetScrollCircle(kScrollRotation)) {
        dial->SetVisible(FALSE);
    }
}

void uiAniMenu::HideAllButton() {
    if (anchor_) {
        anchor_->SetRender(FALSE);
    }
    for (uiBtnYesNo* button : switches_) {
        if (button) {
            button->SetRender(FALSE);
        }
    }
    // The labels stay visible and are merely emptied, which is why showing an option again needs
    // just its text.
    for (uiBMText* label : labels_) {
        if (label) {
            label->SetText("");
        }
    }
}

int uiAniMenu::propertyOf(HGUI child) const {
    for (size_t each = 0; each < properties_.size(); ++each) {
        // The null test matters because a button that was not made leaves a null slot, which a
        // null child would otherwise match.
        if (child && child == properties_[each]) {
            return static_cast<int>(each);
        }
    }
    return -1;
}

// Showing one option: its label's text and its switch.
void uiAniMenu::onPress(HGUI child) {
    if (!binder_.get()) {
        showNotice();
        return;
    }
    // Checking the button can send a command up to the parent, and the child may be gone when it
    // returns. The link tells whether it may still be used.
    const GuiLink held(child);
    if (auto* node = dynamic_cast<uiNode*>(child); node && node->IsEnableCheck()) {
        node->SetCheck(true);
    }
    if (!held) {
        return;
    }
    // Label and switch are tested separately, since either may be null if building stopped early.
    const auto option = [this](size_t index, LPCSTR text) {
        if (labels_[index]) {
            labels_[index]->SetText(text);
        }
        if (switches_[index]) {
            switches_[index]->SetRender(TRUE);
        }
    };
    // The switches and the anchor button are children too, and their presses also arrive here.
    // They give -1 and fall to the default, which leaves the options on show as they are.
    switch (propertyOf(child)) {
        case kPos:
            // Position has no picker of its own, so any open one is put away. The other properties
            // leave the pickers to OnChildCursorDrop.
            HideAllControl();
            HideAllButton();
            option(0, "相对位置");
            if (switches_[0]) {
                // Choosing the property sets the first switch anew: on for position, off for
                // alpha. The other two keep their last check.
                switches_[0]->SetCheck(true);
            }
            option(1, "锁定横向");
            option(2, "锁定纵向");
            break;
        case kAlpha:
            HideAllButton();
            option(0, "附带子GUI");
            if (switches_[0]) {
                switches_[0]->SetCheck(false);
            }
            break;
        case kScale:
        case kRotation:
            HideAllButton();
            if (anchor_) {
                anchor_->SetRender(TRUE);
            }
            break;
        case kFrame:
        case kColor:
            HideAllButton();
            break;
        default:
            break;
    }
}

LONG uiAniMenu::OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam /*lparam*/) {
    if (!child) {
        return 0;
    }
    if (cmd == Command::kMouseLButton && wparam == PressState::kDown) {
        onPress(child);
    } else if (cmd == Command::kEditorCheck) {
        auto* node = dynamic_cast<uiNode*>(child);
        if (binder_.get()) {
            SendChildCommand(Command::kEditorCheck, wparam, reinterpret_cast<CommandParam>(child));
        } else if (node && wparam == 1) {
            // No property can be chosen before a widget is picked.
            node->SetCheck(false);
        }
    } else if (cmd == Command::kEditorClick) {
        // The child is known not to be null by now, so it cannot match a switch or an anchor that
        // was not made.
        const bool isSwitch = child == switches_[0] || child == switches_[1] || child == switches_[2];
        if ((isSwitch || child == anchor_) && binder_.get()) {
            SendChildCommand(Command::kEditorClick, wparam, reinterpret_cast<CommandParam>(child));
        }
    }
    return 0;
}

void uiAniMenu::OnChildCursorDrop(HGUI child) {
    const int property = propertyOf(child);
    // The index is tested before it is used, since propertyOf gives -1 for a child that is no
    // property button.
    if (!binder_.get() || property < 0 || kProperties[property].picker == kScrollNone) {
        return;
    }
    const SCROLL_TYPE opened = kProperties[property].picker;
    GUI* picker = pickerOf(opened);
    if (!picker) {
        return;
    }
    // The button is told that the cursor has left before the picker takes over the drag under the
    // same finger.
    child->OnMouseLeave();
    picker->SetWorldPos(GetCursorPosX(), GetCursorPosY());
    picker->BringToTop();
    picker->SetVisible(TRUE);
    picker->SetDragging();
    // One picker at most stays open, and the one just opened must be left out of the hiding.
    for (const SCROLL_TYPE type : {kScrollAlpha, kScrollScale, kScrollRotation, kScrollFrame, kScrollColor}) {
        if (type != opened) {
            if (GUI* other = pickerOf(type)) {
                other->SetVisible(FALSE);
            }
        }
    }
}
