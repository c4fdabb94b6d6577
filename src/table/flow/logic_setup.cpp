// Making a hand flow, reading its settings, and the table logic's calls.
#include <utility>

#include "base/clock.h"
#include "mahjong/store/mah_data.h"
#include "table/flow/mah_logic.h"
#include "table/judge/s_mah_judge.h"

namespace {

// Ties a key of the rule to the setter that takes its value. The fallback is handed to GetLuaValue
// together with the key.
struct SettingRow {
    const char* key;
    void (CSMahLogic::*set)(int32_t);
    int32_t fallback;
};

constexpr int32_t kNever = 0;
constexpr int32_t kAlways = AutoPlayOdds::kAlways;

// The keys are passed on letter for letter, so they must stay as the rules spell them. The
// fallback odds of automatic moves are kNever for players and kAlways for robots.
constexpr SettingRow kSettings[] = {
    {"TimeSpecf", &CSMahLogic::set_time_specf, 60},
    {"TimeStartGame", &CSMahLogic::set_time_start_game, 5},
    {"TimeTrowChip", &CSMahLogic::set_time_throw_chip, 5},
    {"TimeOpenMah", &CSMahLogic::set_time_open_mah, 3},
    {"TimeTakeFirst", &CSMahLogic::set_time_take_first, 15},
    {"TimeFirstReplace", &CSMahLogic::set_time_first_replace, 5},
    {"TimePlayMah", &CSMahLogic::set_time_play_mah, 20},
    {"TimeWaitAction", &CSMahLogic::set_time_wait_action, 10},
    {"TimeJustWait", &CSMahLogic::set_time_just_wait, 20},
    {"TimeWinLost", &CSMahLogic::set_time_win_lost, 5},
    {"TimeEndGame", &CSMahLogic::set_time_end_game, 5},
    {"TimeTrust", &CSMahLogic::set_time_trust, 3},
    {"PlayerAutoOutAIPlayProp", &CSMahLogic::SetPlayerAutoOutAIPlayProp, kNever},
    {"PlayerAutoOutAutoChowProp", &CSMahLogic::SetPlayerAutoOutAutoChowProp, kNever},
    {"PlayerAutoOutAutoPungProp", &CSMahLogic::SetPlayerAutoOutAutoPungProp, kNever},
    {"PlayerAutoOutAutoKongProp", &CSMahLogic::SetPlayerAutoOutAutoKongProp, kNever},
    {"PlayerAutoOutAutoWaitProp", &CSMahLogic::SetPlayerAutoOutAutoWaitProp, kNever},
    {"PlayerAutoOutAutoMakeMahjongProp", &CSMahLogic::SetPlayerAutoOutAutoMakeMahjongProp, kNever},
    {"RobotAutoOutAIPlayProp", &CSMahLogic::SetRobotAutoOutAIPlayProp, kAlways},
    {"RobotAutoOutAutoChowProp", &CSMahLogic::SetRobotAutoOutAutoChowProp, kAlways},
    {"RobotAutoOutAutoPungProp", &CSMahLogic::SetRobotAutoOutAutoPungProp, kAlways},
    {"RobotAutoOutAutoKongProp", &CSMahLogic::SetRobotAutoOutAutoKongProp, kAlways},
    {"RobotAutoOutAutoWaitProp", &CSMahLogic::SetRobotAutoOutAutoWaitProp, kAlways},
    {"RobotAutoOutAutoMakeMahjongProp", &CSMahLogic::SetRobotAutoOutAutoMakeMahjongProp, kAlways},
    {"TimeRobot", &CSMahLogic::SetTimeRobot, 0},
    {"MaxTimeRobot", &CSMahLogic::SetMaxTimeRobot, 3},
};

constexpr const char* kVersionBanner[] = {
    "==逻辑库版本===================", "BaseFuncVersion:2.00.708.00",   "MahRuleVersion:1.05.0409.0",
    "MahProVersion:1.04.1124.00",      "SMahLogicVersion:1.05.0409.00", "===============================",
};

}  // namespace

