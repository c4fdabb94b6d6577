// The sub-steps of play. A move that the judge refuses leaves its sub-step where it is.
#include "base/clock.h"
#include "mahjong/store/mah_data.h"
#include "table/flow/mah_logic.h"
#include "table/flow/meld_moves.h"
#include "table/flow/step_table.h"

namespace {

using Flow = CSMahLogic;
using Step = StepRow<Flow>;

// Runs play as a chain of sub-steps: offer the powers, wait for the winning answer, make its move
// through the judge, tell the table and offer again. StartSubStepWait opens the offers, and
// StopSubStepWait turns the power that won into the sub-step that carries it out. That sub-step
// reads the answer back from the record and is left only if the move succeeds. When nobody has a
// power, the newest game state decides what comes next. A win or a drawn hand leads out of the
// chain by stopping kPlayMah.
constexpr Step kSubSteps[] = {
    {SubStep::kWaitResp, &Flow::StartSubStepWaitResp, &Flow::StopSubStepWaitResp},
    {SubStep::kWait, &Flow::StartSubStepWait, &Flow::StopSubStepWait},
    {SubStep::kTake, &Flow::StartSubStepTake, &Flow::StopSubStepTake},
    {SubStep::kPlay, &Flow::StartSubStepPlay, &Flow::StopSubStepPlay},
    {SubStep::kChow, &Flow::StartSubStepChow, &Flow::StopSubStepChow},
    {SubStep::kPung, &Flow::StartSubStepPung, &Flow::StopSubStepPung},
    {SubStep::kTKong, &Flow::StartSubStepTKong, &Flow::StopSubStepTKong},
    {SubStep::kMKong, &Flow::StartSubStepMKong, &Flow::StopSubStepMKong},
    {SubStep::kCKong, &Flow::StartSubStepCKong, &Flow::StopSubStepCKong},
    {SubStep::kCancel, &Flow::StartSubStepCancel, &Flow::StopSubStepCancel},
    {SubStep::kReplace, &Flow::StartSubStepReplace, &Flow::StopSubStepReplace},
    {SubStep::kTWait, &Flow::StartSubStepTWait, &Flow::StopSubStepTWait},
    {SubStep::kCWait, &Flow::StartSubStepCWait, &Flow::StopSubStepCWait},
    {SubStep::kPWait, &Flow::StartSubStepPWait, &Flow::StopSubStepPWait},
    {SubStep::kHu, &Flow::StartSubStepHu, &Flow::StopSubStepHu},
    {SubStep::kDrawn, &Flow::StartSubStepDrawn, &Flow::StopSubStepDrawn},
    {SubStep::kHuWait, &Flow::StartSubStepHuWait, &Flow::StopSubStepHuWait},
};

// The sub-step that carries out an answer of each power. A discard goes by the newest game state instead.
constexpr std::pair<int32_t, uint8_t> kSubStepOfPower[] = {
    {Power::kPass, SubStep::kCancel},       {Power::kChow, SubStep::kChow},
    {Power::kPung, SubStep::kPung},         {Power::kWin, SubStep::kHu},
    {Power::kExposedKong, SubStep::kMKong}, {Power::kConcealedKong, SubStep::kCKong},
    {Power::kAddedKong, SubStep::kTKong},   {Power::kReadyT, SubStep::kTWait},
    {Power::kReadyC, SubStep::kCWait},      {Power::kReadyP, SubStep::kPWait},
    {Power::kReplace, SubStep::kReplace},
};

// StopSubStepWait asks this to decide that a tile is due, and drawTile to decide which end of the
// wall it comes from, so a new state added here reaches both.
bool earnsReplacementTile(uint8_t state) {
    return state == GameState::kReplaced || isKongState(state);
}

}  // namespace

bool CSMahLogic::enterSubStep(int32_t id) {
    if (!Check() || OnWillStartSubStep(id) != 0) {
        return false;
    }
    getmd()->set_sub_step_id(id);
    // Every sub-step restarts the clock, so the time limit runs from the latest sub-step and not
    // from the start of the game step. After a veto the old sub-step and its clock stay.
    getmd()->set_game_step_time(static_cast<int32_t>(currentSeconds()));
    return true;
}

void CSMahLogic::StartSubStep(int32_t id) {
    if (enterSubStep(id)) {
        runStep(*this, kSubSteps, id, &Step::start);
    }
}

void CSMahLogic::StopSubStep(int32_t id) {
    // Only when runStep returns false is the sub-step cleared. Otherwise the stop method may have
    // entered the next sub-step already, and clearing would erase it.
    if (Check() && OnWillStopSubStep(id) == 0 && !runStep(*this, kSubSteps, id, &Step::stop)) {
        getmd()->set_sub_step_id(SubStep::kNone);
    }
}

// Pausing for the clients.

