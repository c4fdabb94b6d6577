#include "lobby/accounts/profile/change_nickname.h"
#include "lobby/accounts/form/switch_button.h"

#include <json/value.h>

#include <array>

#include "base/format.h"
#include "base/log.h"
#include "base/settings.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/accounts/form/account_rules.h"
#include "lobby/accounts/form/field_state.h"
#include "lobby/accounts/guest/guest_service.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"
#include "platform/lookup.h"

namespace {

constexpr const char* kOpen = "KW_BTN_CHANGE_NICKNAME";
constexpr const char* kPanel = "KW_GUI_CHANGE_NICKNAME";
constexpr const char* kCancel = "KW_BTN_CHANGE_NICKNAME_CANCEL";
constexpr const char* kFinish = "KW_BTN_CHANGE_NICKNAME_FINSH";
constexpr const char* kEdit = "KW_EDIT_CHANGE_NICKNAME";
constexpr const char* kButtonOwner = "CChangeNickName";
constexpr int kLoadingSeconds = 30;
constexpr int kNicknameSession = 10;

const FieldKeys kKeys{"KW_CHANGE_NICKNAME_ENABLE", "KW_CHANGE_NICKNAME_ENABLE_ANI", "KW_ERROR_CHANGE_NICKNAME_BACK",
                      "KW_ERROR_CHANGE_NICKNAME", ""};

struct AppKey {
    int32_t areaId;
    Setting key;
};

// The account API's own keys, apart from the web manager's.
constexpr auto kAppKeys = std::to_array<AppKey>({
    {30, Setting::kAccountKey30},
    {31, Setting::kAccountKey31},
    {10, Setting::kAccountKey10},
    {1, Setting::kAccountKey1},
});

std::string appKey() {
    const AppKey* row = findRecord(kAppKeys, &AppKey::areaId, gameData().GetDefAreaID());
    return deploymentSettings().get(row ? row->key : Setting::kAccountKeyOther);
}

}  // namespace

CChangeNickName* CChangeNickName::CreateChangeNickName() {
    return ModuleFactory<CChangeNickName>::create();
}

void CChangeNickName::ReleaseChangeNickName(CChangeNickName* module) {
    delete module;
}

void CChangeNickName::SetShellView(IGameShell* shell, IGameView* view) {
    HintedModule::SetShellView(shell, view);
    InitChangeNickName();
}

bool CChangeNickName::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    SetEnabled(kFinish, accepted_);
    return true;
}

void CChangeNickName::InitChangeNickName() {
    gateSwitchedButton(*this, kButtonOwner, kOpen, gameData().GetIsOpenChangeNickName());
    ShowNickNameError(FALSE, 0, "");
    ClearText(kEdit);
}

void CChangeNickName::ShowChangeNickNamePancel(BOOL show, BOOL cancel) {
    if (!gameData().GetIsOpenChangeNickName()) {
        WriteLog(0, "修改昵称功能已关闭");
        return;
    }
    InitChangeNickName();
    SetRender(kCancel, cancel);
    SetRender(kPanel, show);
}

int CChangeNickName::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kButtonClick) {
        if (key == kOpen) {
            ShowChangeNickNamePancel(TRUE, TRUE);
        } else if (key == kCancel) {
            ShowChangeNickNamePancel(FALSE, TRUE);
        } else if (key == kFinish && accepted_) {
            if (CLobby30* lobby = CLobbyManager::shareLobbyManager()->GetLobby()) {
                hint().ShowLoading(TRUE, kLoadingSeconds, "正在为你修改昵称中,请稍等。。。。");
                lobby->ReqTempSessionID(kNicknameSession);
            }
        }
    } else if (command == Command::kEditReturn && key == kEdit) {
        const char* typed = GetText(kEdit);
        const std::string name = typed ? typed : "";
        if (std::string error; CheckNickNameError(name, error)) {
            accepted_ = false;
            showFieldChecking(*this, kKeys);
            HttpObtainCheckNickName(name);
        } else {
            ShowNickNameError(TRUE, 1, error);
        }
    } else if (command == Command::kFocus && wparam == 1 && key == kEdit) {
        ShowNickNameError(FALSE, 0, "");
    }
    return 1;
}

bool CChangeNickName::CheckNickNameError(const std::string& name, std::string& error) {
    error = name.empty() ? "用户名不能为空" : account_rules::nickname(name);
    return error.empty();
}

void CChangeNickName::ShowNickNameError(BOOL show, int error, const std::string& text) {
    accepted_ = show && error == 0;
    showFieldState(*this, kKeys, show, error, text);
}

