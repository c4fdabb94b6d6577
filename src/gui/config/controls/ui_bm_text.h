// A text in a bitmap font, with an outline and with colours and scales for single characters.
#pragma once

#include "gui/config/controls/text_control.h"

constexpr LPCSTR kDefaultBitmapFont = "Fonts/font.fnt";

class uiBMText : public TextControl<CBMTextSprite> {
public:
    DECLARE_RUNTIME_CLASS(uiBMText);

    // `param` is the name of the font file; null or an empty name is the default font. A side of 0 follows the text.
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;

    // The colour setters answer with the colour.
    virtual DWORD GetTextColor();
    virtual DWORD SetTextColor(DWORD color);
    virtual DWORD GetBorderColor();
    virtual DWORD SetBorderColor(DWORD color);
    // The number of outline copies; they never become fewer.
    virtual void SetBorderStyle(BorderStyle style);

    // Until the text is laid out again.
    virtual DWORD GetCharColor(UINT index) const;
    virtual void SetCharColor(UINT index, DWORD color);
    virtual FLOAT GetCharScale(UINT index) const;
    virtual void SetCharScale(UINT index, FLOAT scale);

    // Layout and font size place the text and size the box with the next text.
    virtual TextLayout GetHorzLayout() const;
    virtual void SetHorzLayout(TextLayout layout);
    virtual LONG GetFontSize() const;
    virtual void SetFontSize(LONG size);
    virtual tagSize GetDimensions() const;
    virtual void SetDimensions(tagSize size);
};
