// What a particle effect looks like: the built-in effects, and those described in a file.
#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

enum class ParticlePreset {
    kFire,
    kFireworks,
    kSun,
    kGalaxy,
    kFlower,
    kMeteor,
    kSpiral,
    kExplosion,
    kSmoke,
    kSnow,
    kRain,
};

// Each particle draws its own value, within `spread` to either side of `base`.
struct Varied {
    float base = 0;
    float spread = 0;
};

// Lengths are pixels, times seconds, and angles degrees anticlockwise from the right.
struct ParticleSettings {
    static constexpr int kMostParticles = 10000;

    // Nothing for a value that names no preset.
    static std::optional<ParticleSettings> preset(ParticlePreset preset);

    // Reads one element whose attributes are the members below, each as numbers between commas:
    //   <Particles total="80" life="2,0.5" speed="60" gravity="0,-40" startColor="1,0.8,0.2,1" additive="1"/>
    // Nothing, and logged, for a file that is missing or damaged.
    static std::optional<ParticleSettings> load(const std::string& file);

    int total = 0;  // the most that live at once
    // The total is emitted within this time, once. With 0 the system emits for ever, as fast as particles die.
    float burst = 0;
    Varied life = {1};
    Varied x;  // of the birthplace
    Varied y;
    Varied angle = {90};
    Varied speed;
    Point gravity;
    Varied radialAcceleration;  // away from the origin
    Varied tangentialAcceleration;
    Varied size = {16};
    float growth = 1;  // the size at death, over that at birth
    ColorF startColor = {1, 1, 1, 1};
    ColorF endColor = {1, 1, 1, 0};
    float colorSpread = 0;  // of red, green and blue
    bool additive = false;
};

}  // namespace engine
