// The game's main lobby root: its modules, its frames and its replies.
#include "app/lobby/ui_main_ex.h"

#include "app/lobby/lobby_keys.h"
#include "base/log.h"
#include "bridge/sys_func.h"
#include "lobby/accounts/profile/user_info.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/info/help.h"
#include "lobby/services/site.h"
#include "lobby/services/store/store.h"
#include "lobby/services/web/velmora_archive.h"
#include "lobby/services/web/velmora_rank.h"
#include "lobby/services/web/velmora_signin.h"
#include "platform/files/file_manager.h"
#include "platform/model/game_data.h"

#include "app/variants/site_ex.h"
#include "app/variants/typed_replies.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/hint.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kMenuBars[] = {"KW_MAIN_MENU_UP", "KW_MAIN_MENU_DOWN"};
constexpr const char* kDownloadButton = "KW_BTN_DOWNLOAD";
constexpr const char* kScoreLight = "KW_GUI_SELF_SCORE_LIGHT";
constexpr const char* kQuickStartLight = "KW_BTN_QUICK_START_LIGHT";
constexpr const char* kAddScoreLight = "KW_BTN_ADD_SCORE_LIGHT";

constexpr UINT kGuideAnimation = 141;

constexpr int kFailedAct = 1;
constexpr int32_t kForEver = -1;
constexpr int32_t kStep = 1;
constexpr int kPlayed = 1;

// The modules are bound to the screen as soon as they are made.
template <typename Module>
std::unique_ptr<Module, void (*)(Module*)> boundTo(uiRoot& root, Module* module, void (*release)(Module*)) {
    module->SetShellView(root.GetGameShell(), root.GetGameView());
    return {module, release};
}

}  // namespace

uiMainEx::uiMainEx() = default;

uiMainEx::~uiMainEx() = default;

// Life in the scene.

bool uiMainEx::buildScreen() {
    // A lobby that failed to build has no widgets to bind modules to.
    if (!uiMain::buildScreen()) {
        return false;
    }
    activity_ = boundTo(*this, CActivity::CreateActivity(), CActivity::ReleaseActivity);
    help_ = boundTo(*this, CHelp::CreateHelp(), CHelp::ReleaseHelp);
    rank_ = boundTo(*this, CVelmoraRank::CreateVelmoraRank(), CVelmoraRank::ReleaseVelmoraRank);
    archive_ = boundTo(*this, CVelmoraArchive::CreateVelmoraArchive(), CVelmoraArchive::ReleaseVelmoraArchive);
    signin_ = boundTo(*this, CVelmoraSignin::CreateVelmoraSignin(), CVelmoraSignin::ReleaseVelmoraSignin);
    webSign_ = boundTo(*this, CVelmoraWEBSign::CreateVelmoraWEBSign(), CVelmoraWEBSign::ReleaseVelmoraWEBSign);
    CStore::ShareStore()->SetShellView(GetGameShell(), GetGameView());
    for (const char* bar : kMenuBars) {
        ShiPeiScreen(bar);
    }
    LCCFunc::SetRender(kDownloadButton, TRUE);
    return true;
}

void uiMainEx::ShiPeiScreen(Key key) {
    if (!GetCfgGui(key)) {
        return;
    }
    FLOAT ownX = 0;
    FLOAT ownY = 0;
    FLOAT parentX = 0;
    FLOAT parentY = 0;
    FLOAT width = 0;
    FLOAT height = 0;
    LCCFunc::GetScale(key, ownX, ownY);
    LCCFunc::GetParentScale(key, parentX, parentY);
    LCCFunc::GetSize(key, width, height);
    const FLOAT scale = ownX * parentX;
    // An unsized or vanished bar would be stretched without end.
    if (scale == 0 || width == 0) {
        return;
    }
    // The bar's own scale becomes 1 / scale, which undoes its ancestors' and its own, and is then stretched from there
    // to the screen's width. Nothing reads the scale in between, and the width was read before, so one setting of
    // the product does both.
    LCCFunc::SetScaleX(key, 1 / scale * static_cast<FLOAT>(SysFunc::GetScreenWidth()) / width);
}

void uiMainEx::OnEnter() {
    if (GetCfgGui(kScoreLight) && GetCfgGui(kQuickStartLight)) {
        LCCFunc::ReStartAni(kScoreLight, kForEver, kStep, FALSE);
        LCCFunc::ReStartAni(kQuickStartLight, kForEver, kStep, FALSE);
    }
    LCCFunc::ReStartAni(kAddScoreLight, kForEver, kStep, FALSE);
    LCCFunc::SetRender(kAddScoreLight, TRUE);
    uiMain::OnEnter();
}

BOOL uiMainEx::OnUpdate(FLOAT dt) {
    uiMain::OnUpdate(dt);
    if (!isBuilt()) {
        return TRUE;
    }
    CStore::ShareStore()->OnUpdate(dt);
    help_->OnUpdate(dt);
    rank_->OnUpdate(dt);
    signin_->OnUpdate(dt);
    archive_->OnUpdate(dt);
    // The activities tell a refused session in a box of their own hint layer, which opens only in a frame.
    activity_->OnUpdate(dt);
    return TRUE;
}

void uiMainEx::RefreshActivityNums() {
    if (const int32_t count = model().GetActivitiesSum(); count > 0) {
        LCCFunc::SetRender(LobbyKey::kActivityCountBack, TRUE);
        LCCFunc::SetNumber(LobbyKey::kActivityCount, count, FALSE);
    }
}

// Replies.

void uiMainEx::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (isBuilt()) {
        rank_->OnRespHttpResult(kind, status, text);
        archive_->OnRespHttpResult(kind, status, text);
        signin_->OnRespHttpResult(kind, status, text);
        userInfo().OnRespHttpResult(kind, status, text);
    }
    uiMain::OnRespHttpResult(kind, status, text);
}

void uiMainEx::OnRespTempSession(bool granted, int kind, const std::string& session) {
    uiMain::OnRespTempSession(granted, kind, session);
    if (activity_) {
        activity_->OnRespTempSession(granted, kind, session);
    }
}

void uiMainEx::OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) {
    uiMain::OnRespPlayerData(flag, text, player);
    if (flag == 0 && signin_) {
        signin_->OnRespPlayerDataSuccess();
    }
}

void uiMainEx::OnRespEnterRoomFinish(int roomId) {
    uiRoot::OnRespEnterRoomFinish(roomId);
    if (auto* site = dynamic_cast<CSiteEx*>(&this->site())) {
        site->OnRespEnterRoomFinish(roomId);
    }
}

// The lobby reads a failed act by its message kinds; a box under the entry's title is the lobby's own notice.
void uiMainEx::OnRespPlayerAct(int action, int flag, const std::string& text) {
    if (flag == kFailedAct) {
        showTypedReply(text, CHint::kEntryFailedTitle, *GetHint());
    }
    manager().OnRespPlayerAct(action, flag, text);
    site().OnRespPlayerAct(action, flag, text);
}

// The registration guide plays once on the device, when the game list first arrives.
void uiMainEx::OnRespFile(int flag, const std::string& name, const uint8_t* bytes, int length) {
    if (name == kGameListFile && SysFunc::LoadIntData(stored::kRegistrationGuidePlayed) != kPlayed) {
        WriteLog(0, "Playing the guide %s", LobbyKey::kRegistrationGuide);
        LCCFunc::ReStartAniByID(LobbyKey::kRegistrationGuide, kGuideAnimation);
        SysFunc::SaveIntData(stored::kRegistrationGuidePlayed, kPlayed);
    }
    uiMain::OnRespFile(flag, name, bytes, length);
}
