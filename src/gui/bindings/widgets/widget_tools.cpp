/*
 * Helpers that measure, list, copy and add widgets, keeping no state between calls. Measuring
 * climbs from a widget to the top of its tree and multiplies the scales on the way. A widget
 * created here stays in a unique_ptr until it is among the parent's children, so a failed creation
 * frees it and gives null.
 */
#include "gui/bindings/widgets/widget_tools.h"

#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/resources/res_mgr.h"

Point accumulatedScale(const GUI* widget) {
    Point scale(1, 1);
    for (; widget; widget = widget->GetParent()) {
        scale.x *= widget->GetScaleX();
        scale.y *= widget->GetScaleY();
    }
    return scale;
}

// Half of the lost size moves the corner, which keeps the centre in place. At a total scale of
// 0.5, a box of 100 by 40 at (10, 10) shrinks to 50 by 20 and starts at (35, 20).
Rect scaledBox(const GUI& widget, const Point& corner, const Size& size) {
    const Point scale = accumulatedScale(&widget);
    const Size scaled(size.width * scale.x, size.height * scale.y);
    return {corner + Point((size.width - scaled.width) / 2, (size.height - scaled.height) / 2), scaled};
}

std::vector<GUI*> childrenOf(const GUI& parent) {
    std::vector<GUI*> children(static_cast<size_t>(parent.GetChildTotal()));
    for (UINT index = 0; index < children.size(); ++index) {
        children[index] = parent.GetChildByIndex(index);
    }
    return children;
}

GUI* hiddenTemplate(GUI* widget) {
    if (widget) {
        widget->SetVisible(FALSE);
    }
    return widget;
}

GUI* addPicture(GUI& parent, LPCSTR caption, const std::string& picture) {
    auto child = std::make_unique<GUI>();
    if (!child->FromAnimate(caption, picture.c_str(), 0, 0, &parent, nullptr)) {
        return nullptr;
    }
    child->SetCapture(FALSE);
    parent.AppendChild(child.get(), 0, 0);
    return child.release();
}

// The old picture goes before the lookup, so an unknown name leaves the widget bare instead of
// showing the previous one.
void replacePicture(GUI& widget, const std::string& picture) {
    widget.DetachAnimate();
    if (CResMgr::instance()->getAnimate(picture)) {
        widget.AttachAnimate(picture.c_str(), FALSE);
    }
}

void playSound(const std::string& name) {
    if (!name.empty()) {
        GUI::PlayEffect(name.c_str(), FALSE);
    }
}

void pressInMiddle(GUI& widget, UINT state) {
    widget.OnMouseLButton(widget.GetGuiW() / 2, widget.GetGuiH() / 2, state);
    widget.SendChildCommand(Command::kMouseLButton, state, 0);
}

void copyCaptureAndScale(GUI& widget, const GUI& model) {
    widget.SetCapture(model.IsCapture());
    widget.SetScaleX(model.GetScaleX());
    widget.SetScaleY(model.GetScaleY());
}

// The size comes from the model but the place does not: the text starts at 0, 0, and the caller
// moves it.
uiBMText* addTextLike(GUI& parent, LPCSTR caption, uiBMText* model) {
    if (!model) {
        return nullptr;
    }
    const Size box = model->GetDimensions();
    auto text = std::make_unique<uiBMText>();
    if (!text->Create(caption, wholePixels(box.width), wholePixels(box.height), nullptr, nullptr)) {
        return nullptr;
    }
    copyCaptureAndScale(*text, *model);
    text->SetFontSize(model->GetFontSize());
    text->SetTextColor(model->GetTextColor());
    text->SetLineLimit(model->GetLineLimit());
    text->SetHorzLayout(model->GetHorzLayout());
    text->SetEndEllipsis(model->HasEndEllipsis());
    parent.AppendChild(text.get(), 0, 0);
    return text.release();
}
