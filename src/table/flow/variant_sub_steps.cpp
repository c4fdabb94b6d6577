// This game's sub-steps of play, each move followed by a pause in which the clients show it.
#include "mahjong/variant/mah_data_ex.h"
#include "table/flow/mah_logic_ex.h"
#include "table/judge/s_mah_judge_ex.h"
#include "table/protocol/variant_messages.h"

namespace {

// The pause after a move, by the game state that the move pushed. An added kong has none.
struct Pause {
    // Compared with getstate(0), the newest state, so a move must push its state before its pause
    // can be found.
    uint8_t state;
    uint8_t subStep;  // left when the pause ends
    // The time is up once more than this many seconds have passed, so 0 still lets the pause last
    // until the clock has moved on.
    int16_t seconds;
    int32_t info;  // a PauseInfo; 0 for none
};

constexpr Pause kPauses[] = {
    {GameState::kDiscarded, SubStep::kPlay, 0, PauseInfo::kDiscard},
    {GameState::kDrew, SubStep::kTake, 0, PauseInfo::kDraw},
    {GameState::kChow, SubStep::kChow, 1, PauseInfo::kChow},
    {GameState::kPung, SubStep::kPung, 1, PauseInfo::kPung},
    {GameState::kExposedKong, SubStep::kMKong, 1, PauseInfo::kExposedKong},
    {GameState::kConcealedKong, SubStep::kCKong, 1, PauseInfo::kConcealedKong},
    {GameState::kDoubled, SubStep::kAdd, 3, PauseInfo::kDoubling},
    {GameState::kWon, SubStep::kHu, 2, 0},
};

constexpr int32_t kStallSeconds = 29;

// The result points into the constant table, so it stays valid while later moves push new states.
// It is null when the newest state has no row, and callers must allow for that.
const Pause* pauseAfterLastMove(const CMahData& data) {
    const uint8_t state = data.getstate(0);
    const auto pause = std::find_if(std::begin(kPauses), std::end(kPauses),
                                    [state](const Pause& each) { return each.state == state; });
    return pause != std::end(kPauses) ? pause : nullptr;
}

// Doubling is this game's own; flowers and wins by waiting do not exist in it.
bool isGeneralSubStep(int32_t id) {
    return id != SubStep::kAdd && id != SubStep::kReplace && id != SubStep::kHuWait;
}

}  // namespace

void CSMahLogicEx::StartSubStep(int32_t id) {
    if (isGeneralSubStep(id)) {
        CSMahLogic::StartSubStep(id);
    } else if (enterSubStep(id) && id == SubStep::kAdd) {
        StartSubStepAdd();
    }
}

void CSMahLogicEx::StopSubStep(int32_t id) {
    if (isGeneralSubStep(id)) {
        CSMahLogic::StopSubStep(id);
    } else if (Check() && OnWillStopSubStep(id) == 0 && id == SubStep::kAdd) {
        StopSubStepAdd();
    }
}

// Pauses and their clock.

void CSMahLogicEx::StopSubStepWaitResp() {
    // Outside play the pause belongs to a whole game step, so that step is stopped. In play only
    // the sub-step of the last move is left, and the hand goes on.
    switch (gameStep()) {
        case GameStep::kWallUp:
        case GameStep::kThrowChip1:
        case GameStep::kBankerShow:
        case GameStep::kThrowChip2:
        case GameStep::kTakeFirst:
        case GameStep::kMissionShow:
            StopGameStep(gameStep());
            break;
        case GameStep::kPlayMah:
            if (const Pause* shown = pauseAfterLastMove(*getmd())) {
                // The acknowledgement goes out before the sub-step is stopped, because stopping it
                // can open the next offers. A win has info 0 and sends none.
                if (shown->info != 0) {
                    game_->TestSendInfo(PauseInfo::acknowledged(shown->info));
                }
                StopSubStep(shown->subStep);
            }
            break;
        default:
            break;
    }
}

void CSMahLogicEx::DealTimeOutOfPlayMah() {
    // Running out of time means two things in play. During a pause the sub-step of the last move
    // ends; at any other time, or after a move without a row such as an added kong, the seats that
    // have not answered are answered for.
    const Pause* shown = subStep() == SubStep::kWaitResp ? pauseAfterLastMove(*getmd()) : nullptr;
    shown ? StopSubStep(shown->subStep) : answerForSilentSeats();
}

bool CSMahLogicEx::OnTestTimeOut() {
    if (!Check()) {
        return false;
    }
    if (gameStep() != GameStep::kPlayMah) {
        // The comparison is strict: kTakeFirst, fixed at 7, is not over at 7 seconds but only
        // beyond them.
        return secondsInStep() > GetStepTimeLen();
    }
    // Until recordBreak sets breakLogged_, every test past the stall limit calls CheckBreakInfo
    // again. The report does not end the wait, which is decided separately below.
    if (secondsInStep() > kStallSeconds && !breakLogged_) {
        game_->CheckBreakInfo();
    }
    return secondsInStep() > secondsAllowedInPlay();
}

