// A text in a bitmap font. Each character is a child sprite, tagged with its index in the text, which takes the
// label's colour and opacity; a new layout resets whatever was done to single sprites. Characters that the font
// lacks are left out. The content size follows the text. Anchored at its centre.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/sprite.h"
#include "engine/text/bitmap_font.h"
#include "engine/text/line_breaker.h"

namespace engine {

class BitmapLabel : public Node, public Colored {
public:
    Colored* asColored() override { return this; }
    // Both fail when the font or its page cannot be loaded. The text is given through setString.
    static BitmapLabel* create(const char* text, const std::string& fontFile, float width = 0);
    bool initWithString(const char* text, const std::string& fontFile, float width = 0);

    virtual const char* getString() const { return text_.c_str(); }
    virtual void setString(const char* text);

    const std::string& fontFile() const { return fontFile_; }
    const BitmapFont& font() const { return *font_; }
    // Null when no sprite shows that character.
    Sprite* characterAt(int index) const;

    // Layout. Lines wrap at the width as it appears in the parent, under the label's scale; 0 never wraps.

    float width() const { return width_; }
    virtual void setWidth(float width) { changeLayout(width_, width); }
    // Scales the label and wraps it anew.
    void setFontScale(float scale);
    void setLineBreak(LineBreak mode) { changeLayout(lineBreak_, mode); }
    void setAlignment(HorizontalAlignment alignment) { changeLayout(alignment_, alignment); }

    void setColor(Color3 color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    // Called, when lines may break anywhere, with each line that the width ends. The hook may change the line;
    // answering true makes it the last.
    virtual bool updateEndEllipsis(std::vector<char16_t>& /*line*/) { return false; }

private:
    struct Line {
        size_t start = 0;
        std::vector<char16_t> codes;
        float width = 0;
    };

    template <typename Value>
    void changeLayout(Value& member, Value value) {
        member = value;
        layOut();
    }

    float advanceOf(char16_t code) const;
    std::vector<Line> breakText();
    void layOut();
    Sprite& prepareSprite(size_t slot, const BitmapFont::Glyph& glyph);

    std::string text_;
    std::string fontFile_;
    std::shared_ptr<const BitmapFont> font_;
    RefPtr<Texture> page_;
    std::vector<RefPtr<Sprite>> sprites_;  // in the order of the text
    float width_ = 0;
    LineBreak lineBreak_ = LineBreak::kBetweenWords;
    HorizontalAlignment alignment_ = HorizontalAlignment::kLeft;
};

}  // namespace engine
