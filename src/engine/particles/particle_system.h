// A node that emits particles from its origin, moves them in its own space and draws them in one call.
// It runs while it is on stage, and draws nothing without a texture.
#pragma once

#include <vector>

#include "base/random.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class ParticleSystem : public Node, public Blended {
public:
    explicit ParticleSystem(const ParticleSettings& settings);

    void setTexture(Texture* texture) { texture_ = texture; }

    // Emits no more; the particles live out their lives.
    void stop() { emitting_ = false; }
    // Drops every particle and emits anew.
    void reset();
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    bool isFull() const { return particleCount() >= settings_.total; }

    void onEnter() override;
    void update(float seconds) override;
    void draw() override;
    // It changes from frame to frame, or by calls that do not say so.
    bool keepsItsDrawing() const override { return false; }

private:
    struct Particle {
        Point position;
        Point velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float size = 0;
        ColorF colorShift;
        float life = 0;
        float age = 0;
    };

    float pick(Varied value);
    Particle newParticle();
    void emit(float seconds);
    void move(Particle& particle, float seconds) const;
    Quad quadOf(const Particle& particle) const;

    ParticleSettings settings_;
    RefPtr<Texture> texture_;
    RandomStream random_;
    std::vector<Particle> particles_;
    float due_ = 0;  // the births that time has earned: all those of a burst, otherwise the fraction left over
    bool emitting_ = true;
};

}  // namespace engine
