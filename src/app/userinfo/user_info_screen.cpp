#include <memory>

#include "app/flow/c_scene_flow.h"
#include "app/userinfo/scene_user_info.h"
#include "base/format.h"
#include "base/settings.h"
#include "bridge/msg_box_invoke.h"
#include "gui/config/binder/commands.h"
#include "lobby/accounts/binding/binding_mobile_phone.h"
#include "lobby/accounts/profile/change_nickname.h"
#include "lobby/accounts/profile/change_password.h"
#include "lobby/accounts/profile/user_info.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/hint.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/props/face_manager.h"
#include "lobby/services/scene_flow.h"
#include "platform/analytics/data_collect.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

constexpr HTTPREQTYPES EREQ_SUBMIT_TEL_NUMBER = 101;
constexpr size_t kNumberLength = 11;
constexpr int kFirstButtonEvent = 80400;
constexpr const char* kPhoneStore = "KW_DATA_PHONE";
constexpr const char* kNumberText = "KW_EDIT_TEL_NUMBER";
constexpr const char* kKeypad = "KW_NUMER_BACK";
constexpr const char* kDigitPrefix = "KW_BTN_NUM_";

}  // namespace

void DataCollect_Func_UserInfo(const std::string& name, int index) {
    CDataCollect& analytics = *CDataCollect::sharedData();
    analytics.onCustomTimesEveVQ(std::to_string(kFirstButtonEvent + index), "个人中心按钮事件",
                                 {{"按钮类型", name}, {"场景", analytics.sceneName()}});
    analytics.pushDatas_Range(analytics.sceneName(), CDataCollect::kButtonLabel, CDataCollect::kButtonRanges, name);
}

// The scene.

engine::Scene* SceneUserInfo::scene() {
    return sceneHolding(createLayer<SceneUserInfo>());
}

void SceneUserInfo::setFromScene(int32_t scene) {
    uiUserInfo::ms_nFromScene = scene;
}

GUI* SceneUserInfo::CreateRootGui() {
    return new uiUserInfo();
}

int32_t SceneUserInfo::GetSceneID() const {
    return SceneId::kUserInfo;
}

void SceneUserInfo::onBackKey() {
    ISceneFlow::goScene(SceneId::kUserInfo, uiUserInfo::ms_nFromScene, 0);
}

// The root.

uiUserInfo::uiUserInfo() = default;

uiUserInfo::~uiUserInfo() = default;

bool uiUserInfo::getSceneNode(std::string& file, std::string& node, std::string& folder) {
    return ISceneFlow::getSceneNode(SceneId::kUserInfo, file, node, folder);
}

bool uiUserInfo::buildScreen() {
    if (!uiRoot::buildScreen()) {
        return false;
    }
    bindProps();
    userInfo_ = connected(CUserInfo::CreateUserInfo());
    userInfo_->ShowPlayerData(TRUE);
    binding_ = connected(CBindingMobilePhone::CreateBindingMobilePhone());
    faces_ = {CFaceManager::CreateFaceManager(), CFaceManager::ReleaseFaceManager};
    faces_->SetShellView(GetGameShell(), GetGameView());
    password_ = connected(CChangePassword::CreateChangePassword());
    nickname_ = connected(CChangeNickName::CreateChangeNickName());
    if (model().GetIsOpenBindMobilePhone()) {
        const TLOBBYPLAYERDATA& self = model().GetSelfData();
        if (model().GetIsBindedMobilePhone(self.areaid, self.numid)) {
            binding_->ShowHadBindMobilePhoneSign(TRUE);
        } else {
            binding_->ShowBindingMobilePhonePanel(TRUE, !model().GetIsQuickAccount(self.plus.passportAccount), TRUE);
        }
    }
    if (const std::string phone = stored::load(kPhoneStore); !phone.empty()) {
        number_ = phone;
        showNumber();
    }
    return true;
}

BOOL uiUserInfo::OnUpdate(FLOAT dt) {
    if (userInfo_) {
        userInfo_->OnUpdate(dt);
        binding_->OnUpdate(dt);
        password_->OnUpdate(dt);
        nickname_->OnUpdate(dt);
        faces_->OnUpdate(dt);
    }
    return uiRoot::OnUpdate(dt);
}

