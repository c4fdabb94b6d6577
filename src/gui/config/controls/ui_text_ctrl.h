// A text in the system font, which has every character, at any size.
#pragma once

#include "gui/config/controls/text_control.h"

class uiTextCtrl : public TextControl<CTTFLabelEx> {
public:
    DECLARE_RUNTIME_CLASS(uiTextCtrl);

    // The text is centred at the top of the box. A height of 0 follows the text; with a width of 0 both sides do.
    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;

    // The widget's colour. The setter answers TRUE or FALSE.
    virtual DWORD GetTextColor();
    virtual DWORD SetTextColor(DWORD color);
    // kBorderShadow and kBorderOutline switch a black effect on; no style switches one off.
    virtual void SetBorderStyle(BorderStyle style);

    virtual TextLayout GetHorzLayout() const;
    virtual void SetHorzLayout(TextLayout layout);
    virtual TextLayout GetVertLayout() const;
    virtual void SetVertLayout(TextLayout layout);

    virtual LPCSTR GetFontName();
    virtual void SetFontName(LPCSTR name);
    virtual LONG GetFontSize() const;
    virtual void SetFontSize(LONG size);
    virtual tagSize GetDimensions() const;
    virtual void SetDimensions(tagSize size);
};