int CChangeNickName::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_MODIFY_NICKNAME) {
        HttpRespModifyNickName(status, text);
    } else if (kind == EREQ_CHECK_NICKNAME) {
        HttpRespCheckNickName(status, text);
    }
    return 1;
}

bool CChangeNickName::HttpObtainCheckNickName(const std::string& name) {
    if (!gameData().GetIsOpenChangeNickName()) {
        return false;
    }
    HttpManager::sharedHttpManager()->HttpRequestGet(
        EREQ_CHECK_NICKNAME, "/account/nickname_check",
        {{"areaid", std::to_string(gameData().GetSelfData().areaid)}, {"nickname", name}});
    return true;
}

bool CChangeNickName::HttpRespCheckNickName(LONG status, const char* text) {
    hint().ShowLoading(FALSE);
    if (status != kHttpSucceeded) {
        WriteLog(0, "CUI:修改昵称返回Result非0");
        return false;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        return false;
    }
    const bool accepted = (*reply)["code"].int64Or(-1) == 0;
    ShowNickNameError(TRUE, accepted ? 0 : 1, (*reply)["message"].textOr());
    return accepted;
}

int CChangeNickName::OnRespTempSession(bool ok, int kind, const std::string& session) {
    if (kind != kNicknameSession || !ok) {
        return 1;
    }
    const char* typed = GetText(kEdit);
    const std::string sex = GetCheck("KW_SEX_WOMAN") ? "0" : GetCheck("KW_SEX_MAN") ? "1" : "";
    if (!HttpObtainModifyNickName(session, typed ? typed : "", sex)) {
        hint().ShowLoading(FALSE);
    }
    return 1;
}

bool CChangeNickName::HttpObtainModifyNickName(const std::string& session, const std::string& nickname,
                                               const std::string& sex) {
    const TLOBBYPLAYERDATA& self = gameData().GetSelfData();
    if (!gameData().GetIsOpenChangeNickName()) {
        return false;
    }
    if (self.numid == 0) {
        WriteLog(0, "CUI:修改昵称NumID为空");
        return false;
    }
    if (self.areaid == 0) {
        WriteLog(0, "CUI:修改昵称AreaID为空");
        return false;
    }
    if (session.empty()) {
        WriteLog(0, "CUI:修改昵称临时Session为空");
        return false;
    }
    Json::Value arguments(Json::objectValue);
    arguments["areaid"] = self.areaid;
    arguments["numid"] = self.numid;
    arguments["session"] = session;
    arguments["fields"]["nickname"] = nickname;
    arguments["fields"]["sex"] = sex;
    HttpManager& web = *HttpManager::sharedHttpManager();
    const std::string key = appKey();
    const std::string args = url_encode(web.SecretKeyEncode(guest_service::writeArguments(arguments), key));
    const std::string token = web.Token();
    const std::string signature =
        md5_encode(formatText("appid=%d|args=%s|token=%s|", self.areaid, args.c_str(), token.c_str()) + key);
    web.RequestPost(EREQ_MODIFY_NICKNAME, deploymentSettings().get(Setting::kAccountApiUrl) + "/account/u/set_info",
                    formatText("appid=%d&token=%s&args=%s&signature=%s", self.areaid, token.c_str(), args.c_str(),
                               signature.c_str()));
    return true;
}

void CChangeNickName::HttpRespModifyNickName(LONG status, const char* text) {
    if (!HttpParseModifyNickName(status, text)) {
        WriteLog(0, "CUI:修改昵称失败");
        return;
    }
    hint().ShowDialogHint("修改昵称成功");
    CLobbyManager::shareLobbyManager()->ReLogin();
    ShowChangeNickNamePancel(FALSE, TRUE);
    WriteLog(0, "CUI:修改昵称成功");
}

bool CChangeNickName::HttpParseModifyNickName(LONG status, const char* text) {
    hint().ShowLoading(FALSE);
    if (status != kHttpSucceeded) {
        WriteLog(0, "CUI:修改昵称返回Result非0");
        return false;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply || !(*reply)["message"].exists() || !(*reply)["code"].exists()) {
        return false;
    }
    const int32_t code = (*reply)["code"].int32Or(-1);
    const std::string message = (*reply)["message"].textOr();
    if (code != 0) {
        WriteLog(0, "CUI:修改昵称返回.Code(%d),StrMsg(%s)", code, loggedText(message).c_str());
        return false;
    }
    WriteLog(0, "CUI:修改信息返回.Code(%d),StrMsg(%s),StrNumID(%d)", code, loggedText(message).c_str(),
             (*reply)["data"]["numid"].int32Or());
    return true;
}
