// This game's rule set-up, its game steps and their clock.
#include "mahjong/fan/mah_fan.h"
#include "mahjong/rule/mah_rule.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/rule_setup.h"
#include "table/flow/mah_logic_ex.h"
#include "table/flow/step_table.h"
#include "table/judge/s_mah_judge_ex.h"

namespace {

using Flow = CSMahLogicEx;
using Step = StepRow<Flow>;

// Each row ties a step to its start, stop and time-out handlers, and runStep picks the column
// through the member pointer it is given. kEndGame names no time-out handler. A new step needs a
// row here, since StartGameStep, StopGameStep and DealTimeOut all work from this table.
constexpr Step kSteps[] = {
    {GameStep::kStartGame, &Flow::StartStepStartGame, &Flow::StopStepStartGame, &Flow::DealTimeOutOfStartGame},
    {GameStep::kSpecfMah, &Flow::StartStepSpecfMah, &Flow::StopStepSpecfMah, &Flow::DealTimeOutOfSpecfMah},
    {GameStep::kWallUp, &Flow::StartStepWallUp, &Flow::StopStepWallUp, &Flow::DealTimeOutOfWallUp},
    {GameStep::kThrowChip1, &Flow::StartStepThrowChip1, &Flow::StopStepThrowChip1, &Flow::DealTimeOutOfThrowChip1},
    {GameStep::kBankerShow, &Flow::StartStepBankerShow, &Flow::StopStepBankerShow, &Flow::DealTimeOutOfBankerShow},
    {GameStep::kThrowChip2, &Flow::StartStepThrowChip2, &Flow::StopStepThrowChip2, &Flow::DealTimeOutOfThrowChip2},
    {GameStep::kTakeFirst, &Flow::StartStepTakeFirst, &Flow::StopStepTakeFirst, &Flow::DealTimeOutOfTakeFirst},
    {GameStep::kMissionShow, &Flow::StartStepMissionShow, &Flow::StopStepMissionShow, &Flow::DealTimeOutOfMissionShow},
    {GameStep::kPlayMah, &Flow::StartStepPlayMah, &Flow::StopStepPlayMah, &Flow::DealTimeOutOfPlayMah},
    {GameStep::kWinLost, &Flow::StartStepWinLost, &Flow::StopStepWinLost, &Flow::DealTimeOutOfWinLost},
    {GameStep::kEndGame, &Flow::StartStepEndGame, &Flow::StopStepEndGame},
};

// These steps last as long as the clients' animations, whatever the settings say.
constexpr std::pair<int32_t, int16_t> kFixedSeconds[] = {
    {GameStep::kSpecfMah, 10000}, {GameStep::kWallUp, 0},    {GameStep::kThrowChip1, 2},  {GameStep::kBankerShow, 1},
    {GameStep::kThrowChip2, 2},   {GameStep::kTakeFirst, 7}, {GameStep::kMissionShow, 1}, {GameStep::kWinLost, 1},
};

constexpr int32_t kWallTiles = 64;
constexpr int32_t kClientWallOffset = 38;
constexpr int32_t kResultTimedOut = 1000;  // told to CheckStateInfo in place of a step

}  // namespace

// Setting up.

CSMahLogic* CSMahLogic::CreateMahLogic(CBaseLogic* baseLogic) {
    // The unique_ptr frees the logic if OnCreate throws; after release() the caller owns the
    // object.
    auto logic = std::make_unique<CSMahLogicEx>();
    logic->OnCreate(baseLogic);
    return logic.release();
}

void CSMahLogicEx::OnCreate(CBaseLogic* baseLogic) {
    // A base logic that does not implement GameHooks leaves game_ null, and the base class is then
    // given null as well, so the two never disagree about whether there is a game.
    game_ = dynamic_cast<GameHooks*>(baseLogic);
    CSMahLogic::OnCreate(game_ ? baseLogic : nullptr);
}

CMahDataEx* CSMahLogicEx::getmdx() const {
    return getmjx()->getmdx();
}

CSMahJudgeEx* CSMahLogicEx::getmjx() const {
    // The cast makes no check at run time, so the judge held by the base class must be a
    // CSMahJudgeEx. getmdx() relies on this too.
    return static_cast<CSMahJudgeEx*>(getmj());
}

void CSMahLogicEx::OnInit() {
    if (Check()) {
        setUpRules(*getmd(), *getmr(), *getmf());
    }
}

// StartStepStartGame calls this ahead of the judge's startgame(), so changed settings take effect
// with the next hand. TestInitGame comes last and finds the new values in place.
void CSMahLogicEx::OnInitBaseScore() {
    if (Check()) {
        getmd()->set_base_score(game_->rules().baseScore);
        getmdx()->add_cap = game_->rules().maxDoublings;
        getmdx()->is_mission = missionsOn();
        game_->TestInitGame();
    }
}

// Game steps.

