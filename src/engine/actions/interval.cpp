/*
 * Blends a node's position, scale, rotation or colour between values read in start() and the
 * wanted ones. start() must run before update(), which mostly works from the stored start, so
 * progress may jump or run backwards. The moves to a point share Motion, which asks positionAt()
 * for the place; MoveBy instead reads the node again at each update.
 */
#include "engine/actions/interval.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Exact at both ends.
Point between(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// remainder() picks the nearest way round: from 350 to 10 the difference is -340, which becomes
// 20. From 0 to 720 the difference stays 720, so whole spins can be asked for.
float turnBetween(float from, float to) {
    constexpr float kFullTurn = 360;
    const float turn = to - from;
    return std::abs(turn) >= kFullTurn ? turn : std::remainder(turn, kFullTurn);
}

}  // namespace

void Motion::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->position();
}

void Motion::update(float progress) {
    target()->setPosition(positionAt(from_, progress));
}

Point MoveTo::positionAt(Point from, float progress) const {
    return between(from, to_, progress);
}

Point JumpTo::positionAt(Point from, float progress) const {
    // The fraction of the present hop. With 2 jumps at progress 0.25 it is 0.5, and 4 * 0.5 * 0.5
    // gives the full height; at progress 1 it is 0, so the node lands.
    const float hop = std::fmod(progress * static_cast<float>(jumps_), 1.0F);
    return between(from, to_, progress) + Point{0, 4 * height_ * hop * (1 - hop)};
}

Point BezierTo::positionAt(Point from, float progress) const {
    const Point first = between(from, control1_, progress);
    const Point middle = between(control1_, control2_, progress);
    const Point last = between(control2_, to_, progress);
    return between(between(first, middle, progress), between(middle, last, progress), progress);
}

void MoveBy::start(Node* target) {
    IntervalAction::start(target);
    from_ = last_ = target->position();
}

void MoveBy::update(float progress) {
    // Whatever else moved the node since the last update shifts the start too: left at 5 but found
    // at 8, a from_ of 0 becomes 3.
    from_ = from_ + (target()->position() - last_);
    last_ = from_ + offset_ * progress;
    target()->setPosition(last_);
}

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = {target->scaleX(), target->scaleY()};
}

void ScaleTo::update(float progress) {
    const Point scale = between(from_, to_, progress);
    target()->setScaleX(scale.x);
    target()->setScaleY(scale.y);
}

void RotateTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = {target->rotationX(), target->rotationY()};
    turn_ = {turnBetween(from_.x, to_), turnBetween(from_.y, to_)};
}

void RotateTo::update(float progress) {
    // It ends on the very angle asked for, not on one a whole turn from it.
    const Point rotation = progress == 1 ? Point{to_, to_} : from_ + turn_ * progress;
    target()->setRotationX(rotation.x);
    target()->setRotationY(rotation.y);
}

void TintTo::start(Node* target) {
    IntervalAction::start(target);
    if (const auto* colored = target ? target->asColored() : nullptr) {
        from_ = colored->getColor();
    }
}

void TintTo::update(float progress) {
    if (auto* colored = target() ? target()->asColored() : nullptr) {
        const auto mix = [progress](float from, float to) { return toChannel(std::lerp(from, to, progress)); };
        colored->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
    }
}

}  // namespace engine
