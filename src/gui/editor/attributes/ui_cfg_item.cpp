/*
 * Draws the attribute rows and the nine-point alignment picker, and turns clicks on them into
 * commands for the owner. A row is created with its caption and then given an editor by an Init
 * call, which removes the text field or the value label before making the other. A press sinks the
 * box; a release on the sunk box focuses the field or opens the menu or board. The answer returns
 * through a callback or child command and ends in commit. The picker maps a pointer position to a
 * column and row, and redraws and reports when the point changes.
 */
#include "gui/editor/attributes/ui_cfg_item.h"

#include <algorithm>
#include <iterator>

#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/widget/commands.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/kit_drawing.h"

DEFINE_RUNTIME_CLASS(uiCfgItem, uiDrawCtrl);
DEFINE_RUNTIME_CLASS(uiAlign, uiDrawCtrl);

namespace {

constexpr DWORD kBox = 0xffeaeaea;
constexpr DWORD kSunkBox = 0xffcbcbcb;
constexpr DWORD kValueText = 0xff000000;
constexpr BorderStyle kOutline = 1;
constexpr float kCaptionGap = -4;
constexpr float kValueIndent = 4;
constexpr float kMenuGap = 10;
constexpr char kEditFont[] = "Thonburi";

constexpr DWORD kPickerFill = 0x11eeeeee;
constexpr DWORD kPickerLines = 0xfffafafa;
constexpr DWORD kPickedDot = 0xffff0000;
constexpr float kPointInset = 4;
constexpr float kPickedRadius = 6;
// Indexed by ALIGN_TYPE: SetAlignTypeWithString casts the index found here to the enum, so both
// must keep the same order.
constexpr const char* kPointNames[] = {"LT", "CT", "RT", "LC", "CC", "RC", "LB", "CB", "RB"};

}  // namespace

// The row.

BOOL uiCfgItem::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    if (!uiDrawCtrl::Create(caption, w, h, owner, param)) {
        return FALSE;
    }
    if (!title_) {
        auto* title = new uiBMText();
        if (!title->Create("CfgItemTitle", 0, 0, nullptr, nullptr)) {
            title->RemoveSelf(TRUE);
            return FALSE;
        }
        AppendChild(title, 0, 0);
        title->SetFontSize(h - 6);
        title->SetCapture(FALSE);
        title->SetBorderStyle(kOutline);
        title->SetText(caption);
        title->SetReference(this, HOR_ALIGN::kLeftRight, VER_ALIGN::kCenterCenter, Point(kCaptionGap, 0));
        // Stored last, so title_ stays null when the label could not be made, and a repeated
        // Create does not add a second caption.
        title_ = title;
    }
    Refresh();
    return TRUE;
}

// Turns the row into a label row. The text field goes first, because SetText, GetText and the
// release handler ask edit_ before content_ and would go on using it. An existing label is kept,
// with its text, when the row gets another menu or board.
void uiCfgItem::makeContent() {
    if (edit_) {
        edit_->RemoveSelf(TRUE);
        edit_ = nullptr;
    }
    if (content_) {
        return;
    }
    auto* content = new uiBMText();
    if (!content->Create("CfgItemContent", static_cast<LONG>(GetGuiW()), 0, nullptr, nullptr)) {
        content->RemoveSelf(TRUE);
        return;
    }
    AppendChild(content, 0, 0);
    content->SetFontSize(static_cast<LONG>(GetGuiH()) - 6);
    content->SetTextColor(kValueText);
    content->SetCapture(FALSE);
    content->SetEndEllipsis(TRUE);
    content->SetReference(this, HOR_ALIGN::kLeftLeft, VER_ALIGN::kCenterCenter, Point(kValueIndent, 0));
    content_ = content;
}

void uiCfgItem::InitWithMenu(uiMenu* menu) {
    if (menu) {
        menu_ = menu;
        makeContent();
    }
}

void uiCfgItem::InitWithResBoard(uiResBoard* board) {
    if (board) {
        board_ = board;
        makeContent();
    }
}

