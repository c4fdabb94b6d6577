#include "lobby/services/web/velmora_archive.h"

#include "base/format.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/core/widget/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/shared_keys.h"
#include "lobby/services/web/feature_request.h"
#include "platform/lenient_json.h"

namespace {

using namespace VelmoraArchiveKey;

constexpr int kLoadingSeconds = 10;

CLobby30* lobbyOfManager() {
    return CLobbyManager::shareLobbyManager() ? CLobbyManager::shareLobbyManager()->GetLobby() : nullptr;
}

std::string itemKey(const char* prefix, size_t index) {
    return formatText("%s%zu", prefix, index);
}

}  // namespace

CVelmoraArchive* CVelmoraArchive::CreateVelmoraArchive() {
    return new CVelmoraArchive;
}

void CVelmoraArchive::ReleaseVelmoraArchive(CVelmoraArchive* module) {
    delete module;
}

CVelmoraArchive::CVelmoraArchive() : lobby_(lobbyOfManager()) {}

bool CVelmoraArchive::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return true;
}

int CVelmoraArchive::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kButtonClick && key == kButton) {
        colourTabs(*this, kDailyLabel, kAchieveLabel);
        ArrangeCfgGui(kAchieveTab);
        ArrangeCfgGui(kDailyTab);
        SetCheck(kAchieveTab, 0);
        SetCheck(kDailyTab, 1);
        SetRender(kAchievePage, FALSE);
        SetRender(kMedalPage, FALSE);
        ObtainArchiveList();
        SetRender(kPanel, TRUE);
    } else if (command == Command::kRadioClick && (key == kAchieveTab || key == kDailyTab)) {
        chooseTab(key == kAchieveTab);
    } else if (command == Command::kGridItemTap) {
        onItemTap(key, wparam, lparam);
    } else if (command == Command::kMouseLButton && (key == kPanel || key == kClose)) {
        SetRender(kPanel, FALSE);
    }
    return 0;
}

void CVelmoraArchive::chooseTab(bool achievements) {
    colourTabs(*this, achievements ? kAchieveLabel : kDailyLabel, achievements ? kDailyLabel : kAchieveLabel);
    ArrangeCfgGui(kAchieveTab);
    ArrangeCfgGui(kDailyTab);
    if (achievements) {
        ShowDailyTask(FALSE);
        ShowAchieve(TRUE);
    } else {
        ShowAchieve(FALSE);
        ShowDailyTask(TRUE);
    }
}

// Achievements are claimed from any child of their item, daily tasks only from the take button.
void CVelmoraArchive::onItemTap(Key list, CommandParam index, CommandParam child) {
    const auto* childKey = reinterpret_cast<const char*>(child);
    if (list == kDailyList && childKey && std::string_view(childKey) == kDailyTake &&
        isIndexOf(index, dailyTasks_.size())) {
        ObtainGetPrise(dailyTasks_[index].id);
    } else if (list == kAchieveList && isIndexOf(index, achievementIds_.size())) {
        ObtainGetPrise(achievementIds_[index]);
    }
}

int CVelmoraArchive::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_ARCHIVE_LIST) {
        ParseArchiveList(text, status);
    } else if (kind == EREQ_ARCHIVE_AWARD) {
        ParseGetPrise(text, status);
    }
    return 0;
}

void CVelmoraArchive::ObtainArchiveList() {
    hint().ShowLoading(TRUE, kLoadingSeconds, "加载中，请稍候....");
    using enum FeatureValue;
    requestFeature(EREQ_ARCHIVE_LIST, "activity", {kNumId, kGame, kGameId, kSign});
}

void CVelmoraArchive::ParseArchiveList(const char* text, LONG failed) {
    hint().ShowLoading(FALSE);
    const std::optional<LenientJson> reply = LenientJson::reply(failed, text);
    if (!reply) {
        return;
    }
    if ((*reply)["status"].int64Or() == 0) {
        hint().ShowMessageBox("成就加载错误", (*reply)["info"].textOr(), TRUE);
        return;
    }
    achievementIds_.clear();
    dailyTasks_.clear();
    if ((*reply)["type"].textOr() != "list") {
        return;
    }
    std::vector<ArchiveListInfo> achievements;
    const LenientJson data = (*reply)["data"];
    for (size_t at = 0; at < data.size(); ++at) {
        const LenientJson entry = data[at];
        const int64_t type = entry["typeid"].int64Or();
        if (type == 2) {
            achievements.push_back({entry["id"].int32Or(), entry["name"].textOr(), entry["desc"].textOr(),
                                    entry["btnIsClick"].int32Or(), entry["progress"].textOr(),
                                    entry["medal"].int32Or()});
            achievementIds_.push_back(achievements.back().id);
        } else if (type == 1) {
            dailyTasks_.push_back({entry["id"].int32Or(), entry["name"].textOr(), entry["desc"].textOr(),
                                   entry["btnIsClick"].int32Or(), entry["progress"].textOr()});
        }
    }
    OnRespArchiveList(achievements);
}

