// The lobby's accounts: the automatic login, the guest account, and the login's replies.
#include "app/lobby/ui_main.h"
#include "lobby/accounts/binding/binding_mobile_phone.h"
#include "lobby/accounts/guest/quick_account.h"
#include "lobby/accounts/login/login.h"
#include "lobby/accounts/login/login_keys.h"
#include "lobby/accounts/login/step_manager.h"
#include "lobby/accounts/partner/third_account.h"
#include "lobby/accounts/profile/user_info.h"
#include "lobby/accounts/security/eauth.h"
#include "lobby/net/lobby.h"
#include "lobby/services/scene_flow.h"
#include "platform/analytics/data_collect.h"
#include "platform/model/game_data.h"

// The partner platform's login comes first; then the saved account, else a guest account.
void uiMain::ObtainAutoToLogin() {
    // Without a network no login is tried. The player is asked to reconnect instead.
    if (!hasNetwork()) {
        askToReconnect(RootBox::kNoNetwork);
        return;
    }
    if (lobby().GetLoginState() == LoginState::kLoggedIn) {
        return;
    }
    // True means that the partner's login has taken over, so neither the saved account nor a guest
    // account may be tried beside it.
    if (partner_->ThirdAccountLogin(CThirdSDKManager::ShareThirdSDKManager()->GetSDKType())) {
        return;
    }
    if (login_->CanAutoLogin()) {
        login_->AutoToLogin();
    } else {
        // Only asks for the account. The login goes on in RespHttpWithQuickAccount() when the
        // reply arrives.
        quickAccount_->ObtainQuickAccount();
    }
}

// A guest account of the extra areas is saved under its user id, which only the guest service gives: one from the
// quick registration keeps its passport id, or it would be asked for anew at every start.
void uiMain::RespHttpWithQuickAccount(HTTPREQTYPES kind, LONG status, const char* text) {
    // The guest service sorts the reply first. An answer other than the two kinds of account ends
    // here, with nothing saved and no login begun.
    const int answer = quickAccount_->OnRespHttpResult(kind, status, text);
    if (answer != CQuickAccount::kAccount && answer != CQuickAccount::kRegularAccount) {
        return;
    }
    CDataCollect::sharedData()->onCustomTimesEveVQ("80934", "快速注册账号成功", {});
    const TQUICKACCOUNTINFO account = quickAccount_->GetQuickAccountInfo();
    USERTYPE checked = UserType::kNone;
    login_->GetCheckedTypeFromLocal(checked);
    constexpr auto kLastOwnType = static_cast<uint32_t>(UserType::kQuorbel);
    // Both conditions are needed: a type beyond kLastOwnType whose reply has no user id is still
    // saved under the passport id. The comparison is unsigned, so a negative type would count as
    // beyond it too.
    const bool byUserId = static_cast<uint32_t>(checked) > kLastOwnType && !account.userId.empty();
    // Saving comes before AutoToLogin(), which is not given the account as an argument.
    login_->SaveUserAccount(byUserId ? account.userId : account.passportId, account.password, TRUE, TRUE,
                            UserType::kNone);
    // A regular account loses its mark as a guest's and is not logged in automatically: the panel
    // opens with an empty password field for the player to fill in. The mark goes by the passport
    // id, even when the account was saved under the user id.
    if (answer == CQuickAccount::kRegularAccount) {
        model().DeleteIsQuickAccount(account.passportId);
        login_->ShowLoginPanel(TRUE);
        ClearText(LoginKey::kPasswordEdit);
    } else {
        login_->AutoToLogin();
    }
}

void uiMain::OnRespLinkStates(const CLobby30* lobby, int16_t linkState) {
    uiRoot::OnRespLinkStates(lobby, linkState);
    login_->OnRespLinkStates(lobby, linkState);
}

void uiMain::OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) {
    uiRoot::OnRespPlayerData(flag, text, player);
    // Only flag 0 leads to the question whether a phone is bound. The parts below get the reply
    // with any flag and have to tell success from failure themselves.
    if (flag == 0) {
        binding_->HttpObtainIsBindingMobilePhone("");
    }
    CStepManager::ShareStepManager()->OnRespPlayerData(flag, player);
    login_->OnRespPlayerData(flag, text, player);
    partner_->OnRespPlayerData(flag, text, player);
    userInfo_->OnRespPlayerData(flag, player);
}

void uiMain::OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) {
    uiRoot::OnRespPlayerGameData(flag, value, data);
    userInfo_->OnRespPlayerGameData(flag, value, data);
}

void uiMain::OnClickSelfSex() {
    // A player who may not open the user centre gets the login panel instead.
    if (!userInfo_->CheckCanGoUserInfoScene()) {
        login_->ShowLoginPanel(TRUE);
        return;
    }
    // While phone binding is switched on and its state has not come back, the tap only asks for
    // that state again. The player has to tap once more after the reply to reach the user centre.
    if (!model().GetReqBindMobilePhoneReturn() && model().GetIsOpenBindMobilePhone()) {
        binding_->HttpObtainIsBindingMobilePhone("");
        return;
    }
    ISceneFlow::goScene(SceneId::kLobby, SceneId::kUserInfo, 0);
}

void uiMain::OnPushReqEauth(TREQEAUTH challenge) {
    // The login panel is hidden before eauth_ takes up the challenge, and the login hears of it
    // last.
    login_->ShowLoginPanel(FALSE);
    eauth_->OnPushReqEauth(challenge);
    login_->OnPushReqEauth(challenge);
}

void uiMain::OnPushReqAuthMobileCode(int askId, int subAskId, const std::string& number, int, int) {
    // The same order as for the other challenge: the panel goes, eauth_ gets the ids and the
    // number, and the login is merely told that a code was asked for.
    login_->ShowLoginPanel(FALSE);
    eauth_->OnPushReqAuthMobileCode(askId, subAskId, number);
    login_->OnPushReqAuthMobileCode();
}
