/*
 * Paints small editor buttons and a frame ruler out of polygons, dots and fills. Each button's
 * Refresh clears its surface and redraws it from the click state, the check or the recording flag,
 * so whatever changes the check or recording flag here must call Refresh to be seen. The arrow
 * also keeps one choice among siblings: a press and release checks it, unchecks the others and
 * then reports a click to its parent. The ruler differs, painting its cells once in Create and
 * drawing only its number labels selectively at render time.
 */
#include "gui/editor/animation/ui_ani_buttons.h"

#include <vector>

#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/widget/commands.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/util/editor_text.h"

DEFINE_RUNTIME_CLASS(uiBtnPlay, uiBtnNode);
DEFINE_RUNTIME_CLASS(uiBtnPause, uiBtnNode);
DEFINE_RUNTIME_CLASS(uiBtnGoFirst, uiBtnNode);
DEFINE_RUNTIME_CLASS(uiBtnKeyframe, uiBtnNode);
DEFINE_RUNTIME_CLASS(uiBtnArrow, uiBtnNode);
DEFINE_RUNTIME_CLASS(uiBtnRecord, uiPushBtnNode);
DEFINE_RUNTIME_CLASS(uiBtnYesNo, uiPushBtnNode);
DEFINE_RUNTIME_CLASS(uiDragLine, uiDrawCtrl);

namespace {

constexpr DWORD kMarkPressed = 0x888E8E8E;
constexpr DWORD kMarkReleased = 0x88FFFFFF;
constexpr DWORD kMarker = 0x88FF00FF;
constexpr DWORD kArrowPressedFill = 0x113D3D3D;
constexpr DWORD kArrowReleasedFill = 0x11181818;
constexpr DWORD kArrowChecked = 0xFFFF0000;
constexpr DWORD kArrowPlain = 0xFFFFFFFF;
constexpr DWORD kSwitchOnFill = 0x113D3D3D;
constexpr DWORD kSwitchOffFill = 0x11181818;
constexpr DWORD kRecordingDot = 0xFFFF0000;
constexpr DWORD kArmedDot = 0xFFE25000;
constexpr DWORD kDisarmedDot = 0xFF909090;
constexpr DWORD kYesDot = 0x8800FF00;
constexpr DWORD kNoDot = 0x88FF0000;
constexpr float kDotRadius = 15;
constexpr DWORD kRulerBackground = 0x00181818;
constexpr DWORD kRulerCell = 0xFF3D3D3D;
constexpr float kRulerCellW = 60;
constexpr float kRulerCellH = 24;
constexpr LONG kYesNoFontSize = 14;
constexpr BorderStyle kOutline = 1;

// The mark colour of the play, pause and go-first buttons; 0 draws nothing.
DWORD markColor(int clickState) {
    // State 1 gives the darker mark and 0 the white one. With any other state the callers stop
    // after their Clear and the button stays blank.
    return clickState == 1 ? kMarkPressed : clickState == 0 ? kMarkReleased : 0;
}

// The two trailing zeros stand where the ruler passes an outline width and colour, so these shapes
// are filled without an outline.
void polygon(uiDrawCtrl& control, std::initializer_list<tagPoint> points, DWORD fill) {
    const std::vector<tagPoint> corners(points);
    control.DrawPolygon(corners.data(), static_cast<UINT>(corners.size()), fill, 0, 0);
}

// A framed square with a dot in its middle, by check state.
void drawSwitch(uiDrawCtrl& control, bool checked, DWORD dot) {
    fillControl(control, checked ? kSwitchOnFill : kSwitchOffFill, EditorLook::kBorder);
    control.DrawDot({control.GetGuiW() / 2, control.GetGuiH() / 2}, kDotRadius, dot);
}

}  // namespace

// The triangle keeps 10 pixels clear on the left, right, top and bottom. On a 40 by 40 button its
// corners are (10, 10), (10, 30) and (30, 20).
void uiBtnPlay::Refresh() {
    Clear();
    const DWORD color = markColor(GetClickState());
    if (color) {
        const float w = GetGuiW();
        const float h = GetGuiH();
        polygon(*this, {{10, 10}, {10, h - 10}, {w - 10, h / 2}}, color);
    }
}

