// A window-sized node at the origin that can take input. While it is on stage it gets every event of the kinds that
// are switched on; all are off at first.
#pragma once

#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
    ~Layer() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isKeypadEnabled() const { return keypadEnabled_; }
    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }

    virtual void TouchesBegan(const Touches& /*touches*/) {}
    virtual void TouchesMoved(const Touches& /*touches*/) {}
    virtual void TouchesEnded(const Touches& /*touches*/) {}
    virtual void TouchesCancelled(const Touches& /*touches*/) {}

    // Every key press, with 0 as the argument. Back and Menu then also reach their own handlers.
    virtual void onKeyDown(int /*key*/, int /*argument*/) {}
    virtual void onBackKey() {}
    virtual void onMenuKey() {}

    virtual void onAcceleration(const Acceleration& /*acceleration*/) {}

    void onEnter() override;
    void onExit() override;

    // Hand an event to the layers on stage, in the order in which they entered.
    static void dispatchTouches(TouchPhase phase, const Touches& touches);
    static void dispatchKey(int key);
    static void dispatchAcceleration(const Acceleration& acceleration);

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool accelerometerEnabled_ = false;
};

}  // namespace engine
