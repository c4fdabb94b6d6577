// A change of a node over time, and the bases to derive one from. Make any action with make<T>(...).
//
// Node::runAction hands an action to the manager. By hand it is start(node), then step() with any time, forwards or
// backwards; the caller then holds the action, and stops stepping it when the node has gone.
#pragma once

#include "engine/core/ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    // Seconds; infinite for an endless action.
    double duration() const { return duration_; }
    // From 0 to the duration.
    double elapsed() const { return elapsed_; }
    // Only after a step, even with a duration of 0.
    bool isDone() const { return done_; }
    // Null before the start and after a stop.
    Node* target() const { return target_; }

    // Runs each time the action (or its segment or round) begins. An override calls this, then reads its start values.
    virtual void start(Node* target);
    virtual void stop() { target_ = nullptr; }
    // Does nothing once stopped, and once done unless it goes backwards.
    void step(double seconds);

    // Shows the state at a progress from 0 to 1. An easing may overshoot both.
    virtual void update(float progress) = 0;
    // A new action that undoes this one; null when there is none.
    virtual Action* reverse() const { return nullptr; }

    // For actions made of actions: go to a time since the start, or back to before the start.
    virtual void seek(double time) = 0;
    virtual void rewind() = 0;

protected:
    // A negative duration counts as 0.
    explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}

    // Durations and steps come from floats, whose rounding must not cost a frame.
    static constexpr double kTimeTolerance = 1e-4;
    static bool hasReached(double time, double mark) { return time + kTimeTolerance >= mark; }

private:
    double duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr;
    bool done_ = false;
};

// Is updated at every step, and with exactly 1 at its end.
class IntervalAction : public Action {
public:
    void seek(double time) override;
    void rewind() override { update(0); }

protected:
    explicit IntervalAction(double duration) : Action(duration) {}
};

// Is updated once, with 1, when time reaches it; again only after time has gone back past it.
class InstantAction : public Action {
public:
    void start(Node* target) override;
    void seek(double time) override;
    void rewind() override;

protected:
    InstantAction() : Action(0) {}

    // Time has gone back past the action.
    virtual void undo() {}

private:
    bool fired_ = false;
};

}  // namespace engine
