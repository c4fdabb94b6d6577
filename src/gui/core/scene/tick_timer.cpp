/*
 * Counts frame time for a timer while it is registered with the shared notifier. Starting
 * registers it; stopping, running out or being destroyed takes it off.
 */
#include "gui/core/scene/tick_timer.h"

#include "gui/core/scene/notify_to_gui.h"

namespace {

constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

CTickTimer::~CTickTimer() {
    CNotifyToGUI::sharedNotifyToGUI()->eraseTickTimer(this);
}

BOOL CTickTimer::StartTickCount(float milliseconds) {
    elapsed_ = 0;
    // A count of 0 takes the idle duration, so it is up after the next step, not at once.
    duration_ = milliseconds == 0 ? kIdleDuration : milliseconds;
    CNotifyToGUI::sharedNotifyToGUI()->pushTickTimer(this);
    return TRUE;
}

void CTickTimer::StopTickCount() {
    elapsed_ = 0;
    duration_ = kIdleDuration;
    CNotifyToGUI::sharedNotifyToGUI()->eraseTickTimer(this);
}

void CTickTimer::Step(float seconds) {
    elapsed_ += seconds * kMillisecondsPerSecond;
    if (IsTimeUp()) {
        CNotifyToGUI::sharedNotifyToGUI()->eraseTickTimer(this);
    }
}
