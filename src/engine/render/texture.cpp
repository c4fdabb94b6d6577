/*
 * Holds a picture's pixels until drawing needs them in GL, and copes with their loss. Making a
 * texture touches no GL; bind() uploads when there is no GL name yet, then sets whatever wrapping
 * and filtering differ from what the GL texture has. A texture with a path frees its pixels after
 * each upload and reads the file again for the next one, while one without a path keeps them,
 * which replaceArea() relies on.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "base/files.h"
#include "base/log.h"

namespace engine {

std::optional<Image> loadTextureImage(const std::string& fullPath) {
    const std::optional<std::string> bytes = readFile(fullPath);
    std::optional<Image> image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (image) {
        image->premultiply();
    }
    return image;
}

RefPtr<Texture> Texture::fromImage(Image image) {
    return fromFileImage(std::move(image), {});
}

RefPtr<Texture> Texture::fromFileImage(Image image, std::string fullPath) {
    if (image.pixels.empty()) {
        return nullptr;
    }
    return RefPtr<Texture>::adopt(new Texture(std::move(image), std::move(fullPath)));
}

// The initialisers read image_, not the parameter, which has already been moved from. Width and
// height are kept separately because image_ may be emptied after an upload.
Texture::Texture(Image image, std::string fullPath)
    : image_(std::move(image)),
      fullPath_(std::move(fullPath)),
      width_(image_.width),
      height_(image_.height),
      opaque_(std::ranges::all_of(image_.pixels, [](Color4 pixel) { return pixel.a == kOpaque; })) {}

Texture::~Texture() {
    if (const GLuint name = name_.get()) {
        glDeleteTextures(1, &name);
    }
}

// Only notes the change, so it needs no context; the next bind() passes it on.
void Texture::setRepeating(bool repeating) {
    wrapStale_ = wrapStale_ || repeating != repeating_;
    repeating_ = repeating;
}

void Texture::bind(Filter filter) {
    if (const GLuint name = name_.get()) {
        glBindTexture(GL_TEXTURE_2D, name);
    } else {
        upload();
    }
    // Wrapping and filtering belong to the texture that is bound, so they can only be set after
    // the branch above.
    if (std::exchange(wrapStale_, false)) {
        const GLint wrap = repeating_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    if (filter != std::exchange(filter_, filter)) {
        const GLint glFilter = filter == Filter::kNearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter);
    }
}

void Texture::replaceArea(int x, int y, const Image& image) {
    // On a texture 512 wide, a picture 12 wide fits at x = 500, and one 13 wide is refused.
    if (image_.pixels.empty() || x < 0 || y < 0 || x + image.width > width_ || y + image.height > height_) {
        WriteLog(0, "A picture of %d x %d does not fit at %d, %d", image.width, image.height, x, y);
        return;
    }
    // The kept pixels change even when there is a GL texture, so that a later upload includes the
    // picture.
    for (int row = 0; row < image.height; ++row) {
        std::copy_n(&image.at(0, row), image.width, &image_.at(x, y + row));
    }
    if (const GLuint name = name_.get()) {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
}

void Texture::upload() {
    // Only a texture with a path gets here without pixels, on a second upload. If its file can't
    // be read, one texel stands in, no longer counted as opaque, and width() and height() still
    // give the old size.
    if (image_.pixels.empty()) {
        std::optional<Image> reloaded = loadTextureImage(fullPath_);
        if (!reloaded) {
            WriteLog(0, "Cannot load the picture %s again", fullPath_.c_str());
        }
        image_ = reloaded ? std::move(*reloaded) : Image(1, 1);
        opaque_ = opaque_ && reloaded;
    }

    GLuint name = 0;
    glGenTextures(1, &name);
    name_.set(name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image_.width, image_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image_.pixels.data());
    // A new GL texture has none of the wrapping set before, so bind() must set it again.
    wrapStale_ = true;
    filter_ = Filter::kLinear;

    if (!fullPath_.empty()) {
        image_ = {};
    }
}

}  // namespace engine
