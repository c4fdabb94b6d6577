// The root of what the director shows, and the one transition between two of them.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Texture;

// Window-sized, at the origin.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    Scene();
};

// Given to the director in place of the incoming scene, which enters at once and is told that its transition has
// finished when the fade ends. The outgoing scene has left the stage by then, and shows as a still picture.
class CrossFade final : public Scene {
public:
    static CrossFade* create(float seconds, Scene* incoming) { return make<CrossFade>(seconds, incoming); }
    CrossFade(float seconds, Scene* incoming);
    ~CrossFade() override;

    Scene* incoming() const { return incoming_; }
    void captureOutgoing(Scene& outgoing);
    // False once the fade is over.
    bool advance(float seconds);
    // Draws what is left of the outgoing picture.
    void draw() override;
    // It changes from frame to frame, or by calls that do not say so.
    bool keepsItsDrawing() const override { return false; }

private:
    RefPtr<Scene> incoming_;
    RefPtr<Texture> outgoing_;
    float duration_;
    float elapsed_ = 0;
};

}  // namespace engine
