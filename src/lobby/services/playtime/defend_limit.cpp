// The count of play, its warnings, the refusal and the day.
#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "bridge/sys_func.h"
#include "gui/config/binder/commands.h"
#include "lobby/net/records/player_records.h"
#include "lobby/services/deadline.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/playtime/defend_analytics.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kModuleName = "CDefend";
constexpr const char* kRender = "Render";
constexpr const char* kTipTitle = "防沉迷";
constexpr const char* kVerifyHint = "进行实名认证可脱离防沉迷";

constexpr const char* kUnhealthy =
    "您已进入不健康游戏时间，为了您的健康，请您立即下线休息。如不下线，您的身体将受到损害，您的收益已降为零，"
    "直到您的累计下线时间满5小时后，才能恢复正常。";
constexpr const char* kTired =
    "您已经进入疲劳游戏时间，您的游戏收益将降为正常值的50％，为了您的健康，请尽快下线休息，做适当身体活动，"
    "合理安排学习生活。";

constexpr int kHourSeconds = 3600;
constexpr int kRefusalStage = 4;
constexpr int kUnhealthyRepeat = 900;
constexpr int kStageMargin = 5;
constexpr float kPointerSeconds = 10.0f;
constexpr int kReportAfterSeconds = 3600;
constexpr int kReportPatience = 30;
constexpr int kSilentSeconds = 18000;
// The stored value: (month + 1) × 1000000 + day × 10000 + hour × 100 + minutes.
constexpr int kMonthFactor = 1000000;
constexpr int kDayFactor = 10000;
constexpr int kHourFactor = 100;
constexpr float kMostStoredMinutes = 99.0f;
constexpr int kRestoredHours = 4;

// The pointer's place in the layout, read once.
std::optional<tagPoint>& pointerHome() {
    static std::optional<tagPoint> home;
    return home;
}

std::string storedKey() {
    return formatText("%s_%d", stored::kPlayedMinutes, gameData().GetSelfData().numid);
}

}  // namespace

CDefend* CDefend::sharedCDefend() {
    return SharedModule<CDefend>::share<&CDefend::CreateDefend>();
}

CDefend* CDefend::CreateDefend() {
    return ModuleFactory<CDefend>::create();
}

void CDefend::ReleaseDefend(CDefend* defend) {
    SharedModule<CDefend>::release(defend);
}

CDefend::CDefend()
    : stages_{{0.0f, kUnhealthy},
              {0.5f, kTired},
              {1.0f, kTired},
              {1.5f, kTired},
              {2.0f, "您累计在线时间已满3小时，为了您的健康，请您下线休息。"},
              {3.0f, "您累计在线时间已满2小时。"},
              {4.0f, "您累计在线时间已满1小时。"}} {}

void CDefend::SetShellView(IGameShell* shell, IGameView* view) {
    HintedModule::SetShellView(shell, view);
    if (shell && view) {
        InitDefend();
    }
}

void CDefend::UnbindView(IGameView* view) {
    if (view && GetGameView() == view) {
        SetShellView(nullptr, nullptr);
    }
}

void CDefend::InitDefend() {
    if (std::string own; GetSelfAttribute(DefendKey::kVerifyButton, kRender, own) && !own.empty()) {
        gameData().SetDefGuiRender(kModuleName, DefendKey::kVerifyButton, own);
    }
    if (!gameData().GetisOpenDefend()) {
        UpdateSelf(DefendKey::kVerifyButton, kRender, "F");
    } else if (identitySettled_) {
        SetEnabled(DefendKey::kVerifyButton, FALSE);
    } else {
        UpdateSelf(DefendKey::kVerifyButton, kRender,
                   gameData().GetDefGuiRender(kModuleName, DefendKey::kVerifyButton));
    }
}

// The login.

void CDefend::SetDefend(int result, const TLOBBYPLAYERDATA& player) {
    if (result != 0 || !gameData().GetisOpenDefend()) {
        return;
    }
    if (player.identityMark == 0 && !player.firstName.empty()) {
        SetRender(DefendKey::kInvitation, TRUE);
        enabled_ = true;
        identitySettled_ = false;
    } else {
        enabled_ = player.adultMark == 0;
        identitySettled_ = true;
    }
    SetRender(DefendKey::kVerifyButton, !identitySettled_);
    SetRender(DefendKey::kSettledSign, identitySettled_);
    if (IsRender(DefendKey::kPointer) != !identitySettled_) {
        if (!pointerHome()) {
            tagPoint home;
            GetStartPos(DefendKey::kPointer, home);
            pointerHome() = home;
        }
        SetStartPos(DefendKey::kPointer, pointerHome()->x, pointerHome()->y);
        SetRender(DefendKey::kPointer, !identitySettled_);
    }
    stage_ = kNoStage;
    reportingSeconds_ = 0;
    reportPending_ = false;
    pointerTime_ = kPointerSeconds;
    OnDefendPlayerInfo();
}

// Timing.

void CDefend::OnStartTiming() {
    if (enabled_) {
        timing_ = true;
    }
}

void CDefend::OnStopTiming() {
    if (enabled_) {
        SaveDefendTimes();
        timing_ = false;
    }
}

int CDefend::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    if (!enabled_) {
        return 0;
    }
    if (pointerTime_ > 0) {
        pointerTime_ -= dt;
        if (pointerTime_ <= 0) {
            SetRender(DefendKey::kPointer, FALSE);
        }
    }
    OnUpdateDefend(dt);
    OnUpdateOverDay(dt);
    return 1;
}

