#include "app/variants/activity_ex.h"

#include "app/lobby/ui_main.h"
#include "app/variants/panel_keys.h"
#include "base/log.h"
#include "bridge/web_invoke.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/model.h"

namespace {

constexpr const char* kClose = "KW_BTN_ACTIVITY_CLOSE";
constexpr const char* kWebSize = "KW_WEB_SIZE_ACT";
constexpr const char* kLogo = "KW_ACT_LOGO";
constexpr int kLogos = 3;
constexpr int kButtonEvent = 0;
constexpr int kNoActivity = -1;

}  // namespace

int CActivityEx::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command == Command::kButtonClick && key == ActivityKey::kButton) {
        DataCollect_Function_Btn("活动", kButtonEvent);
        SetRender(PanelKey::kActivityBack, TRUE);
        InitActivePanel();
        return 0;
    }
    if ((command == Command::kButtonClick && key == kClose) ||
        (command == Command::kMouseLButton && key == PanelKey::kActivityBack)) {
        const int count = gameData().GetActivitiesSum();
        const bool pageOpen = !IsRender(ActivityKey::kPanel);
        // A close hides the backdrop with no activity, or over the list of several; a lone activity's page closes
        // with it. A page of several goes back to their list, and a lone activity's list stays as it is.
        if (count == 0 || (count > 1 && !pageOpen)) {
            SetRender(PanelKey::kActivityBack, FALSE);
        } else if (count == 1 && pageOpen) {
            WebInvoke::cancelWebPage();
            SetRender(PanelKey::kActivityBack, FALSE);
        } else if (count > 1) {
            // From a page back to the list.
            WebInvoke::cancelWebPage();
            ShowActivityPanel(TRUE, FALSE);
        }
    }
    return CActivity::OnUICommand(key, command, wparam, lparam);
}

int CActivityEx::UpdateActivity(int index) {
    const int answer = CActivity::UpdateActivity(index);
    GoAniFrame(GetActivityUIKeyword(index, kLogo), index % kLogos);
    return answer;
}

bool CActivityEx::InitWebSize() {
    FLOAT ownX = 0;
    FLOAT ownY = 0;
    FLOAT parentX = 1;
    FLOAT parentY = 1;
    if (!GetScale(kWebSize, ownX, ownY) || !GetParentScale(kWebSize, parentX, parentY)) {
        return false;
    }
    const FLOAT scaleX = ownX * parentX;
    const FLOAT scaleY = ownY * parentY;
    // A scale of nothing would draw the widget infinitely large; a later call measures again.
    if (scaleX == 0 || scaleY == 0) {
        return false;
    }
    SetScale(kWebSize, 1 / scaleX, 1 / scaleY);
    FLOAT width = 0;
    FLOAT height = 0;
    GetSize(kWebSize, width, height);
    webWidth_ = width * scaleX;
    webHeight_ = height * scaleY;
    GetOffSet(kWebSize, webX_, webY_);
    return true;
}

void CActivityEx::ShowWebPage() {
    const int index = GetViewingActIndex();
    if (index == kNoActivity) {
        return;
    }
    TACTIVITYDATA activity;
    const bool held = gameData().GetActivityInfo(index, activity);
    WriteLog(0, "Activity Url is :%s", loggedText(held ? activity.link : "").c_str());
    if (!held || activity.link[0] == '\0') {
        return;
    }
    std::string url = activity.link;
    ReplaceUrlAttribute(url);
    if (!webSized_ && InitWebSize()) {
        webSized_ = 1;
    }
    WebInvoke::requestWebPage(url.c_str(), static_cast<int>(webHeight_), static_cast<int>(webWidth_), 0, 0,
                              static_cast<int>(webX_), static_cast<int>(webY_));
}
