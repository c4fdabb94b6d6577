/*
 * Builds the animation board's child widgets and turns their commands into calls on the board.
 * CreateAllItem makes the pickers and buttons, then the clipped strip with the ruler and the time
 * lines, then the marker with play and pause; OnCreate adds the save button to the board's parent.
 * Clicks and committed rows arrive in OnChildCommand, which tells the children apart by pointer.
 * Values dragged in the pickers go straight to the edited widget, and the start and end of a drag
 * start and stop a recording.
 */
#include "gui/bindings/widgets/browse.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/editor/animation/ani_board_lines.h"
#include "gui/editor/animation/ui_ani_board.h"
#include "gui/editor/animation/ui_ani_buttons.h"
#include "gui/editor/animation/ui_time_line.h"
#include "gui/editor/attributes/ui_cfg_item.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/kit_drawing.h"
#include "gui/editor/kit/ui_draw_crop.h"
#include "gui/editor/kit/ui_node.h"
#include "gui/editor/menus/ui_menu.h"

DEFINE_RUNTIME_CLASS(uiAniBoard, uiDrawCtrl);

namespace {

constexpr DWORD kClipFill = 0xFF3D3D3D;
constexpr float kEdge = 2;
constexpr LONG kButton = 48;
constexpr LONG kStripLength = 9000;
constexpr LONG kLineHeight = 24;
constexpr float kRulerLift = 26;
constexpr float kClipLeft = 234;
constexpr LONG kMarkerWidth = 60;
constexpr LONG kRateFontSize = 20;
constexpr BorderStyle kOutline = 1;
constexpr UINT kScrollSizeStyle = 1;
constexpr float kSaveFromMiddle = 40;
constexpr float kSaveAbove = 32;
// Eleven twelfths of the parent's height, as the button has always been placed.
constexpr float kSaveHeightFactor = 0.9166667f;

struct RateRow {
    const char* button;
    const char* label;
    const char* text;
};

// The row number is both the index into rateButtons_ and the value of RECORD_RATE, so the order
// must follow that enumeration and there must be a row for each button.
constexpr RateRow kRates[] = {
    {"BtnPause", "OneBMText", "1"},
    {"BtnEighth", "EighthBMText", "1/8"},
    {"BtnThirtysecond", "ThirtysecondBMText", "1/32"},
    {"BtnMaxOne", "MaxOneBMText", "1/Mx"},
};

// A picker's value as a whole number: its fraction dropped, and nothing below 0 or above the largest.
UINT wholeOf(float value) {
    // As a float UINT32_MAX rounds up to 4294967296, so anything below it fits the cast. The test
    // against 0 also sends a NaN to 0. For example, 254.9 gives 254 and -3 gives 0.
    constexpr auto kLargest = static_cast<float>(UINT32_MAX);
    return value > 0 ? (value < kLargest ? static_cast<UINT>(value) : UINT32_MAX) : 0;
}

// Made, appended to the parent at the place, or deleted again.
template <typename Widget>
Widget* make(GUI& parent, LPCSTR caption, LONG w, LONG h, HGUI owner, float x, float y) {
    // Owner and parent are separate: the widgets that OnChildCommand compares with have the board
    // as owner wherever they hang, while the clip, the strip, the ruler and the lines are made
    // with none.
    auto* widget = new Widget();
    if (!widget->Create(caption, w, h, owner, nullptr)) {
        widget->RemoveSelf(TRUE);
        return nullptr;
    }
    parent.AppendChild(widget, x, y);
    return widget;
}

}  // namespace

BOOL uiAniBoard::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    return createPanel(*this, caption, w, h, owner, param, [this] { return CreateAllItem(); });
}