void CVelmoraArchive::OnRespArchiveList(const std::vector<ArchiveListInfo>& achievements) {
    ClearDuis(kAchieveList);
    for (size_t at = 0; at < achievements.size(); ++at) {
        const ArchiveListInfo& entry = achievements[at];
        const std::string item = itemKey(kAchievePrefix, at);
        AppendDui(kAchieveList, kAchieveTemplate, item, static_cast<int32_t>(at));
        GoAniFrame(childKey(item, kAchieveMedal), medalFrame(entry.medal));
        SetText(childKey(item, kAchieveTitle), entry.name);
        SetText(childKey(item, kAchieveDesc), entry.desc);
        SetText(childKey(item, kAchieveProgress), entry.progress);
        showStateMark(*this, item, entry.btnIsClick, kAchieveInProgress, kAchieveTake, kAchieveDone);
    }
    ClearDuis(kDailyList);
    for (size_t at = 0; at < dailyTasks_.size(); ++at) {
        const DailyTask& task = dailyTasks_[at];
        const std::string item = itemKey(kDailyPrefix, at);
        AppendDui(kDailyList, kDailyTemplate, item, static_cast<int32_t>(at));
        SetText(childKey(item, kDailyTitle), task.name);
        SetText(childKey(item, kDailyDesc), task.desc);
        SetText(childKey(item, kDailyProgress), task.progress);
        showStateMark(*this, item, task.btnIsClick, kDailyInProgress, kDailyTake, kDailyDone);
    }
    if (IsRender(kAchievePage)) {
        ShowAchieve(TRUE);
    } else {
        ShowDailyTask(TRUE);
    }
}

void CVelmoraArchive::ShowDailyTask(BOOL show) {
    SetRender(kDailyPage, show);
}

void CVelmoraArchive::ShowAchieve(BOOL show) {
    SetRender(kAchievePage, show);
}

void CVelmoraArchive::ObtainGetPrise(int id) {
    hint().ShowLoading(TRUE, kLoadingSeconds, "请求中，请稍候....");
    using enum FeatureValue;
    requestFeature(EREQ_ARCHIVE_AWARD, "getprize", {kNumId, kGame, kUid, kGameId, kListId, kSign}, id);
}

void CVelmoraArchive::ParseGetPrise(const char* text, LONG failed) {
    hint().ShowLoading(FALSE);
    const std::optional<LenientJson> reply = LenientJson::reply(failed, text);
    if (!reply) {
        return;
    }
    if ((*reply)["status"].int64Or() == 0) {
        hint().ShowMessageBox("领取错误", (*reply)["info"].textOr(), TRUE);
        return;
    }
    OnRespGetPrise();
}

void CVelmoraArchive::OnRespGetPrise() {
    hint().ShowMessageBox("领取成功", "请查看您的银子变化！", TRUE);
    if (lobby_) {
        lobby_->ReqPlayerGameData();
    }
    ObtainArchiveList();
}

// Medals.

CVelmoraMadel* CVelmoraMadel::CreateVelmoraMadel() {
    return new CVelmoraMadel;
}

void CVelmoraMadel::ReleaseVelmoraMadel(CVelmoraMadel* module) {
    delete module;
}

bool CVelmoraMadel::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return true;
}

int CVelmoraMadel::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kMouseLButton && wparam == PressState::kClick && key == SharedKey::kPortrait) {
        ObtainMadel();
    }
    return 1;
}

int CVelmoraMadel::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_MADEL_LIST) {
        ParseMadel(text, status);
    }
    return 1;
}

void CVelmoraMadel::ObtainMadel() {
    SetRender(kAchievePage, FALSE);
    SetRender(kMedalPage, FALSE);
    hint().ShowLoading(TRUE, kLoadingSeconds, "加载中，请稍候....");
    using enum FeatureValue;
    requestFeature(EREQ_MADEL_LIST, "medal", {kNumId, kGame, kGameId, kSign});
}

void CVelmoraMadel::ParseMadel(const char* text, LONG failed) {
    hint().ShowLoading(FALSE);
    const std::optional<LenientJson> reply = LenientJson::reply(failed, text);
    if (!reply) {
        return;
    }
    const LenientJson data = (*reply)["data"];
    if (data.size() == 0) {
        OnRespMadel("none");
        return;
    }
    groups_.clear();
    for (size_t at = 0; at < data.size(); ++at) {
        groups_.push_back(data[at]["groupid"].int32Or());
    }
    OnRespMadel("");
}

void CVelmoraMadel::OnRespMadel(const std::string& text) {
    if (text.empty()) {
        OnRespMadelEx(kMedalText, kMedalStrip, kMedalList, kMedalPrefix, kMedalTemplate, kMedalPicture, kMedalBack);
        return;
    }
    SetText(kMedalText, "您没有获得任何勋章，请前往成就奖励中领取勋章！");
    SetRender(kMedalText, TRUE);
    SetRender(kMedalStrip, FALSE);
}

void CVelmoraMadel::OnRespMadelEx(const std::string& noticeKey, const std::string& pageKey, const std::string& listKey,
                                  const std::string& itemPrefix, const std::string& templateName,
                                  const std::string& pictureKey, const std::string& backKey) {
    if (groups_.empty()) {
        SetText(noticeKey, "当前类别下没有获得任何勋章，请前往成就奖励领取勋章！");
        SetRender(noticeKey, TRUE);
        SetRender(pageKey, FALSE);
    } else {
        ClearDuis(listKey);
        for (size_t at = 0; at < groups_.size(); ++at) {
            const std::string item = itemKey(itemPrefix.c_str(), at);
            AppendDui(listKey, templateName, item, static_cast<int32_t>(at));
            GoAniFrame(childKey(item, pictureKey), medalFrame(groups_[at]));
        }
        SetRender(pageKey, TRUE);
        SetRender(noticeKey, FALSE);
    }
    SetRender(backKey, TRUE);
}
