/*
 * Opens one FreeType face from a file held in memory and answers with its advances and rendered
 * glyphs. Both are made when first asked for and then cached, advances in a table by code and
 * pictures in a map by size, phase and code. Callers must come through shared(), as the measures
 * and pictures use face_ without checking it.
 */
#include "engine/text/system_font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "engine/files/file_system.h"

namespace engine {

namespace {

// FreeType counts in 64ths of a pixel.
constexpr int kFixedOne = 64;
constexpr size_t kPictureCacheBytes = 4 << 20;

bool isControl(char16_t code) {
    return code < u' ';
}

}  // namespace

SystemFont* SystemFont::shared() {
    static SystemFont font;
    if (!font.face_ && !font.open()) {
        WriteLog(0, "System font %s is missing or damaged", kFile);
        return nullptr;
    }
    return &font;
}

SystemFont::~SystemFont() {
    FT_Done_FreeType(library_);
}

bool SystemFont::open() {
    if (!library_ && FT_Init_FreeType(&library_) != 0) {
        return false;
    }
    // FreeType reads a memory face straight from this buffer, so data_ must stay unchanged while
    // face_ is in use.
    data_ = files::read(kFile).value_or("");
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(data_.data()), static_cast<FT_Long>(data_.size()),
                           0, &face) != 0) {
        return false;
    }
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return false;
    }
    face_ = face;
    return true;
}

float SystemFont::advance(char16_t code, float size) {
    if (isControl(code)) {
        return code == u'\t' ? size : 0;
    }
    if (advances_.empty()) {
        // NaN marks a code not looked up yet, since 0 is a valid advance.
        advances_.assign(size_t{std::numeric_limits<char16_t>::max()} + 1, std::numeric_limits<float>::quiet_NaN());
    }
    float& advance = advances_[code];
    if (std::isnan(advance)) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, code), FT_LOAD_NO_SCALE, &units);
        // An advance of 500 units at 1000 per em is stored as 0.5, which gives 10 at size 20.
        advance = static_cast<float>(units) / face_->units_per_EM;
    }
    return advance * size;
}

float SystemFont::lineHeight(float size) const {
    return std::ceil(size * static_cast<float>(face_->ascender - face_->descender) / face_->units_per_EM);
}

float SystemFont::ascent(float size) const {
    return size * face_->ascender / face_->units_per_EM;
}

const SystemFont::GlyphPicture& SystemFont::picture(char16_t code, float size, int phase) {
    const auto fixedSize = static_cast<int32_t>(std::lround(size * kFixedOne));
    const uint64_t key = (static_cast<uint64_t>(fixedSize) << 32) | (static_cast<uint64_t>(phase) << 16) | code;
    if (const auto found = pictures_.find(key); found != pictures_.end()) {
        return found->second;
    }
    // Clearing ends the life of pictures handed out before. The check comes before the insertion,
    // so the total can pass the limit by one picture.
    if (pictureBytes_ > kPictureCacheBytes) {
        pictures_.clear();
        pictureBytes_ = 0;
    }
    const GlyphPicture& picture = pictures_[key] = render(code, fixedSize, phase);
    pictureBytes_ += sizeof picture + picture.coverage.size();
    return picture;
}

SystemFont::GlyphPicture SystemFont::render(char16_t code, int32_t fixedSize, int phase) {
    if (fixedSize != selectedSize_) {
        // A failure is stored as 0, so the next render tries again. With a resolution of 0
        // FreeType assumes 72 dpi, which makes a point one pixel.
        selectedSize_ = FT_Set_Char_Size(face_, 0, fixedSize, 0, 0) == 0 ? fixedSize : 0;
    }
    // Light hinting snaps only heights to the pixel grid, which leaves the advances true.
    if (isControl(code) || selectedSize_ == 0 ||
        FT_Load_Char(face_, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_GlyphSlot slot = face_->glyph;
    // A phase is 16 of the 64ths, so phase 3 moves the outline right by 0.75 of a pixel.
    FT_Outline_Translate(&slot->outline, phase * kFixedOne / kPhases, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) {
        return {};
    }

    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphPicture picture = {slot->bitmap_left, slot->bitmap_top, static_cast<int>(bitmap.width),
                            static_cast<int>(bitmap.rows)};
    picture.coverage.resize(size_t{bitmap.width} * bitmap.rows);
    for (int row = 0; row < picture.height; ++row) {
        // FreeType's rows lie `pitch` bytes apart, which can be more than the width; the copy
        // packs them tightly.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, picture.width, picture.coverage.begin() + row * picture.width);
    }
    return picture;
}

}  // namespace engine
