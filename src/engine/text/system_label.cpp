#include "engine/text/system_label.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/text/system_font.h"

namespace engine {

namespace {

constexpr float kSmallestPaintScale = 0.5F;
constexpr float kLargestPaintScale = 4;
// With its margins a picture stays within the 2048 pixels that every device allows a texture.
constexpr float kLongestPaintedSide = 1900;
// A label that is growing or shrinking keeps its texture until that is stretched by this factor.
constexpr float kLargestStretch = 1.5F;

// The surface's pixels for each of the window's.
float surfaceScale() {
    const Size window = Director::instance().windowSize();
    const float width = Renderer::instance().viewportFor(window).width;
    return width > 0 && window.width > 0 ? width / window.width : 1;
}

// The nearest point that lies on a corner of the surface's pixels. A turned or flattened node has no such point.
Point snapped(Point local, const Transform& toWindow, float pixelsPerUnit) {
    if (toWindow.b != 0 || toWindow.c != 0 || toWindow.a == 0 || toWindow.d == 0) {
        return local;
    }
    const Point pixel = toWindow.apply(local) * pixelsPerUnit;
    return toWindow.inverse().apply(Point{std::round(pixel.x), std::round(pixel.y)} * (1 / pixelsPerUnit));
}

}  // namespace

SystemLabel* SystemLabel::create(const char* text, Format format) {
    return makeInitialised<SystemLabel>(
        [&](SystemLabel& label) { return label.initWithString(text, std::move(format)); });
}

bool SystemLabel::initWithString(const char* text, Format format) {
    font_ = SystemFont::shared();
    if (!font_) {
        return false;
    }
    format_ = std::move(format);
    blockStale_ = true;
    setAnchorPoint(kCenterAnchor);
    setString(text);
    return true;
}

Size SystemLabel::measure(std::string_view text, float fontSize) {
    SystemFont* font = SystemFont::shared();
    const TextBlock block = font ? TextBlock(*font, text, fontSize) : TextBlock();
    return {block.width(), block.height()};
}

void SystemLabel::setString(const char* text) {
    if (const std::string_view given = textOrEmpty(text); given != text_) {
        text_ = given;
        blockStale_ = true;
    }
    layOut();
}

void SystemLabel::setFontSize(float size) {
    blockStale_ |= size != format_.fontSize;
    format_.fontSize = size;
    layOut();
}

void SystemLabel::setDimensions(Size dimensions) {
    blockStale_ |= dimensions != format_.dimensions;
    format_.dimensions = dimensions;
    layOut();
}

void SystemLabel::setHorizontalAlignment(HorizontalAlignment alignment) {
    format_.horizontal = alignment;
    picture_ = {};
    invalidateDrawing();
}

void SystemLabel::enableShadow(const TextShadow& shadow) {
    effects_.shadow = shadow;
    picture_ = {};
    invalidateDrawing();
}

void SystemLabel::enableStroke(float width) {
    effects_.strokeWidth = width;
    picture_ = {};
    invalidateDrawing();
}

void SystemLabel::layOut() {
    invalidateDrawing();
    if (!font_) {
        return;
    }
    const Size box = format_.dimensions;
    if (blockStale_ && picture_) {
        TextBlock block(*font_, text_, format_.fontSize, box.width, box.height);
        if (block != block_) {
            block_ = std::move(block);
            picture_ = {};
        }
    } else if (blockStale_) {
        // Nothing was painted from the block yet: it is made again where it stands.
        block_.layOut(*font_, text_, format_.fontSize, box.width, box.height);
    }
    blockStale_ = false;
    setContentSize({box.width > 0 ? box.width : block_.width(), box.height > 0 ? box.height : block_.height()});
}

bool SystemLabel::refreshTexture(float scale) {
    scale = std::min(std::clamp(scale, kSmallestPaintScale, kLargestPaintScale),
                     kLongestPaintedSide / std::max(block_.width(), block_.height()));
    const bool atRest = scale == std::exchange(previousScale_, scale);
    const bool overstretched = std::max(scale, paintedScale_) > kLargestStretch * std::min(scale, paintedScale_);
    if (!picture_ || overstretched || (atRest && scale != paintedScale_)) {
        // A picture painted over one that was drawn: the drawing kept above a subtree drawn on its own, into a
        // picture, still shows the area let go here.
        const bool replaced = static_cast<bool>(picture_);
        TextPicture picture = block_.paint(scale, format_.horizontal, effects_);
        picture_ = PagedPicture::place(picture.image);
        margin_ = picture.margin;
        paintedScale_ = scale;
        if (replaced) {
            return false;
        }
    }
    return picture_ && scale == paintedScale_;
}

void SystemLabel::draw() {
    if (block_.empty() || getOpacity() == 0) {
        return;
    }
    Renderer& renderer = Renderer::instance();
    const Transform& toWindow = renderer.transform();
    const float pixelsPerUnit = surfaceScale();
    const float scale = std::hypot(toWindow.a, toWindow.b) * pixelsPerUnit;
    if (!std::isfinite(scale)) {
        return;
    }
    // A picture still to be painted at this scale changes the next frame's drawing, and one painted anew changes what
    // was kept of the last.
    if (!refreshTexture(scale)) {
        invalidateDrawing();
    }
    if (!picture_) {
        return;
    }

    const Size box = contentSize();
    const float margin = margin_ / paintedScale_;
    Point topLeft = {(box.width - block_.width()) * alignmentShare(format_.horizontal) - margin,
                     box.height - (box.height - block_.height()) * alignmentShare(format_.vertical) + margin};
    if (scale == paintedScale_) {
        topLeft = snapped(topLeft, toWindow, pixelsPerUnit);
    }
    const Size size = {picture_.width() / paintedScale_, picture_.height() / paintedScale_};
    renderer.drawQuad({picture_.texture()}, Quad::upright({topLeft.x, topLeft.y - size.height, size.width, size.height},
                                                          picture_.area(), premultiplied(getColor(), getOpacity())));
}

}  // namespace engine
