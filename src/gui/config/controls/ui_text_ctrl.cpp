/*
 * Puts a system-font label into a widget and translates between the widget's types and the
 * label's. Layout, font and box settings live in the label: the setters call it and the getters
 * read its format(), so no second copy has to be kept in step. Colour is the exception, as it goes
 * through the widget's own GetColor and SetColor.
 */
#include "gui/config/controls/ui_text_ctrl.h"

#include <algorithm>

#include "base/text.h"
#include "gui/core/nodes/ttf_label_ex.h"
#include "gui/core/widget/node_to_gui.h"

DEFINE_RUNTIME_CLASS(uiTextCtrl, GUI);

namespace {

constexpr engine::TextShadow kShadow = {.offsetX = 1, .offsetY = -1, .opacity = 1, .blur = 1};
constexpr float kStrokeWidth = 1;

// The label's alignments count from 0, the layouts from -1.

template <typename Alignment>
Alignment alignmentOf(TextLayout layout) {
    // The clamp comes before the shift, so a layout out of range lands on the nearest end and not
    // outside the label's enum. A layout of -1 gives alignment 0.
    return static_cast<Alignment>(static_cast<int>(std::clamp(layout, TextLayout::kStart, TextLayout::kEnd)) + 1);
}

template <typename Alignment>
TextLayout layoutOf(Alignment alignment) {
    // Undoes the shift of alignmentOf, so alignment 0 gives -1. A layout that was clamped when set
    // reads back as the end it was clamped to.
    return static_cast<TextLayout>(static_cast<int>(alignment) - 1);
}

}  // namespace

BOOL uiTextCtrl::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* /*param*/) {
    // A width of 0 discards the height too: 0 by 40 gives the default Size, while 200 by 0 is
    // passed on as it is.
    const engine::Size box = w == 0 ? engine::Size() : engine::Size{static_cast<float>(w), static_cast<float>(h)};
    return startWith(CTTFLabelEx::create("", kDefaultFontName, kDefaultFontSize, box,
                                         engine::HorizontalAlignment::kCenter, engine::VerticalAlignment::kTop),
                     caption, owner);
}

DWORD uiTextCtrl::GetTextColor() {
    return withNode([this](CTTFLabelEx&) { return GetColor(); });
}

DWORD uiTextCtrl::SetTextColor(DWORD color) {
    return withNode([&](CTTFLabelEx&) -> DWORD { return SetColor(color) ? TRUE : FALSE; });
}

void uiTextCtrl::SetBorderStyle(BorderStyle style) {
    withNode([=](CTTFLabelEx& label) {
        // Setting the shadow and then the outline leaves both effects on, as the branches only
        // enable.
        if (style == kBorderShadow) {
            label.enableShadow(kShadow);
        } else if (style == kBorderOutline) {
            label.enableStroke(kStrokeWidth);
        }
        label.setBorderStyle(style);
    });
}

TextLayout uiTextCtrl::GetHorzLayout() const {
    return withNode([](CTTFLabelEx& label) { return layoutOf(label.format().horizontal); });
}

void uiTextCtrl::SetHorzLayout(TextLayout layout) {
    withNode(&CTTFLabelEx::setHorizontalAlignment, alignmentOf<engine::HorizontalAlignment>(layout));
}

TextLayout uiTextCtrl::GetVertLayout() const {
    return withNode([](CTTFLabelEx& label) { return layoutOf(label.format().vertical); });
}

void uiTextCtrl::SetVertLayout(TextLayout layout) {
    withNode(&CTTFLabelEx::setVerticalAlignment, alignmentOf<engine::VerticalAlignment>(layout));
}

LPCSTR uiTextCtrl::GetFontName() {
    // The caller does not own this string and must copy it before the font name changes or the
    // label goes away.
    return withNode([](CTTFLabelEx& label) { return label.format().fontName.c_str(); });
}

void uiTextCtrl::SetFontName(LPCSTR name) {
    // A std::string must not be built from a null pointer, hence textOrEmpty.
    withNode(&CTTFLabelEx::setFontName, std::string(textOrEmpty(name)));
}

LONG uiTextCtrl::GetFontSize() const {
    // The cast drops the fraction, so a size of 12.5 reads as 12.
    return withNode([](CTTFLabelEx& label) { return static_cast<LONG>(label.format().fontSize); });
}

void uiTextCtrl::SetFontSize(LONG size) {
    withNode(&CTTFLabelEx::setFontSize, static_cast<float>(size));
}

tagSize uiTextCtrl::GetDimensions() const {
    return withNode([](CTTFLabelEx& label) { return CNodeToGUI::getSize(label.format().dimensions); });
}

void uiTextCtrl::SetDimensions(tagSize size) {
    withNode(&CTTFLabelEx::setDimensionsEx, CNodeToGUI::getSize(size));
}
