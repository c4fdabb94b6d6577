#include "app/lobby/ui_main.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/config/binder/commands.h"
#include "lobby/accounts/binding/binding_mobile_phone.h"
#include "lobby/accounts/guest/quick_account.h"
#include "lobby/accounts/login/login.h"
#include "lobby/accounts/partner/third_account.h"
#include "lobby/accounts/recovery/retrieve_password.h"
#include "lobby/accounts/register/register.h"
#include "lobby/accounts/security/eauth.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/auto_update.h"
#include "lobby/services/bank/bank.h"
#include "lobby/services/hint.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/info/announce.h"
#include "lobby/services/info/help.h"
#include "lobby/services/npc/npc.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/scene_flow.h"
#include "lobby/services/set.h"
#include "lobby/services/shared_keys.h"
#include "lobby/services/site.h"
#include "lobby/services/store/store.h"
#include "lobby/services/store/store_keys.h"
#include "lobby/services/web/sign_in.h"
#include "platform/analytics/data_collect.h"
#include "platform/model/game_data.h"

namespace {

constexpr int kFirstButtonEvent = 80050;
constexpr int kActivityEvent = 0;
constexpr int kPackageEvent = 3;
constexpr int kQuickStartEvent = 4;
constexpr int kStoreEvent = 1;
constexpr int kEnterSeconds = 15;
// The site's question whether the player goes to the store for a group's coins.
constexpr CommandParam kGoStoreBox = 2000;

CStore& store() {
    return *CStore::ShareStore();
}

}  // namespace

void DataCollect_Function_Btn(const std::string& name, int index) {
    CDataCollect& analytics = *CDataCollect::sharedData();
    analytics.onCustomTimesEveVQ(std::to_string(kFirstButtonEvent + index), "功能按钮点击事件", {{"按钮类型", name}});
    analytics.pushDatas_Range(analytics.sceneName(), CDataCollect::kButtonLabel, CDataCollect::kButtonRanges, name);
}

int uiMain::OnEventChildCommand(IClientUnknown*, const char* record, UINT length) {
    const auto event = readEvent<ChildCommand>(record, length);
    if (!event || !isBuilt()) {
        return ClientResult::kFailed;
    }
    const auto offer = [&event](auto&... modules) {
        (modules.OnUICommand(event->key, event->command, event->wparam, event->lparam), ...);
    };
    offer(*GetHint());
    if (!runOwnCommand(*event)) {
        return ClientResult::kFailed;
    }
    OnCmdSite(event->key, event->command, event->wparam, event->lparam);
    offer(*npc_, *login_, *signIn_, *settings_, *announce_, *update_, *eauth_, *retrieval_, *register_, *partner_,
          *quickAccount_, *binding_, *CDefend::sharedCDefend(), store());
    answerCommand(*event);
    return ClientResult::kFailed;
}

void uiMain::OnCursorDown(UINT cursor, FLOAT x, FLOAT y) {
    if (announce_) {
        announce_->OnCursorDown(cursor, x, y);
    }
}

bool uiMain::runOwnCommand(const ChildCommand& event) {
    switch (event.command) {
        case Command::kMouseLButton:
            return OnCmdMouseLButton(event.key, event.command, event.wparam, event.lparam);
        case Command::kGridItemTap:
            return OnCmdPanelClick(event.key, event.command, event.wparam, event.lparam);
        case Command::kButtonClick:
            return OnCmdButton(event.key, event.command, event.wparam, event.lparam);
        case Command::kBoxOk:
            return OnCmdMessageBoxOK(event.key, event.command, event.wparam, event.lparam);
        default:
            return true;
    }
}

bool uiMain::OnCmdMouseLButton(Key key, UINT, CommandParam wparam, CommandParam) {
    if (key == SharedKey::kPortrait && wparam == PressState::kClick) {
        OnClickSelfSex();
    }
    return true;
}

