/*
 * Lets the designer choose an anchor point by moving a dot over an area, and holds the confirmed
 * point until it is collected. Mouse input goes through JudgeAlign, which turns a position into
 * fractions of the area, and SetAnchorPoint, which redraws on a change. The OK button marks the
 * point as ready and hides the picker; GetCacheAnchor then hands it out. One shared picker is
 * reached through ms_anchor.
 */
#include "gui/editor/animation/ui_pickers.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/kit_drawing.h"
#include "gui/editor/kit/ui_node.h"

DEFINE_RUNTIME_CLASS(uiAnchor, uiDrawCtrl);

namespace {

constexpr DWORD kSheet = 0x22000000;
constexpr DWORD kDot = 0xFFFF0000;
constexpr float kDotRadius = 6;
constexpr LONG kOkW = 64;
constexpr LONG kOkH = 32;
constexpr float kMiddle = 0.5f;

// Where a point lies between the two ends, 0 to 1; the middle on an area without extent.
float fraction(float from, float to, float at) {
    return to > from ? (at - from) / (to - from) : kMiddle;
}

}  // namespace

// Does nothing when a picker already exists, so it can be called repeatedly. The new picker stays
// hidden until someone shows it.
void uiAnchor::InitAnchor(HGUI parent) {
    if (!parent || GetAnchor()) {
        return;
    }
    auto* picker = new uiAnchor();
    if (!picker->Create("uiAnchor", static_cast<LONG>(parent->GetGuiW()), static_cast<LONG>(parent->GetGuiH()), parent,
                        nullptr)) {
        picker->RemoveSelf(TRUE);
        return;
    }
    parent->AppendChild(picker, 0, 0);
    picker->SetVisible(FALSE);
    ms_anchor = GuiLink(picker);
}

uiAnchor* uiAnchor::GetAnchor() {
    return static_cast<uiAnchor*>(ms_anchor.get());
}

void uiAnchor::ClearAnchor() {
    ms_anchor = GuiLink();
}

BOOL uiAnchor::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    if (!uiDrawCtrl::Create(caption, w, h, owner, param)) {
        return FALSE;
    }
    if (!ok_ && !(ok_ = CreateTextButton(this, "BtnOK", kOkW, kOkH, "确定"))) {
        return FALSE;
    }
    Refresh();
    return TRUE;
}

void uiAnchor::InitWithFocus(const tagRect& button, const tagRect& area) {
    if (ok_) {
        ok_->SetSize(static_cast<LONG>(button.right - button.left), static_cast<LONG>(button.bottom - button.top));
        ok_->SetStartPos(button.left, button.top);
        ok_->Refresh();
    }
    area_ = area;
    Refresh();
}

void uiAnchor::Refresh() {
    Clear();
    fillControl(*this, kSheet, 0);
    // The anchor's y counts upwards and the screen's downwards. In an area from (100, 50) to (300,
    // 150), the anchor (0.25, 0.75) is drawn at (150, 75).
    const float x = area_.left + anchor_.x * (area_.right - area_.left);
    const float y = area_.top + (1 - anchor_.y) * (area_.bottom - area_.top);
    DrawDot({x, y}, kDotRadius, kDot);
}

void uiAnchor::SetAnchorPoint(tagPoint anchor) {
    if (anchor.x != anchor_.x || anchor.y != anchor_.y) {
        anchor_ = anchor;
        Refresh();
    }
}

void uiAnchor::JudgeAlign(FLOAT x, FLOAT y) {
    // Clamping first keeps both fractions within 0 to 1 when the mouse is outside the area.
    x = std::min(std::max(x, area_.left), area_.right);
    y = std::min(std::max(y, area_.top), area_.bottom);
    // x from the left edge, y from the bottom edge.
    SetAnchorPoint(
        {fraction(area_.left, area_.right, x), fraction(area_.top, area_.bottom, area_.bottom + area_.top - y)});
}

void uiAnchor::OnMouseMove(FLOAT x, FLOAT y) {
    JudgeAlign(x, y);
}

void uiAnchor::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
    if (state == PressState::kDown) {
        JudgeAlign(x, y);
    }
}

LONG uiAnchor::OnChildCommand(HGUI child, UINT cmd, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    // The test of child keeps a null sender from matching a button that was not made.
    if (cmd == Command::kEditorClick && child && child == ok_) {
        cached_ = 1;
        SetRender(FALSE);
    }
    return 0;
}

// A confirmed point is handed out once, after which the anchor returns to the middle. Without one,
// the caller's variable is left untouched.
bool uiAnchor::GetCacheAnchor(tagPoint& anchor) {
    if (cached_ != 1) {
        return false;
    }
    cached_ = 0;
    anchor = anchor_;
    anchor_ = {kMiddle, kMiddle};
    return true;
}
