// Small pictures that are painted while the game runs, such as the texts of labels, share a few large textures, so
// that a frame of many of them binds few textures: for the driver, another texture costs a draw far more than its
// vertices do. Each picture lies in an area of its own with a border of its edge texels, so that filtering near its
// edges gives what a texture of its own would give when clamped.
//
// A picture keeps its area until its holder lets it go. The area is free again only once the draws submitted meanwhile
// are done, so a draw never shows a picture painted into its place after it.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

class PagedPicture {
public:
    // The longest side, border included, that shares a page. A larger picture gets a texture of its own.
    static constexpr int kLargestShared = 256;

    // Nothing for an empty image.
    static PagedPicture place(const Image& image);

    PagedPicture() = default;
    PagedPicture(PagedPicture&& other) noexcept;
    PagedPicture& operator=(PagedPicture&& other) noexcept;
    PagedPicture(const PagedPicture&) = delete;
    PagedPicture& operator=(const PagedPicture&) = delete;
    ~PagedPicture();

    explicit operator bool() const { return texture_ != nullptr; }
    Texture* texture() const { return texture_.get(); }
    // In texture coordinates, from the top left.
    Rect area() const;
    // In the picture's own pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    // For tests: how many pages hold pictures, and how many pictures they hold.
    static size_t pageCount();
    static size_t sharedCount();

private:
    PagedPicture(RefPtr<Texture> texture, int x, int y, int width, int height, bool shared);
    void release();

    RefPtr<Texture> texture_;
    int x_ = 0;  // of the picture's first texel on the texture
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool shared_ = false;
};

}  // namespace engine