// A player who has signed up for a room's match goes back to waiting for it.
bool uiMain::OnCmdPanelClick(Key key, UINT, CommandParam wparam, CommandParam) {
    const auto roomAppId = static_cast<int32_t>(wparam);
    TROOMDATA room;
    if (key != SiteKey::kRoomPanel || !model().GetRoomData(roomAppId, room) || room.kind != TROOMDATA::kMatchRoom) {
        return true;
    }
    const int32_t matchId = model().GetMatchIDByRoomAppID(roomAppId);
    TMATCHINFO match;
    if (model().GetMatchInfo(matchId, match) && model().GetIsSignupMatch(matchId) &&
        match.state == MatchState::kSigningUp) {
        showLoading(kEnterSeconds, "正在努力进入，请稍候");
        goToMatchTable(SceneId::kLobby, matchId);
    }
    return true;
}

bool uiMain::OnCmdButton(Key key, UINT, CommandParam, CommandParam) {
    if (key == HelpKey::kButton) {
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kHelp, 0);
    } else if (key == ActivityKey::kButton) {
        DataCollect_Function_Btn("活动", kActivityEvent);
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kActivity, 0);
    } else if (key == PropKey::kPackageButton) {
        DataCollect_Function_Btn("包裹", kPackageEvent);
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kPackage, 0);
    } else if (key == "KW_BTN_QUICK_START") {
        DataCollect_Function_Btn("快速开始", kQuickStartEvent);
        site_->OnBtnQuickStart();
    } else if (key == store_keys::kStoreButton || key == store_keys::kRechargeSeeButton) {
        DataCollect_Function_Btn("商城", kStoreEvent);
        OnBtnStore();
    } else if (key == "KW_BTN_QUICK_RECHARGE") {
        store().ShowQuickRechargePanel(TRUE);
    } else if (key == SetKey::kButton) {
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kSettings, 0);
    } else if (key == BankKey::kButton) {
        OnBtnBank();
    } else if (key == store_keys::kRechargeButton) {
        OnBtnQuickRecharge();
    }
    return true;
}

bool uiMain::OnCmdMessageBoxOK(Key, UINT, CommandParam wparam, CommandParam) {
    if (wparam == kGoStoreBox) {
        OnMsgNotifyGoStore();
    } else if (wparam == RootBox::kNoNetwork) {
        ObtainAutoToLogin();
    }
    return true;
}

// The store's buttons: without a login the login panel opens.
bool uiMain::mayRecharge() {
    switch (store().CanGoToRecharge()) {
        case CStore::kMayRecharge:
            return true;
        case CStore::kRechargeClosed:
            MsgBoxInvoke::SysMessageBox("", "暂未开通充值功能,敬请期待.");
            return false;
        case CStore::kNotLoggedIn:
            login_->ShowLoginPanel(TRUE);
            return false;
        default:
            return false;
    }
}

void uiMain::OnBtnStore() {
    if (mayRecharge()) {
        ISceneFlow::goScene(SceneId::kLobby, SceneId::kStore, 0);
    }
}

void uiMain::OnBtnQuickRecharge() {
    if (mayRecharge()) {
        store().SetRechargeGroupID(CGameData::kNone);
        store().ReqQuickRechargePanel(kQuickSceneLobby);
    }
}

void uiMain::OnMsgNotifyGoStore() {
    if (mayRecharge()) {
        store().ReqQuickRechargePanel(kQuickSceneLobby);
    }
}

void uiMain::OnBtnBank() {
    const int32_t bankRoom = model().GetBankRoomAppID();
    if (bankRoom == 0) {
        return;
    }
    showLoading(kEnterSeconds, "正在努力进入，请稍候");
    manager().EnterRoom(bankRoom);
}

void uiMain::OnCmdSite(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    switch (site_->OnUICommand(key, command, wparam, lparam)) {
        case CSite::kGoOffline:
            ISceneFlow::goScene(SceneId::kLobby, SceneId::kOfflineTable, 0);
            break;
        case CSite::kNeedsLogin:
            login_->ShowLoginPanel(TRUE);
            break;
        default:
            break;
    }
}
