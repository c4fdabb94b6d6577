#include "gui/editor/kit/ui_node.h"

#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/widget/commands.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/kit/editor_commands.h"

DEFINE_RUNTIME_CLASS(uiNode, uiDrawCtrl);

namespace {

constexpr float kIndent = 10;
constexpr float kLabelLeft = 15;
constexpr float kLabelNarrowing = 70;
constexpr int kStateBits = 0xFFF;
constexpr BorderStyle kOutline = 1;

}  // namespace

BOOL uiNode::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* /*param*/) {
    if (!uiDrawCtrl::Create(caption, w, h, owner, nullptr)) {
        return FALSE;
    }
    const LONG textHeight = h / 2 + 2;
    auto* label = new uiBMText();
    if (!label->Create("NodeBMText", w, textHeight, nullptr, nullptr)) {
        label->RemoveSelf(TRUE);
        return FALSE;
    }
    AppendChild(label, 0, 0);
    label->SetCapture(FALSE);
    label->SetFontSize(textHeight);
    label->SetEndEllipsis(TRUE);
    label->SetTextColor(EditorLook::kLightText);
    label->SetBorderStyle(kOutline);
    label->SetBorderColor(EditorLook::kBorder);
    label->SetReference(this, HOR_ALIGN::kLeftLeft, VER_ALIGN::kCenterCenter, Point(0, 0));
    text_ = label;
    foldState_ = kLeaf;
    Refresh();
    return TRUE;
}

BOOL uiNode::OnUpdate(FLOAT /*dt*/) {
    press_.poll(*this);
    return TRUE;
}

void uiNode::OnMouseLeave() {
    SetClickState(0);
    press_.leave(*this);
}

void uiNode::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    if (state == PressState::kDown) {
        SetClickState(1);
        press_.down();
    } else if (state == PressState::kUp && clickState_ == 1 && !press_.fired()) {
        Click(true);
    }
}

void uiNode::SetText(LPCSTR text) {
    if (text_) {
        text_->SetText(text);
    }
}

LPCSTR uiNode::GetText() {
    return text_ ? text_->GetText() : nullptr;
}

void uiNode::Refresh() {
    Clear();
    if (clickState_ == 0 || clickState_ == 1) {
        fillControl(*this, clickState_ == 0 ? releasedFill_ : pressedFill_, border_);
    }
    const float left = kIndent * depth_;
    const float h = GetGuiH() / 2;
    DWORD textColor = foldedColor_;
    if (foldState_ & kFolded) {
        const tagPoint arrow[] = {{left + 5, h - 4}, {left + 5, h + 4}, {left + 10, h}};
        DrawPolygon(arrow, std::size(arrow), foldedColor_, 0, 0);
    } else if (foldState_ & kUnfolded) {
        const tagPoint arrow[] = {{left + 2, h - 2}, {left + 10, h - 2}, {left + 6, h + 4}};
        DrawPolygon(arrow, std::size(arrow), unfoldedColor_, 0, 0);
        textColor = unfoldedColor_;
    }
    if (text_) {
        text_->SetTextColor(check_ ? EditorLook::kCheckedText : textColor);
    }
}

void uiNode::Click(bool toggle) {
    int wasFolded = 0;
    if (foldState_ == kFolded) {
        wasFolded = 1;
        if (toggle) {
            SetFoldState(kUnfolded);
        }
    } else if (foldState_ == kUnfolded && toggle) {
        SetFoldState(kFolded);
    }
    if (checkEnabled_) {
        SetCheck(true);
    }
    SendChildCommand(Command::kEditorClick, wasFolded, toggle ? (lastDepth_ ? 1 : 0) : 1);
}

void uiNode::SetFoldState(int state) {
    if (state != foldState_) {
        foldState_ = state;
        Refresh();
    }
}

void uiNode::SetCheck(bool check) {
    if (check == check_) {
        return;
    }
    // The send may take the row away from its parent: remember the parent first.
    const HGUI parent = GetParent();
    check_ = check;
    SendChildCommand(Command::kEditorCheck, check ? 1 : 0, 0);
    Refresh();
    if (!check || !parent) {
        return;
    }
    std::vector<GuiLink> rows;
    for (HGUI sibling = parent->GetNextChild(nullptr); sibling; sibling = parent->GetNextChild(sibling)) {
        if (sibling != this && dynamic_cast<uiNode*>(sibling)) {
            rows.emplace_back(sibling);
        }
    }
    for (const GuiLink& row : rows) {
        if (row) {
            static_cast<uiNode*>(row.get())->SetCheck(false);
        }
    }
}

void uiNode::SetClickState(int state) {
    if (state != clickState_) {
        clickState_ = state;
        Refresh();
    }
}

void uiNode::SetDepth(BYTE depth, bool last) {
    depth_ = depth;
    if (text_) {
        // Narrowed from the row's width, so that a row given a new depth keeps its label.
        text_->SetDimensions({GetGuiW() - kLabelNarrowing, text_->GetDimensions().height});
        text_->SetReference(this, HOR_ALIGN::kLeftLeft, VER_ALIGN::kCenterCenter,
                            Point(kIndent * depth + kLabelLeft, 0));
    }
    const bool wasLeaf = (foldState_ & kLeaf) != 0;
    lastDepth_ = last;
    int state = foldState_;
    if (last) {
        state = (state & ~0x7) | kLeaf;
    } else if (wasLeaf) {
        state = (state & ~(kUnfolded | kLeaf)) | kUnfolded;
    }
    SetFoldState(state & kStateBits);
}

void uiNode::SetDown_Up_BorderColor(DWORD released, DWORD pressed, DWORD border) {
    releasedFill_ = released;
    pressedFill_ = pressed;
    border_ = border;
    Refresh();
}

void uiNode::SetFold_UnFold_TextColor(DWORD folded, DWORD unfolded) {
    foldedColor_ = folded;
    unfoldedColor_ = unfolded;
    Refresh();
}
