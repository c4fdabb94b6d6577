// An offscreen RGBA8888 picture: what is visited between begin() and end() is drawn into it, with the origin at its
// bottom left.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/render/image.h"

namespace engine {

class RenderTarget final : public Ref {
public:
    // Null for a side below 1 or above Image::kMaxSide.
    static RenderTarget* create(int width, int height);
    RenderTarget(int width, int height) : width_(width), height_(height) {}
    ~RenderTarget() override;

    // Starts from a transparent picture.
    void begin();
    void end();

    // What the last end() left, premultiplied. Empty when there was no GL context to draw with.
    const Image& image() const { return image_; }
    // The name is relative to the writable directory and must stay inside it.
    bool saveToFile(const std::string& name, ImageFormat format) const;

private:
    void deleteGlObjects();

    int width_;
    int height_;
    uint32_t framebuffer_ = 0;  // both exist only between begin() and end()
    uint32_t texture_ = 0;
    Image image_;
};

}  // namespace engine
