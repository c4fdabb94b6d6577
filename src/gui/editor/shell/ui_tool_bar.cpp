/*
 * Builds a bar with a fold knob at its left edge and command buttons lined up from its right edge,
 * and slides it between an unfolded and a folded position. Create makes the children and paints
 * the background. The bar must stand at its unfolded place when InitStartPos runs, because both
 * slide targets derive from that point. OnChildCommand turns a knob click into a slide and passes
 * a button click on with its index.
 */
#include "gui/editor/shell/ui_tool_bar.h"

#include "gui/config/controls/ui_bm_text.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/kit_drawing.h"
#include "gui/editor/kit/ui_buttons.h"
#include "gui/editor/kit/ui_node.h"

DEFINE_RUNTIME_CLASS(uiToolBar, uiDrawCtrl);

namespace {

constexpr DWORD kBackground = 0x88000000;
constexpr LONG kFoldWidth = 30;
constexpr LONG kButtonHeight = 32;
constexpr UINT kSlideFrames = 15;

struct ButtonRow {
    uiToolBar::Button button;
    const char* name;
    LONG width;
    float offset;
    const char* text;
};

// Offsets run leftward from the right edge and leave gaps of 10: the close button covers 10 to 90,
// the next one 100 to 220, the third 230 to 350.
constexpr ButtonRow kButtons[] = {
    {uiToolBar::kClose, "BtnClose", 80, -10, "关闭"},
    {uiToolBar::kSaveXml, "BtnSaveXML", 120, -100, "保存XML"},
    {uiToolBar::kSaveUpdate, "BtnSaveXMLUUI", 120, -230, "保存XML(UUI)"},
    {uiToolBar::kPlayGame, "BtnPlayGame", 120, -360, "操作游戏"},
};

}  // namespace

BOOL uiToolBar::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    const BOOL created = uiDrawCtrl::Create(caption, w, h, owner, param);
    if (created) {
        CreateBtns();
        OnSize(w, h);
    }
    return created;
}

void uiToolBar::CreateBtns() {
    if (!fold_) {
        auto* fold = new uiBtnFold();
        if (!fold->Create("BtnFold", kFoldWidth, static_cast<LONG>(GetGuiH()), nullptr, nullptr)) {
            fold->RemoveSelf(TRUE);
            return;
        }
        AppendChild(fold, 0, 0);
        fold->SetReference(this, HOR_ALIGN::kLeftLeft, VER_ALIGN::kCenterCenter, Point(0, 0));
        fold->SetDirection(uiBtnFold::kLeft);
        fold_ = fold;
    }
    for (const ButtonRow& row : kButtons) {
        // Buttons made earlier are kept, so a repeated call fills in just what a failed one left
        // out.
        if (buttons_[row.button]) {
            continue;
        }
        auto* button = new uiNode();
        if (!button->Create(row.name, row.width, kButtonHeight, nullptr, nullptr)) {
            button->RemoveSelf(TRUE);
            return;
        }
        AppendChild(button, 0, 0);
        button->DisableCheck();
        if (uiBMText* label = button->GetLPText()) {
            label->SetHorzLayout(TextLayout::kCenter);
        }
        button->SetText(row.text);
        button->SetReference(this, HOR_ALIGN::kRightRight, VER_ALIGN::kCenterCenter, Point(row.offset, 0));
        buttons_[row.button] = button;
    }
}

Point uiToolBar::foldedPosition() const {
    // With a bar 500 wide and a knob of 30 the bar shifts 470 to the right, so just the knob's
    // width stays within the unfolded area.
    return {unfolded_.x + GetGuiW() - (fold_ ? fold_->GetGuiW() : 0), unfolded_.y};
}

void uiToolBar::InitStartPos() {
    unfolded_ = GetStartPos();
    if (fold_) {
        SetStartPos(foldedPosition());
    }
}

void uiToolBar::SetFold(bool folded) {
    if (folded == folded_) {
        return;
    }
    folded_ = folded;
    if (fold_) {
        fold_->SetDirection(folded ? uiBtnFold::kLeft : uiBtnFold::kRight);
    }
    const Point target = folded ? foldedPosition() : unfolded_;
    StopAction(Command::kMoveFinish);
    AutoSlowDownMoveTo(target.x, target.y, kSlideFrames, 0, 0);
}

void uiToolBar::OnSize(LONG /*w*/, LONG /*h*/) {
    Clear();
    fillControl(*this, kBackground, 0);
}

LONG uiToolBar::OnChildCommand(HGUI child, UINT cmd, CommandParam /*wparam*/, CommandParam lparam) {
    // The null test matters further down: a knob or button that could not be made is null in its
    // member and would match a null child.
    if (cmd != Command::kEditorClick || !child) {
        return 0;
    }
    if (child == fold_) {
        SetFold(!folded_);
        return 0;
    }
    for (const ButtonRow& row : kButtons) {
        if (child == buttons_[row.button]) {
            SendChildCommand(Command::kEditorClick, row.button, lparam);
        }
    }
    return 0;
}