// Can be called again after a failure: a part is made when its pointer is null, and a failed make
// leaves it null, so the next call carries on where this one stopped.
bool uiAniBoard::CreateAllItem() {
    if (!idItem_) {
        if (!(idItem_ = make<uiCfgItem>(*this, "动画ID", 54, 24, this, 6, 6))) {
            return false;
        }
        if (uiBMText* title = idItem_->GetLPTitle()) {
            title->SetReference(idItem_, HOR_ALIGN::kCenterCenter, VER_ALIGN::kBottomTop, Point(0, 2));
        }
        idItem_->InitWithMenu(uiMenu::GetMenu(uiMenu::kAnimationIds));
    }
    if (!record_ && !(record_ = make<uiBtnRecord>(*this, "BtnRecord", kButton, kButton, this, 66, kEdge))) {
        return false;
    }
    if (!createRateButtons()) {
        return false;
    }
    if (!propertyItem_) {
        if (!(propertyItem_ = make<uiCfgItem>(*this, "", 80, 24, this, 174, kEdge))) {
            return false;
        }
        propertyItem_->InitWithMenu(uiMenu::GetMenu(uiMenu::kAnimatedProperties));
        if (uiBMText* content = propertyItem_->GetLPContent()) {
            content->SetHorzLayout(TextLayout::kEnd);
            content->SetReference(propertyItem_, HOR_ALIGN::kLeftLeft, VER_ALIGN::kCenterCenter, Point(-4, 0));
        }
        // The picker is hidden but still holds the name of the property being edited, which
        // propertyName reads. "Pos" agrees with the line that createStrip leaves visible.
        propertyItem_->SetText("Pos");
        propertyItem_->SetVisible(FALSE);
    }
    if (!goFirst_ && !(goFirst_ = make<uiBtnGoFirst>(*this, "BtnGoFirst", kButton, kButton, this, 174, kEdge))) {
        return false;
    }
    // The strip goes first, since the marker is put into clip_, which createStrip makes.
    return createStrip(static_cast<LONG>(GetGuiW()), static_cast<LONG>(GetGuiH())) &&
           createMarker(static_cast<LONG>(GetGuiH()));
}

bool uiAniBoard::createRateButtons() {
    for (size_t rate = 0; rate < rateButtons_.size(); ++rate) {
        const RateRow& row = kRates[rate];
        if (!rateButtons_[rate] &&
            !(rateButtons_[rate] = make<uiBtnNode>(*this, row.button, kButton, kButton, this, 120, kEdge))) {
            return false;
        }
        if (!rateTexts_[rate]) {
            uiBMText* label = make<uiBMText>(*rateButtons_[rate], row.label, kButton, 24, this, 0, 0);
            if (!label) {
                return false;
            }
            label->SetCapture(FALSE);
            label->SetFontSize(kRateFontSize);
            label->SetEndEllipsis(TRUE);
            label->SetTextColor(EditorLook::kLightText);
            label->SetBorderStyle(kOutline);
            label->SetBorderColor(EditorLook::kBorder);
            label->SetHorzLayout(TextLayout::kCenter);
            label->SetReference(rateButtons_[rate], HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, Point(0, 2));
            label->SetText(row.text);
            rateTexts_[rate] = label;
        }
        // The rate buttons lie on the same spot and the one for rate_ is visible, so they look
        // like a single button that changes.
        rateButtons_[rate]->SetVisible(rate == static_cast<size_t>(rate_) ? TRUE : FALSE);
    }
    return true;
}

bool uiAniBoard::createStrip(LONG w, LONG h) {
    const LONG clipWidth = w - static_cast<LONG>(kClipLeft);
    if (!clip_) {
        if (!(clip_ = make<uiDrawCrop>(*this, "DrawCrop", clipWidth, h, nullptr, kClipLeft, kEdge))) {
            return false;
        }
        const auto cw = static_cast<float>(clipWidth);
        // The clip starts 2 below the top, so a height less 4 ends it 2 above the board's bottom
        // edge.
        const auto ch = static_cast<float>(h) - 4;
        const tagPoint area[] = {{0, 0}, {0, ch}, {cw, ch}, {cw, 0}};
        clip_->DrawPolygon(area, std::size(area), kClipFill, 0, 0);
    }
    if (!strip_) {
        if (!(strip_ = make<uiBrowse>(*clip_, "uiPanel", kStripLength, h, nullptr, 0, 0))) {
            return false;
        }
        strip_->SetAutoScroll(FALSE);
        strip_->SetScrollSizeStyle(kScrollSizeStyle);
        strip_->EnableScrollHor(TRUE);
        strip_->EnableScrollVer(FALSE);
        strip_->SetAdjustMove(FALSE);
    }
    if (!ruler_) {
        // In a strip 100 high the ruler starts at 74 and, being 24 high, ends at 98.
        const float y = strip_->GetGuiH() - kRulerLift;
        if (!(ruler_ = make<uiDragLine>(*strip_, "uiDragLine", kStripLength, kLineHeight, nullptr, 0, y))) {
            return false;
        }
        ruler_->SetCapture(FALSE);
    }
    for (const BoardLineRow& row : kBoardLines) {
        // A reference into lines_, so the assignment below fills the slot of the line's own
        // number, whatever the order of the table.
        uiTimeLine*& line = lines_[row.line];
        if (line) {
            continue;
        }
        if (!(line = make<uiTimeLine>(*strip_, row.caption, kStripLength, kLineHeight, nullptr, 0, 0))) {
            return false;
        }
        // Joined without arranging: the strip would stack the lines and grow to hold them.
        strip_->InsertGuiVector(line);
        line->SetCapture(FALSE);
        line->SetVisible(row.line == kPosLine ? TRUE : FALSE);
    }
    return true;
}

