// A picture that can be drawn, filtered linearly, or by the nearest texel where its texels lie on the pixels and both
// give the same colours. It needs no GL context until it is drawn, and survives the loss of one. Its pixels are
// premultiplied, and its coordinates run from (0, 0) at the top left to (1, 1).
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/gl_name.h"
#include "engine/render/image.h"

namespace engine {

class Texture final : public Ref {
public:
    // From premultiplied pixels, which it keeps. Null for an empty image. The pool has no reference to it.
    static RefPtr<Texture> fromImage(Image image);
    // The same for the pixels of a file: they are dropped once uploaded, and read again when a context is lost.
    static RefPtr<Texture> fromFileImage(Image image, std::string fullPath);
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // Tiles beyond its edges instead of clamping. OpenGL ES 2 asks for sides that are powers of two.
    void setRepeating(bool repeating);

    // Whether every pixel has a full alpha, so that what lies below never shows through.
    bool isOpaque() const { return opaque_; }

    enum class Filter : uint8_t { kLinear, kNearest };
    // Makes it the current GL texture, uploading it first where needed.
    void bind(Filter filter = Filter::kLinear);
    // Paints IMAGE over the texels from (X, Y) on, top left first; it must lie within. Only for a texture that keeps
    // its pixels, one made from an image.
    void replaceArea(int x, int y, const Image& image);

private:
    Texture(Image image, std::string fullPath);
    void upload();

    Image image_;
    std::string fullPath_;
    int width_;
    int height_;
    GlName name_;
    bool opaque_;
    bool repeating_ = false;
    bool wrapStale_ = true;
    Filter filter_ = Filter::kLinear;  // as the GL texture has it
};

// The premultiplied pixels of a picture file; nothing when it is missing or damaged. Any thread.
std::optional<Image> loadTextureImage(const std::string& fullPath);

}  // namespace engine
