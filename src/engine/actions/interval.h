// The actions that take time. Durations are seconds, and start values are read when the action begins.
#pragma once

#include "engine/actions/action.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Delay final : public IntervalAction {
public:
    static Delay* create(double duration) { return make<Delay>(duration); }
    explicit Delay(double duration) : IntervalAction(duration) {}

    void update(float /*progress*/) override {}
    Action* reverse() const override { return create(duration()); }
};

// The base of the moves to a given point. Of two that overlap, the later shows, and ends where it was sent.
class Motion : public IntervalAction {
public:
    void start(Node* target) override;
    void update(float progress) final;

protected:
    using IntervalAction::IntervalAction;

    // Where a move that began at `from` is.
    virtual Point positionAt(Point from, float progress) const = 0;

private:
    Point from_;
};

class MoveTo final : public Motion {
public:
    static MoveTo* create(double duration, Point to) { return make<MoveTo>(duration, to); }
    MoveTo(double duration, Point to) : Motion(duration), to_(to) {}

private:
    Point positionAt(Point from, float progress) const override;

    Point to_;
};

// Adds to whatever else moves the node meanwhile.
class MoveBy final : public IntervalAction {
public:
    static MoveBy* create(double duration, Point offset) { return make<MoveBy>(duration, offset); }
    MoveBy(double duration, Point offset) : IntervalAction(duration), offset_(offset) {}

    void start(Node* target) override;
    void update(float progress) override;
    Action* reverse() const override { return create(duration(), offset_ * -1); }

private:
    Point offset_;
    Point from_;
    Point last_;
};

// In parabolic hops of the given height.
class JumpTo final : public Motion {
public:
    static JumpTo* create(double duration, Point to, float height, int jumps) {
        return make<JumpTo>(duration, to, height, jumps);
    }
    JumpTo(double duration, Point to, float height, int jumps)
        : Motion(duration), to_(to), height_(height), jumps_(jumps) {}

private:
    Point positionAt(Point from, float progress) const override;

    Point to_;
    float height_;
    int jumps_;
};

// Along a cubic curve. All points are in the parent's space.
class BezierTo final : public Motion {
public:
    static BezierTo* create(double duration, Point control1, Point control2, Point to) {
        return make<BezierTo>(duration, control1, control2, to);
    }
    BezierTo(double duration, Point control1, Point control2, Point to)
        : Motion(duration), control1_(control1), control2_(control2), to_(to) {}

private:
    Point positionAt(Point from, float progress) const override;

    Point control1_;
    Point control2_;
    Point to_;
};

class ScaleTo final : public IntervalAction {
public:
    static ScaleTo* create(double duration, float x, float y) { return make<ScaleTo>(duration, x, y); }
    ScaleTo(double duration, float x, float y) : IntervalAction(duration), to_{x, y} {}

    void start(Node* target) override;
    void update(float progress) override;

private:
    Point from_;
    Point to_;
};

// Turns the shorter way round, unless the angle lies a whole turn or more away.
class RotateTo final : public IntervalAction {
public:
    static RotateTo* create(double duration, float degrees) { return make<RotateTo>(duration, degrees); }
    RotateTo(double duration, float degrees) : IntervalAction(duration), to_(degrees) {}

    void start(Node* target) override;
    void update(float progress) override;

private:
    float to_;
    Point from_;  // the x and y rotations
    Point turn_;
};

// Does nothing to a node without a colour.
class TintTo final : public IntervalAction {
public:
    static TintTo* create(double duration, Color3 to) { return make<TintTo>(duration, to); }
    TintTo(double duration, Color3 to) : IntervalAction(duration), to_(to) {}

    void start(Node* target) override;
    void update(float progress) override;

private:
    Color3 from_;
    Color3 to_;
};

}  // namespace engine
