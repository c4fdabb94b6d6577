/*
 * Runs the user centre: it shares commands, frames and replies among the profile, binding,
 * password, nickname and portrait modules, and takes a phone number from an on-screen keypad. open
 * creates the modules and has to precede commands and replies, which use them unchecked. Digits
 * gather in number_, are copied to submitted_ when sent, and are stored once the service has
 * answered. For a guest, a finished binding leads to the password panel and a finished password to
 * the nickname panel.
 */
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
#include "lobby/services/shared_keys.h"
#include "lobby/services/store/store.h"
#include "lobby/services/store/store_keys.h"
#include "platform/analytics/data_collect.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

// Replies are told apart by this value, so it must differ from the kinds that the modules ask for.
constexpr HTTPREQTYPES EREQ_SUBMIT_TEL_NUMBER = 101;
// Nothing stops the typing at this length; it is checked on submit. The message shown there spells
// out 11 as well, so the two change together.
constexpr size_t kNumberLength = 11;
constexpr int kFirstButtonEvent = 80400;
constexpr const char* kNumberText = "KW_EDIT_TEL_NUMBER";
constexpr const char* kKeypad = "KW_NUMER_BACK";

}  // namespace

void DataCollect_Func_UserInfo(const std::string& name, int index) {
    CDataCollect& analytics = *CDataCollect::sharedData();
    // The index is added to the base to form the event's id: 0 gives "80400" and 3 gives "80403",
    // so a button's index must stay fixed for its counts to stay comparable.
    analytics.onCustomTimesEveVQ(std::to_string(kFirstButtonEvent + index), "个人中心按钮事件",
                                 {{"按钮类型", name}, {"场景", analytics.sceneName()}});
    analytics.pushDatas_Range(analytics.sceneName(), CDataCollect::kButtonLabel, CDataCollect::kButtonRanges, name);
}

// The root.

uiUserInfo::uiUserInfo() = default;

// The module types are complete in this source but only declared in the header, where unique_ptr
// could not delete them.
uiUserInfo::~uiUserInfo() = default;

void uiUserInfo::open() {
    bindProps();
    module().ShowPlayerData(TRUE);
    binding_ = connected(CBindingMobilePhone::CreateBindingMobilePhone());
    // The header starts faces_ with a null deleter, which is harmless only while the pointer is
    // null too. Assigning both together makes sure that the manager goes back through its own
    // release function.
    faces_ = {CFaceManager::CreateFaceManager(), CFaceManager::ReleaseFaceManager};
    faces_->SetShellView(GetGameShell(), GetGameView());
    password_ = connected(CChangePassword::CreateChangePassword());
    nickname_ = connected(CChangeNickName::CreateChangeNickName());
    // With binding switched on, a bound player sees just the sign and an unbound one gets the
    // panel. Its second argument is false for a guest and true for a full account.
    if (model().GetIsOpenBindMobilePhone()) {
        const TLOBBYPLAYERDATA& self = model().GetSelfData();
        if (model().GetIsBindedMobilePhone(self.areaid, self.numid)) {
            binding_->ShowHadBindMobilePhoneSign(TRUE);
        } else {
            binding_->ShowBindingMobilePhonePanel(TRUE, !model().GetIsQuickAccount(self.plus.passportAccount), TRUE);
        }
    }
    if (const std::string phone = stored::load(stored::kSubmittedPhone); !phone.empty()) {
        // The stored number becomes the start of the input, not just a label. With 11 digits
        // stored, one more typed makes 12, and a submit is refused until a digit is deleted.
        number_ = phone;
        showNumber();
    }
}

void uiUserInfo::updateOthers(FLOAT dt) {
    // One test stands for all four modules: open creates them together, and a frame that comes
    // before it finds binding_ null.
    if (binding_) {
        binding_->OnUpdate(dt);
        password_->OnUpdate(dt);
        nickname_->OnUpdate(dt);
        faces_->OnUpdate(dt);
    }
}

void uiUserInfo::onBackButton() {
    goBack();
    DataCollect_Func_UserInfo("返回按钮", 0);
}

void uiUserInfo::onCommand(const ChildCommand& event) {
    if (event.command == Command::kButtonClick) {
        onClick(event.key);
    }
}

void uiUserInfo::offerToOthers(const ChildCommand& event) {
    binding_->OnUICommand(event.key, event.command, event.wparam, event.lparam);
    password_->OnUICommand(event.key, event.command, event.wparam, event.lparam);
    nickname_->OnUICommand(event.key, event.command, event.wparam, event.lparam);
    faces_->OnUICommand(event.key, event.command, event.wparam, event.lparam);
    CDefend::sharedCDefend()->OnUICommand(event.key, event.command, event.wparam, event.lparam);
    CStore::ShareStore()->OnUICommand(event.key, event.command, event.wparam, event.lparam);
}

void uiUserInfo::showNumber() {
    LCCFunc::SetText(kNumberText, number_);
}

void uiUserInfo::onClick(Key key) {
    if (key == store_keys::kRechargeButton) {
        onRechargeButton();
    } else if (key == "KW_BTN_TEL_IMPORT") {
        LCCFunc::SetRender(kKeypad, TRUE);
    } else if (key.starts_with(SharedKey::kKeypadDigitPrefix) &&
               key.size() == std::string_view(SharedKey::kKeypadDigitPrefix).size() + 1 && key.back() >= '0' &&
               key.back() <= '9') {
        // The key is the prefix plus exactly one character from 0 to 9. A longer key with the same
        // prefix fails the size test and goes on to the later branches.
        number_ += key.back();
        showNumber();
    } else if (key == "KW_BTN_DELETE") {
        // pop_back on an empty string is undefined, so a delete with nothing typed only redraws
        // the field.
        if (!number_.empty()) {
            number_.pop_back();
        }
        showNumber();
    } else if (key == SharedKey::kKeypadSubmit) {
        // The keypad closes before the length is checked. After a refusal number_ is kept, so the
        // player can open the keypad again and carry on from the same digits.
        LCCFunc::SetRender(kKeypad, FALSE);
        if (number_.size() == kNumberLength) {
            ObtainSubmitTelNumber(number_);
        } else {
            MsgBoxInvoke::SysMessageBox("提示", "电话号码是11位");
        }
    }
}

