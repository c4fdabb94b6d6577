/*
 * Turns a text descriptor into a font: its line height, the name of its page and a table of glyphs
 * by character code. load finds the file and keeps each font that parse accepts. parse goes line
 * by line, and the first word of a line decides what is read from it. The helpers cut views from
 * the front of the text, so nothing is copied until a value is stored in the font.
 */
#include "engine/text/bitmap_font.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "base/text.h"
#include "engine/files/file_system.h"

namespace engine {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSeparators = " \t\r";
// Keeps the sums of a damaged descriptor's numbers far from overflowing.
constexpr int kLargestMeasure = 16384;

// Takes what precedes the first of `ends` off the text, and that end with it.
std::string_view takeUntil(std::string_view& text, std::string_view ends) {
    const std::string_view taken = text.substr(0, text.find_first_of(ends));
    // When no end is found, the whole text is taken, and the minimum keeps the cut from running
    // past it.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

// Calls `visit` with each key=value or key="value" of a line.
template <typename Visit>
void forEachAttribute(std::string_view line, Visit visit) {
    for (size_t start = 0; (start = line.find_first_not_of(kSeparators)) != std::string_view::npos;) {
        line.remove_prefix(start);
        const std::string_view key = takeUntil(line, "=");
        // A quoted value may hold blanks: file="a b.png" gives a b.png, where the same value
        // without quotes would stop at a.
        const bool quoted = line.starts_with('"');
        line.remove_prefix(quoted ? 1 : 0);
        visit(key, takeUntil(line, quoted ? "\"" : kSeparators));
    }
}

std::string_view attribute(std::string_view line, std::string_view wanted) {
    std::string_view found;
    // A key that is given twice answers its last value, and one that is absent an empty view.
    forEachAttribute(line, [&](std::string_view key, std::string_view value) {
        if (key == wanted) {
            found = value;
        }
    });
    return found;
}

int measure(std::string_view value) {
    return std::clamp(leadingInteger(value), -kLargestMeasure, kLargestMeasure);
}

constexpr struct {
    std::string_view key;
    int BitmapFont::Glyph::*field;
} kGlyphFields[] = {
    {"x", &BitmapFont::Glyph::x},
    {"y", &BitmapFont::Glyph::y},
    {"width", &BitmapFont::Glyph::width},
    {"height", &BitmapFont::Glyph::height},
    {"xoffset", &BitmapFont::Glyph::xOffset},
    {"yoffset", &BitmapFont::Glyph::yOffset},
    {"xadvance", &BitmapFont::Glyph::advance},
};

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    // Keyed by full path, so that different names for one file share a font.
    static std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> loaded;

    const std::string path = files::fullPath(file);
    if (const auto found = loaded.find(path); found != loaded.end()) {
        return found->second;
    }
    const std::optional<std::string> descriptor = files::read(path);
    // A missing file is parsed as an empty text, which has no line height and so fails like a
    // damaged one. The folder keeps its slash: fonts/a.fnt gives fonts/, and a path without a
    // slash gives an empty folder, as npos + 1 is 0.
    std::optional<BitmapFont> font = parse(descriptor.value_or(""), path.substr(0, path.rfind('/') + 1));
    if (!font) {
        WriteLog(0, "Bitmap font %s is %s", file.c_str(), descriptor ? "damaged" : "missing");
        return nullptr;
    }
    return loaded[path] = std::make_shared<const BitmapFont>(std::move(*font));
}

std::optional<BitmapFont> BitmapFont::parse(std::string_view descriptor, std::string_view folder) {
    if (descriptor.starts_with(kByteOrderMark)) {
        descriptor.remove_prefix(kByteOrderMark.size());
    }
    BitmapFont font;
    std::string_view page;
    while (!descriptor.empty()) {
        std::string_view line = takeUntil(descriptor, "\n");
        // The carriage return counts as a separator, so lines may end in either style.
        const std::string_view kind = takeUntil(line, kSeparators);
        if (kind == "char") {
            font.readGlyph(line);
        } else if (kind == "info") {
            // Some tools write the size as a negative number.
            font.nominalSize_ = std::abs(measure(attribute(line, "size")));
        } else if (kind == "common") {
            font.lineHeight_ = measure(attribute(line, "lineHeight"));
        } else if (kind == "page" && page.empty()) {
            page = attribute(line, "file");
        }
    }
    if (font.lineHeight_ <= 0 || page.empty()) {
        return std::nullopt;
    }
    font.pageFile_.append(folder).append(page);
    return font;
}

void BitmapFont::readGlyph(std::string_view line) {
    Glyph glyph;
    // Stays negative when the line has no id, and the glyph is then dropped below.
    int32_t code = -1;
    // A line that names no page counts as being on the first, the only one whose name parse keeps.
    bool onFirstPage = true;
    forEachAttribute(line, [&](std::string_view key, std::string_view value) {
        if (key == "id") {
            code = leadingInteger(value);
        } else if (key == "page") {
            onFirstPage = leadingInteger(value) == 0;
        }
        for (const auto& row : kGlyphFields) {
            if (key == row.key) {
                glyph.*row.field = measure(value);
            }
        }
    });
    // Codes beyond 16 bits are dropped before the cast, which would otherwise file them under
    // another character.
    if (onFirstPage && code >= 0 && code <= std::numeric_limits<char16_t>::max()) {
        glyphs_[static_cast<char16_t>(code)] = glyph;
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char16_t code) const {
    const auto found = glyphs_.find(code);
    return found == glyphs_.end() ? nullptr : &found->second;
}

}  // namespace engine
