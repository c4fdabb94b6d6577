// A bitmap font: a text descriptor (.fnt) that places each glyph in one picture, its page.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class BitmapFont {
public:
    // In pixels, y down: the rectangle in the page, and its offset from the pen at the top of the line.
    struct Glyph {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int xOffset = 0;
        int yOffset = 0;
        int advance = 0;
    };

    // Reads a descriptor once and keeps it, so calling this early preloads the font. Null, and logged, when the file
    // is missing or damaged; a failure is not kept. GL thread only.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);

    // Nothing without a line height and a page. `folder` is put before the page's name.
    static std::optional<BitmapFont> parse(std::string_view descriptor, std::string_view folder);

    // The size that the glyphs were drawn at.
    int nominalSize() const { return nominalSize_; }
    int lineHeight() const { return lineHeight_; }
    const std::string& pageFile() const { return pageFile_; }

    // Null when the font lacks the character.
    const Glyph* glyph(char16_t code) const;

private:
    void readGlyph(std::string_view line);

    int nominalSize_ = 0;
    int lineHeight_ = 0;
    std::string pageFile_;
    std::unordered_map<char16_t, Glyph> glyphs_;
};

}  // namespace engine