// The value label goes together with its text, so the value has to be set again through SetText.
// The mode is applied to a newly made field; an existing one stays as it is.
void uiCfgItem::InitWithEdit(EditCtrlInputMode mode) {
    menu_ = nullptr;
    if (content_) {
        content_->RemoveSelf(TRUE);
        content_ = nullptr;
    }
    if (edit_) {
        return;
    }
    auto* edit = new uiEditCtrl();
    const auto h = static_cast<LONG>(GetGuiH());
    if (!edit->Create("CfgItemEdit", static_cast<LONG>(GetGuiW()), h + 6, nullptr, nullptr)) {
        edit->RemoveSelf(TRUE);
        return;
    }
    AppendChild(edit, 0, 0);
    edit->SetCapture(FALSE);
    edit->SetFont(kEditFont, h);
    edit->SetTextColor(kValueText);
    edit->SetInputMode(mode);
    edit->SetReference(this, HOR_ALIGN::kLeftLeft, VER_ALIGN::kCenterCenter, Point(0, 0));
    edit_ = edit;
}

void uiCfgItem::SetText(LPCSTR text) {
    if (edit_) {
        edit_->SetText(text);
    } else if (content_) {
        content_->SetText(text);
    } else if (title_) {
        title_->SetText(text);
    }
}

LPCSTR uiCfgItem::GetText() {
    if (edit_) {
        return edit_->GetText();
    }
    return content_ ? content_->GetText() : nullptr;
}

void uiCfgItem::SetClickState(int state) {
    if (state != clickState_) {
        clickState_ = state;
        Refresh();
    }
}

void uiCfgItem::Refresh() {
    Clear();
    const float w = GetGuiW();
    const float h = GetGuiH();
    if (clickState_ == 0) {
        fillControl(*this, kBox, 0);
    } else if (clickState_ == 1) {
        // The pressed box is shifted one unit right and down: for a row of 100 by 20 its corners
        // run from (1, 1) to (101, 21).
        const tagPoint sunk[] = {{1, 1}, {1, h + 1}, {w + 1, h + 1}, {w + 1, 1}};
        DrawPolygon(sunk, std::size(sunk), kSunkBox, 0, 0);
    }
}

void uiCfgItem::OnMouseLeave() {
    // Sliding off the row cancels the click: with the state back at 0, a later release fails the
    // test for 1 and opens nothing.
    SetClickState(0);
}

// Needs menu_ and its parent, which the caller checks. The menu is centred on the row's height and
// ends 10 short of its right edge, then is held within the parent's size. A row at x 300, 200
// wide, with a menu 120 wide gives 300 + 200 - 130 = 370; a parent 400 wide limits that to 280.
void uiCfgItem::openMenu() {
    const GUI* parent = menu_->GetParent();
    const Point at = GetWorldPos();
    float x = at.x + GetGuiW() - (menu_->GetGuiW() + kMenuGap);
    float y = at.y + GetGuiH() / 2 - menu_->GetGuiH() / 2;
    x = std::min(std::max(x, 0.0F), parent->GetGuiW() - menu_->GetGuiW());
    y = std::min(std::max(y, 0.0F), parent->GetGuiH() - menu_->GetGuiH());
    menu_->SetWorldPos(x, y);
    menu_->BringToTop();
    // Set again at each opening because rows share the menu: the choice must reach the row that
    // opened it last.
    menu_->SetMenuCallBack(this);
    menu_->ClearFocusState();
    menu_->SetRender(TRUE);
}

void uiCfgItem::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    if (state == PressState::kDown) {
        SetClickState(1);
        return;
    }
    if (state != PressState::kUp || clickState_ != 1) {
        return;
    }
    // The order decides which editor answers. A menu that has no parent is passed over, as
    // openMenu reads the parent's size.
    if (edit_) {
        edit_->SetFocus();
    } else if (menu_ && menu_->GetParent()) {
        openMenu();
    } else if (board_ && content_) {
        board_->BringToTop();
        board_->SetResBoardCallBack(this);
        board_->ShowBoard(content_->GetText() ? content_->GetText() : "");
    }
}

