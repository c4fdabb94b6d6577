#include "lobby/services/web/velmora_task.h"

#include "base/format.h"
#include "base/settings.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/core/widget/commands.h"
#include "lobby/services/web/feature_request.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"
#include "platform/model/game_data.h"

namespace {

using namespace VelmoraTaskKey;

constexpr int kLoadingSeconds = 8;
constexpr const char* kListPath = "/v1/game/tasks";
constexpr const char* kRewardPath = "/v1/game/tasks/reward";

int taskType() {
    return CGameData::shareGameData()->GetCurrentGroupID() + 1;
}

struct TaskValues {
    int32_t areaId;
    int32_t gameId;
    int32_t numId;
};

TaskValues taskValues() {
    CGameData& data = *CGameData::shareGameData();
    return {data.GetSelfData().areaid, data.GetGameID(), data.GetSelfData().numid};
}

bool haveTaskSettings(HTTPREQTYPES kind) {
    return HttpManager::sharedHttpManager()->requireSettings(
        kind, {Setting::kTaskApiUrl, Setting::kTaskAppKey, Setting::kTaskAppSecret});
}

const std::string& setting(Setting which) {
    return deploymentSettings().get(which);
}

std::string signing(const std::string& signature) {
    return "app_key=" + url_encode(setting(Setting::kTaskAppKey)) + "&_signature=" + signature;
}

}  // namespace

char* small_to_big(char* text) {
    for (; *text != '\0'; ++text) {
        if (*text >= 'a' && *text <= 'z') {
            *text = static_cast<char>(*text - 'a' + 'A');
        }
    }
    return text;
}

std::string taskSignature(const std::string& methodPart, const std::string& secret,
                          const std::vector<std::pair<std::string, std::string>>& sortedParameters) {
    std::string base = methodPart + secret;
    for (const auto& [name, value] : sortedParameters) {
        base += name + value;
    }
    std::string digest = md5_encode(base);
    small_to_big(digest.data());
    return digest;
}

CVelmoraTask* CVelmoraTask::CreateVelmoraTask() {
    return new CVelmoraTask;
}

void CVelmoraTask::ReleaseVelmoraTask(CVelmoraTask* module) {
    delete module;
}

bool CVelmoraTask::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return true;
}

int CVelmoraTask::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kButtonClick && key == kButton) {
        ObtainTaskList(taskType());
    } else if (command == Command::kGridItemTap && key == kList) {
        const auto* child = reinterpret_cast<const char*>(lparam);
        if (child && std::string_view(child) == kTake && isIndexOf(wparam, tasks_.size())) {
            ObtainGetPrise(static_cast<int>(wparam), taskType());
        }
    } else if (command == Command::kMouseLButton && (key == kPanel || key == kClose)) {
        ShowWzTaskPanel(FALSE);
    }
    return 1;
}

int CVelmoraTask::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_TASK_LIST) {
        ParseTaskList(text, status);
    } else if (kind == EREQ_TASK_REWARD) {
        ParseGetPrise(text, status);
    }
    return 1;
}

void CVelmoraTask::ObtainTaskList(int type) {
    hint().ShowLoading(TRUE, kLoadingSeconds, "加载中，请稍候....");
    if (!haveTaskSettings(EREQ_TASK_LIST)) {
        return;
    }
    const TaskValues values = taskValues();
    const std::string signature = taskSignature("v1&/game/tasks&GET&", setting(Setting::kTaskAppSecret),
                                                {{"area_id", std::to_string(values.areaId)},
                                                 {"game_id", std::to_string(values.gameId)},
                                                 {"numid", std::to_string(values.numId)},
                                                 {"type", std::to_string(type)}});
    const std::string url =
        setting(Setting::kTaskApiUrl) + kListPath +
        formatText("?area_id=%d&game_id=%d&type=%d&numid=%d&", values.areaId, values.gameId, type, values.numId) +
        signing(signature);
    HttpManager::sharedHttpManager()->RequestGet(EREQ_TASK_LIST, url);
}

