/*
 * Sizes a scene to the window, and fades one scene out over the next. captureOutgoing has to run
 * first: it draws the old scene once into a texture. After that, advance adds up the time and draw
 * shows the picture fainter as that time grows.
 */
#include "engine/scene/scene.h"

#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"

namespace engine {

Scene::Scene() {
    Node::setContentSize(Director::instance().windowSize());
}

CrossFade::CrossFade(float seconds, Scene* incoming) : incoming_(incoming), duration_(seconds) {}

CrossFade::~CrossFade() = default;

void CrossFade::captureOutgoing(Scene& outgoing) {
    RenderTarget* target =
        RenderTarget::create(static_cast<int>(contentSize().width), static_cast<int>(contentSize().height));
    // Without a target there is no picture: draw then shows nothing, while advance still runs its
    // full time.
    if (!target) {
        return;
    }
    target->begin();
    outgoing.visit();
    target->end();

    // As it was on the screen: over black.
    Image picture = target->image();
    for (Color4& pixel : picture.pixels) {
        pixel.a = kOpaque;
    }
    outgoing_ = Texture::fromImage(std::move(picture));
}

bool CrossFade::advance(float seconds) {
    elapsed_ += seconds;
    return elapsed_ < duration_;
}

void CrossFade::draw() {
    // The second test also keeps a duration of 0 from being divided by, and the opacity from going
    // below 0.
    if (!outgoing_ || elapsed_ >= duration_) {
        return;
    }
    const auto opacity = static_cast<uint8_t>(kOpaque * (1 - elapsed_ / duration_));
    const Rect box{0, 0, contentSize().width, contentSize().height};
    Renderer::instance().drawQuad({outgoing_}, Quad::upright(box, {0, 0, 1, 1}, premultiplied(kWhite, opacity)));
}

}  // namespace engine
