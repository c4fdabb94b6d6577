#include "gui/bindings/widgets/list_item.h"

#include "gui/bindings/widgets/crop.h"
#include "gui/bindings/widgets/list_box.h"
#include "gui/bindings/widgets/widget_tools.h"
#include "gui/config/controls/ui_bm_text.h"

namespace {

constexpr UINT kSlideTicks = 10;
constexpr FLOAT kOpenAngle = 90;

}  // namespace

BOOL uiItem::OnCreate(LONG /*w*/, LONG /*h*/) {
    deleteShown_ = false;
    stopSliding();
    if (!rowButton_) {
        rowButton_ = addButton("ListBtn", list_->GetLPHoverButton());
    }
    if (openButton_) {
        openButton_->SetRotation(0);
    } else {
        openButton_ = addButton("ListOpen", list_->GetLPOpenButton());
    }
    if (const uiButton* model = list_->GetLPDeleteButton()) {
        if (!crop_) {
            addDeleteButton(model);
        }
        if (crop_) {
            crop_->SetSize(0, wholePixels(model->GetGuiH()));
        }
    }
    if (!text_ && (text_ = addTextLike(*this, "ListText", list_->GetLPText()))) {
        placeLike(*text_, *list_->GetLPText());
    }
    return TRUE;
}

std::unique_ptr<uiButton> uiItem::copyButton(LPCSTR caption, const uiButton* model) {
    auto button = std::make_unique<uiButton>();
    if (!model || !button->FromAnimate(caption, model->GetResName(), this)) {
        return nullptr;
    }
    copyCaptureAndScale(*button, *model);
    return button;
}

void uiItem::placeLike(GUI& part, const GUI& model) {
    if (!part.GetParent()) {
        AppendChild(&part, 0, 0);
    }
    part.SetReference(this, model.GetHorAlign(), model.GetVerAlign(), model.GetOffset());
}

uiButton* uiItem::addButton(LPCSTR caption, const uiButton* model) {
    uiButton* button = copyButton(caption, model).release();
    if (button) {
        placeLike(*button, *model);
    }
    return button;
}

void uiItem::addDeleteButton(const uiButton* model) {
    std::unique_ptr<uiButton> button = copyButton("ListDelete", model);
    auto crop = std::make_unique<uiCrop>();
    if (button &&
        crop->Create("ListCrop", wholePixels(button->GetGuiW()), wholePixels(button->GetGuiH()), nullptr, nullptr)) {
        crop_ = crop.release();
        deleteButton_ = button.release();
        placeLike(*crop_, *model);
        crop_->AppendChild(deleteButton_, 0, 0);
    }
}

void uiItem::stopSliding() {
    if (crop_ && openButton_) {
        openButton_->StopAction(Command::kRotateFinish);
        crop_->StopAction(Command::kSizeFinish);
    }
}

void uiItem::ShowDeleteBtn(BOOL show) {
    if (!crop_ || !openButton_ || deleteShown_ == (show != FALSE)) {
        return;
    }
    deleteShown_ = show;
    stopSliding();
    openButton_->AutoRotateTo(kSlideTicks, show ? kOpenAngle : 0, 0, 0);
    crop_->AutoSizeTo(kSlideTicks, {show ? deleteButton_->GetGuiW() : 0, crop_->GetGuiH()}, 0, 0);
}

LONG uiItem::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command == Command::kButtonClick && child) {
        if (child == openButton_) {
            ShowDeleteBtn(!deleteShown_);
        }
        if (child == rowButton_ || child == deleteButton_ || (child == openButton_ && deleteShown_)) {
            SendChildCommand(Command::kListRowClick, reinterpret_cast<CommandParam>(child), index_);
        }
    }
    return GUI::OnChildCommand(child, command, wparam, lparam);
}
