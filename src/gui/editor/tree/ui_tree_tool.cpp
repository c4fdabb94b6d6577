#include "gui/editor/tree/ui_tree_tool.h"

#include <cmath>
#include <cstring>

#include "gui/config/binder/binder.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/config/record/cfg.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/icon_button.h"
#include "gui/editor/kit/kit_drawing.h"
#include "gui/editor/kit/ui_node.h"

DEFINE_RUNTIME_CLASS(uiTreeTool, uiDrawCtrl);

namespace {

constexpr LONG kBubble = 32;
constexpr LONG kTextWider = 114;
constexpr LONG kUnfoldedWider = 180;
constexpr LONG kUnfoldedTaller = 108;
constexpr UINT kFoldFrames = 10;
constexpr UINT kUnfoldFrames = 15;
constexpr float kDragSlack = 4;
constexpr DWORD kShade = 0x88000000;
constexpr DWORD kMenuReleased = 0xCC181818;
constexpr DWORD kMenuPressed = 0xCC3D3D3D;
constexpr DWORD kMenuBorder = 0xCC000000;

GuiLink& holder() {
    static GuiLink link;
    return link;
}

template <typename Button>
bool makeButton(uiTreeTool& tool, Button*& member, LPCSTR name, LONG w, LONG h) {
    if (member) {
        return true;
    }
    auto* button = new Button();
    if (!button->Create(name, w, h, nullptr, nullptr)) {
        button->RemoveSelf(TRUE);
        return false;
    }
    tool.AppendChild(button, 0, 0);
    member = button;
    return true;
}

template <Glyph kGlyph>
bool makeIcon(uiTreeTool& tool, uiBtnNode*& member, LPCSTR name, LONG w, LONG h) {
    IconButton<kGlyph>* made = nullptr;
    if (member) {
        return true;
    }
    if (!makeButton(tool, made, name, w, h)) {
        return false;
    }
    member = made;
    return true;
}

void stopMoving(GUI& widget) {
    widget.StopAction(Command::kMoveFinish);
    widget.StopAction(Command::kRotateFinish);
}

}  // namespace

void uiTreeTool::InitTreeTool(HGUI root) {
    if (holder() || !root) {
        return;
    }
    auto* tool = new uiTreeTool();
    if (!tool->Create("uiTreeTool", kBubble, kBubble, nullptr, nullptr)) {
        tool->RemoveSelf(TRUE);
        return;
    }
    root->AppendChild(tool, 0, 0);
    tool->SetRender(FALSE);
    holder() = GuiLink(tool);
}

uiTreeTool* uiTreeTool::GetTreeTool() {
    return static_cast<uiTreeTool*>(holder().get());
}

BOOL uiTreeTool::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    if (!uiDrawCtrl::Create(caption, w, h, owner, param)) {
        return FALSE;
    }
    CreateBtns();
    SetDragDrop(TRUE);
    return TRUE;
}

void uiTreeTool::CreateBtns() {
    const auto w = static_cast<LONG>(GetGuiW());
    const auto h = static_cast<LONG>(GetGuiH());
    const bool made =
        makeIcon<Glyph::kAdd>(*this, add_, "BtnAdd", w, h) &&
        makeIcon<Glyph::kDelete>(*this, delete_, "BtnDel", w, h) && makeIcon<Glyph::kUp>(*this, up_, "BtnUp", w, h) &&
        makeIcon<Glyph::kDown>(*this, down_, "BtnDown", w, h) &&
        makeIcon<Glyph::kLeft>(*this, moveHere_, "BtnLeft", w, h) &&
        makeIcon<Glyph::kRight>(*this, mark_, "BtnRight", w, h) &&
        makeIcon<Glyph::kCopy>(*this, copy_, "BtnCopy", w, h) &&
        makeIcon<Glyph::kClose>(*this, close_, "BtnClose", w, h) && makeButton(*this, fold_, "BtnFold", w, h);
    if (!made) {
        return;
    }
    fold_->SetDirection(uiBtnFold::kKnob);
    if (makeButton(*this, text_, "BtnText", w + kTextWider, h)) {
        text_->DisableCheck();
        text_->SetDown_Up_BorderColor(kMenuReleased, kMenuPressed, kMenuBorder);
        if (uiBMText* label = text_->GetLPText()) {
            label->SetHorzLayout(TextLayout::kCenter);
        }
    }
    // The tool starts folded: its elements lie under the bubble and leave its touches to it.
    for (const Element& element : elements()) {
        element.widget->SetCapture(FALSE);
    }
    if (text_) {
        text_->SetVisible(FALSE);
    }
}

