// The library's own engine actions. The pool holds what create() returns. An action that needs the node's widget, or
// a node with colour and opacity, does nothing on a node without.
#pragma once

#include <string>

#include "base/types.h"
#include "engine/actions/ease.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

// Actions that take time.

// Resizes the widget, which lays it and its children out again at every step.
class CActionSizeTo final : public engine::IntervalAction {
public:
    static CActionSizeTo* create(double duration, engine::Size to) { return engine::make<CActionSizeTo>(duration, to); }
    CActionSizeTo(double duration, engine::Size to) : IntervalAction(duration), to_(to) {}

    void start(engine::Node* target) override;
    void update(float progress) override;

private:
    engine::Size from_;
    engine::Size to_;
};

// The base of the fades. With children, the opacity reaches every descendant.
class FadeAction : public engine::IntervalAction {
public:
    void update(float progress) override;

protected:
    FadeAction(double duration, BYTE from, BYTE to, bool withChildren)
        : IntervalAction(duration), from_(from), to_(to), withChildren_(withChildren) {}

    BYTE from_;
    BYTE to_;
    bool withChildren_;
};

class CActionFadeToWithChild final : public FadeAction {
public:
    static CActionFadeToWithChild* create(double duration, BYTE opacity, bool withChildren) {
        return engine::make<CActionFadeToWithChild>(duration, opacity, withChildren);
    }
    CActionFadeToWithChild(double duration, BYTE opacity, bool withChildren)
        : FadeAction(duration, 0, opacity, withChildren) {}

    void start(engine::Node* target) override;
};

class CActionFadeInWithChild final : public FadeAction {
public:
    static CActionFadeInWithChild* create(double duration, bool withChildren) {
        return engine::make<CActionFadeInWithChild>(duration, withChildren);
    }
    CActionFadeInWithChild(double duration, bool withChildren)
        : FadeAction(duration, 0, engine::kOpaque, withChildren) {}

    engine::Action* reverse() const override;
};

class CActionFadeOutWithChild final : public FadeAction {
public:
    static CActionFadeOutWithChild* create(double duration, bool withChildren) {
        return engine::make<CActionFadeOutWithChild>(duration, withChildren);
    }
    CActionFadeOutWithChild(double duration, bool withChildren)
        : FadeAction(duration, engine::kOpaque, 0, withChildren) {}

    engine::Action* reverse() const override;
};

// Jumps to the inner action's end state at its start, and holds it.
class CActionEaseInstant final : public engine::EaseAction {
public:
    static CActionEaseInstant* create(engine::Action* inner) { return engine::make<CActionEaseInstant>(inner); }
    explicit CActionEaseInstant(engine::Action* inner) : EaseAction(inner) {}

    void update(float progress) override { inner()->update(progress < 0 ? 0 : 1); }
};

// Actions that take no time.

// Sets one value of the node, and puts the old one back when an animation is stepped backwards past it.
template <typename Value>
class SetValueAction : public engine::InstantAction {
public:
    void update(float /*progress*/) final {
        previous_ = read(*target());
        write(*target(), value_);
    }

protected:
    explicit SetValueAction(Value value) : value_(value) {}

private:
    virtual Value read(engine::Node& node) const = 0;
    virtual void write(engine::Node& node, Value value) const = 0;
    void undo() final { write(*target(), previous_); }

    Value value_;
    Value previous_{};
};

class CActionScale final : public SetValueAction<engine::Point> {
public:
    static CActionScale* create(float x, float y) { return engine::make<CActionScale>(x, y); }
    CActionScale(float x, float y) : SetValueAction({x, y}) {}

private:
    engine::Point read(engine::Node& node) const override;
    void write(engine::Node& node, engine::Point scale) const override;
};

class CActionRotate final : public SetValueAction<engine::Point> {
public:
    static CActionRotate* create(float x, float y) { return engine::make<CActionRotate>(x, y); }
    CActionRotate(float x, float y) : SetValueAction({x, y}) {}

private:
    engine::Point read(engine::Node& node) const override;
    void write(engine::Node& node, engine::Point degrees) const override;
};

// With children, the opacity reaches the direct children only.
class CActionOpacity final : public SetValueAction<BYTE> {
public:
    static CActionOpacity* create(BYTE opacity, bool withChildren) {
        return engine::make<CActionOpacity>(opacity, withChildren);
    }
    CActionOpacity(BYTE opacity, bool withChildren) : SetValueAction(opacity), withChildren_(withChildren) {}

private:
    BYTE read(engine::Node& node) const override;
    void write(engine::Node& node, BYTE opacity) const override;

    bool withChildren_;
};

class CActionTint final : public SetValueAction<engine::Color3> {
public:
    static CActionTint* create(BYTE red, BYTE green, BYTE blue) { return engine::make<CActionTint>(red, green, blue); }
    CActionTint(BYTE red, BYTE green, BYTE blue) : SetValueAction({red, green, blue}) {}

private:
    engine::Color3 read(engine::Node& node) const override;
    void write(engine::Node& node, engine::Color3 color) const override;
};

class CActionAnchor final : public SetValueAction<engine::Point> {
public:
    static CActionAnchor* create(engine::Point anchor) { return engine::make<CActionAnchor>(anchor); }
    explicit CActionAnchor(engine::Point anchor) : SetValueAction(anchor) {}

private:
    engine::Point read(engine::Node& node) const override;
    void write(engine::Node& node, engine::Point anchor) const override;
};

// Shows a frame of the widget's frame animation, keeping the widget's size.
class CActionGoFrame final : public engine::InstantAction {
public:
    static CActionGoFrame* create(LONG frame, bool mute) { return engine::make<CActionGoFrame>(frame, mute); }
    CActionGoFrame(LONG frame, bool mute) : frame_(frame), mute_(mute) {}

    void update(float progress) override;

private:
    void undo() override;

    LONG frame_;
    LONG previous_ = 0;
    bool mute_;
};

class CActionPlaySound final : public engine::InstantAction {
public:
    static CActionPlaySound* create(std::string name) { return engine::make<CActionPlaySound>(std::move(name)); }
    explicit CActionPlaySound(std::string name) : name_(std::move(name)) {}

    void update(float progress) override;

private:
    std::string name_;
};
