// The node of a bitmap text: a box without a picture that holds one label and, for an outline, up to eight copies of
// it, each shifted by a pixel and drawn behind it. Colours are 0xRRGGBB.
#pragma once

#include <vector>

#include "gui/core/nodes/bm_font_label_ex.h"
#include "gui/core/nodes/sprite_ex.h"
#include "gui/core/widget/alignment.h"
#include "gui/core/widget/geometry.h"

class CBMTextSprite : public CSpriteEx {
public:
    // The release pool holds the result. Null when the font cannot be loaded. A side of 0 follows the text.
    static CBMTextSprite* create(const char* text, const char* fontFile, TextLayout layout = TextLayout::kStart,
                                 engine::Size size = {});
    // Makes the label a child. The operations on the text need this to have succeeded.
    bool initBMTextWithFile(CBMFontLabelEx* label, const char* text, const char* fontFile, TextLayout layout,
                            engine::Size size);
    CBMFontLabelEx* getBMFont() const { return m_pBMFont; }

    // The text.

    // Null without a label.
    const char* getString() const { return m_pBMFont ? m_pBMFont->getString() : nullptr; }
    virtual void setString(const char* text);
    virtual void clearText() { setString(""); }
    // The position is a byte offset; one beyond the end appends.
    virtual void insertText(UINT position, const char* text);
    [[gnu::format(printf, 2, 3)]] virtual void format(const char* pattern, ...);
    // In characters.
    virtual UINT getTextLength() const;
    virtual UINT getLineLimit() const { return m_pBMFont->getLineLimit(); }
    virtual void setLineLimit(UINT limit);
    virtual bool isEndEllipsis() const { return m_pBMFont->isEndEllipsis(); }
    virtual void setEndEllipsis(bool on);

    // The box. The text always starts at its top.

    virtual tagSize getDimensions() const;
    virtual void setDimensions(tagSize size);
    // Layout and font size move the text at the next arrangeText.
    virtual TextLayout getHorzLayout() const { return layout_; }
    virtual void setHorzLayout(TextLayout layout) { layout_ = layout; }
    virtual LONG getFontSize() const;
    // A font that names no size of its own stays as it is.
    virtual void setFontSize(LONG size);
    virtual void arrangeText();

    // Colours.

    // As shown: grey while the text is grey.
    virtual DWORD getTextColor() const;
    virtual void setTextColor(DWORD color);
    // Shows the text colour's grey. The outline and the sprite's own grey mode are not touched.
    void setGray(bool gray) override;
    bool isGray() const override { return textGray_; }
    void setOpacity(uint8_t opacity) override;

    // The outline. Lowering the style removes no copies.

    virtual BorderStyle getBorderStyle() const { return borderStyle_; }
    virtual void setBorderStyle(BorderStyle style);
    virtual DWORD getBorderColor() const;
    virtual void setBorderColor(DWORD color);

    // Single characters, until the next layout. One that is not shown reads as 0.

    virtual DWORD getCharColor(UINT index) const;
    virtual void setCharColor(UINT index, DWORD color);
    virtual float getCharScale(UINT index) const;
    virtual void setCharScale(UINT index, float scale);

private:
    struct BorderCopy {
        engine::RefPtr<CBMFontLabelEx> label;
        engine::Point offset;
    };

    template <typename Visitor>
    void forEachLabel(Visitor visitor);
    void addBorderCopy(BorderStyle index);
    void showTextColor();

    engine::RefPtr<CBMFontLabelEx> m_pBMFont;
    std::vector<BorderCopy> copies_;
    engine::Size dimensions_;
    TextLayout layout_ = TextLayout::kStart;
    BorderStyle borderStyle_ = 0;
    BorderStyle highestStyle_ = 0;
    engine::Color3 borderColor_;
    engine::Color3 textColor_;
    bool textGray_ = false;
};