bool uiAniBoard::createMarker(LONG h) {
    if (!marker_ && !(marker_ = make<uiBtnKeyframe>(*clip_, "BtnKeyframe", kMarkerWidth, h, this, 0, 0))) {
        return false;
    }
    // Play and pause both sit at the marker's centre, so one has to be hidden while the other
    // shows; pause_ starts hidden.
    const auto centre = [this](GUI& button) {
        button.SetReference(marker_, HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, Point(0, 0));
    };
    if (!play_) {
        if (!(play_ = make<uiBtnPlay>(*marker_, "BtnPlay", kButton, kButton, this, 0, 0))) {
            return false;
        }
        centre(*play_);
    }
    if (!pause_) {
        if (!(pause_ = make<uiBtnPause>(*marker_, "BtnPause", kButton, kButton, this, 0, 0))) {
            return false;
        }
        centre(*pause_);
        pause_->SetVisible(FALSE);
    }
    return true;
}

BOOL uiAniBoard::OnCreate(LONG /*w*/, LONG /*h*/) {
    GUI* parent = GetParent();
    // The save button goes into the board's parent, so nothing can be made without one. A link
    // that is already set means the button exists.
    if (!parent || save_) {
        return TRUE;
    }
    uiNode* save = CreateTextButton(parent, "BtnSaveChange", 80, 32, "保存修改");
    if (!save) {
        return FALSE;
    }
    // Half the width of 80 and the full height of 32 are taken off, which centres the button with
    // its bottom edge at eleven twelfths. A parent of 1200 by 600 gives x 560 and y 550 - 32 =
    // 518.
    save->SetStartPos(parent->GetGuiW() / 2 - kSaveFromMiddle, parent->GetGuiH() * kSaveHeightFactor - kSaveAbove);
    save->SetOwner(this);
    save->SetVisible(FALSE);
    save_ = GuiLink(save);
    return TRUE;
}

uiNode* uiAniBoard::GetBtnSave() const {
    return static_cast<uiNode*>(save_.get());
}

uiTimeLine* uiAniBoard::GetTimeLine(const std::string& name) const {
    const BoardLineRow* row = FindBoardLine(name);
    return row ? lines_[row->line] : nullptr;
}

std::string uiAniBoard::propertyName() {
    LPCSTR text = propertyItem_ ? propertyItem_->GetText() : nullptr;
    return text ? text : "";
}

void uiAniBoard::ShowTimeLine(const std::string& name) {
    if (name.empty()) {
        return;
    }
    // The name goes into the picker before it is looked up, so an unknown name shows there while
    // the lines stay as they were.
    if (propertyItem_) {
        propertyItem_->SetText(name.c_str());
    }
    const BoardLineRow* shown = FindBoardLine(name);
    if (!shown) {
        return;
    }
    for (const BoardLineRow& row : kBoardLines) {
        if (uiTimeLine* line = lines_[row.line]) {
            line->SetRender(row.line == shown->line ? TRUE : FALSE);
        }
    }
}

// Commands.

