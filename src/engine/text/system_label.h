// A text in the system font, aligned in the node's box. Anchored at its centre.
//
// Setting a text only lays it out. Its texture is painted when it is first drawn, at the size it has on the surface,
// so a hidden label costs little and a scaled one is sharp.
#pragma once

#include <string>

#include "engine/render/texture_page.h"
#include "engine/scene/node.h"
#include "engine/text/text_block.h"

namespace engine {

class SystemLabel : public Node, public Colored {
public:
    Colored* asColored() override { return this; }
    struct Format {
        std::string fontName;  // only remembered: every name shows the one system face
        float fontSize = 0;
        // The content size; a side of 0 follows the text. Lines wrap at the width, and those beyond the height are
        // left out.
        Size dimensions;
        HorizontalAlignment horizontal = HorizontalAlignment::kLeft;
        VerticalAlignment vertical = VerticalAlignment::kTop;
    };

    // Both fail when the system font cannot be loaded. The text is given through setString.
    static SystemLabel* create(const char* text, Format format);
    bool initWithString(const char* text, Format format);

    // The size of a text that is not wrapped.
    static Size measure(std::string_view text, float fontSize);

    virtual const char* getString() const { return text_.c_str(); }
    virtual void setString(const char* text);

    const Format& format() const { return format_; }
    void setFontName(std::string name) { format_.fontName = std::move(name); }
    void setFontSize(float size);
    void setDimensions(Size dimensions);
    void setHorizontalAlignment(HorizontalAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment) {
        format_.vertical = alignment;
        invalidateDrawing();
    }

    // Effects reach beyond the text and do not change its size.
    void enableShadow(const TextShadow& shadow);
    void enableStroke(float width);

    void draw() override;

protected:
    void appearanceChanged() override { invalidateDrawing(); }

private:
    // Sets the content size; the text is laid out again only when something that it depends on changed.
    void layOut();
    // Whether the picture is painted at the scale it is drawn at, stays as it is while that scale does, and is the one
    // that the drawing kept before showed.
    bool refreshTexture(float scale);

    std::string text_;
    Format format_;
    TextEffects effects_;
    SystemFont* font_ = nullptr;
    TextBlock block_;
    bool blockStale_ = true;  // the text, the font size or the box changed since the block was made

    PagedPicture picture_;  // none until drawn, and after every change
    int margin_ = 0;
    float paintedScale_ = 0;
    float previousScale_ = 0;
};

}  // namespace engine
