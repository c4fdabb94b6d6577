// The logic's life, its seats and its sounds.
#include "base/log.h"
#include "client/logic/c_mah_logic.h"
#include "gui/core/widget/gui.h"
#include "table/protocol/steps.h"

namespace {

void logVersions() {
    WriteLog(0, "==逻辑库版本======================");
    WriteLog(0, "BaseFuncVersion:%s", "2.00.708.00");
    WriteLog(0, "MahRuleVersion: %s", "1.05.0409.0");
    WriteLog(0, "MahProVersion:\t %s", "1.04.1124.00");
    WriteLog(0, "CMahLogicVersion: %s", "1.05.0103.0");
    WriteLog(0, "================================");
}

}  // namespace

CCMahLogic::~CCMahLogic() {
    CCMahJudge::release_mah_judge(judge_);
}

// Can run more than once: each call takes over the new shell and swaps in a fresh judge. The views
// are bound only when there is a shell, but the judge is created either way.
void CCMahLogic::oncreate(MainWnd* shell) {
    shell_ = shell;
    if (shell) {
        SetShellView(shell->GetGameShell(), shell->GetGameView());
    }
    // The new judge is created and stored before the old one is released, so judge_ never points
    // at a released judge and a repeated call leaks nothing.
    CCMahJudge::release_mah_judge(std::exchange(judge_, CCMahJudge::create_mah_judge()));
    // The flag is static, so the versions are logged once per process, however many logics are
    // created.
    static bool logged = false;
    if (!std::exchange(logged, true)) {
        logVersions();
    }
}

bool CCMahLogic::set_max_player(int16_t count) {
    if (check()) {
        judge_->set_max_player(count);
    }
    return check();
}

// Seats and players.

Seat CCMahLogic::GetMySeatNo() const {
    if (!check()) {
        return kNoSeat;
    }
    // Without a self player the answer is seat 0, while kNoSeat is kept for a failed check().
    const IPLAYER* self = GetSelfPlayer();
    return self ? static_cast<uint8_t>(self->getSeat()) : 0;
}

Seat CCMahLogic::GetSeatByLocal(int local) const {
    if (!check() || local < 0) {
        return kNoSeat;
    }
    const int count = get_max_player();
    // A local number at or past the count yields the count itself, not a seat. Otherwise kOwnLocal
    // maps to the own seat and the rest follow in turn: with four players and own seat 3,
    // kOwnLocal + 1 gives (3 + 1 + 4) % 4 = 0. Adding count keeps the sum from going negative when
    // local is below kOwnLocal.
    return static_cast<Seat>(local >= count ? count : (GetMySeatNo() + local + count - kOwnLocal) % count);
}

// The inverse of GetSeatByLocal, except that another seat may serve as the base; kNoSeat as the
// base means the own seat.
int CCMahLogic::GetLocalBySeat(int seat, int baseSeat) const {
    if (!check() || seat < 0) {
        return kNoSeat;
    }
    const int count = get_max_player();
    const int base = baseSeat == kNoSeat ? GetMySeatNo() : baseSeat;
    return seat >= count ? count : (seat + count - base % count + kOwnLocal) % count;
}

IPLAYER* CCMahLogic::GetPlayerBySeat(int seat) const {
    IPLAYER* player = nullptr;
    return shell_ && shell_->GetPlayerByFilter(MainWnd::kFilterBySeat, seat, 0, player) ? player : nullptr;
}

void CCMahLogic::GetNickName(int seat, std::string& name) const {
    IPLAYER* player = nullptr;
    name = shell_ && shell_->GetPlayingPlayerBySeat(seat, player) ? player->getNickName() : "";
}

bool CCMahLogic::IsGameing() const {
    return check() && !isStep(GameStep::kNone);
}

bool CCMahLogic::HaveActionPower(int32_t mask) const {
    int32_t powers = Power::kNone;
    // One matching bit is enough, so a mask may join several powers.
    return check() && getmd()->get_act_power(GetMySeatNo(), powers) && (powers & mask) != 0;
}

bool CCMahLogic::mayRequest(int32_t power) const {
    // Power::kNone asks for no particular power; it only rules out a watcher.
    return check() && !IsSelfLooker() && (power == Power::kNone || HaveActionPower(power));
}

// Sounds, animations and the small change of drawing.

void CCMahLogic::playSound(const CueTable& sounds, int local, int32_t key) {
    const IPLAYER* player = GetPlayerByLocal(local);
    if (std::string name; player && sounds.pick(key, player->IsMale(), name)) {
        GUI::PlayEffect(name.c_str(), FALSE);
    }
}

void CCMahLogic::PlayActAni(int local, int32_t action) {
    const IPLAYER* player = GetPlayerByLocal(local);
    if (std::string key; player && GetActAni(action, player->IsMale(), key)) {
        playCall(key);
    }
}

void CCMahLogic::playCall(const std::string& key) {
    ReStartAni(key, 1, 1, FALSE);
    place(key);
}

// The render flag is set even without a shell; only the arranging needs one.
void CCMahLogic::place(Key key, bool show) {
    SetRender(key, show);
    if (shell_) {
        shell_->ArrangeCfgGui(key);
    }
}

void CCMahLogic::hide(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        SetRender(key, FALSE);
    }
}
