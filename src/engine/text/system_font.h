// The one outline face that stands for every system font name, with caches of its advances and glyph pictures.
// Measures scale exactly with the size, so a text breaks into the same lines at every magnification. GL thread only.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class SystemFont {
public:
    static constexpr const char* kFile = "Fonts/system.ttc";
    // A glyph can start at this many places within one pixel.
    static constexpr int kPhases = 4;

    struct GlyphPicture {
        int left = 0;  // right of the pen
        int top = 0;   // above the baseline
        int width = 0;
        int height = 0;
        std::vector<uint8_t> coverage;  // rows from the top
    };

    // Null, and logged, while the face cannot be loaded.
    static SystemFont* shared();

    SystemFont(const SystemFont&) = delete;
    SystemFont& operator=(const SystemFont&) = delete;
    ~SystemFont();

    float advance(char16_t code, float size);
    // A whole number.
    float lineHeight(float size) const;
    // From the top of a line down to its baseline.
    float ascent(float size) const;

    // Valid until the next call.
    const GlyphPicture& picture(char16_t code, float size, int phase);

private:
    SystemFont() = default;
    bool open();
    GlyphPicture render(char16_t code, int32_t fixedSize, int phase);

    std::string data_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    int32_t selectedSize_ = 0;

    // At size 1, by code, and not a number until first asked for: a label looks up every character of its text at
    // each change.
    std::vector<float> advances_;
    std::unordered_map<uint64_t, GlyphPicture> pictures_;
    size_t pictureBytes_ = 0;
};

}  // namespace engine
