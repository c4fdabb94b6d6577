// What is reported when the app starts and closes, and the account of the day's play time.
#include "base/log.h"
#include "platform/analytics/data_collect.h"
#include "platform/device.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

// The values of the mark of an abnormal end.
constexpr int kClosedInOrder = 1;
// Stored at start and replaced by kClosedInOrder on closing. If it is still there at the next
// start, the last run did not close in order.
constexpr int kRunning = 2;

constexpr int32_t kPhonePlatform = 1;
constexpr int32_t kTvPlatform = 5;
// Half a minute, so that regular updates check at least once within the single minute of 23:59.
constexpr int32_t kMidnightCheckSeconds = 30;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

constexpr int secondOfDay(int hour, int minute, int second) {
    return hour * 3600 + minute * 60 + second;
}

int secondOfDay(const CalendarTime& time) {
    return secondOfDay(time.hour, time.minute, time.second);
}

// The last minute of a day already counts for the next.
bool isLastMinute(const CalendarTime& time) {
    return time.hour == kLastHour && time.minute == kLastMinute;
}

// Starts the count of play time from now, or from 0 in the day's last minute. The stored total
// goes back to zero when the date differs from the stored one, which is kept as one number: 7
// March 2024 is 20240307.
void openDayAccount() {
    const CalendarTime now = deviceCalendar();
    SysFunc::SaveIntData(stored::kDayStart, isLastMinute(now) ? 0 : secondOfDay(now));
    const int today = now.year * 10000 + now.month * 100 + now.day;
    if (SysFunc::LoadIntData(stored::kDay) != today) {
        SysFunc::SaveIntData(stored::kDayDuration, 0);
        SysFunc::SaveIntData(stored::kDay, today);
    }
}

const char* digitOf(bool flag) {
    return flag ? "1" : "0";
}

}  // namespace

void CDataCollect::onAppStart(Text appId, Text vqAppId, Text vqGroupId, Text channel, Text /*gameKeyword*/) {
    openTick_ = GetTickCount();
    // Read before the flag is set at the end, so that the VQ start report can still say that this
    // is the first start.
    const bool isFirstStart = SysFunc::LoadIntData(stored::kFirstGame) == 0;
    if (vqOn_) {
        const int32_t platform = CGameData::shareGameData()->IsTVMode() ? kTvPlatform : kPhonePlatform;
        onInitVQ(vqAppId, channel, vqGroupId, digitOf(isFirstStart), platform);
    }
    if (talkingDataOn_) {
        onInit(appId, channel);
        // The old mark must be read before kRunning overwrites it, or each start would look like
        // the sequel to an abnormal end.
        if (SysFunc::LoadIntData(stored::kAbnormalEnd) == kRunning) {
            reportAbnormalEnd();
        }
        SysFunc::SaveIntData(stored::kAbnormalEnd, kRunning);
        openDayAccount();
    }
    if (isFirstStart) {
        SysFunc::SaveIntData(stored::kFirstGame, 1);
    }
}

void CDataCollect::SaveScene(Text name) {
    sceneName_ = name;
    // Stored on the device as well as in memory, so that the next start can name the scene where a
    // run broke off.
    stored::save(stored::kLastScene, name);
}

void CDataCollect::reportAbnormalEnd() {
    const std::string scene = stored::load(stored::kLastScene);
    // DEF stands in when no scene was ever stored.
    const Fields fields = {{stored::kAbnormalEnd, "场景_" + (scene.empty() ? "DEF" : scene)}};
    pushDatas("异常统计", fields);
    onCustomTimesEveVQ("80660", stored::kAbnormalEnd, fields);
    SendTKLocal();
}

void CDataCollect::onAppClose() {
    WriteLog(0, "TalkingDataVQ onAppClose CDataCollect::onAppClose");
    if (vqOn_) {
        closeVq();
    }
    if (talkingDataOn_) {
        closeTalkingData();
    }
}

