// Gives a table screen a logic, and passes the screen's news on to it. Without a logic everything answers 0 or null.
#pragma once

#include <memory>

#include "client/logic/c_mah_logic_ex.h"

// The screen derives from this class and supplies the seat count and the shell window, both of
// which CreateGameLogic asks for. The logic belongs to the switch and dies with it or with
// ReleaseGameLogic.
class CCMahLogicSwitch {
public:
    virtual ~CCMahLogicSwitch() = default;

    virtual int GetMaxPlayerCount() = 0;
    virtual MainWnd* GetFrameworkInterface() = 0;

    // A second call keeps the existing logic with its state; to start afresh, call
    // ReleaseGameLogic first.
    bool CreateGameLogic();
    void ReleaseGameLogic() { logic_.reset(); }

    virtual void OnFrameworkCreated() { pass(&CCMahLogicEx::OnFrameworkCreated); }
    virtual int OnGameTimer(int32_t id, int32_t count) { return pass(&CCMahLogic::OnGameTimer, id, count); }
    int OnPlayerData(UserId user, int value) { return pass(&CCMahLogic::OnPlayerData, user, value); }
    int OnPlayerEnter(UserId user, bool relink) { return pass(&CCMahLogic::OnPlayerEnter, user, relink); }
    int OnPlayerLeave(UserId user, const std::string& reason) { return pass(&CCMahLogic::OnPlayerLeave, user, reason); }
    int OnPlayerStart(UserId user, uint32_t value) { return pass(&CCMahLogic::OnPlayerStart, user, value); }
    int OnPlayerTimer(UserId user, uint32_t value, uint32_t seconds) {
        return pass(&CCMahLogic::OnPlayerTimer, user, value, seconds);
    }
    int OnReceivePacket(uint16_t id, const char* data, uint16_t length) {
        return pass(&CCMahLogic::OnReceivePacket, id, data, length);
    }
    int OnNotifyMessage(UINT command, CommandParam wparam, CommandParam lparam, std::string_view key);
    // Tests logic_ itself because pass returns an int, not a BOOL from a bool expression.
    BOOL OnUpdate(FLOAT dt) { return logic_ && logic_->OnUpdate(dt); }

    // The getters lend pointers into the logic: none may be kept beyond ReleaseGameLogic.
    CCMahLogic* GetLpLogic() const { return logic_.get(); }
    CCMahJudge* GetLpJudge() const { return logic_ ? logic_->getmj() : nullptr; }
    CMahData* GetLpData() const { return logic_ ? logic_->getmd() : nullptr; }
    CMahRule* GetLpRule() const { return logic_ ? logic_->getmr() : nullptr; }
    CMahFan* GetLpFan() const { return logic_ ? logic_->getmf() : nullptr; }
    CCMahLogicEx* getmlx() const { return logic_.get(); }
    CCMahJudgeEx* getmjx() const { return logic_ ? logic_->getmjx() : nullptr; }
    CMahDataEx* getmdx() const { return logic_ ? logic_->getmdx() : nullptr; }
    CMahRuleEx* getmrx() const { return logic_ ? logic_->getmrx() : nullptr; }
    CMahFanEx* getmfx() const { return logic_ ? logic_->getmfx() : nullptr; }

private:
    // Calls a member of the logic through a pointer to member. Pointers to CCMahLogic members work
    // too, and virtual ones still reach the override in CCMahLogicEx. The arguments are taken by
    // const reference, so an operation with a non-const reference parameter will not compile here.
    template <typename Operation, typename... Arguments>
    int pass(Operation operation, const Arguments&... arguments) {
        return logic_ ? (logic_.get()->*operation)(arguments...) : 0;
    }

    std::unique_ptr<CCMahLogicEx> logic_;
};