void uiBtnPause::Refresh() {
    Clear();
    const DWORD color = markColor(GetClickState());
    if (color) {
        const float w = GetGuiW();
        const float h = GetGuiH();
        // Two bars stand 5 pixels either side of the middle. At a width of 40 they cover 10 to 15
        // and 25 to 30, so a width of 30 or less leaves them no room.
        polygon(*this, {{10, 10}, {10, h - 10}, {w / 2 - 5, h - 10}, {w / 2 - 5, 10}}, color);
        polygon(*this, {{w / 2 + 5, 10}, {w / 2 + 5, h - 10}, {w - 10, h - 10}, {w - 10, 10}}, color);
    }
}

void uiBtnGoFirst::Refresh() {
    Clear();
    const DWORD color = markColor(GetClickState());
    if (color) {
        const float w = GetGuiW();
        const float h = GetGuiH();
        // The bar ends where the triangle's tip begins, at w / 2 - 6. At a width of 60 the bar
        // covers 12 to 24, and the triangle widens from its tip at 24 to its base at 48.
        polygon(*this, {{12, 12}, {12, h - 12}, {w / 2 - 6, h - 12}, {w / 2 - 6, 12}}, color);
        polygon(*this, {{w / 2 - 6, h / 2}, {w - 12, h - 12}, {w - 12, 12}}, color);
    }
}

// The marker is a plain fill that ignores the click state, unlike the marks above.
void uiBtnKeyframe::Refresh() {
    Clear();
    fillControl(*this, kMarker, 0);
}

// The arrow.

void uiBtnArrow::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    // A release counts only if the click state is still 1 from a press. SetCheck runs before the
    // command, so the receiver already sees this arrow checked and its siblings unchecked.
    // Clicking a checked arrow changes nothing in SetCheck but still sends the command.
    if (state == PressState::kDown) {
        SetClickState(1);
    } else if (state == PressState::kUp && GetClickState() == 1) {
        SetCheck(true);
        SendChildCommand(Command::kEditorClick, 0, 0);
    }
}

void uiBtnArrow::SetCheck(bool check) {
    // This return also ends the mutual unchecking: a sibling told SetCheck(false) either stops
    // here or returns before it reaches the sibling loop.
    if ((check_ != 0) == check) {
        return;
    }
    check_ = check ? 1 : 0;
    Refresh();
    const HGUI parent = GetParent();
    if (!check || !parent) {
        return;
    }
    // The siblings are gathered before any of them is changed, so the walk over the children
    // cannot be disturbed by what unchecking sets off. Links are kept instead of bare pointers,
    // and a sibling that has gone by its turn gives null and is skipped.
    std::vector<GuiLink> siblings;
    for (HGUI child = parent->GetNextChild(nullptr); child; child = parent->GetNextChild(child)) {
        if (child != this && dynamic_cast<uiBtnArrow*>(child)) {
            siblings.emplace_back(child);
        }
    }
    for (const GuiLink& sibling : siblings) {
        if (auto* arrow = dynamic_cast<uiBtnArrow*>(sibling.get())) {
            arrow->SetCheck(false);
        }
    }
}

void uiBtnArrow::Refresh() {
    Clear();
    const int clickState = GetClickState();
    // In other click states only the backdrop is left out; the arrow itself is still drawn.
    if (clickState == 0 || clickState == 1) {
        fillControl(*this, clickState == 1 ? kArrowPressedFill : kArrowReleasedFill, EditorLook::kBorder);
    }
    const float cx = GetGuiW() / 2;
    const float cy = GetGuiH() / 2;
    const DWORD color = check_ ? kArrowChecked : kArrowPlain;
    // The shaft is 30 by 10 pixels and the head 20 by 24, sized independently of the button. On a
    // 60 by 32 button the shaft runs from x 5 to 35 and the head from there to its tip at 55.
    polygon(*this, {{cx - 25, cy - 5}, {cx - 25, cy + 5}, {cx + 5, cy + 5}, {cx + 5, cy - 5}}, color);
    polygon(*this, {{cx + 5, cy - 12}, {cx + 5, cy + 12}, {cx + 25, cy}}, color);
}

