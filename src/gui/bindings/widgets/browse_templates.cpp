// The grid's page signs and item buttons, which it copies from template widgets.
#include "base/text.h"
#include "gui/bindings/widgets/browse.h"
#include "gui/bindings/widgets/widget_tools.h"

namespace {

constexpr FLOAT kSignSpacing = 40;
constexpr LONG kOtherPageFrame = 0;
constexpr LONG kCurrentPageFrame = 1;
constexpr char kButtonCaption[] = "BrowseBtn";

void keepTemplate(GuiLink& link, GUI* widget) {
    if (widget) {
        link = hiddenTemplate(widget);
    }
}

}  // namespace

void uiBrowse::SetLPPanelSign(GUI* sign) {
    keepTemplate(signTemplate_, sign);
}

BOOL uiBrowse::CreateSign() {
    GUI* window = GetParent();
    if (!isPaged() || !signTemplate_ || !window || window->GetGuiW() <= 0) {
        return FALSE;
    }
    signTemplate_->SetVisible(FALSE);
    const LONG pages = wholePixels(GetGuiW() / window->GetGuiW());
    for (LONG page = 0; page < pages; ++page) {
        auto created = std::make_unique<GUI>();
        if (!created->FromAnimate("BrowseSign", signTemplate_->GetResName(), 0, 0, nullptr, nullptr)) {
            return FALSE;
        }
        GUI* sign = created.release();
        sign->SetCapture(FALSE);
        window->AppendChild(sign, 0, 0);
        signs_.emplace_back(sign);

        const FLOAT rowWidth = static_cast<FLOAT>(pages - 1) * kSignSpacing + sign->GetGuiW();
        const Point shift(static_cast<FLOAT>(page) * kSignSpacing - rowWidth / 2, 0);
        sign->SetReference(window, HOR_ALIGN::kCenterLeft, VER_ALIGN::kTopTop, signTemplate_->GetStartPos() + shift);
        if (page == 0) {
            sign->GoAniFrame(kCurrentPageFrame, TRUE, TRUE);
        }
    }
    return TRUE;
}

void uiBrowse::SetPanelSign() {
    if (!isPaged()) {
        return;
    }
    const auto pages = static_cast<LONG>(signs_.size());
    const LONG current = GetGuiW() > 0 ? wholePixels(static_cast<FLOAT>(pages) * -GetStartPosX() / GetGuiW()) : 0;
    for (LONG page = 0; page < pages; ++page) {
        if (const GuiLink& sign = signs_[page]) {
            sign->GoAniFrame(page == current ? kCurrentPageFrame : kOtherPageFrame, TRUE, TRUE);
        }
    }
}

void uiBrowse::OnAutoMoveFinish() {
    SetPanelSign();
    uiPanel::OnAutoMoveFinish();
}

void uiBrowse::SetLPPanelBtn(uiButton* button) {
    keepTemplate(buttonTemplate_, button);
}

BOOL uiBrowse::CreateButtons(UINT count) {
    uiButton* model = buttonTemplate();
    if (!model) {
        return FALSE;
    }
    model->SetVisible(FALSE);
    for (UINT index = 0; index < count; ++index) {
        auto button = std::make_unique<uiButton>();
        if (!button->FromAnimate(kButtonCaption, model->GetResName(), this)) {
            return FALSE;
        }
        button->SetScaleX(model->GetScaleX());
        button->SetScaleY(model->GetScaleY());
        button->SetEnabled(model->IsEnabled());
        button->setPressColor(model->pressColor());
        button->setPressScale(model->pressScale());
        addButton(std::move(button));
    }
    CalGuiInParent();
    return TRUE;
}

BOOL uiBrowse::CreateButton() {
    const uiButton* model = buttonTemplate();
    if (!model) {
        return FALSE;
    }
    auto button = std::make_unique<uiButton>();
    const BOOL created = textOrEmpty(model->GetResName()).empty()
                             ? button->Create(kButtonCaption, wholePixels(model->GetGuiW()),
                                              wholePixels(model->GetGuiH()), this, nullptr)
                             : button->FromAnimate(kButtonCaption, model->GetResName(), this);
    if (created) {
        addButton(std::move(button));
        CalGuiInParent();
    }
    return created;
}

void uiBrowse::addButton(std::unique_ptr<uiButton> button) {
    button->SetCapture(FALSE);
    button->setClickSound(buttonTemplate()->clickSound());
    InsertGuiVector(button.get());
    AppendChild(button.release(), 0, 0);
}
