// The side of a table logic that owns a mahjong hand flow and passes the table's events on to it.
// Without a flow the events go nowhere and the accessors give null.
#pragma once

#include <memory>

#include "table/framework/user.h"

class CBaseLogic;
class CMahData;
class CMahDataEx;
class CMahFan;
class CMahRule;
class CSMahJudge;
class CSMahLogic;
class CSMahLogicEx;

class CSMahLogicSwitch {
public:
    CSMahLogicSwitch();
    virtual ~CSMahLogicSwitch();

    virtual CBaseLogic* GetLpBaseLogic() = 0;
    virtual int16_t GetMaxPlayerCount() = 0;

    // Keeps a flow that exists.
    bool CreateMahLogic();
    void ReleaseMahLogic();

    CSMahLogic* GetLpLogic() const { return flow_.get(); }
    CSMahLogicEx* GetLpLogicEx() const;
    CSMahJudge* GetLpJudge() const;
    CMahData* GetLpData() const;
    CMahDataEx* GetLpDataEx() const;
    CMahRule* GetLpRule() const;
    CMahFan* GetLpFan() const;

    void onCreate(const std::string& rule);
    void OnTimer();
    void OnStartGame();
    void OnEndGame();

    // These need a user, too.
    void OnEnterGame(UserRef user, bool isWatcher);
    void OnPlayerStart(UserRef user);
    void OnExitNormal(UserRef user);
    void OnExitForc(UserRef user);
    int32_t OnGameLogicMsg(UserRef user, uint16_t id, const char* data, uint16_t length);

private:
    bool canForward(const UserRef& user) { return flow_ && user && GetLpBaseLogic(); }

    std::unique_ptr<CSMahLogic, void (*)(CSMahLogic*)> flow_;
};
