#include "lobby/services/info/activity.h"

#include "base/base_func.h"
#include "base/format.h"
#include "base/log.h"
#include "bridge/sys_func.h"
#include "bridge/web_invoke.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "lobby/services/shared_keys.h"
#include "platform/http/text_codecs.h"

namespace {

CLobby30* lobby() {
    return CLobbyManager::shareLobbyManager()->GetLobby();
}

void replaceBoth(std::string& url, std::string_view first, std::string_view second, const std::string& value) {
    CBaseFunc::replace(url, first, value);
    CBaseFunc::replace(url, second, value);
}

}  // namespace

CActivity* CActivity::CreateActivity() {
    return ModuleFactory<CActivity>::create();
}

void CActivity::ReleaseActivity(CActivity* activity) {
    delete activity;
}

int CActivity::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return 1;
}

// The list.

void CActivity::InitActivePanel() {
    const int count = gameData().GetActivitiesSum();
    SetRender(ActivityKey::kNoActivity, count == 0);
    if (count == 1) {
        askForPage(0);
    } else {
        ShowActivityPanel(TRUE, TRUE);
    }
}

int CActivity::ShowActivityPanel(BOOL show, BOOL rebuild) {
    if (!show) {
        SetRender(ActivityKey::kPanel, FALSE);
        return 1;
    }
    if (rebuild) {
        ClearActivities();
        AppendActivities();
    }
    UpdateActivities();
    SetRender(ActivityKey::kPanel, TRUE);
    return 1;
}

bool CActivity::ActivityPanelIsShow() {
    return IsRender(ActivityKey::kPanel);
}

void CActivity::ClearActivities() {
    ClearDuis(ActivityKey::kPanel);
}

void CActivity::AppendActivities() {
    for (int index = 0; index < gameData().GetActivitiesSum(); ++index) {
        AppendActivity(index);
    }
}

int CActivity::AppendActivity(int index) {
    AppendDui(ActivityKey::kPanel, ActivityKey::kTemplate, GetActivityDUIKey(index), index);
    return 1;
}

void CActivity::UpdateActivities() {
    for (int index = 0; index < gameData().GetActivitiesSum(); ++index) {
        UpdateActivity(index);
    }
}

int CActivity::UpdateActivity(int index) {
    TACTIVITYDATA activity;
    if (gameData().GetActivityInfo(index, activity)) {
        SetText(GetActivityUIKeyword(index, ActivityKey::kName), activity.name);
        SetText(GetActivityUIKeyword(index, ActivityKey::kTime), activity.time);
    }
    return 1;
}

std::string CActivity::GetActivityDUIKey(int index) {
    return formatText("KW_ACTIVITY_%d", index);
}

std::string CActivity::GetActivityUIKeyword(int index, const std::string& sub) {
    return formatText("%s/%s", GetActivityDUIKey(index).c_str(), sub.c_str());
}

bool CActivity::SetViewingActIndex(int index) {
    if (index < 0 || index >= gameData().GetActivitiesSum()) {
        return false;
    }
    viewing_ = index;
    return true;
}

// The page.

void CActivity::askForPage(int index) {
    if (!SetViewingActIndex(index)) {
        return;
    }
    if (CLobby30* link = lobby()) {
        link->ReqTempSessionID(kPageSession);
    }
}

int CActivity::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command != Command::kGridItemTap) {
        return 0;
    }
    if (key == ActivityKey::kPanel) {
        askForPage(static_cast<int>(wparam));
    } else if (key == SharedKey::kBack && wparam == PressState::kClick) {
        WebInvoke::cancelWebPage();
    }
    return 0;
}

void CActivity::OnRespTempSession(bool ok, int kind, const std::string& /*session*/) {
    if (kind != kPageSession) {
        return;
    }
    if (!ok) {
        hint().ShowMessageBox("访问失败", "获取SessionID错误,请先返回游戏大厅,重新进入!", TRUE, 0);
        return;
    }
    ShowWebPage();
    ShowActivityPanel(FALSE, FALSE);
}

void CActivity::ReplaceUrlAttribute(std::string& url) {
    const CLobby30* link = lobby();
    if (!link) {
        return;
    }
    const TLOBBYPLAYERDATA& self = gameData().GetSelfData();
    // A name that the old charset cannot hold converts to nothing, and is left out.
    std::string name;
    SysFunc::UTF_8ToGB_18030_2000(self.plus.userName.c_str(), name);
    const std::string& session = link->GetTempSession();
    if (!name.empty() || !session.empty()) {
        if (!name.empty()) {
            replaceBoth(url, "[USERNAME]", "{USERID}", url_encode(name));
        }
        // The square form counts only beside the braced one.
        if (!session.empty() && url.find("{SESSIONID}") != std::string::npos) {
            replaceBoth(url, "{SESSIONID}", "[SESSIONID]", url_encode(session));
        }
    }
    if (self.numid != 0) {
        replaceBoth(url, "[NUMBERID]", "{NUMID}", std::to_string(self.numid));
    }
    if (self.areaid != 0) {
        replaceBoth(url, "{AREAID}", "[AREAID]", std::to_string(self.areaid));
    }
    replaceBoth(url, "{GAMEID}", "[GAMEID]", std::to_string(gameData().GetGameID()));
}

void CActivity::ShowWebPage() {
    if (viewing_ == -1) {
        return;
    }
    TACTIVITYDATA activity;
    const bool held = gameData().GetActivityInfo(viewing_, activity);
    WriteLog(0, "Activity Url is :%s", loggedText(held ? activity.link : "").c_str());
    if (!held || activity.link[0] == '\0') {
        return;
    }
    std::string url = activity.link;
    ReplaceUrlAttribute(url);
    tagSize size;
    tagPoint offset;
    FLOAT scaleX = 1;
    FLOAT scaleY = 1;
    GetSize(SharedKey::kWebSize, size);
    GetParentScale(SharedKey::kWebSize, scaleX, scaleY);
    GetStartPos(SharedKey::kWebSize, offset);
    const auto height = static_cast<int>(static_cast<float>(static_cast<int>(size.height)) * scaleY);
    const auto width = static_cast<int>(static_cast<float>(static_cast<int>(size.width)) * scaleX);
    WebInvoke::requestWebPage(url.c_str(), height, width, 0, 0, static_cast<int>(offset.x), static_cast<int>(offset.y));
}