void CSMahLogic::SetEndWait(Seat seat, bool acknowledged) {
    if (Check()) {
        record_.SetEndWait(seat, acknowledged);
    }
}

void CSMahLogic::StartSubStepWaitResp() {
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        SetEndWait(seat, false);
    }
    getmd()->set_game_step_time(static_cast<int32_t>(currentSeconds()));
}

void CSMahLogic::StopSubStepWaitResp() {
    const int32_t step = gameStep();
    // This is a range test on the ids, so any step numbered between the first and the third throw
    // would be stopped too.
    if (step >= GameStep::kThrowChip1 && step <= GameStep::kThrowChip3) {
        StopGameStep(step);
    }
}

// Offering the seats their powers.

void CSMahLogic::StartSubStepWait() {
    if (chooseFlowerToReplace()) {
        SetWaitingConAction(true);
        StopSubStep(SubStep::kWait);
        // A successful replacement clears the flag, and by then the nested calls have drawn a tile
        // and gone through a new kWait, so offering again here would repeat it. If the flag is
        // still set, the replacement was not made and the seats are asked as usual.
        if (!IsWaitingConAction()) {
            return;
        }
    }
    closeOffers();
    SendClock();
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        SendPower(seat);
    }
    openOffers();
}

bool CSMahLogic::chooseFlowerToReplace() {
    for (Seat seat = 0; seat < get_max_player() && replacesFlowers(); ++seat) {
        const std::optional<Tile> flower = firstFlower(seat);
        if (flower && HaveActionPower(seat, Power::kReplace)) {
            const msgReplace request{wireByte(seat), *flower};
            // Stored as if the seat had answered, so StartSubStepReplace handles it like a
            // player's own request. Only one flower is chosen here; the next is found in the kWait
            // after the replacement is drawn.
            SetWaitConAction(Power::kReplace, seat, msgReplace::kMessageId, recordBytes(request), sizeof request);
            return true;
        }
    }
    return false;
}

// The last turn's entries must not take an answer that arrives while the new powers are still being told.
void CSMahLogic::closeOffers() {
    ResetWaitConAction();
    ClearConActions();
}

void CSMahLogic::openOffers() {
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        if (powersOf(seat) != Power::kNone) {
            InitConActions();
            return;
        }
    }
    // Nobody has anything to decide, so play moves on within this call and does not wait for the
    // clock.
    StopSubStep(SubStep::kWait);
}

void CSMahLogic::StopSubStepWait() {
    for (const auto& [power, next] : kSubStepOfPower) {
        if (power == GetWaitConActionPowerID()) {
            StartSubStep(next);
            return;
        }
    }
    // Reached when the winning power has no row, as with a discard, or when nobody had a power.
    // After a draw the state leads to kPlay; after a discard that nobody claims it leads to kTake.
    // A state not listed below starts nothing.
    const uint8_t state = getmd()->getstate(0);
    if (state == GameState::kDrew || state == GameState::kChow || state == GameState::kPung) {
        StartSubStep(SubStep::kPlay);
    } else if (state == GameState::kDiscarded || earnsReplacementTile(state)) {
        StartSubStep(SubStep::kTake);
    }
}

// Moves.

void CSMahLogic::StartSubStepTake() {
    if (drawTile()) {
        StopSubStep(SubStep::kTake);
    }
}

bool CSMahLogic::drawTile() {
    // Asked before any tile leaves the wall. kDrawn is started from here, so false is returned to
    // keep StartSubStepTake from opening another kWait on top of it.
    if (judge_->isdrawn()) {
        StartSubStep(SubStep::kDrawn);
        return false;
    }
    CMahData& data = *getmd();
    const uint8_t state = data.getstate(0);
    const bool fromBack = earnsReplacementTile(state);
    // A draw from the front must follow a discard, or a win after which the others play on.
    if (!fromBack && state != GameState::kDiscarded && state != GameState::kWon) {
        return false;
    }
    const Tile tile = fromBack ? data.takedesc() : data.takeasc();
    const Seat seat = data.get_who_play();
    if (judge_->take(seat, tile) != JudgeCode::kOk) {
        return false;
    }
    SendTake(seat, tile);
    return true;
}

void CSMahLogic::StartSubStepPlay() {
    // kPlay is entered by the game state, so the stored answer need not be a discard. If it is
    // not, nothing happens and the sub-step stays.
    const auto discard = winningAnswer<msgPlay>(Power::kDiscard);
    if (discard && judge_->play(discard->seat, discard->tile) == JudgeCode::kOk) {
        SendPlay(discard->seat, discard->tile);
        StopSubStep(SubStep::kPlay);
    }
}

void CSMahLogic::playMeld(uint8_t kind) {
    if (const auto claim = makeMeld(kind)) {
        announceMeld(*claim, false);
        StopSubStep(findMeldMove(kind)->subStep);
    }
}

