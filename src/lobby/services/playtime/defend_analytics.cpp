#include "lobby/services/playtime/defend_analytics.h"

#include "base/format.h"
#include "platform/analytics/data_collect.h"

namespace defend_analytics {

namespace {

constexpr const char* kModule = "防沉迷";
constexpr const char* kEventKey = "防沉迷事件";
constexpr int kFirstStageEvent = 80230;
constexpr float kLimitHours = 5.0f;

struct ButtonRow {
    Button button;
    const char* eventId;
    const char* eventName;
    const char* firstField;
    const char* firstValue;
    const char* kind;
    const char* counted;
};

constexpr ButtonRow kButtons[] = {
    {Button::kVerify, "80220", "进入实名认证按钮事件", "按钮类型", "实名认证按钮", "实名认证", "实名认证"},
    {Button::kCancelInvitation, "80221", "取消实名认证按钮事件", "按钮类型", "实名认证按钮", "取消实名认证",
     "取消实名认证"},
    {Button::kCloseForm, "80224", "取消实名认证事件", "实名认证", "实名认证", "取消认证", "取消实名认证"},
};

CDataCollect& collector() {
    return *CDataCollect::sharedData();
}

void count(const std::string& eventId, const std::string& name, TKSwitch::Fields fields) {
    fields["场景"] = collector().sceneName();
    collector().onCustomTimesEveVQ(eventId, name, std::move(fields));
}

}  // namespace

void reportStage(int index, float hoursLeft) {
    const double played = kLimitHours - hoursLeft;
    count(std::to_string(kFirstStageEvent + index), formatText("防沉迷状态:进入%.2f小时", played),
          {{"防沉迷时间", formatText("%.2f小时", played)}});
    collector().pushDatas(kModule, {{"防沉迷状态", formatText("进入防沉迷%.2f小时", played)}});
}

void reportUpload(bool accepted) {
    count("80210", "防沉迷数据上传", {{kEventKey, "数据上传"}, {"上传结果", accepted ? "成功" : "失败"}});
    collector().pushDatas(kModule, {{kEventKey, "防沉迷数据上传"}});
}

void reportUploadTimedOut() {
    count("80212", "防沉迷数据上传", {{kEventKey, "数据上传"}, {"上传结果", "超时"}});
    collector().pushDatas(kModule, {{kEventKey, "数据上传超时"}});
}

void reportButton(Button button) {
    for (const ButtonRow& row : kButtons) {
        if (row.button == button) {
            count(row.eventId, row.eventName, {{row.firstField, row.firstValue}, {"认证类型", row.kind}});
            collector().pushDatas_Range(kModule, CDataCollect::kButtonLabel, CDataCollect::kButtonRanges, row.counted);
        }
    }
}

void reportVerificationSent() {
    count("80223", "发送实名认证事件", {{"实名认证", "实名认证"}, {"认证类型", "发送认证"}});
    collector().pushDatas(kModule, {{kEventKey, "发送实名认"}});
}

void reportVerification(bool verified, const std::string& message) {
    const char* outcome = verified ? "认证成功" : "认证失败";
    count("80225", "实名认证返回事件", {{"实名认证结果", outcome}, {"认证信息", verified ? "成功" : message}});
    collector().pushDatas(kModule, {{kEventKey, formatText("认证结果:%s", outcome)}});
}

}  // namespace defend_analytics
