/*
 * Creates a text in a bitmap font and passes its colours, outline, layout and settings for single
 * characters on to the node. After Create the calls go through withNode, so with a node of another
 * kind the setters change nothing and the getters answer with a default value. The text itself is
 * handled by the TextControl base.
 */
#include "gui/config/controls/ui_bm_text.h"

#include "base/text.h"
#include "gui/core/nodes/bm_text_sprite.h"

DEFINE_RUNTIME_CLASS(uiBMText, GUI);

BOOL uiBMText::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    // The cast is unchecked: callers must pass a C string or null here, nothing else.
    const auto named = static_cast<LPCSTR>(param);
    const LPCSTR font = textOrEmpty(named).empty() ? kDefaultBitmapFont : named;
    // The casts are needed because braces refuse the narrowing from LONG to float.
    const engine::Size box = {static_cast<float>(w), static_cast<float>(h)};
    return startWith(CBMTextSprite::create("", font, TextLayout::kStart, box), caption, owner);
}

DWORD uiBMText::GetTextColor() {
    return withNode(&CBMTextSprite::getTextColor);
}

DWORD uiBMText::SetTextColor(DWORD color) {
    return withNode([=](CBMTextSprite& node) {
        node.setTextColor(color);
        // This is the argument, not a value read back from the node; a node of another kind gives
        // 0.
        return color;
    });
}

DWORD uiBMText::GetBorderColor() {
    return withNode(&CBMTextSprite::getBorderColor);
}

DWORD uiBMText::SetBorderColor(DWORD color) {
    return withNode([=](CBMTextSprite& node) {
        node.setBorderColor(color);
        return color;
    });
}

void uiBMText::SetBorderStyle(BorderStyle style) {
    withNode(&CBMTextSprite::setBorderStyle, style);
}

DWORD uiBMText::GetCharColor(UINT index) const {
    return withNode(&CBMTextSprite::getCharColor, index);
}

void uiBMText::SetCharColor(UINT index, DWORD color) {
    withNode(&CBMTextSprite::setCharColor, index, color);
}

FLOAT uiBMText::GetCharScale(UINT index) const {
    // A node of another kind gives a scale of 0, not 1.
    return withNode(&CBMTextSprite::getCharScale, index);
}

void uiBMText::SetCharScale(UINT index, FLOAT scale) {
    withNode(&CBMTextSprite::setCharScale, index, scale);
}

TextLayout uiBMText::GetHorzLayout() const {
    return withNode(&CBMTextSprite::getHorzLayout);
}

void uiBMText::SetHorzLayout(TextLayout layout) {
    withNode(&CBMTextSprite::setHorzLayout, layout);
}

LONG uiBMText::GetFontSize() const {
    return withNode(&CBMTextSprite::getFontSize);
}

void uiBMText::SetFontSize(LONG size) {
    withNode(&CBMTextSprite::setFontSize, size);
}

tagSize uiBMText::GetDimensions() const {
    return withNode(&CBMTextSprite::getDimensions);
}

void uiBMText::SetDimensions(tagSize size) {
    withNode(&CBMTextSprite::setDimensions, size);
}