std::vector<uiTreeTool::Element> uiTreeTool::elements() const {
    const std::vector<Element> all = {
        {fold_, {4, 4}, 0},
        {add_, {62, 4}, kTreeToolAdd},
        {copy_, {118, 4}, kTreeToolCopy},
        {up_, {176, 4}, kTreeToolUp},
        {close_, {4, 54}, 0},
        {delete_, {62, 54}, kTreeToolDelete},
        {down_, {176, 54}, kTreeToolDown},
        {moveHere_, {4, 104}, kTreeToolMoveHere},
        {mark_, {4, 104}, kTreeToolMark},
        {text_, {62, 104}, 0},
    };
    std::vector<Element> present;
    for (const Element& element : all) {
        if (element.widget) {
            present.push_back(element);
        }
    }
    return present;
}

GUI* uiTreeTool::GetElement(LPCSTR name) const {
    for (const Element& element : elements()) {
        if (std::strcmp(element.widget->GetCaption(), name) == 0) {
            return element.widget;
        }
    }
    return nullptr;
}

void uiTreeTool::SetFold(bool folded) {
    if (folded == folded_) {
        return;
    }
    folded_ = folded;
    if (folded) {
        if (close_) {
            SetSize(static_cast<LONG>(close_->GetGuiW()), static_cast<LONG>(close_->GetGuiH()));
        }
    } else {
        const LONG closeW = close_ ? static_cast<LONG>(close_->GetGuiW()) : 0;
        const LONG closeH = close_ ? static_cast<LONG>(close_->GetGuiH()) : 0;
        SetSize(kUnfoldedWider + closeW, kUnfoldedTaller + closeH);
    }
    for (const Element& element : elements()) {
        stopMoving(*element.widget);
        if (folded) {
            element.widget->AutoSlowDownMoveTo(0, 0, kFoldFrames, 0, 0);
        } else {
            element.widget->AutoSlowDownMoveTo(element.place.x, element.place.y, kUnfoldFrames, 0, 0);
        }
        element.widget->SetCapture(folded ? FALSE : TRUE);
    }
    if (text_) {
        text_->SetRender(folded ? FALSE : TRUE);
    }
}

void uiTreeTool::SetCacheBinder(CBinder* binding) {
    if (moveHere_) {
        moveHere_->SetRender(binding ? TRUE : FALSE);
    }
    if (mark_) {
        mark_->SetRender(binding ? FALSE : TRUE);
    }
    marked_ = nullptr;
    if (!text_) {
        return;
    }
    const CCfg* record = binding ? binding->GetCfg() : nullptr;
    if (record) {
        text_->SetText(record->GetCaption().c_str());
        text_->SetUserData(binding);
        marked_ = binding;
    } else if (!binding) {
        text_->SetText("");
        text_->SetUserData(nullptr);
    }
}

CBinder* uiTreeTool::GetCacheBinder() const {
    return text_ ? marked_.get() : nullptr;
}

void uiTreeTool::OnSize(LONG /*w*/, LONG /*h*/) {
    Clear();
    fillControl(*this, kShade, 0);
}

void uiTreeTool::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    if (state == PressState::kDown) {
        pressState_ = 1;
        pressPos_ = GetStartPos();
    } else if (state == PressState::kUp && pressState_ != -1 && folded_) {
        SetFold(false);
    }
}

void uiTreeTool::OnDragTest(Point* proposed, const Point& /*start*/) {
    // Where the drag would put the tool, as a start position.
    const Point now = *proposed - GetWorldPos() + GetStartPos();
    if (std::fabs(now.x - pressPos_.x) > kDragSlack || std::fabs(now.y - pressPos_.y) > kDragSlack) {
        pressState_ = -1;
    }
}

LONG uiTreeTool::OnChildCommand(HGUI child, UINT cmd, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    if (cmd != Command::kEditorClick || !child) {
        return 0;
    }
    if (child == fold_) {
        SetFold(!folded_);
        return 0;
    }
    if (child == close_) {
        SetRender(FALSE);
        return 0;
    }
    for (const Element& element : elements()) {
        if (element.widget == child && element.value != 0 && callback_) {
            callback_->OnTreeToolCallBack(static_cast<TreeToolBtn>(element.value), nullptr);
        }
    }
    return 0;
}