// The record button.

void uiBtnRecord::Refresh() {
    Clear();
    const bool armed = IsCheck();
    // The check outranks the recording flag: an unchecked button shows the grey dot even while
    // recording_ is set.
    drawSwitch(*this, armed, !armed ? kDisarmedDot : recording_ ? kRecordingDot : kArmedDot);
}

void uiBtnRecord::SetRecording(bool recording) {
    if ((recording_ != 0) != recording) {
        recording_ = recording ? 1 : 0;
        Refresh();
    }
}

// The yes/no switch.

BOOL uiBtnYesNo::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    const BOOL created = uiPushBtnNode::Create(caption, w, h, owner, param);
    if (!created) {
        return created;
    }
    // The guard keeps a repeated Create from adding a second label. label_ is set only at the end,
    // so after a failure it stays null.
    if (!label_) {
        auto* label = new uiBMText();
        if (!label->Create("NodeBMText", 0, 0, this, nullptr)) {
            label->RemoveSelf(TRUE);
            return FALSE;
        }
        AppendChild(label, 0, 0);
        label->SetCapture(FALSE);
        label->SetFontSize(kYesNoFontSize);
        label->SetTextColor(EditorLook::kLightText);
        label->SetBorderStyle(kOutline);
        label->SetBorderColor(EditorLook::kBorder);
        label->SetHorzLayout(TextLayout::kCenter);
        label->SetReference(this, HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, Point(0, 0));
        label_ = label;
    }
    // Redrawn after the label exists, since Refresh is also what writes its first text.
    Refresh();
    return created;
}

void uiBtnYesNo::Refresh() {
    Clear();
    const bool yes = IsCheck();
    drawSwitch(*this, yes, yes ? kYesDot : kNoDot);
    // A redraw that comes before Create has made the label paints just the square and the dot.
    if (label_) {
        label_->SetText(yes ? "是" : "否");
    }
}

// The frame ruler.

BOOL uiDragLine::OnRender(FLOAT /*x*/, FLOAT /*y*/, FLOAT /*w*/, FLOAT /*h*/) {
    // The control's own drawing goes first so that the numbers lie over the cells. The result is
    // FALSE because the children have already been drawn here.
    Render();
    renderChildrenInClip(*this);
    return FALSE;
}

BOOL uiDragLine::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    const BOOL created = uiDrawCtrl::Create(caption, w, h, owner, param);
    if (!created) {
        return created;
    }
    // Nothing else in this class paints the cells, so a later Clear would lose them for good.
    Clear();
    fillControl(*this, kRulerBackground, EditorLook::kBorder);
    // The bound is inclusive, giving 151 cells. Cell n starts at 60 * n, so cell 150 covers 9000
    // to 9060, whatever width the control was given.
    for (UINT n = 0; n <= kLastCell; ++n) {
        const float left = kRulerCellW * static_cast<float>(n);
        const tagPoint cell[] = {
            {left, 0}, {left, kRulerCellH}, {left + kRulerCellW, kRulerCellH}, {left + kRulerCellW, 0}};
        DrawPolygon(cell, std::size(cell), kRulerCell, 1, EditorLook::kBorder);
        auto* label = new uiBMText();
        if (!label->Create("KeyName", static_cast<LONG>(kRulerCellW), static_cast<LONG>(kRulerCellH), nullptr,
                           nullptr)) {
            label->RemoveSelf(TRUE);
            // A label that cannot be made costs only its own number: the cell is already drawn and
            // the loop goes on.
            continue;
        }
        AppendChild(label, left, 2);
        label->SetCapture(FALSE);
        label->SetHorzLayout(TextLayout::kCenter);
        label->SetText(FormatInt(static_cast<int32_t>(n)));
    }
    return created;
}
