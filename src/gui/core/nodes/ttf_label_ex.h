// The node of a system text. It keeps its whole text, shows at most the line limit of it, and can shorten it to one
// line with an ellipsis. It calls no render hooks.
#pragma once

#include "engine/text/system_label.h"
#include "gui/core/nodes/text_node.h"
#include "gui/core/nodes/widget_node.h"

class CTTFLabelEx final : public WidgetNode<engine::SystemLabel> {
public:
    // The release pool holds the result. Null when the system font cannot be loaded.
    static CTTFLabelEx* create(const char* text, const char* fontName, float fontSize, engine::Size dimensions,
                               engine::HorizontalAlignment horizontal, engine::VerticalAlignment vertical);

    const char* getString() const override { return fullText_.c_str(); }
    void setString(const char* text) override;
    virtual void clearText() { setString(""); }
    // The position is a byte offset; one beyond the end appends.
    virtual void insertText(UINT position, const char* text);
    // In characters.
    virtual UINT getTextLength() const;

    // Both count from the next setString.
    virtual UINT getLineLimit() const { return lineLimit_; }
    virtual void setLineLimit(UINT limit) { lineLimit_ = limit; }
    virtual bool isEndEllipsis() const { return endEllipsis_; }
    virtual void setEndEllipsis(bool on) { endEllipsis_ = on; }

    // Only a record: the control switches the shadow or the stroke on.
    virtual BorderStyle getBorderStyle() const { return borderStyle_; }
    virtual void setBorderStyle(BorderStyle style) { borderStyle_ = style; }

    // Sizes the open sides to the text, and keeps the widget in place.
    virtual void arrangeText();
    virtual void setDimensionsEx(engine::Size dimensions);

    // Shortens a text that is wider than the box, and ends it with "...".
    void calcStringOmit(std::string& text) const;
    static void getStringSize(UINT& width, UINT& height, const char* text, const char* fontName, UINT fontSize);

private:
    float widthOf(const std::string& text) const;

    std::string fullText_;
    UINT lineLimit_ = kDefaultLineLimit;
    BorderStyle borderStyle_ = 0;
    bool endEllipsis_ = false;
};
