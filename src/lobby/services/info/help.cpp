#include "lobby/services/info/help.h"

#include <cstdlib>

#include "base/format.h"
#include "base/log.h"
#include "bridge/sys_func.h"
#include "bridge/web_invoke.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/config/binder/commands.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "lobby/services/shared_keys.h"
#include "platform/analytics/data_collect.h"
#include "platform/http/http_manager.h"
#include "platform/stored_values.h"

namespace {

struct PageTab {
    const char* key;
    const char* page;
    const char* label;
    int index;
};

constexpr PageTab kPageTabs[] = {
    {HelpKey::kRuleTab, "Help/Help1", "规则按钮", 1},
    {HelpKey::kQuestionTab, "Help/Help2", "常见问题按钮", 2},
    {"KW_BTN_HELP_GET_MONEY", "Help/Help3", "获取金币按钮", 3},
    {HelpKey::kAboutTab, "Help/Help4", "关于游戏按钮", 4},
};
constexpr const char* kPageExtension = "html";
constexpr int kGameTypeBase = 1000;
constexpr int kFeedbackTabIndex = 5;
constexpr int kSubmitIndex = 0;

// The first submission of a day stores 0, so that a day allows one more than this.
constexpr int kMostCounted = 9;

constexpr const char* kThanksTitle = "提交成功";
constexpr const char* kThanks = "感谢您对我们游戏提出的宝贵意见，有您的支持，我们将做的更好！";

int today() {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
    return year * 10000 + month * 100 + day;
}

}  // namespace

CHelp* CHelp::CreateHelp() {
    return ModuleFactory<CHelp>::create();
}

void CHelp::ReleaseHelp(CHelp* help) {
    delete help;
}

void CHelp::InitHelp() {
    rect_ = {};
    page_.clear();
}

int CHelp::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return 1;
}

int CHelp::ShowHelp(BOOL show) {
    if (!gameData().GetIsOpenHelp()) {
        WriteLog(0, "帮助功能已关闭");
        return 0;
    }
    if (!show) {
        WebInvoke::cancelWebPage();
        SetRender(HelpKey::kPanel, FALSE);
        return 1;
    }
    SetRender(HelpKey::kPanel, TRUE);
    SetRender(HelpKey::kFeedbackForm, FALSE);
    tagSize size;
    tagPoint offset;
    FLOAT scaleX = 1;
    FLOAT scaleY = 1;
    GetSize(SharedKey::kWebSize, size);
    GetStartPos(SharedKey::kWebSize, offset);
    GetParentScale(SharedKey::kWebSize, scaleX, scaleY);
    rect_ = {
        .width = size.width * scaleX, .height = size.height * scaleY, .y = offset.y * scaleY, .x = offset.x * scaleX};
    const std::string& gameType = gameData().GetGameType();
    SetText(HelpKey::kChannel,
            formatText("gcid:%d.%s", std::atoi(gameType.empty() ? "0" : gameType.c_str()) + kGameTypeBase,
                       gameData().GetGameChannelType().c_str()));
    std::string device;
    SysFunc::GetUniqueIdentifier(device);
    openPage(kPageTabs[0].page, device);
    return 1;
}

void CHelp::openPage(const std::string& page, const std::string& parameter) {
    WebInvoke::requestLocalWebPage(page.c_str(), kPageExtension, parameter.c_str(), static_cast<int>(rect_.width),
                                   static_cast<int>(rect_.height), 0, 0, static_cast<int>(rect_.x),
                                   static_cast<int>(rect_.y), false);
    page_ = page;
}

void CHelp::RequestLocalWebPage() {
    openPage(page_, "");
}

int CHelp::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kButtonClick && key == HelpKey::kSubmit) {
        SubmitMessage();
        DataCollect_Func_HELP("意见内容提交按钮", kSubmitIndex);
    } else if (command == Command::kRadioClick) {
        for (const PageTab& tab : kPageTabs) {
            if (key == tab.key) {
                SetRender(HelpKey::kFeedbackForm, FALSE);
                openPage(tab.page, "");
                DataCollect_Func_HELP(tab.label, tab.index);
            }
        }
        if (key == HelpKey::kFeedbackTab) {
            WebInvoke::cancelWebPage();
            SetRender(HelpKey::kFeedbackForm, TRUE);
            DataCollect_Func_HELP("意见反馈按钮", kFeedbackTabIndex);
            page_ = kNoPage;
        }
    } else if ((command == Command::kBoxOk || command == Command::kBoxCancel) && wparam != kBoxId) {
        // Another box closed over a page: the page comes back. Only while the help shows one, for an empty page
        // or a closed help has nothing to reopen.
        if (!page_.empty() && page_ != kNoPage && IsRender(HelpKey::kPanel)) {
            RequestLocalWebPage();
        }
    }
    return 0;
}

int CHelp::SubmitMessage() {
    int network = 0;
    int level = 0;
    int levels = 0;
    SysFunc::GetCurNet(network, level, levels);
    if (network == SysFunc::kNoNetwork) {
        hint().ShowMessageBox("提交失败", "您没有连接网络，暂时无法提交！", TRUE, kBoxId);
        return 0;
    }
    const char* content = GetText(HelpKey::kFeedbackText);
    const std::string text = content ? content : "";
    if (text.empty()) {
        hint().ShowMessageBox("提示", "请填写内容后再提交！", TRUE, kBoxId);
        return 1;
    }
    const int type = GetCheck(HelpKey::kBugBox) ? 0 : GetCheck(HelpKey::kSuggestionBox) ? 1 : 2;
    const int date = today();
    int count = 0;
    if (SysFunc::LoadIntData(stored::kFeedbackDate) == date) {
        count = SysFunc::LoadIntData(stored::kFeedbackCount);
        if (count > kMostCounted) {
            hint().ShowMessageBox("提示", "您今天的提交次数已到达上限，请明日再试！谢谢！", TRUE, kBoxId);
            return 1;
        }
        ++count;
    }
    SysFunc::SaveIntData(stored::kFeedbackDate, date);
    SysFunc::SaveIntData(stored::kFeedbackCount, count);
    ClearText(HelpKey::kFeedbackText);
    ObtainLogSuggestion(text.c_str(), type);
    hint().ShowMessageBox(kThanksTitle, kThanks, TRUE, kBoxId);
    return 1;
}

int CHelp::ObtainLogSuggestion(const char* text, int type) {
    const TLOBBYPLAYERDATA& self = gameData().GetSelfData();
    HttpManager::sharedHttpManager()->HttpRequestPost(EREQ_FEEDBACK, "/message/feedback",
                                                      {{"areaid", std::to_string(gameData().GetDefAreaID())},
                                                       {"areatypeid", std::to_string(gameData().GetDefAreaTypeID())},
                                                       {"gameid", std::to_string(gameData().GetGameID())},
                                                       {"numid", std::to_string(self.numid)},
                                                       {"type", std::to_string(type)},
                                                       {"content", text}});
    return 1;
}

void DataCollect_Func_HELP(const std::string& label, int index) {
    CDataCollect& collector = *CDataCollect::sharedData();
    collector.onCustomTimesEveVQ(std::to_string(80300 + index), "帮助场景按钮事件",
                                 {{"按钮类型", label}, {"场景", collector.sceneName()}});
    collector.pushDatas_Range(collector.sceneName(), CDataCollect::kButtonLabel, CDataCollect::kButtonRanges, label);
}