// The new value is not sent along: user data tells the owner which row changed, and GetText gives
// the value. The text must therefore be in place before this is called.
void uiCfgItem::commit() {
    SendChildCommand(Command::kRowCommitted, reinterpret_cast<CommandParam>(userData_), 0);
}

LONG uiCfgItem::OnChildCommand(HGUI child, UINT cmd, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    // The null test keeps a command without a child from matching a row that has no text field,
    // where edit_ is null too.
    if (cmd == Command::kEditReturn && child && child == edit_) {
        commit();
    }
    return 0;
}

void uiCfgItem::OnMenuCallBack(uiMenu* menu, LPCSTR text) {
    if (menu && menu == menu_) {
        if (content_) {
            content_->SetText(text);
        }
        commit();
    }
}

void uiCfgItem::OnResBoardCallBack(uiResBoard* board, LPCSTR name) {
    if (board && board == board_) {
        if (content_) {
            content_->SetText(name ? name : "");
        }
        commit();
    }
}

// The alignment picker.

BOOL uiAlign::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    if (!uiDrawCtrl::Create(caption, w, h, owner, param)) {
        return FALSE;
    }
    Refresh();
    return TRUE;
}

void uiAlign::Refresh() {
    Clear();
    fillControl(*this, kPickerFill, 0);
    const float w = GetGuiW();
    const float h = GetGuiH();
    const float xs[] = {kPointInset, w / 2, w - kPointInset};
    const float ys[] = {kPointInset, h / 2, h - kPointInset};
    // A point number splits into column (remainder by 3) and row (quotient): kRC is 5, so column 2
    // and row 1, at (w - 4, h / 2).
    const auto at = [&](int point) { return tagPoint(xs[point % 3], ys[point / 3]); };
    const std::pair<int, int> kLines[] = {{kLT, kRT}, {kRT, kRB}, {kRB, kLB}, {kLB, kLT}, {kCT, kCB}, {kLC, kRC}};
    for (const auto& [from, to] : kLines) {
        DrawSegment(at(from), at(to), 1, kPickerLines);
    }
    DrawDot(at(point_), kPickedRadius, kPickedDot);
}

// Picking the current point again does nothing, so sliding within one zone sends no repeated
// commands. A point set from code is reported like a touched one. point_ is stored before sending,
// so that a handler reading GetAlignType sees the new point.
void uiAlign::SetAlignType(ALIGN_TYPE point) {
    if (point != point_) {
        point_ = point;
        Refresh();
        SendChildCommand(Command::kAlignPicked, point, 0);
    }
}

bool uiAlign::SetAlignTypeWithString(const std::string& text) {
    const auto* found = std::find(std::begin(kPointNames), std::end(kPointNames), text);
    if (found == std::end(kPointNames)) {
        return false;
    }
    SetAlignType(static_cast<ALIGN_TYPE>(found - std::begin(kPointNames)));
    return true;
}

// The outer zones reach 2 beyond a quarter of the size. With a width of 100, columns 0 and 1 meet
// at 27, and columns 1 and 2 at 73. In a square of 100, (80, 50) gives column 2 and row 1, so 1 *
// 3 + 2 = 5, which is kRC. Positions outside the control fall into the nearest outer zone.
void uiAlign::JudgeAlign(FLOAT x, FLOAT y) {
    const float w = GetGuiW();
    const float h = GetGuiH();
    int column = -1;
    if (x < w / 4 + 2) {
        column = 0;
    } else if (x < 3 * w / 4 - 2) {
        column = 1;
    } else if (x > 3 * w / 4 - 2) {
        column = 2;
    }
    int row = 2;
    if (y < h / 4 + 2) {
        row = 0;
    } else if (y < 3 * h / 4 - 2) {
        row = 1;
    }
    if (column >= 0) {
        SetAlignType(static_cast<ALIGN_TYPE>(row * 3 + column));
    }
}

void uiAlign::OnMouseMove(FLOAT x, FLOAT y) {
    JudgeAlign(x, y);
}

void uiAlign::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
    if (state == PressState::kDown) {
        JudgeAlign(x, y);
    }
}