void CDefend::OnUpdateDefend(float dt) {
    if (!timing_) {
        return;
    }
    unreported_ += dt;
    if (unreported_ - static_cast<float>(wholeUnreported_) < 1.0f) {
        return;
    }
    if (reportPending_ && ++reportWait_ > kReportPatience) {
        giveUpReport();
    }
    if (unreported_ > static_cast<float>(kReportAfterSeconds) && !reportPending_) {
        OnDefendSendInfo();
    }
    checkStages(static_cast<int>(static_cast<float>(allowance_) - unreported_));
    wholeUnreported_ = static_cast<int>(unreported_);
}

void CDefend::giveUpReport() {
    reportPending_ = false;
    defend_analytics::reportUploadTimedOut();
}

// A stage speaks only when its threshold is crossed in play, within its first seconds below it.
void CDefend::checkStages(int remaining) {
    if (remaining < 0 && -remaining % kUnhealthyRepeat == 0) {
        OnShowDefendTips(stages_.front().message);
        return;
    }
    for (int index = 0; index < static_cast<int>(stages_.size()); ++index) {
        const float threshold = stages_[index].hours * kHourSeconds;
        if (static_cast<float>(remaining) < threshold && index < stage_) {
            stage_ = index;
            if (static_cast<float>(remaining) > threshold - kStageMargin) {
                OnShowDefendTips(stages_[index].message);
                defend_analytics::reportStage(index, stages_[index].hours);
            }
            return;
        }
    }
}

int CDefend::tickSeconds() {
    return static_cast<int>(GetTickCount() / kSecondMs);
}

// The tick is compared by its signed distance, so that the wrap of the tick count starts no day.
void CDefend::OnUpdateOverDay(float /*dt*/) {
    if (rollOverTick_ == 0 || static_cast<int32_t>(GetTickCount() - rollOverTick_) > 0) {
        startDay();
    }
}

void CDefend::startDay() {
    unreported_ = 0;
    wholeUnreported_ = 0;
    allowance_ = kDayAllowance;
    lastReportSecond_ = tickSeconds();
    rollOverTick_ = std::max<DWORD>(GetTickCount() + kDayMs, 1);
}

int CDefend::IsDefendOverTimes() {
    if (!enabled_ || stages_.size() <= kRefusalStage) {
        return 0;
    }
    if (static_cast<float>(allowance_) - unreported_ > stages_[kRefusalStage].hours * kHourSeconds) {
        return 0;
    }
    // Five hours without a report: the service may know better.
    if (tickSeconds() - lastReportSecond_ >= kSilentSeconds) {
        OnDefendPlayerInfo();
        return 0;
    }
    SetRender(DefendKey::kStopPanel, TRUE);
    return 1;
}

void CDefend::OnShowDefendTips(const std::string& message) {
    hint().ShowMessageBox(kTipTitle, message, TRUE, 0);
    SaveDefendTimes();
}

// The stored minutes.

bool CDefend::loggedInWithNumber() const {
    return gameData().GetSelfData().numid != 0;
}

// The sum is formed in single precision, as the stored values always were. Areas that never report would let the
// minutes spill into the hour, so they are held at 99.
void CDefend::SaveDefendTimes() {
    if (!loggedInWithNumber() || !serverTime_) {
        return;
    }
    const CalendarTime& server = *serverTime_;
    const int whole = server.month * kMonthFactor + server.day * kDayFactor + server.hour * kHourFactor;
    const float minutes = std::min(unreported_ / 60.0f, kMostStoredMinutes);
    SysFunc::SaveIntData(storedKey().c_str(), static_cast<int>(static_cast<float>(whole) + minutes));
}

int CDefend::LoadDefendTimes() {
    if (!serverTime_) {
        return 0;
    }
    const int stored = SysFunc::LoadIntData(storedKey().c_str());
    const CalendarTime& server = *serverTime_;
    const bool sameDay = server.month * kHourFactor + server.day == stored / kDayFactor;
    const bool recent = server.hour - (stored % kDayFactor) / kHourFactor <= kRestoredHours;
    return sameDay && recent ? stored % kHourFactor * 60 : 0;
}

// Commands.

void CDefend::ShowDefendFillName(BOOL show) {
    if (enabled_ && gameData().GetisOpenDefend()) {
        SetRender(DefendKey::kForm, show);
    }
}

int CDefend::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command != Command::kButtonClick) {
        return 0;
    }
    if (key == DefendKey::kVerifyButton || key == DefendKey::kPointer) {
        hint().ShowDialogHint(kVerifyHint);
        SetRender(DefendKey::kInvitation, FALSE);
        ShowDefendFillName(TRUE);
        defend_analytics::reportButton(defend_analytics::Button::kVerify);
    } else if (key == DefendKey::kInvitationClose) {
        SetRender(DefendKey::kInvitation, FALSE);
        defend_analytics::reportButton(defend_analytics::Button::kCancelInvitation);
    } else if (key == DefendKey::kFormSubmit) {
        const char* name = GetText(DefendKey::kNameField);
        const char* number = GetText(DefendKey::kNumberField);
        OnRealName(name ? name : "", number ? number : "");
    } else if (key == DefendKey::kFormClose) {
        ShowDefendFillName(FALSE);
        defend_analytics::reportButton(defend_analytics::Button::kCloseForm);
    } else if (key == DefendKey::kStopPanelOk) {
        SetRender(DefendKey::kStopPanel, FALSE);
    }
    return 0;
}

std::optional<CalendarTime> GetServeTimes() {
    return CDefend::sharedCDefend()->serverTime();
}
