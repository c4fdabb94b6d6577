// The user centre, scene 15: the player's profile with level and experience, and a phone number to submit.
#pragma once

#include "app/root/scene_common.h"
#include "app/root/ui_root.h"
#include "engine/scene/scene.h"

class CBindingMobilePhone;
class CChangeNickName;
class CChangePassword;
class CUserInfo;

class SceneUserInfo : public SceneCommon {
public:
    // The release pool holds the result. Null when the screen cannot be built.
    static engine::Scene* scene();
    // The scene that Back leads to.
    static void setFromScene(int32_t scene);

    GUI* CreateRootGui() override;
    int32_t GetSceneID() const override;
    void onBackKey() override;
};

class uiUserInfo : public uiRoot {
public:
    static inline int32_t ms_nFromScene = -1;

    uiUserInfo();
    ~uiUserInfo() override;

    bool getSceneNode(std::string& file, std::string& node, std::string& folder) override;
    BOOL OnUpdate(FLOAT dt) override;
    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override;
    void OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) override;
    void OnRespTempSession(bool success, int value, const std::string& session) override;

    virtual int ObtainSubmitTelNumber(const std::string& number);
    virtual int HttpRespSubmitTelNumber(LONG status, const char* text);

protected:
    bool buildScreen() override;

private:
    void onClick(Key key);
    void showNumber();

    std::unique_ptr<CUserInfo> userInfo_;
    std::unique_ptr<CBindingMobilePhone> binding_;
    std::unique_ptr<CChangePassword> password_;
    std::unique_ptr<CChangeNickName> nickname_;
    std::string number_;
};

// Reports a click on one of the user centre's buttons.
void DataCollect_Func_UserInfo(const std::string& name, int index);