int16_t CSMahLogicEx::secondsAllowedInPlay() const {
    const CMahData& data = *getmd();
    // While a move is being shown, its own pause counts and neither trust nor the step length
    // matters.
    if (const Pause* shown = subStep() == SubStep::kWaitResp ? pauseAfterLastMove(data) : nullptr) {
        return shown->seconds;
    }
    // A ready seat that cannot win has nothing to decide.
    const Seat turn = data.get_who_play();
    // A seat on trust gets the short time, and so does a ready seat without a win on offer. A
    // ready seat that can win keeps the full time, because it still has to choose.
    const bool playsItself = data.istrust(turn) || (data.iswaiting(turn) && !HaveActionPower(turn, Power::kWin));
    return playsItself ? get_time_trust() : GetStepTimeLen();
}

uint8_t CSMahLogicEx::recordBreak() {
    // The flag silences the stall test until StartGameStep clears it; the count is not cleared
    // there, so breaks in later steps get further numbers.
    breakLogged_ = true;
    return ++breakCount_;
}

// Offering the seats their powers.

void CSMahLogicEx::StartSubStepWait() {
    if (chooseFlowerToReplace()) {
        // Stopping the wait already moves play on, so no offers may be sent or opened after it.
        StopSubStep(SubStep::kWait);
        return;
    }
    // The offers are closed while the clock, the turn and the powers go out, and opened when the
    // loop has told every seat, so that all are asked on equal terms.
    closeOffers();
    SendClock();
    SendTurnData();
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        if (HaveActionPower(seat, Power::kWin)) {
            // The value of a possible win goes ahead of the powers, so the client has the figures
            // when it puts up the choice.
            SendCanHuFan(seat);
        }
        SendPower(seat);
        SendPowerEx(seat);
    }
    openOffers();
}

void CSMahLogicEx::StopSubStepWait() {
    // Doubling is unknown to the general dispatch, so it is picked out here and every other answer
    // is left to the base class.
    GetWaitConActionPowerID() == Power::kDouble ? StartSubStep(SubStep::kAdd) : CSMahLogic::StopSubStepWait();
}

// Draws and discards.

void CSMahLogicEx::StartSubStepTake() {
    // A failed draw starts no pause, because there is no move to show.
    if (drawTile()) {
        pause();
    }
}

void CSMahLogicEx::StartSubStepPlay() {
    const auto discard = winningAnswer<msgPlay>(Power::kDiscard);
    if (!discard) {
        return;
    }
    CMahData& data = *getmd();
    const Seat seat = discard->seat;
    // Read before play(), which may change the declaration; the test further down needs the state
    // from before the discard as well as the one after it.
    const bool completesDeclaration = data.is_just_waiting(seat);
    // If the judge refuses the discard, nothing is recorded or sent and no pause begins.
    if (getmj()->play(seat, discard->tile) != JudgeCode::kOk) {
        return;
    }
    // The tile joins the outs only if kDiscarded is the newest state after play().
    if (data.getstate(0) == GameState::kDiscarded) {
        data.addout(data.get_just_seat(), data.get_just_played());
        data.add_all_played(data.get_just_played());
    }
    SendPlayIndex(seat);
    SendPlay(seat, discard->tile);
    // Both conditions are needed: the seat was completing a declaration, and the judge now counts
    // it as ready. Only then does it get to see the next playing seat's hand.
    if (completesDeclaration && data.iswaiting(seat)) {
        // Without this test an empty seat would show the hand to everybody.
        if (const UserRef declarer = userAt(seat)) {
            SendPlayerMah(getmj()->nextplaying(seat), declarer, true);
        }
        SendJustWaiting(seat);
    }
    pause();
}

// Melds and declarations, any of which may complete the mission.

void CSMahLogicEx::showMeld(uint8_t kind) {
    if (const auto claim = makeMeld(kind)) {
        const bool opponentIsReady = getmd()->iswaiting(getmj()->nextplaying(claim->seat));
        // The flag is true only for a concealed kong made while the opponent is ready, in line
        // with ready players seeing the other hand.
        announceMeld(*claim, kind == MeldKind::kConcealedKong && opponentIsReady);
        pause();
    }
}

void CSMahLogicEx::testMission(int32_t action, Tile tile) {
    // The judge is asked only when missions are on, and clients hear of the mission only when it
    // answers true.
    if (missionsOn() && getmjx()->judgemission(action, tile)) {
        SendMission();
    }
}

