/*
 * Draws into a texture behind a temporary framebuffer and keeps the result as an image in memory.
 * begin() makes the GL objects and redirects the renderer; end() reads the pixels back, returns
 * the renderer to its former canvas and deletes the objects.
 */
#include "engine/render/render_target.h"

#include <GLES2/gl2.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/files/file_system.h"
#include "engine/render/renderer.h"

namespace engine {

RenderTarget* RenderTarget::create(int width, int height) {
    const auto fits = [](int side) { return side >= 1 && side <= Image::kMaxSide; };
    return fits(width) && fits(height) ? make<RenderTarget>(width, height) : nullptr;
}

RenderTarget::~RenderTarget() {
    deleteGlObjects();
}

void RenderTarget::begin() {
    Renderer& renderer = Renderer::instance();
    // What is pending belongs to the canvas so far, and must be drawn before the new framebuffer
    // is bound below.
    renderer.flush();
    if (renderer.context() != 0) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    // Called without a context too, with framebuffer 0, so that end() has a canvas to take back.
    renderer.beginFramebuffer(framebuffer_, {static_cast<float>(width_), static_cast<float>(height_)});
}

void RenderTarget::end() {
    Renderer& renderer = Renderer::instance();
    const bool drawn = framebuffer_ != 0 && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Reading also flushes the last draws, so it comes before the renderer leaves this
    // framebuffer.
    image_ = drawn ? renderer.readPixels() : Image();
    renderer.endFramebuffer();
    deleteGlObjects();
}

bool RenderTarget::saveToFile(const std::string& name, ImageFormat format) const {
    // JPEG has no alpha, and premultiplied colours are just what shows over black.
    Image picture = image_;
    // PNG holds straight alpha: a red of 128 at alpha 128 becomes 255. Only the copy changes.
    if (format == ImageFormat::kPng) {
        picture.unpremultiply();
    }
    const std::string bytes = picture.encode(format);
    // A bad name or an empty encoding stops here, before any file is replaced.
    const bool saved = isSafeRelativePath(name) && !bytes.empty() && replaceFile(files::writableFolder() + name, bytes);
    if (!saved) {
        WriteLog(0, "Cannot save the picture %s", name.c_str());
    }
    return saved;
}

void RenderTarget::deleteGlObjects() {
    // Both names are made together, so one test serves, and zeroing them makes a second call do
    // nothing.
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
        framebuffer_ = 0;
        texture_ = 0;
    }
}

}  // namespace engine
