/*
 * Turns table events into calls on the shared CDataCollect. Most events go out twice: as a counted
 * event whose id is a base plus a number, and as data filed under a category or scene name. The
 * counted half runs through count(). The only state kept here is a stored mark that limits the
 * new-user report to the first finished game.
 */
#include "client/shell/table_analytics.h"

#include "base/format.h"
#include "bridge/sys_func.h"
#include "platform/analytics/data_collect.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

// Event ids. To all but the first a number is added.
constexpr int32_t kFirstGameEvent = 80010;
constexpr int32_t kButtonEvents = 80600;
// Positions must stay below 20, or the ids run into kEmotionEvents.
constexpr int32_t kPhraseEvents = 80710;
constexpr int32_t kEmotionEvents = 80730;
constexpr int32_t kSeatChangeEvents = 80910;

// Any other stored value counts as not yet reported.
constexpr int kFirstGameReported = 2;

CDataCollect& collector() {
    return *CDataCollect::sharedData();
}

void count(int32_t eventId, const std::string& name, TKSwitch::Fields fields) {
    collector().onCustomTimesEveVQ(std::to_string(eventId), name, std::move(fields));
}

void reportChat(int32_t eventId, const std::string& content) {
    count(eventId, "常用聊天", {});
    collector().pushDatas("常用聊天", {{"聊天内容", content}});
}

}  // namespace

// The scene name serves both as a field of the event and as the category of the data. Button 11 is
// counted as 80611.
void DataCollect_Fuc_UiGame(const std::string& label, int32_t button) {
    const std::string scene = collector().sceneName();
    count(kButtonEvents + button, "游戏场景按钮事件", {{CDataCollect::kButtonLabel, label}, {"场景", scene}});
    collector().pushDatas_Range(scene, CDataCollect::kButtonLabel, CDataCollect::kButtonRanges, label);
}

namespace table_analytics {

void reportGameStart() {
    collector().SendGameStart();
    collector().AddGameTimes();
}

void reportGameEnd() {
    if (SysFunc::LoadIntData(stored::kFirstGame) != kFirstGameReported) {
        std::string version;
        SysFunc::GetBundleVersion(version);
        count(kFirstGameEvent, "有效新用户", {{"版本号", version}});
        // Without this mark every later game would report a new user again.
        SysFunc::SaveIntData(stored::kFirstGame, kFirstGameReported);
        collector().pushDatas("新用户体系", {{"有效用户", "版本号:" + version}});
    }
    collector().SendOneGameTimes();
}

void reportSeatChange(int32_t seatedPlayers) {
    // A seat change is also a button click, so it is counted under 80611 as well as below.
    DataCollect_Fuc_UiGame("点击换桌按钮", TableButton::kChangeSeat);
    TGROUPDATA group;
    CGameData::shareGameData()->GetCurrentGroupData(group);
    const std::string players = std::to_string(seatedPlayers);
    // The id carries the number of seated players: three give 80913.
    count(kSeatChangeEvents + seatedPlayers, "换桌倾向", {{"房间", group.name}, {"人数", players}});
    collector().pushDatas(collector().sceneName(), {{"换桌倾向", group.name + ":" + players}});
}

// Position 5 is counted as 80715, with the content "聊天文字:5".
void reportPhrase(int32_t position) {
    reportChat(kPhraseEvents + position, formatText("聊天文字:%d", position));
}

void reportEmotion(int32_t emotion) {
    reportChat(kEmotionEvents + emotion, formatText("聊天表情:%d", emotion));
}

void reportAllowance() {
    collector().onSilverCost("低保", "");
}

}  // namespace table_analytics
