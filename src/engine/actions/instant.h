// The actions that take no time.
#pragma once

#include <functional>

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

namespace engine {

class Place final : public InstantAction {
public:
    static Place* create(Point position) { return make<Place>(position); }
    explicit Place(Point position) : position_(position) {}

    void update(float progress) override;

private:
    void undo() override;

    Point position_;
    Point previous_;
};

class Show final : public InstantAction {
public:
    static Show* create() { return make<Show>(); }

    void update(float progress) override;

private:
    void undo() override;

    bool wasVisible_ = false;
};

// Calls back with the node that runs it; any other data travels in the callback's captures.
class Call final : public InstantAction {
public:
    using Callback = std::function<void(Node* node)>;

    static Call* create(Callback callback) { return make<Call>(std::move(callback)); }
    explicit Call(Callback callback) : callback_(std::move(callback)) {}

    void update(float /*progress*/) override { callback_(target()); }

private:
    Callback callback_;
};

}  // namespace engine