void CVelmoraTask::ObtainGetPrise(int index, int type) {
    if (index < 0 || index >= static_cast<int>(tasks_.size()) || !haveTaskSettings(EREQ_TASK_REWARD)) {
        return;
    }
    const std::string& id = tasks_[index].id;
    const TaskValues values = taskValues();
    const std::string signature = taskSignature("v1&/game/tasks/reward&POST&", setting(Setting::kTaskAppSecret),
                                                {{"area_id", std::to_string(values.areaId)},
                                                 {"game_id", std::to_string(values.gameId)},
                                                 {"numid", std::to_string(values.numId)},
                                                 {"task_id", id},
                                                 {"type", std::to_string(type)}});
    const std::string url = setting(Setting::kTaskApiUrl) + kRewardPath + "?" + signing(signature);
    const std::string body = formatText("area_id=%d&game_id=%d&type=%d&numid=%d&task_id=%s", values.areaId,
                                        values.gameId, type, values.numId, url_encode(id).c_str());
    HttpManager::sharedHttpManager()->RequestPost(EREQ_TASK_REWARD, url, body);
}

void CVelmoraTask::ParseTaskList(const char* text, LONG failed) {
    const std::optional<LenientJson> reply = LenientJson::reply(failed, text);
    if (!reply) {
        return;
    }
    if ((*reply)["code"].int64Or() != 0) {
        hint().ShowMessageBox("任务列表获取失败！", (*reply)["message"].textOr(), TRUE);
        return;
    }
    tasks_.clear();
    const LenientJson data = (*reply)["data"];
    const auto read = [this](std::string id, const LenientJson& entry) {
        tasks_.push_back({entry["desc"].textOr(), entry["reward_desc"].textOr(), std::move(id), entry["n"].int32Or(),
                          entry["num"].int32Or(), entry["is_rewarded"].int32Or()});
    };
    if (data.isArray()) {
        for (size_t at = 0; at < data.size(); ++at) {
            read(std::to_string(at), data[at]);
        }
    } else {
        for (const std::string& name : data.memberNames()) {
            read(name, data[name]);
        }
    }
    OnRespTaskList();
}

void CVelmoraTask::OnRespTaskList() {
    hint().ShowLoading(FALSE);
    ShowWzTaskPanel(TRUE);
}

void CVelmoraTask::ParseGetPrise(const char* text, LONG failed) {
    const std::optional<LenientJson> reply = LenientJson::reply(failed, text);
    if (!reply) {
        return;
    }
    if ((*reply)["code"].int64Or() != 0) {
        hint().ShowMessageBox("领取失败！", (*reply)["message"].textOr(), TRUE);
        return;
    }
    hint().ShowMessageBox("", "领取成功，请重新登录游戏查看您的银子变化情况！", TRUE);
    ObtainTaskList(taskType());
}

int CVelmoraTask::ShowWzTaskPanel(BOOL show) {
    SetRender(kPanel, show);
    if (show) {
        ClearTask();
        AppendTasks();
        UpdateTasks();
    }
    return 1;
}

void CVelmoraTask::ClearTask() {
    ClearDuis(kList);
}

int CVelmoraTask::AppendTasks() {
    for (size_t at = 0; at < tasks_.size(); ++at) {
        AppendTask(static_cast<int>(at));
    }
    return 1;
}

int CVelmoraTask::AppendTask(int index) {
    AppendDui(kList, kTemplate, GetTaskDUIKey(index), index);
    return 1;
}

int CVelmoraTask::UpdateTasks() {
    for (size_t at = 0; at < tasks_.size(); ++at) {
        UpdateTask(static_cast<int>(at));
    }
    return 1;
}

int CVelmoraTask::UpdateTask(int index) {
    if (index < 0 || index >= static_cast<int>(tasks_.size())) {
        return 1;
    }
    const VelmoraTask& task = tasks_[index];
    SetText(GetTaskUIKeyword(index, kDescription), task.desc);
    SetText(GetTaskUIKeyword(index, kReward), task.rewardDesc);
    SetText(GetTaskUIKeyword(index, kProgress), formatText("进度：%d/%d", task.n, task.num));
    if (task.isRewarded == 0) {
        SetRender(GetTaskUIKeyword(index, task.n < task.num ? kInProgress : kTake), TRUE);
    } else if (task.isRewarded == 1) {
        SetRender(GetTaskUIKeyword(index, kDone), TRUE);
    }
    return 1;
}

std::string CVelmoraTask::GetTaskDUIKey(int index) {
    return formatText(kItem, index);
}

std::string CVelmoraTask::GetTaskUIKeyword(int index, const std::string& child) {
    return childKey(GetTaskDUIKey(index), child);
}
