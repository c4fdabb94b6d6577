// The game's own profile: experience, level and title beside the base's data, each shown on the lobby's and the
// user centre's keys, and the player panel that the avatar opens.
#pragma once

#include <memory>
#include <string>

#include "lobby/accounts/profile/user_info.h"

class CVelmoraMadel;

class CUserInfoEx : public CUserInfo {
public:
    CUserInfoEx();
    ~CUserInfoEx() override;

    // The medal strip of the player panel lives with the profile: made when the shell is set, fed after it.
    void SetShellView(IGameShell* shell, IGameView* view) override;
    bool OnUpdate(float dt) override;
    int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) override;
    void SuccessOnRespPlayerGameData(int flag, const TPLAYERGAMEDATA& data) override;
    void ShowPlayerData(BOOL show) override;
    void ShowSelfSex(BOOL show) override;
    void ShowSelfNickName(BOOL show) override;
    void ShowSelfScore(BOOL show) override;

    virtual int ShowPlayerLevel(BOOL show);
    virtual void GetLevelTitleByExp(int32_t experience, int32_t& level, std::string& title, int32_t& next);
    virtual void GetPlayerExp(int32_t& experience);
    void SetExpCrop(int32_t experience, int32_t next);

private:
    std::unique_ptr<CVelmoraMadel> medals_;
};
