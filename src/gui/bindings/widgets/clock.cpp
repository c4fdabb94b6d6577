#include "gui/bindings/widgets/clock.h"

#include <utility>

#include "gui/bindings/widgets/number.h"
#include "gui/bindings/widgets/widget_tools.h"

namespace {

constexpr UINT kMostSeconds = 99;
constexpr float kSecondMs = 1000;
constexpr UINT kFlashTicks = 45;
constexpr BYTE kCalmStyle = 0;
constexpr BYTE kWarningStyle = 1;

constexpr int kSeats = 4;
constexpr FLOAT kAngleOfSeat[kSeats] = {0, 270, 180, 90};
constexpr UINT kTurnTicks = 20;
constexpr UINT kLegTicks = 10;

// A rotation takes the shorter way round. These turns go by a waypoint, so that the pointer follows the order of play.
struct Detour {
    int to;
    int from;
    FLOAT waypoint;
};

constexpr Detour kDetours[] = {
    {0, 1, 135}, {0, 2, 90}, {1, 2, 45}, {1, 3, 0}, {2, 3, 315}, {2, 0, 270}, {3, 0, 225}, {3, 1, 180},
};

int seatAt(FLOAT rotation) {
    constexpr int kSeatOfQuarter[kSeats] = {0, 3, 2, 1};
    // One degree ahead, for a turn that ended just short of its angle.
    const int degrees = wholePixels(rotation + 361) % 360;
    return degrees < 0 ? 0 : kSeatOfQuarter[degrees / 90];
}

void showDigit(const GuiLink& link, UINT digit, BYTE style) {
    if (auto* number = dynamic_cast<uiNumber*>(link.get())) {
        number->setStyle(style);
        number->SetNumber(static_cast<int>(digit), FALSE);
    }
}

}  // namespace

DEFINE_RUNTIME_CLASS(uiClock, GUI);

void uiClock::setParts(const Parts& parts) {
    parts_ = parts;
    if (parts_.flash) {
        parts_.flash->SetVisible(FALSE);
    }
}

void uiClock::SetClock(UINT id, UINT seconds) {
    if (seconds == 0 || seconds > kMostSeconds) {
        return;
    }
    stop();
    second_.StartTickCount(kSecondMs);
    seconds_ = seconds;
    ownerId_ = id;
    running_ = true;
    paused_ = false;
    flashing_ = false;
    showSeconds();
    SetRender(TRUE);
}

void uiClock::KillClock(UINT /*id*/) {
    seconds_ = 0;
    paused_ = false;
    stopFlash();
    stop();
    SetRender(FALSE);
}

void uiClock::PauseClock(UINT /*id*/, BOOL pause) {
    paused_ = pause;
}

void uiClock::SetLocal(int16_t seat) {
    if (seat < 0 || seat >= kSeats || !parts_.pointer) {
        return;
    }
    const int current = seatAt(parts_.pointer->GetRotation());
    for (const Detour& detour : kDetours) {
        if (detour.to == seat && detour.from == current) {
            pendingTurn_ = kAngleOfSeat[seat];
            parts_.pointer->AutoRotateTo(kLegTicks, detour.waypoint, 0, 0);
            return;
        }
    }
    pendingTurn_.reset();
    parts_.pointer->AutoRotateTo(kTurnTicks, kAngleOfSeat[seat], 0, 0);
}

BOOL uiClock::OnUpdate(FLOAT dt) {
    if (running_ && !paused_ && second_.IsTimeUp()) {
        countSecond();
    }
    return GUI::OnUpdate(dt);
}

void uiClock::countSecond() {
    --seconds_;
    if (seconds_ < warningTime_) {
        warn();
    } else if (seconds_ == warningTime_) {
        PlayAni(-1, 1, FALSE, FALSE);
    }
    showSeconds();
    if (seconds_ > 0) {
        second_.StartTickCount(kSecondMs);
        return;
    }
    const UINT id = ownerId_;
    stopFlash();
    // Before the command, so that its receiver can set the clock again.
    stop();
    SendChildCommand(Command::kClockOut, id, 0);
}

void uiClock::warn() {
    playSound(warningSound_);
    if (parts_.flash && !flashing_) {
        parts_.flash->SetRender(TRUE);
        parts_.flash->SetAlpha(0, FALSE);
        parts_.flash->AutoFaceOut(kFlashTicks, 0, FALSE, TRUE, 0);
        flashing_ = true;
    }
}

void uiClock::showSeconds() {
    const BYTE style = seconds_ > warningTime_ ? kCalmStyle : kWarningStyle;
    showDigit(parts_.tens, seconds_ / 10, style);
    showDigit(parts_.ones, seconds_ % 10, style);
}

void uiClock::stopFlash() {
    if (std::exchange(flashing_, false) && parts_.flash) {
        parts_.flash->StopAction(Command::kFadeFinish);
        parts_.flash->SetRender(FALSE);
    }
}

void uiClock::stop() {
    second_.StopTickCount();
    StopAni(FALSE);
    GoAniFrame(0, TRUE, TRUE);
    running_ = false;
    ownerId_ = 0;
}

LONG uiClock::OnChildCommand(HGUI child, UINT command, CommandParam /*wparam*/, CommandParam lparam) {
    if (command == Command::kFadeFinish && child == parts_.flash.get() && flashing_) {
        const bool fadedIn = lparam != 0;
        if (fadedIn) {
            child->AutoFaceIn(kFlashTicks, 0, FALSE, TRUE, 0);
        } else {
            stopFlash();
        }
    } else if (command == Command::kRotateFinish && child == parts_.pointer.get() && pendingTurn_) {
        child->AutoRotateTo(kLegTicks, *std::exchange(pendingTurn_, std::nullopt), 0, 0);
    }
    return 0;
}
