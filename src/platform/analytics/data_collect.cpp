// Events, counted clicks, and the times of scenes and games.
#include "platform/analytics/data_collect.h"

#include "base/clock.h"
#include "base/format.h"
#include "platform/lookup.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kGroupField = "房间组";

// Null until sharedData first makes a collector, and null again once ReleaseDataCollect has
// deleted that one.
CDataCollect* shared = nullptr;

}  // namespace

// A time at the table, counted from the switch to its scene.
struct CDataCollect::TableEvent {
    const char* id;
    const char* name;
    int32_t longestReported;
};

// The ids matter only to the call that makes the collector. Even then the switches set from them
// by the constructor are overwritten at once from the lobby data, so passing an id here does not
// turn a service on.
CDataCollect* CDataCollect::sharedData(Text appId, bool onlyGet, Text vqAppId) {
    if (onlyGet) {
        return shared;
    }
    if (!shared) {
        shared = CreateDataCollect(appId, vqAppId);
    }
    const CGameData& data = *CGameData::shareGameData();
    shared->talkingDataOn_ = !data.GetTalkingDataID().empty();
    shared->vqOn_ = !data.GetVQTalkingDataID().empty();
    return shared;
}

CDataCollect* CDataCollect::CreateDataCollect(Text appId, Text vqAppId) {
    return new CDataCollect(appId, vqAppId);
}

void CDataCollect::ReleaseDataCollect(CDataCollect* collector) {
    // The shared pointer is cleared before the deletion, or the next sharedData would hand out a
    // deleted object.
    if (collector == shared) {
        shared = nullptr;
    }
    delete collector;
}

// Sends up to 20 fields as one or two events of the same name, split in the order of the keys: 13
// fields go out as 10 and 3. More than 20 are dropped whole.
void CDataCollect::pushDatas(Text eventName, const Fields& fields) {
    if (!talkingDataOn_ || fields.size() > 2 * kMaxEventFields) {
        return;
    }
    // onEvent stops after the first ten fields itself, so the full map can be passed.
    onEvent(eventName, fields);
    if (fields.size() > kMaxEventFields) {
        onEvent(eventName, Fields(std::next(fields.begin(), kMaxEventFields), fields.end()));
    }
}

void CDataCollect::pushDatas_Range(Text eventName, Text label, Text ranges, Text value) {
    TDD& statistic = statistics_[eventName][label];
    // The ranges are parsed only ahead of the label's first count. Other ranges passed for the
    // same label later have no effect.
    if (statistic.counts.empty()) {
        CBaseFunc::stovn(ranges, "/", statistic.ranges);
    }
    ++statistic.counts[value];
}

// The bounds must ascend, since the first one not below the number decides. With 2/5/10, 2 gives
// "<2", 7 gives "5-10" and 11 gives ">10". No bounds give an empty text.
std::string CDataCollect::bucketOf(int32_t number, const std::vector<int32_t>& bounds) {
    if (bounds.empty()) {
        return {};
    }
    const auto bound = std::find_if(bounds.begin(), bounds.end(), [number](int32_t upper) { return number <= upper; });
    if (bound == bounds.end()) {
        return formatText(">%d", bounds.back());
    }
    return bound == bounds.begin() ? formatText("<%d", *bound) : formatText("%d-%d", *(bound - 1), *bound);
}

// Adds one text for each counted value: "shop" counted 7 times under 2/5/10 becomes "shop5-10".
// The counts stay as they are, so a second call with the same events adds the texts again.
void CDataCollect::ChangeMsMap(Events& events) {
    for (const auto& [eventName, labels] : statistics_) {
        for (const auto& [label, statistic] : labels) {
            for (const auto& [value, count] : statistic.counts) {
                events[eventName].emplace(label, value + bucketOf(count, statistic.ranges));
            }
        }
    }
}

