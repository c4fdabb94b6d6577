/*
 * Simulates the particles of one effect and hands them to the renderer as quads. An update moves
 * and ages the living, removes the dead, then emits into the room that this made. Emission carries
 * its progress from frame to frame in due_, and emitting_ ends it after a burst or a stop. Size
 * and colour are not simulated: drawing derives them from a particle's age and the values it drew
 * at birth.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/renderer.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// The clamp comes before the cast because the shift can push a channel out of the range 0 to 1,
// which a byte could not hold.
uint8_t channel(float start, float end, float progress, float shift) {
    return static_cast<uint8_t>(std::clamp(std::lerp(start, end, progress) + shift, 0.0F, 1.0F) * kOpaque);
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings) : settings_(settings), random_(clientRandom().next()) {
    // Settings from a file may ask for up to a million particles, so the total is limited here,
    // before isFull and emit rely on it.
    settings_.total = std::clamp(settings.total, 0, ParticleSettings::kMostParticles);
    if (settings.additive) {
        // With both factors at one, a particle's colour is added to what lies behind it, so
        // overlaps grow brighter.
        Blended::setBlendFunc({BlendFactor::kOne, BlendFactor::kOne});
    }
}

void ParticleSystem::reset() {
    particles_.clear();
    // A finished burst leaves this at the total or above; without the zero, a new burst would end
    // after one update.
    due_ = 0;
    emitting_ = true;
}

// A removal stops the updates, so they are asked for on every entry.
void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) {
        move(particle, seconds);
    }
    // The dead must go before the emission, which stops at isFull. Newborns come after the move,
    // so they are first drawn at their birthplace with age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) {
        emit(seconds);
    }
}

float ParticleSystem::pick(Varied value) {
    const float share = static_cast<float>(random_.next()) / static_cast<float>(std::numeric_limits<int32_t>::max());
    // Maps a share of 0 to base - spread, 0.5 to base and 1 to base + spread: a life of {1.4, 0.4}
    // runs from 1 to 1.8 seconds.
    return value.base + value.spread * (2 * share - 1);
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const float angle = pick(settings_.angle) * kRadiansPerDegree;
    const Varied shift = {0, settings_.colorSpread};
    // Red, green and blue draw separate shifts, so the hue varies and not just the brightness;
    // alpha gets none. A spread wider than the base could make the life zero or negative, so it is
    // raised to the smallest normal float, which quadOf can divide by.
    return {.position = {pick(settings_.x), pick(settings_.y)},
            .velocity = Point{std::cos(angle), std::sin(angle)} * pick(settings_.speed),
            .radialAcceleration = pick(settings_.radialAcceleration),
            .tangentialAcceleration = pick(settings_.tangentialAcceleration),
            .size = pick(settings_.size),
            .colorShift = {pick(shift), pick(shift), pick(shift), 0},
            .life = std::max(pick(settings_.life), std::numeric_limits<float>::min())};
}

void ParticleSystem::emit(float seconds) {
    const bool isBurst = settings_.burst > 0;
    const auto total = static_cast<float>(settings_.total);
    const float before = due_;
    // Steady emission earns a full total per base life, so births keep pace with deaths: 180
    // particles living 1.4 seconds need about 129 a second. A burst of 400 in 0.08 seconds earns
    // 5000 a second. The min keeps one long frame from earning more than one total.
    due_ += std::min(total * seconds / (isBurst ? settings_.burst : settings_.life.base), total);
    // Counts the whole numbers passed in this step: from 0.6 to 2.7 gives two births. Births that
    // find the system full are lost, not postponed, as due_ has already moved on.
    for (int count = static_cast<int>(due_) - static_cast<int>(before); count > 0 && !isFull(); --count) {
        particles_.push_back(newParticle());
    }
    if (isBurst) {
        emitting_ = due_ < total;
    } else {
        // Only the fraction is carried over, so rates below one birth per frame still add up.
        due_ -= std::floor(due_);
    }
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const float distance = std::hypot(particle.position.x, particle.position.y);
    // At the origin there is no outward direction. The zero vector avoids a division by zero and
    // leaves gravity alone to act.
    const Point outward = distance > 0 ? particle.position * (1 / distance) : Point();
    // Swapping the coordinates and negating y turns the outward direction a quarter anticlockwise:
    // (1, 0) becomes (0, 1).
    const Point acceleration = settings_.gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    // The new velocity, not the old one, moves the position below, so swapping the two steps would
    // change the paths.
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
    particle.age += seconds;
}

Quad ParticleSystem::quadOf(const Particle& particle) const {
    // Stays below 1, because update removes a particle once its age reaches its life.
    const float progress = particle.age / particle.life;
    // With a growth of 2.4, a particle born at 36 pixels measures 61.2 halfway through its life.
    const float size = particle.size * std::lerp(1.0F, settings_.growth, progress);
    const ColorF& start = settings_.startColor;
    const ColorF& end = settings_.endColor;
    const Color3 color = {channel(start.r, end.r, progress, particle.colorShift.r),
                          channel(start.g, end.g, progress, particle.colorShift.g),
                          channel(start.b, end.b, progress, particle.colorShift.b)};
    // The box is centred on the position. Premultiplying lets a falling alpha dim the colours, so
    // additive particles fade out as well.
    return Quad::upright({particle.position.x - size / 2, particle.position.y - size / 2, size, size}, {0, 0, 1, 1},
                         premultiplied(color, channel(start.a, end.a, progress, 0)));
}

void ParticleSystem::draw() {
    if (!texture_) {
        return;
    }
    const Material material = {texture_, nullptr, blendFunc()};
    for (const Particle& particle : particles_) {
        Renderer::instance().drawQuad(material, quadOf(particle));
    }
}

}  // namespace engine
