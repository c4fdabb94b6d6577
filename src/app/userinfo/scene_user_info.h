// The user centre, scene 15: the player's profile with level and experience, phone binding, password and nickname
// changes, the portraits, a quick recharge and a phone number to submit.
#pragma once

#include "app/subscreens/sub_screen.h"
#include "lobby/accounts/profile/user_info.h"
#include "lobby/services/shared_keys.h"

class CBindingMobilePhone;
class CChangeNickName;
class CChangePassword;
class CFaceManager;

struct UserInfoScreen : SubScreenRow {
    static constexpr int32_t kId = SceneId::kUserInfo;
    using Module = CUserInfo;
    static CUserInfo* make() { return CUserInfo::CreateUserInfo(); }
    static constexpr BackPress kBack = {Command::kButtonClick, {SharedKey::kBack, "KW_BTN_USERINFO_BACK"}};
};

class uiUserInfo : public uiSubScreen<UserInfoScreen> {
public:
    uiUserInfo();
    ~uiUserInfo() override;

    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override;
    void OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) override;
    void OnRespTempSession(bool success, int value, const std::string& session) override;
    void OnRespPlayerPropsData(int flag, const TPROPSDATA& props) override;
    // The profile's own answers: its change of sex, of where the player lives, and where the player lives.
    virtual void OnRespModifyUserInfo(int flag, const std::string& text);
    virtual void OnRespModifyUserInfoEx(int flag, const std::string& text);
    void OnRespUserInfoEx(int flag, const std::string& text, const std::string& numberId, const std::string& province,
                          const std::string& city) override;

    virtual int ObtainSubmitTelNumber(const std::string& number);
    virtual int HttpRespSubmitTelNumber(LONG status, const char* text);

protected:
    void open() override;
    void onBackButton() override;
    void onCommand(const ChildCommand& event) override;
    void offerToOthers(const ChildCommand& event) override;
    void updateOthers(FLOAT dt) override;

private:
    void onClick(Key key);
    void onRechargeButton();
    void showNumber();

    std::unique_ptr<CBindingMobilePhone> binding_;
    std::unique_ptr<CChangePassword> password_;
    std::unique_ptr<CChangeNickName> nickname_;
    std::unique_ptr<CFaceManager, void (*)(CFaceManager*)> faces_{nullptr, nullptr};
    std::string number_;
    // The number of the last submission: digits typed while it is under way are not what the service took.
    std::string submitted_;
};

class SceneUserInfo : public SubScene<SceneUserInfo, uiUserInfo> {};

// Reports a click on one of the user centre's buttons.
void DataCollect_Func_UserInfo(const std::string& name, int index);
