// Actions that bend the progress of another.
#pragma once

#include "engine/actions/action.h"

namespace engine {

// The base: holds the inner action, and starts and stops it. A subclass's update() updates inner().
class EaseAction : public IntervalAction {
public:
    void start(Node* target) override;
    void stop() override;
    void rewind() override { inner_->rewind(); }

protected:
    explicit EaseAction(Action* inner) : IntervalAction(inner->duration()), inner_(inner) {}

    Action* inner() const { return inner_; }

private:
    RefPtr<Action> inner_;
};

enum class Curve {
    kExponential,
    kRate,     // the option is the exponent; 0 or less is linear
    kElastic,  // the option is the period; 0 or less takes the usual one
    kBounce,
    kBack,
};

enum class EaseForm { kIn, kOut, kInOut };

// Exactly 0 at 0 and 1 at 1.
float easedProgress(Curve curve, EaseForm form, float option, float progress);

class Ease final : public EaseAction {
public:
    static Ease* create(Action* inner, Curve curve, EaseForm form, float option = 0) {
        return make<Ease>(inner, curve, form, option);
    }
    Ease(Action* inner, Curve curve, EaseForm form, float option)
        : EaseAction(inner), curve_(curve), form_(form), option_(option) {}

    void update(float progress) override { inner()->update(easedProgress(curve_, form_, option_, progress)); }
    Action* reverse() const override;

private:
    Curve curve_;
    EaseForm form_;
    float option_;
};

}  // namespace engine
