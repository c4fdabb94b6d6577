// Pixels in memory, and their file formats. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

enum class ImageFormat { kJpeg, kPng };

struct Image {
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int imageWidth, int imageHeight, Color4 fill = {})
        : width(imageWidth), height(imageHeight), pixels(static_cast<size_t>(imageWidth) * imageHeight, fill) {}

    // PNG or JPEG, told by the content. The pixels come as the file has them: not premultiplied.
    static std::optional<Image> decode(std::string_view bytes);
    // The content of a file; empty on failure.
    std::string encode(ImageFormat format) const;

    void premultiply();
    void unpremultiply();

    Color4& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color4& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    friend bool operator==(const Image&, const Image&) = default;

    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;  // rows from the top
};

}  // namespace engine
