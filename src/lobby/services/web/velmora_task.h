// The task panel of the table screen: the platform's tasks for the current room group, from the signed task API,
// with a take button for each finished task.
#pragma once

#include <string>
#include <vector>

#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

namespace VelmoraTaskKey {

constexpr const char* kButton = "KW_BTN_TASK";
constexpr const char* kPanel = "KW_GUI_WzTask_BACK";
constexpr const char* kClose = "KW_BTN_WzTask_CLOSE";
constexpr const char* kList = "KW_WzTask_PANEL";
constexpr const char* kTemplate = "DWzTaskPanel";
constexpr const char* kItem = "KW_WzTask_%d";
constexpr const char* kDescription = "KW_TEXT_WzTask_DES";
constexpr const char* kReward = "KW_TEXT_WzTask_REWARD";
constexpr const char* kProgress = "KW_TEXT_WzTask_RETE";
constexpr const char* kInProgress = "KW_BTN_WzTask_ING";
constexpr const char* kTake = "KW_BTN_WzTask_GET";
constexpr const char* kDone = "KW_BTN_WzTask_FINI";

}  // namespace VelmoraTaskKey

constexpr HTTPREQTYPES EREQ_TASK_LIST = 1050;
constexpr HTTPREQTYPES EREQ_TASK_REWARD = 1051;

struct VelmoraTask {
    std::string desc;
    std::string rewardDesc;
    std::string id;   // the name of the task's member in the reply
    int32_t n = 0;    // reached so far
    int32_t num = 0;  // needed
    int32_t isRewarded = 0;
};

// Turns "a" to "z" into "A" to "Z" in place, and answers where the text's terminator is.
char* small_to_big(char* text);

// The "_signature" of a task request: the upper-case digest of the method part, the secret, and each parameter's name
// and value in ascending order of the names, without separators. Values are signed as they are, before encoding.
std::string taskSignature(const std::string& methodPart, const std::string& secret,
                          const std::vector<std::pair<std::string, std::string>>& sortedParameters);

class CVelmoraTask : public HintedModule {
public:
    static CVelmoraTask* CreateVelmoraTask();
    static void ReleaseVelmoraTask(CVelmoraTask* module);

    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    virtual int ShowWzTaskPanel(BOOL show);
    virtual void ClearTask();
    virtual int AppendTasks();
    virtual int AppendTask(int index);
    virtual int UpdateTasks();
    virtual int UpdateTask(int index);
    virtual std::string GetTaskDUIKey(int index);
    virtual std::string GetTaskUIKeyword(int index, const std::string& child);

    void ObtainTaskList(int type);
    void ObtainGetPrise(int index, int type);
    void ParseTaskList(const char* text, LONG failed);
    void ParseGetPrise(const char* text, LONG failed);
    void OnRespTaskList();

    const std::vector<VelmoraTask>& tasks() const { return tasks_; }

private:
    std::vector<VelmoraTask> tasks_;
};