void CSMahLogicEx::StartGameStep(int32_t id) {
    // A non-zero answer from OnWillStartGameStep refuses the step, and then nothing is announced
    // or run.
    if (Check() && OnWillStartGameStep(id) == 0) {
        // Cleared for each new step, so that OnTestTimeOut can report a stall again.
        breakLogged_ = false;
        announceGameStep(id);
        game_->CheckStateInfo(id);
        // The handler runs last because it may move on by itself: StartStepStartGame stops its own
        // step, and the next one starts inside this call. Announcing afterwards would give clients
        // the steps in the wrong order.
        runStep(*this, kSteps, id, &Step::start);
    }
}

void CSMahLogicEx::StopGameStep(int32_t id) {
    if (Check() && OnWillStopGameStep(id) == 0) {
        runStep(*this, kSteps, id, &Step::stop);
    }
}

void CSMahLogicEx::StartStepStartGame() {
    OnInitBaseScore();
    getmj()->startgame();
    getmj()->chip(DiceThrow::kSecond);
    SendStartGame();
    SendWallMah(false);
    SendPanData();
    // Every seat's discard log begins afresh with its heading, which drops the entries of the hand
    // before.
    discardLogs_.fill("Outs:");
    // This step has no pause. Stopping it here starts kSpecfMah or kWallUp before the method
    // returns, so anything added must go above this line.
    StopGameStep(GameStep::kStartGame);
}

void CSMahLogicEx::StopStepStartGame() {
    StartGameStep(getmd()->canspecf() ? GameStep::kSpecfMah : GameStep::kWallUp);
}

void CSMahLogicEx::StartStepWallUp() {
    pause();
    SendWallUp();
}

// Only the first hand of a match throws for the banker.
void CSMahLogicEx::StopStepWallUp() {
    StartGameStep(getmd()->getpan() == 1 ? GameStep::kThrowChip1 : GameStep::kThrowChip2);
}

// The dice were thrown as the hand started.
void CSMahLogicEx::showDice(int32_t step) {
    pause();
    SendThrowChip(step);
}

void CSMahLogicEx::StartStepBankerShow() {
    pause();
    SendBankerShow();
}

void CSMahLogicEx::StartStepTakeFirst() {
    getmj()->initfirst();
    getmj()->takefirst();
    SendWallMah(true);
    // get_max_player() is one past the last seat and stands for all of them; SendPlayerMah turns
    // it into one call per seat.
    SendPlayerMah(get_max_player());
    pause();
    SendTakeFirst();
}

void CSMahLogicEx::StopStepTakeFirst() {
    StartGameStep(missionsOn() ? GameStep::kMissionShow : GameStep::kPlayMah);
}

void CSMahLogicEx::StartStepMissionShow() {
    pause();
    SendMission();
    SendMissionShow();
}

void CSMahLogicEx::StartStepPlayMah() {
    // Turn and state go out before the base class starts play, so clients have them before any
    // message that it sends.
    SendTurnData();
    SendPlayMahState();
    CSMahLogic::StartStepPlayMah();
}

void CSMahLogicEx::StartStepWinLost() {
    // The hands are shown before the settlement, because a next hand begun inside OnWinLostResult
    // would already have changed them.
    showFinalHands();
    if (getbl()) {
        getbl()->OnWinLostResult();
    }
    // The next hand may have begun inside the settlement.
    if (gameStep() == GameStep::kWinLost) {
        pause();
    }
}

void CSMahLogicEx::StartStepEndGame() {
    getmj()->endgame();
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        // Trust is cleared in both stores and the clients are told, so no seat goes into the next
        // hand still playing by itself.
        getmdx()->trust_cnt[seat] = 0;
        getmd()->settrust(seat, false);
        SendTrust(seat, false);
    }
    SendEndGame();
}

int32_t CSMahLogicEx::TransformWallAsc() {
    // Outside the taking of the first tiles the current step is returned and the stored mark is
    // left alone.
    if (gameStep() != GameStep::kTakeFirst) {
        return gameStep();
    }
    // The position is shifted by the client's offset and wrapped round the wall: 10 becomes 48,
    // while 30 becomes 68 and wraps to 4. The result is stored as well as returned.
    return getmdx()->wall_turn_mark = wireByte((getmd()->get_first_asc() + kClientWallOffset) % kWallTiles);
}

// The clock.

int16_t CSMahLogicEx::GetStepTimeLen() const {
    const int32_t current = gameStep();
    // The fixed times take precedence over the base class. kPlayMah is not among them, so its
    // length still comes from there.
    for (const auto& [step, seconds] : kFixedSeconds) {
        if (step == current) {
            return seconds;
        }
    }
    return CSMahLogic::GetStepTimeLen();
}

void CSMahLogicEx::DealTimeOut() {
    if (Check()) {
        runStep(*this, kSteps, gameStep(), &Step::timeOut);
    }
}

void CSMahLogicEx::DealTimeOutOfWinLost() {
    if (Check()) {
        // The time-out is reported before the step is stopped, since stopping can lead straight
        // into another step, and StartGameStep makes a CheckStateInfo call of its own.
        game_->CheckStateInfo(kResultTimedOut);
        StopGameStep(GameStep::kWinLost);
    }
}
