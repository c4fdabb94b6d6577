// A millisecond countdown that the frame notifier steps and its owner polls.
#pragma once

#include <cfloat>

#include "base/types.h"

class CTickTimer {
public:
    CTickTimer() = default;
    virtual ~CTickTimer();
    CTickTimer(const CTickTimer&) = delete;
    CTickTimer& operator=(const CTickTimer&) = delete;

    // Starts the count from 0, also when it is running.
    BOOL StartTickCount(float milliseconds);
    void StopTickCount();
    // Stays TRUE until the next start or stop.
    BOOL IsTimeUp() const { return elapsed_ >= duration_; }
    float GetDurtion() const { return duration_; }

    // For the notifier.
    void Step(float seconds);

private:
    // Above an elapsed time of 0, so that an idle timer is not up.
    static constexpr float kIdleDuration = FLT_EPSILON;

    float elapsed_ = 0;
    float duration_ = kIdleDuration;
};
