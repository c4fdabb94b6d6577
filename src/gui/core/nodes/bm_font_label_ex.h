// The label inside a bitmap text. It keeps its whole text, shows at most the line limit of it, and can end the first
// line that is too wide with an ellipsis.
#pragma once

#include "engine/text/bitmap_label.h"
#include "gui/core/nodes/text_node.h"

class CBMFontLabelEx final : public engine::BitmapLabel {
public:
    // No ellipsis, lines that break anywhere and start at the left, and the anchor at the top left.
    void initText();

    const char* getString() const override { return fullText_.c_str(); }
    void setString(const char* text) override;

    // In characters. It counts from the next setString.
    virtual UINT getLineLimit() const { return lineLimit_; }
    virtual void setLineLimit(UINT limit) { lineLimit_ = limit; }
    // It counts from the next layout.
    virtual bool isEndEllipsis() const { return endEllipsis_; }
    virtual void setEndEllipsis(bool on) { endEllipsis_ = on; }

    virtual float getWidth() const { return width(); }
    UINT getFontSize() const { return font().nominalSize(); }

protected:
    bool updateEndEllipsis(std::vector<char16_t>& line) override;

private:
    std::string fullText_;
    UINT lineLimit_ = kDefaultLineLimit;
    bool endEllipsis_ = false;
};
