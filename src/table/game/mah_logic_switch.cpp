/*
 * Owns the hand flow and forwards the table's events to it. CreateMahLogic has to come first,
 * since until then, and again after ReleaseMahLogic, events are dropped and accessors return null.
 */
#include "table/game/mah_logic_switch.h"

#include "table/flow/mah_logic_ex.h"

// The release function is the deleter, so reset and destruction hand the flow back through it.
CSMahLogicSwitch::CSMahLogicSwitch() : flow_(nullptr, CSMahLogic::ReleaseMahLogic) {}

CSMahLogicSwitch::~CSMahLogicSwitch() = default;

bool CSMahLogicSwitch::CreateMahLogic() {
    if (!flow_) {
        // Calls the pure virtual GetLpBaseLogic, so a flow cannot be created from this class's
        // constructor. The player count is set before Init runs.
        flow_.reset(CSMahLogic::CreateMahLogic(GetLpBaseLogic()));
        flow_->set_max_player(GetMaxPlayerCount());
        flow_->Init();
    }
    return true;
}

void CSMahLogicSwitch::ReleaseMahLogic() {
    flow_.reset();
}

CSMahLogicEx* CSMahLogicSwitch::GetLpLogicEx() const {
    // The cast is unchecked and relies on CSMahLogic::CreateMahLogic making a CSMahLogicEx. A null
    // flow stays null.
    return static_cast<CSMahLogicEx*>(flow_.get());
}

CSMahJudge* CSMahLogicSwitch::GetLpJudge() const {
    return flow_ ? flow_->getmj() : nullptr;
}

CMahData* CSMahLogicSwitch::GetLpData() const {
    return flow_ ? flow_->getmd() : nullptr;
}

CMahDataEx* CSMahLogicSwitch::GetLpDataEx() const {
    return flow_ ? GetLpLogicEx()->getmdx() : nullptr;
}

CMahRule* CSMahLogicSwitch::GetLpRule() const {
    return flow_ ? flow_->getmr() : nullptr;
}

CMahFan* CSMahLogicSwitch::GetLpFan() const {
    return flow_ ? flow_->getmf() : nullptr;
}

void CSMahLogicSwitch::onCreate(const std::string& rule) {
    if (flow_) {
        flow_->OnCreate(rule);
    }
}

void CSMahLogicSwitch::OnTimer() {
    if (flow_) {
        flow_->OnTimer();
    }
}

void CSMahLogicSwitch::OnStartGame() {
    if (flow_) {
        flow_->OnStartGame();
    }
}

void CSMahLogicSwitch::OnEndGame() {
    if (flow_) {
        flow_->OnEndGame();
    }
}

void CSMahLogicSwitch::OnEnterGame(UserRef user, bool isWatcher) {
    if (canForward(user)) {
        flow_->OnEnterGame(user, isWatcher);
    }
}

void CSMahLogicSwitch::OnPlayerStart(UserRef user) {
    if (canForward(user)) {
        flow_->OnPlayerStart(user);
    }
}

void CSMahLogicSwitch::OnExitNormal(UserRef user) {
    if (canForward(user)) {
        flow_->OnExitNormal(user);
    }
}

void CSMahLogicSwitch::OnExitForc(UserRef user) {
    if (canForward(user)) {
        flow_->OnExitForc(user);
    }
}

int32_t CSMahLogicSwitch::OnGameLogicMsg(UserRef user, uint16_t id, const char* data, uint16_t length) {
    // Returns 0 for a message that could not be passed on, which a caller cannot tell from a 0
    // returned by the flow.
    return canForward(user) ? flow_->OnMahLogicMsg(user, id, data, length) : 0;
}