void CSMahLogicEx::StopSubStepChow() {
    testMission(Power::kChow, getmd()->get_just_played());
    // A finished meld goes back to waiting, where the seats are offered their powers anew.
    StartSubStep(SubStep::kWait);
}

void CSMahLogicEx::StopSubStepPung() {
    testMission(Power::kPung, getmd()->get_just_played());
    StartSubStep(SubStep::kWait);
}

void CSMahLogicEx::StopSubStepMKong() {
    testMission(Power::kAnyKong, getmd()->get_just_played());
    StartSubStep(SubStep::kWait);
}

void CSMahLogicEx::StopSubStepCKong() {
    // No discard was claimed for this kong, so its tile is taken from the last kong, where the
    // other melds use the last tile played.
    testMission(Power::kAnyKong, getmd()->get_just_kong());
    StartSubStep(SubStep::kWait);
}

void CSMahLogicEx::StopSubStepTKong() {
    testMission(Power::kAnyKong, getmd()->get_just_kong());
    StartSubStep(SubStep::kWait);
}

// Serves the declarations that differ only in power, sub-step and message. The empty user passed
// to announce means everybody. Without an answer, or if the judge refuses, the sub-step is not
// stopped here.
void CSMahLogicEx::declareReady(int32_t power, int32_t subStep, void (CSMahLogicEx::*announce)(Seat, UserRef)) {
    // The three requests are alike: one byte, the seat.
    const auto request = winningAnswer<msgTWait>(power);
    if (request && getmj()->twait(request->seat) == JudgeCode::kOk) {
        testMission(Power::kReadyT, MissionTile::kDeclareReady);
        (this->*announce)(request->seat, {});
        StopSubStep(subStep);
    }
}

// Doubling.

void CSMahLogicEx::StartSubStepAdd() {
    if (const auto request = winningAnswer<msgAddFan>(Power::kDouble)) {
        getmj()->make_act_power();
        SendAddAni(request->seat);
        // The state must be pushed before the pause begins: the clock finds the three seconds, and
        // StopSubStepWaitResp the way out, by looking up kDoubled as the newest state.
        getmd()->addstate(GameState::kDoubled);
        pause();
    }
}

// Play goes on from the move that could have won.
void CSMahLogicEx::StopSubStepAdd() {
    // With kDoubled on top, getstate(1) is the move before it, and it is pushed again. After a
    // draw the newest states then read kDrew, kDoubled, kDrew, so the wait sees a draw and not a
    // doubling.
    getmd()->addstate(getmd()->getstate(1));
    testDoublingMission();
    StartSubStep(SubStep::kWait);
}

void CSMahLogicEx::testDoublingMission() {
    const CMahDataEx& data = *getmdx();
    const bool once = data.mission_type == MissionType::kDoubleOnce;
    if (!missionsOn() || (!once && data.mission_type != MissionType::kDoubleTwice)) {
        return;
    }
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        // The count must match exactly: a seat that has doubled twice no longer meets the mission
        // for one doubling. The search ends at the first match, whether or not the judge accepts
        // it.
        if (data.add_cnt[seat] == (once ? 1 : 2)) {
            const Tile mark = once ? MissionTile::kDoubleOnce : MissionTile::kDoubleTwice;
            if (getmjx()->judgemission(Power::kDouble, mark, seat)) {
                SendMission();
            }
            return;
        }
    }
}

// The win.

void CSMahLogicEx::StartSubStepHu() {
    // The sub-step does nothing unless the answer being carried out is a win.
    if (GetWaitConActionPowerID() != Power::kWin) {
        return;
    }
    const SeatList winners = findWinners();
    const Seat winner = GetWaitConActionSeat();
    // Scoring may look at the whole table, so it comes before any hand is taken apart for display.
    recordWin(winner);
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        seat == winner ? revealWinner(seat) : revealLoser(seat);
    }
    announceWinners(winners);
    pause();
}

void CSMahLogicEx::revealWinner(Seat seat) {
    TileList winningTile;
    getmd()->get_hu_danfang(seat, winningTile);
    // The winning tile goes into the displayed combinations, which must be stored before
    // SendPlayerMahHu sends the hand.
    getmd()->set_hu_combs(seat, displayList(seat, winningTile));
    SendPlayerMahHu(seat);
}

// As melds, the loser's tiles are open to everybody.
void CSMahLogicEx::revealLoser(Seat seat) {
    CMahData& data = *getmd();
    TileList drawn;
    data.getdanfang(seat, drawn);
    data.setcombs(seat, displayList(seat, drawn));
    // The tiles have just been copied into the combinations, so they are removed from the hand and
    // the drawn tile is cleared. Otherwise they would be held twice when the hand is sent.
    data.clearhands(seat);
    data.cleardanfang(seat);
    SendPlayerMah(seat);
}