std::optional<msgAction> CSMahLogic::makeMeld(uint8_t kind) {
    // The kind must be one that findMeldMove knows, since its result is dereferenced at once. The
    // row gives the power to look for, the judge's method and the sub-step to leave.
    const MeldMove& move = *findMeldMove(kind);
    const auto claim = winningAnswer<msgAction>(move.power);
    if (!claim) {
        return std::nullopt;
    }
    TCOMB meld;
    Comb_Comb(claim->meld, meld);
    return (*judge_.*move.make)(claim->seat, meld) == JudgeCode::kOk ? claim : std::nullopt;
}

void CSMahLogic::announceMeld(const msgAction& claim, bool show) {
    TCOMB meld;
    Comb_Comb(claim.meld, meld);
    SendAction(claim.seat, meld, {}, show);
}

void CSMahLogic::StartSubStepCancel() {
    if (winningAnswer<msgCancel>(Power::kPass)) {
        // A pass is not announced. The powers are worked out afresh, and the next kWait either
        // offers them or moves on.
        judge_->make_act_power();
        StopSubStep(SubStep::kCancel);
    }
}

void CSMahLogic::StartSubStepReplace() {
    const auto request = winningAnswer<msgReplace>(Power::kReplace);
    if (request && judge_->replace(request->seat, request->tile) == JudgeCode::kOk) {
        SendReplace(request->seat, request->tile);
        // Cleared before leaving, because the stop draws a tile and enters a new kWait, which may
        // set the flag again for the next flower.
        SetWaitingConAction(false);
        StopSubStep(SubStep::kReplace);
    }
}

void CSMahLogic::StartSubStepTWait() {
    const auto request = winningAnswer<msgTWait>(Power::kReadyT);
    if (request && judge_->twait(request->seat) == JudgeCode::kOk) {
        judge_->make_act_power();
        SendTWait(request->seat);
        StopSubStep(SubStep::kTWait);
    }
}

// The end of play.

void CSMahLogic::StartSubStepHu() {
    if (GetWaitConActionPowerID() != Power::kWin) {
        return;
    }
    // Collected before any win is recorded, because announceWinners clears the flags that
    // findWinners reads.
    const SeatList winners = findWinners();
    for (const Seat seat : winners) {
        recordWin(seat);
        SendPlayerMahHu(seat);
    }
    announceWinners(winners);
    StopSubStep(SubStep::kHu);
}

SeatList CSMahLogic::findWinners() {
    if (!getmd()->isduoxiang()) {
        return {GetWaitConActionSeat()};
    }
    SeatList winners;
    Seat seat = getmd()->get_who_play();
    // Goes round once from the seat on turn, so the winners come in playing order. With four
    // seats, seat 2 on turn, flags on 1 and 3 and nextseat counting upwards, the result is 3, then
    // 1.
    for (int16_t seen = 0; seen < get_max_player(); ++seen, seat = judge_->nextseat(seat)) {
        if (getmd()->is_just_hu(seat)) {
            winners.push_back(seat);
        }
    }
    return winners;
}

void CSMahLogic::recordWin(Seat seat) {
    // Counted before the judge records the win, so this seat is not in the number. With one
    // earlier winner it gets index 2.
    const int16_t earlierWinners = getmd()->counthu();
    judge_->mahjong(seat);
    getmd()->set_hu_idx(seat, static_cast<uint8_t>(earlierWinners + 1));
}

void CSMahLogic::announceWinners(const SeatList& winners) {
    CMahData& data = *getmd();
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        // Left set, these flags would name the same winners again at the next win of a hand that
        // goes on.
        data.set_just_hu(seat, false);
    }
    // A winner does not draw again, so the turn passes to the next seat still playing. The kWon
    // state added below is what lets drawTile serve that seat.
    if (data.get_hu_type(data.get_who_play()) != WinType::kNone) {
        data.set_who_play(judge_->nextplaying(data.get_who_play()));
    }
    data.addstate(GameState::kWon);
    winners.size() == 1 ? SendHu(winners.front()) : SendHuEx(winners);
}

void CSMahLogic::StopSubStepHu() {
    // The others go on while at least two seats have not won. Of four seats, two winners give 3 <
    // 4 and a tile is drawn; three give 4 < 4, which is false, and play ends.
    const bool othersPlayOn = getmd()->isxuezhan() && getmd()->counthu() + 1 < get_max_player();
    othersPlayOn ? StartSubStep(SubStep::kTake) : StopGameStep(GameStep::kPlayMah);
}

void CSMahLogic::StartSubStepDrawn() {
    judge_->drawn();
    StopSubStep(SubStep::kDrawn);
}

void CSMahLogic::StopSubStepDrawn() {
    // StartSubStepHuWait is empty in the base flow, so a hand that enters kHuWait stays there
    // until that sub-step is stopped.
    getmd()->is_hu_wait() ? StartSubStep(SubStep::kHuWait) : StopGameStep(GameStep::kPlayMah);
}
