#include "engine/actions/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kExponentialSteepness = 10;
constexpr float kUsualElasticPeriod = 0.3F;
constexpr float kUsualElasticInOutPeriod = 0.45F;
constexpr float kBackOvershoot = 1.70158F;
// Each half of the in-out form is half as high, and still overshoots by a tenth of the whole.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525F;

// Four parabolic arcs, each half as long as the one before.
float bounceOut(float t) {
    struct Arc {
        float end;
        float middle;
        float lowest;
    };
    constexpr float kLength = 2.75F;
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5F, 0.75F}, {2.5F, 2.25F, 0.9375F}, {kLength, 2.625F, 0.984375F}};

    const float x = t * kLength;
    for (const Arc& arc : kArcs) {
        if (x < arc.end) {
            return (x - arc.middle) * (x - arc.middle) + arc.lowest;
        }
    }
    return 1;
}

// The in form. The others are made of it and its mirror image.
float easeIn(Curve curve, bool isHalf, float option, float t) {
    switch (curve) {
        case Curve::kExponential:
            return std::exp2(kExponentialSteepness * (t - 1));
        case Curve::kRate:
            return option > 0 ? std::pow(t, option) : t;
        case Curve::kElastic: {
            const float usual = isHalf ? kUsualElasticInOutPeriod : kUsualElasticPeriod;
            const float waves = (t - 1) / (option > 0 ? option : usual);
            return std::exp2(kExponentialSteepness * (t - 1)) * std::cos(2 * std::numbers::pi_v<float> * waves);
        }
        case Curve::kBounce:
            return 1 - bounceOut(1 - t);
        case Curve::kBack: {
            const float overshoot = isHalf ? kBackInOutOvershoot : kBackOvershoot;
            return t * t * ((overshoot + 1) * t - overshoot);
        }
    }
    return t;
}

}  // namespace

float easedProgress(Curve curve, EaseForm form, float option, float progress) {
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    if (form == EaseForm::kIn) {
        return easeIn(curve, false, option, progress);
    }
    if (form == EaseForm::kInOut) {
        return progress < 0.5F ? easeIn(curve, true, option, 2 * progress) / 2
                               : 1 - easeIn(curve, true, option, 2 - 2 * progress) / 2;
    }
    // The rate's out form is the inverse function, not the mirror image.
    if (curve == Curve::kRate) {
        return option > 0 ? std::pow(progress, 1 / option) : progress;
    }
    return 1 - easeIn(curve, false, option, 1 - progress);
}

void EaseAction::start(Node* target) {
    IntervalAction::start(target);
    inner_->start(target);
}

void EaseAction::stop() {
    IntervalAction::stop();
    inner_->stop();
}

Action* Ease::reverse() const {
    Action* reversed = inner()->reverse();
    if (!reversed) {
        return nullptr;
    }
    const EaseForm opposite = form_ == EaseForm::kIn ? EaseForm::kOut : EaseForm::kIn;
    return create(reversed, curve_, form_ == EaseForm::kInOut ? form_ : opposite, option_);
}

}  // namespace engine