LONG uiAniBoard::OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) {
    // A null child must stop here: it would equal a member that has not been made, or an empty
    // link to the save button.
    if (!child) {
        return 0;
    }
    if (cmd == Command::kRowCommitted) {
        if (child == propertyItem_) {
            ShowTimeLine(propertyName());
        } else if (child == idItem_) {
            LPCSTR text = idItem_->GetText();
            onIdChosen(text ? text : "");
        }
    } else if (cmd == Command::kEditorLongPress) {
        if (child == play_ && lparam == 1) {
            StartClear();
        }
    } else if (cmd == Command::kEditorClick) {
        if (child == play_) {
            Play();
        } else if (child == pause_) {
            Pause();
        } else if (child == record_) {
            if (wparam == 1) {
                ShowCreateAniMsgBox();
            }
        } else if (child == goFirst_) {
            goFirst();
        } else if (child == save_.get()) {
            child->SetVisible(FALSE);
            SaveAniChange();
        } else {
            for (size_t rate = 0; rate < rateButtons_.size(); ++rate) {
                if (child == rateButtons_[rate]) {
                    // After the last rate comes the first: with four buttons, (3 + 1) % 4 is 0.
                    SetRecordRate(static_cast<RECORD_RATE>((rate + 1) % rateButtons_.size()));
                    break;
                }
            }
        }
    }
    return 0;
}

void uiAniBoard::showChooseFirstNotice() {
    if (uiMsgBox* notice = uiMsgBox::GetMsgBox(uiMsgBox::kChooseAWidgetFirst)) {
        // Shown, and at once told to go, so that it leaves through its out-animation.
        notice->SetVisible(TRUE);
        notice->SetRender(FALSE);
    }
}

void uiAniBoard::onIdChosen(const std::string& text) {
    if (text == "+") {
        idItem_->SetText("");
        if (binder_.get()) {
            CreateAnimationForBinder(binder_.get());
        } else {
            showChooseFirstNotice();
        }
        return;
    }
    // Reset puts the previous start state back on the widget and clears the picker, so the ID has
    // to be written again for ApplyAnimationID to read. The clearing cannot touch the text, which
    // OnChildCommand passed as a copy. The new start state is saved last, once the animation has
    // been applied.
    Reset();
    idItem_->SetText(text.c_str());
    ApplyAnimationID();
    SaveStartState();
}

// The pickers and the selection frame.

void uiAniBoard::OnAnchorCallBack(tagPoint /*anchor*/) {
    // The anchor is collected while recording.
}

void uiAniBoard::OnScrollCallBack(SCROLL_TYPE type, float value) {
    GUI* edited = widget();
    if (!edited) {
        return;
    }
    switch (type) {
        case kScrollScale:
            edited->SetScale(value);
            break;
        case kScrollAlpha:
            // The low eight bits are kept after the fraction is dropped: 255.9 gives 255, and 300
            // gives 44.
            edited->SetAlpha(static_cast<BYTE>(wholeOf(value) & 0xFF), alphaWithChild_ ? TRUE : FALSE);
            break;
        case kScrollRotation:
            edited->SetRotation(value);
            break;
        case kScrollFrame:
            edited->GoAniFrame(static_cast<LONG>(value), FALSE, FALSE);
            break;
        case kScrollColor: {
            const UINT grey = wholeOf(value);
            // The same value in red, green and blue under full alpha: 128 gives 0xFF808080. The
            // channels stay apart for values from 0 to 255.
            edited->SetColor(0xFF000000 + grey * 65536 + grey * 256 + grey);
            break;
        }
        default:
            break;
    }
}

void uiAniBoard::OnScrollState(SCROLL_TYPE /*type*/, SCROLL_STATE state) {
    if (!widget()) {
        return;
    }
    // A drag brackets one recording; the values in between arrive through OnScrollCallBack. Other
    // states change nothing.
    if (state == kScrollDragStart) {
        StartRecord();
    } else if (state == kScrollDragDrop) {
        StopRecord();
    }
}

// Dragging the selection frame brackets a recording in the same way as dragging a picker, with
// OnFocusDragDrop as its end.
void uiAniBoard::OnFocusDragStart() {
    if (widget()) {
        StartRecord();
    }
}

void uiAniBoard::OnFocusDragging() {}

void uiAniBoard::OnFocusDragDrop() {
    if (widget()) {
        StopRecord();
    }
}