// Stored as "event,label,text,label,text;event,label,text".
void CDataCollect::SaveTKLocal(const Events& events) {
    // SendTKLocal splits this text at the same two marks, so names, labels and texts must contain
    // neither a comma nor a semicolon.
    std::string kept;
    for (const auto& [eventName, pairs] : events) {
        kept += (kept.empty() ? "" : ";") + eventName;
        for (const auto& [label, text] : pairs) {
            kept += "," + label + "," + text;
        }
    }
    stored::save(stored::kKeptEvents, kept);
}

void CDataCollect::SendTKLocal() {
    for (const std::string& event : split(stored::load(stored::kKeptEvents), ";")) {
        const CBaseFunc::Texts texts = split(event, ",");
        // The name is at 0 and the pairs follow. An event without a complete pair sends nothing,
        // and a last label without its text is skipped.
        for (size_t label = 1; label + 1 < texts.size(); label += 2) {
            // Each pair goes alone because a label may repeat within an event, while Fields holds
            // a key just once.
            pushDatas(texts[0], {{texts[label], texts[label + 1]}});
        }
    }
    stored::remove(stored::kKeptEvents);
}

// Part seconds are cut off: 5999 ticks give 5.
int32_t CDataCollect::secondsSince(uint32_t tick) {
    return static_cast<int32_t>((GetTickCount() - tick) / 1000);
}

void CDataCollect::SaveSceneLoadingTimes() {
    sceneStartTick_ = GetTickCount();
    // Lets the first game in the new scene report its table time again, and keeps SendGameOver
    // silent until then.
    gameStarted_ = false;
}

// SaveSceneLoadingTimes must have run first, as it sets the tick counted from here.
void CDataCollect::SendSceneLoadingTimes(int32_t eventId) {
    const std::string seconds = std::to_string(secondsSince(sceneStartTick_));
    onCustomNumberEveVQ(std::to_string(eventId), sceneName_ + "场景时间", seconds, {{"加载场景", sceneName_}});
    pushDatas("整体统计", {{"切换场景时间", sceneName_ + ":" + seconds}});
}

// False without a current group.
bool CDataCollect::sendTableTime(const TableEvent& event) {
    TGROUPDATA group;
    if (!CGameData::shareGameData()->GetCurrentGroupData(group)) {
        return false;
    }
    const int32_t seconds = secondsSince(sceneStartTick_);
    onCustomNumberEveVQ(event.id, group.name + event.name, std::to_string(seconds), {{kGroupField, group.name}});
    // Only the TalkingData text is capped: with a limit of 200, 200 seconds stay "200" and 250
    // become ">200". VQ has already received the exact number.
    const std::string time =
        seconds > event.longestReported ? formatText(">%d", event.longestReported) : std::to_string(seconds);
    pushDatas(sceneName_, {{event.name, group.name + ":" + time}});
    return true;
}

void CDataCollect::SendGameStart() {
    constexpr TableEvent kTableFormed = {.id = "80900", .name = "成桌时间", .longestReported = 200};
    gameStartTick_ = GetTickCount();
    // Each game starts with the request cleared, so SetMyPlayerIsTouKe has to be called after this
    // method to count.
    reportGameLength_ = false;
    if (!gameStarted_) {
        // Without a current group this stays false, and the next game tries again.
        gameStarted_ = sendTableTime(kTableFormed);
    }
}

void CDataCollect::SendGameOver() {
    constexpr TableEvent kTableLeft = {.id = "80901", .name = "怒退时间", .longestReported = 300};
    if (gameStarted_) {
        sendTableTime(kTableLeft);
    }
}

void CDataCollect::SendOneGameTimes() {
    constexpr const char* kEventName = "一局游戏时间";
    if (!reportGameLength_) {
        return;
    }
    TGROUPDATA group;
    CGameData::shareGameData()->GetCurrentGroupData(group);
    const int32_t seconds = secondsSince(gameStartTick_);
    onCustomNumberEveVQ("80902", group.name + kEventName, std::to_string(seconds), {{kGroupField, group.name}});
    // VQ gets the exact seconds, TalkingData just the bucket: 250 gives "200-300".
    pushDatas(sceneName_, {{kEventName, bucketOf(seconds, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000})}});
}