void CDataCollect::closeVq() {
    const Fields fields = {{"版本号", deviceText(SysFunc::GetBundleVersion)}};
    // Whole minutes, rounded down: 119 seconds are reported as 1. Time and game count are reset
    // only after both are sent.
    onCustomNumberEveVQ("80020", "单次游戏时长(分)", std::to_string(secondsSince(openTick_) / 60), fields);
    onCustomNumberEveVQ("80021", "单次游戏盘数", std::to_string(gameCount_), fields);
    resetOpenGameTimeCount();

    // Held at zero for a clock that reads earlier than the stored start. A start at 20:00 (72000)
    // and a close at 00:10 (600) would otherwise give -71400.
    const int64_t elapsed = std::max(secondOfDay(deviceCalendar()) - SysFunc::LoadIntData(stored::kDayStart), 0);
    const auto dayTotal = static_cast<int32_t>(SysFunc::LoadIntData(stored::kDayDuration) + elapsed);
    SysFunc::SaveIntData(stored::kDayDuration, dayTotal);
    onLoginOutVQ(std::to_string(dayTotal), std::to_string(elapsed));
}

void CDataCollect::closeTalkingData() {
    // Marked before the sending, so that a run cut off while it reports is not taken for an
    // abnormal end.
    SysFunc::SaveIntData(stored::kAbnormalEnd, kClosedInOrder);
    Events events;
    ChangeMsMap(events);
    // Without a network the events are saved on the device and statistics_ is not cleared. With
    // one, each key and value goes out as an event of its own.
    if (networkType() == SysFunc::kNoNetwork) {
        SaveTKLocal(events);
        return;
    }
    for (const auto& [eventName, pairs] : events) {
        for (const auto& pair : pairs) {
            pushDatas(eventName, {pair});
        }
    }
    statistics_.clear();
}

// Moves the start of the counted time to the moment of return, and begins a new day's total if the
// date has changed meanwhile.
void CDataCollect::onAppResume() {
    if (talkingDataOn_) {
        openDayAccount();
    }
}

void CDataCollect::resetOpenGameTimeCount() {
    openTick_ = GetTickCount();
    gameCount_ = 0;
}

void CDataCollect::onUpdate() {
    if (!talkingDataOn_ && !vqOn_) {
        return;
    }
    // The first call only starts the interval; checks follow when 30 seconds have passed.
    if (!lastUpdateTick_) {
        lastUpdateTick_ = GetTickCount();
    }
    if (secondsSince(*lastUpdateTick_) < kMidnightCheckSeconds) {
        return;
    }
    lastUpdateTick_ = GetTickCount();
    const CalendarTime now = deviceCalendar();
    // midnightDone_ keeps the day's report to one, though several checks may fall in the last
    // minute. It is lifted once the hour is no longer 23, and the new day then counts from 0.
    if (midnightDone_ && now.hour != kLastHour) {
        midnightDone_ = false;
        SysFunc::SaveIntData(stored::kDayStart, 0);
    } else if (!midnightDone_ && isLastMinute(now)) {
        midnightDone_ = true;
        // Counts up to 23:59:00, which is second 86340: with a start at 20:00 (72000) this reports
        // 14340 seconds.
        const int played = secondOfDay(kLastHour, kLastMinute, 0) - SysFunc::LoadIntData(stored::kDayStart);
        SysFunc::SaveIntData(stored::kDayStart, 0);
        SysFunc::SaveIntData(stored::kDayDuration, 0);
        onLoginDurationVQ(std::to_string(played));
    }
}

void CDataCollect::onPlayerInfo(int32_t result, Text account, char sex, int32_t firstId, int32_t secondId,
                                int32_t games) {
    if (vqOn_) {
        // The two services take the ids in opposite order: secondId comes first here, firstId in
        // onPlayerAccount. The first-login flag is read for this call before the next line sets
        // it.
        onPlayerAccountVQ(result != 0, digitOf(SysFunc::LoadIntData(stored::kFirstLogin) == 0), account,
                          std::to_string(secondId), std::to_string(firstId), "岚舟", "0");
        SysFunc::SaveIntData(stored::kFirstLogin, 1);
    }
    if (talkingDataOn_) {
        onPlayerAccount(account, sex, firstId, secondId, games);
    }
}