int uiUserInfo::OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) {
    const auto event = readEvent<ChildCommand>(record, length);
    if (!event || !isBuilt()) {
        return ClientResult::kFailed;
    }
    if (event->command == Command::kButtonClick) {
        onClick(event->key);
    }
    userInfo_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    binding_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    password_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    nickname_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    faces_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    CDefend::sharedCDefend()->OnUICommand(event->key, event->command, event->wparam, event->lparam);
    return uiRoot::OnEventChildCommand(sender, record, length);
}

void uiUserInfo::showNumber() {
    LCCFunc::SetText(kNumberText, number_);
}

void uiUserInfo::onClick(Key key) {
    if (key == "KW_BTN_BACK" || key == "KW_BTN_USERINFO_BACK") {
        ISceneFlow::goScene(SceneId::kUserInfo, ms_nFromScene, 0);
        DataCollect_Func_UserInfo("返回按钮", 0);
    } else if (key == "KW_BTN_TEL_IMPORT") {
        LCCFunc::SetRender(kKeypad, TRUE);
    } else if (key.starts_with(kDigitPrefix) && key.size() == std::string_view(kDigitPrefix).size() + 1 &&
               key.back() >= '0' && key.back() <= '9') {
        number_ += key.back();
        showNumber();
    } else if (key == "KW_BTN_DELETE") {
        if (!number_.empty()) {
            number_.pop_back();
        }
        showNumber();
    } else if (key == "KW_BTN_SUBMIT") {
        LCCFunc::SetRender(kKeypad, FALSE);
        if (number_.size() == kNumberLength) {
            ObtainSubmitTelNumber(number_);
        } else {
            MsgBoxInvoke::SysMessageBox("提示", "电话号码是11位");
        }
    }
}

int uiUserInfo::ObtainSubmitTelNumber(const std::string& number) {
    HttpManager::sharedHttpManager()->RequestGet(
        EREQ_SUBMIT_TEL_NUMBER,
        deploymentSettings().get(Setting::kActivityServiceUrl) +
            formatText("/template_store/api/ds/add?mobile=%s&numid=%d", number.c_str(), model().GetSelfData().numid));
    return 1;
}

// Only an answered request has the number: a failure is told, and nothing is stored.
int uiUserInfo::HttpRespSubmitTelNumber(LONG status, const char*) {
    if (status != kHttpSucceeded) {
        MsgBoxInvoke::SysMessageBox("异常", "无法向服务器请求,请重试。");
        return 1;
    }
    MsgBoxInvoke::SysMessageBox("成功", "提交电话号码成功！");
    stored::save(kPhoneStore, number_);
    return 1;
}

void uiUserInfo::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    userInfo_->OnRespHttpResult(kind, status, text);
    // The guest mark goes with the password's success, so a guest's own reply opens no nickname panel.
    if (password_->OnRespHttpResult(kind, status, text) && kind == EREQ_MODIFY_PASSWORD &&
        model().GetIsQuickAccount(model().GetSelfData().plus.passportAccount)) {
        nickname_->ShowChangeNickNamePancel(TRUE, TRUE);
    }
    // A guest that has bound a number goes on to a password of its own.
    if (binding_->OnRespHttpResult(kind, status, text) && kind == EREQ_BIND_MOBILE) {
        binding_->ShowHadBindMobilePhoneSign(TRUE);
        if (model().GetIsQuickAccount(model().GetSelfData().plus.passportAccount)) {
            password_->ShowChangePasswordPancel(TRUE, TRUE, TRUE);
        }
    }
    if (kind == EREQ_SUBMIT_TEL_NUMBER) {
        HttpRespSubmitTelNumber(status, text);
        return;
    }
    nickname_->OnRespHttpResult(kind, status, text);
    faces_->OnRespHttpResult(kind, status, text);
    CDefend::sharedCDefend()->OnRespHttpResult(kind, status, text);
}

// The props of this screen are its portraits'.
void uiUserInfo::OnRespPlayerPropsData(int flag, const TPROPSDATA& props) {
    manager().OnRespPlayerPropsData(flag, props);
    faces_->OnRespPlayerPropsData(flag, props);
}

void uiUserInfo::OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) {
    uiRoot::OnRespPlayerData(flag, text, player);
    userInfo_->OnRespPlayerData(flag, player);
    password_->OnRespPlayerData(flag, player);
}

void uiUserInfo::OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) {
    uiRoot::OnRespPlayerGameData(flag, value, data);
    userInfo_->OnRespPlayerGameData(flag, value, data);
}

void uiUserInfo::OnRespTempSession(bool success, int value, const std::string& session) {
    userInfo_->OnRespTempSession(success, value, session);
    nickname_->OnRespTempSession(success, value, session);
}