void uiUserInfo::onRechargeButton() {
    CStore& store = *CStore::ShareStore();
    // Only kMayRecharge opens the panel, with the recharge group set to kNone beforehand. Two
    // answers explain themselves in a box, and any other is passed over in silence.
    switch (store.CanGoToRecharge()) {
        case CStore::kMayRecharge:
            store.SetRechargeGroupID(CGameData::kNone);
            store.ReqQuickRechargePanel(kQuickSceneUserCenter);
            break;
        case CStore::kRechargeClosed:
            MsgBoxInvoke::SysMessageBox("", "暂未开通充值功能,敬请期待.");
            break;
        case CStore::kNotLoggedIn:
            MsgBoxInvoke::SysMessageBox("", "请先登录,再进行充值.");
            break;
        default:
            break;
    }
}

int uiUserInfo::ObtainSubmitTelNumber(const std::string& number) {
    // Copied before the request leaves, so that the reply handler finds the number that was sent
    // even if number_ changes meanwhile.
    submitted_ = number;
    HttpManager::sharedHttpManager()->RequestGet(
        EREQ_SUBMIT_TEL_NUMBER,
        deploymentSettings().get(Setting::kActivityServiceUrl) +
            formatText("/template_store/api/ds/add?mobile=%s&numid=%d", number.c_str(), model().GetSelfData().numid));
    return 1;
}

// Only an answered request has the number: a failure is told, and nothing is stored.
int uiUserInfo::HttpRespSubmitTelNumber(LONG status, const char*) {
    // Success is judged by the HTTP status alone; the body is not read. Both paths return 1, so
    // the result does not tell a caller which one was taken.
    if (status != kHttpSucceeded) {
        MsgBoxInvoke::SysMessageBox("异常", "无法向服务器请求,请重试。");
        return 1;
    }
    MsgBoxInvoke::SysMessageBox("成功", "提交电话号码成功！");
    stored::save(stored::kSubmittedPhone, submitted_);
    return 1;
}

void uiUserInfo::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    module().OnRespHttpResult(kind, status, text);
    // The guest mark goes with the password's success, so a guest's own reply opens no nickname panel.
    if (password_->OnRespHttpResult(kind, status, text) && kind == EREQ_MODIFY_PASSWORD &&
        model().GetIsQuickAccount(model().GetSelfData().plus.passportAccount)) {
        nickname_->ShowChangeNickNamePancel(TRUE, TRUE);
    }
    // A guest that has bound a number goes on to a password of its own.
    if (binding_->OnRespHttpResult(kind, status, text) && kind == EREQ_BIND_MOBILE) {
        // The guest test below comes after the binding's success, so a full account gets the sign
        // and nothing more.
        binding_->ShowHadBindMobilePhoneSign(TRUE);
        if (model().GetIsQuickAccount(model().GetSelfData().plus.passportAccount)) {
            password_->ShowChangePasswordPancel(TRUE, TRUE, TRUE);
        }
    }
    if (kind == EREQ_SUBMIT_TEL_NUMBER) {
        HttpRespSubmitTelNumber(status, text);
        // Keeps this screen's own reply from the nickname, portrait, playtime and store handlers.
        // The profile, password and binding modules have been offered it by now.
        return;
    }
    nickname_->OnRespHttpResult(kind, status, text);
    faces_->OnRespHttpResult(kind, status, text);
    CDefend::sharedCDefend()->OnRespHttpResult(kind, status, text);
    CStore::ShareStore()->OnRespHttpResult(kind, status, text);
}

// The props of this screen are its portraits'.
void uiUserInfo::OnRespPlayerPropsData(int flag, const TPROPSDATA& props) {
    // The manager is told directly, without uiRoot's handler, and before the modules. The nickname
    // module gets only the signal that props have arrived, without flag or data.
    manager().OnRespPlayerPropsData(flag, props);
    faces_->OnRespPlayerPropsData(flag, props);
    nickname_->OnRespPlayerPropsData();
}

void uiUserInfo::OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) {
    uiRoot::OnRespPlayerData(flag, text, player);
    module().OnRespPlayerData(flag, player);
    password_->OnRespPlayerData(flag, player);
}

void uiUserInfo::OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) {
    uiRoot::OnRespPlayerGameData(flag, value, data);
    module().OnRespPlayerGameData(flag, value, data);
}

void uiUserInfo::OnRespTempSession(bool success, int value, const std::string& session) {
    // All three get the same session reply in turn, and none can hold it back from the next.
    // Unlike the player data handlers above, this one does not call uiRoot.
    module().OnRespTempSession(success, value, session);
    nickname_->OnRespTempSession(success, value, session);
    CStore::ShareStore()->OnRespTempSession(success, value, session);
}

void uiUserInfo::OnRespModifyUserInfo(int flag, const std::string& text) {
    module().OnRespModifyUserInfo(flag, text);
}

void uiUserInfo::OnRespModifyUserInfoEx(int flag, const std::string& text) {
    module().OnRespModifyUserInfoEx(flag, text);
}

void uiUserInfo::OnRespUserInfoEx(int flag, const std::string& text, const std::string& numberId,
                                  const std::string& province, const std::string& city) {
    module().OnRespUserInfoEx(flag, text, numberId, province, city);
}