// The judge comes from a factory, so the matching release function is bound as its deleter; a
// plain delete would bypass it.
CSMahLogic::CSMahLogic() : judge_(CSMahJudge::create_mah_judge(), CSMahJudge::release_mah_judge) {
    record_.init(this);
}

CSMahLogic::~CSMahLogic() = default;

// The object must have been made with new and must not be used afterwards. A null pointer does no
// harm, as delete ignores it.
void CSMahLogic::ReleaseMahLogic(CSMahLogic* logic) {
    delete logic;
}

void CSMahLogic::OnCreate(CBaseLogic* baseLogic) {
    // The base logic is stored first because debugLine reaches the table through it; in the other
    // order the banner would be lost.
    baseLogic_ = baseLogic;
    logVersions();
}

void CSMahLogic::logVersions() const {
    static bool isFirstOfProcess = true;
    // The flag is static, so it is shared by all hand flows: the first one logs the banner and
    // clears the flag, and later ones log nothing.
    if (std::exchange(isFirstOfProcess, false)) {
        for (const char* line : kVersionBanner) {
            debugLine(line);
        }
    }
}

int32_t CSMahLogic::OnCreate(const std::string& rule) {
    // The other OnCreate has to run first. Without a base logic no setting is read, and the result
    // is 0 all the same, so the caller cannot tell.
    if (!baseLogic_) {
        return 0;
    }
    for (const SettingRow& setting : kSettings) {
        int32_t value = 0;
        baseLogic_->GetLuaValue(rule, setting.key, value, setting.fallback);
        (this->*setting.set)(value);
    }
    return 0;
}

void CSMahLogic::set_max_player(int16_t count) {
    if (Check()) {
        judge_->set_max_player(count);
    }
}

bool CSMahLogic::CheckPlayer(const CLogicPlayer* player, Seat seat) const {
    // A watcher fails even when his seat number matches, and a null player is refused before it is
    // read.
    return player && player->getState() != UserState::kWatching && player->getSeat() == seat;
}

void CSMahLogic::OnEnterGame(UserRef user, bool isWatcher) {
    // At step kNone there is no hand to bring the user up to date with, so nothing is done.
    if (Check() && user && gameStep() != GameStep::kNone) {
        isWatcher ? LookerEnter(user) : RelinkEnter(user);
    }
}

void CSMahLogic::OnExitNormal(UserRef /*user*/) {
    if (Check()) {
        judge_->resetju();
        judge_->resetpan();
    }
}

void CSMahLogic::OnExitForc(UserRef user) {
    // The qualified name runs this class's own version even if a derived class overrides it. The
    // flow then goes straight to its end step.
    CSMahLogic::OnExitNormal(user);
    StartGameStep(GameStep::kEndGame);
}

bool CSMahLogic::isRobotAt(Seat seat) const {
    // An empty seat gives false, just like a person, so a caller looking for people must test
    // playerAt as well, as OnMsgEndWait does.
    const CLogicPlayer* player = playerAt(seat);
    return player && player->isRobot();
}

int32_t CSMahLogic::gameStep() const {
    return getmd()->get_game_step_id();
}

int32_t CSMahLogic::subStep() const {
    return getmd()->get_sub_step_id();
}

// A step begun 5 seconds before the stored time wraps and read 10 seconds after it gives 15.
int32_t CSMahLogic::secondsInStep() const {
    // The store keeps the low 32 bits of the time; their difference stays right when they wrap.
    return static_cast<int32_t>(currentSeconds() - getmd()->get_game_step_time());
}

bool CSMahLogic::keepsDebugLines() const {
    // Without a base logic or a table the answer is false, so this may be asked before either is
    // there.
    const ITable* table = baseLogic_ ? baseLogic_->GetTable() : nullptr;
    return table != nullptr && table->keepsDebugLines();
}

void CSMahLogic::debugLine(const std::string& line) const {
    if (ITable* table = baseLogic_ ? baseLogic_->GetTable() : nullptr) {
        // The line is passed as an argument for %s, so a percent sign in it is printed and not
        // read as a format.
        table->debugString("%s", line.c_str());
    }
}
