// Colours, and the interface of the nodes that have one.
#pragma once

#include <cstdint>

namespace engine {

constexpr uint8_t kOpaque = 255;

struct Color3 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    friend bool operator==(const Color3&, const Color3&) = default;
};

struct Color4 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend bool operator==(const Color4&, const Color4&) = default;
};

// Each channel from 0 to 1.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    friend bool operator==(const ColorF&, const ColorF&) = default;
};

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kBlack{0, 0, 0};

// The nearest of 0 to 255.
constexpr uint8_t toChannel(float value) {
    if (value >= kOpaque) {
        return kOpaque;
    }
    return value > 0 ? static_cast<uint8_t>(value + 0.5F) : 0;
}

// The form in which textures and vertices hold a colour: each channel multiplied by the alpha.
constexpr Color4 premultiplied(Color3 color, uint8_t alpha) {
    const auto scaled = [alpha](uint8_t channel) {
        return static_cast<uint8_t>((channel * alpha + kOpaque / 2) / kOpaque);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), alpha};
}

// A node's tint and opacity. Neither reaches its children, unless a subclass passes them on.
// Find it with dynamic_cast<Colored*>(node).
class Colored {
public:
    virtual ~Colored() = default;

    virtual Color3 getColor() const { return color_; }
    virtual void setColor(Color3 color) {
        color_ = color;
        appearanceChanged();
    }
    virtual uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) {
        opacity_ = opacity;
        appearanceChanged();
    }

protected:
    // A node tells the drawing that it looks different now.
    virtual void appearanceChanged() {}

private:
    Color3 color_ = kWhite;
    uint8_t opacity_ = kOpaque;
};

}  // namespace engine
