// The game steps of a hand, and the clock that bounds them.
#include "base/clock.h"
#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"
#include "table/flow/mah_logic.h"
#include "table/flow/step_table.h"
#include "table/judge/s_mah_judge.h"

namespace {

using Flow = CSMahLogic;
using Step = StepRow<Flow>;

// Drives a hand from its start to its result through a table of game steps. StartGameStep asks the
// veto hook, records and announces the step, then runs its start method; the stop method picks the
// successor, so steps that need no answer nest within one call. The throws, the deal and play end
// their start in a sub-step and are left later, by the clients' answers or by OnTimer. The step
// and its starting time are kept in the data behind getmd(), where the clock finds them.
constexpr int16_t kUnknownStepSeconds = 10;

// The order of the rows does not decide what follows a step; the stop methods do. The entries
// point to virtual methods, so a derived game's override runs without a change here. kEndGame has
// no time-out method.
constexpr Step kSteps[] = {
    {GameStep::kStartGame, &Flow::StartStepStartGame, &Flow::StopStepStartGame, &Flow::DealTimeOutOfStartGame},
    {GameStep::kSpecfMah, &Flow::StartStepSpecfMah, &Flow::StopStepSpecfMah, &Flow::DealTimeOutOfSpecfMah},
    {GameStep::kThrowChip1, &Flow::StartStepThrowChip1, &Flow::StopStepThrowChip1, &Flow::DealTimeOutOfThrowChip1},
    {GameStep::kThrowChip2, &Flow::StartStepThrowChip2, &Flow::StopStepThrowChip2, &Flow::DealTimeOutOfThrowChip2},
    {GameStep::kTakeFirst, &Flow::StartStepTakeFirst, &Flow::StopStepTakeFirst, &Flow::DealTimeOutOfTakeFirst},
    {GameStep::kThrowChip3, &Flow::StartStepThrowChip3, &Flow::StopStepThrowChip3, &Flow::DealTimeOutOfThrowChip3},
    {GameStep::kOpenMah, &Flow::StartStepOpenMah, &Flow::StopStepOpenMah, &Flow::DealTimeOutOfOpenMah},
    {GameStep::kFirstReplace, &Flow::StartStepFirstReplace, &Flow::StopStepFirstReplace,
     &Flow::DealTimeOutOfFirstReplace},
    {GameStep::kPlayMah, &Flow::StartStepPlayMah, &Flow::StopStepPlayMah, &Flow::DealTimeOutOfPlayMah},
    {GameStep::kWinLost, &Flow::StartStepWinLost, &Flow::StopStepWinLost, &Flow::DealTimeOutOfWinLost},
    {GameStep::kEndGame, &Flow::StartStepEndGame, &Flow::StopStepEndGame},
};

}  // namespace

void CSMahLogic::StartGameStep(int32_t id) {
    if (Check() && OnWillStartGameStep(id) == 0) {
        // This has to come before the start method, which may already enter the next step.
        // Announced afterwards, the old id would overwrite the newer one.
        announceGameStep(id);
        runStep(*this, kSteps, id, &Step::start);
    }
}

// The id is not compared with the running step, so callers must name the step they are in.
// Stopping kThrowChip1 twice would start kThrowChip2 twice.
void CSMahLogic::StopGameStep(int32_t id) {
    if (Check() && OnWillStopGameStep(id) == 0) {
        runStep(*this, kSteps, id, &Step::stop);
    }
}

void CSMahLogic::announceGameStep(int32_t id) {
    getmd()->set_game_step_id(id);
    getmd()->set_sub_step_id(SubStep::kNone);
    getmd()->set_game_step_time(static_cast<int32_t>(currentSeconds()));
    SendStepStart();
}

// Before play.

void CSMahLogic::StartStepStartGame() {
    OnInitBaseScore();
    judge_->startgame();
    SendStartGame();
    SendWallMah(true);
    SendPanData();
    // Should OnWillStopGameStep veto this, the hand stays here until DealTimeOutOfStartGame tries
    // the same stop again.
    StopGameStep(GameStep::kStartGame);
}

void CSMahLogic::StopStepStartGame() {
    StartGameStep(getmd()->canspecf() ? GameStep::kSpecfMah : GameStep::kThrowChip1);
}

void CSMahLogic::StartStepSpecfMah() {
    record_.SetFirstSpecfSeat(0);
    record_.SetNowSpecfSeat(0);
    TileList wall;
    getmd()->getwalls(wall);
    // The whole wall may be specified at first; reserveTiles later takes tiles off this list. It
    // must be filled before the first seat is asked, as a client may answer inside the send.
    getmd()->set_to_specfs(wall);
    offerToSpecify(0);
}

void CSMahLogic::throwDice(int32_t step) {
    judge_->chip(step);
    // Entering kWaitResp clears every seat's acknowledgement. It comes before the send, or an
    // acknowledgement that arrives during the send would be wiped.
    StartSubStep(SubStep::kWaitResp);
    SendThrowChip(step);
}

void CSMahLogic::StartStepTakeFirst() {
    judge_->initfirst();
    judge_->takefirst();
    SendPlayerMah(get_max_player());
    SendWallMah(false);
    StartSubStep(SubStep::kWaitResp);
    SendTakeFirst();
}

void CSMahLogic::StopStepTakeFirst() {
    // Only a hand with jokers needs the third throw and kOpenMah. StopStepOpenMah then makes the
    // same choice about flowers that is made here for a hand without them.
    if (getmd()->get_have_joker()) {
        StartGameStep(GameStep::kThrowChip3);
    } else {
        StartGameStep(replacesFlowers() ? GameStep::kFirstReplace : GameStep::kPlayMah);
    }
}

void CSMahLogic::StartStepOpenMah() {
    judge_->initopens();
    judge_->initjokers();
    judge_->init_joker_groups();
    judge_->make_act_power();
    SendOpenWalls();
    SendJokers();
    StopGameStep(GameStep::kOpenMah);
}

void CSMahLogic::StopStepOpenMah() {
    StartGameStep(replacesFlowers() ? GameStep::kFirstReplace : GameStep::kPlayMah);
}

// The flowers of the deal.

bool CSMahLogic::replacesFlowers() const {
    return getmd()->get_auto_replace() && getmr()->get_hua_num() != 0;
}

std::optional<Tile> CSMahLogic::firstFlower(Seat seat) const {
    TileList flowers;
    judge_->gethuas(seat, flowers);
    return flowers.empty() ? std::nullopt : std::optional(flowers.front());
}

void CSMahLogic::StartStepFirstReplace() {
    ReplaceStart();
    // One flower is replaced in each pass, and the seat keeps the turn until it has none left. A
    // banker with two flowers who draws a third takes three passes before the search moves on.
    while (FindReplaceSeat()) {
        const Seat seat = getmd()->get_who_play();
        // FindReplaceSeat returned true, so this seat has a flower and the optional is not empty.
        const Tile flower = *firstFlower(seat);
        // A flower that the judge will not take would otherwise be found for ever.
        if (judge_->replace(seat, flower) != JudgeCode::kOk) {
            break;
        }
        const Tile replacement = getmd()->takedesc();
        judge_->take(seat, replacement);
        SendReplace(seat, flower);
        SendTake(seat, replacement);
    }
    ReplaceEnd();
    judge_->make_act_power();
    StopGameStep(GameStep::kFirstReplace);
}

void CSMahLogic::ReplaceStart() {
    getmd()->set_who_play(getmd()->getbanker());
}

// Starts at the seat on turn and ends on coming back to the banker. One lap is enough, because a
// seat is left only when it has no flower and draws nothing afterwards.
bool CSMahLogic::FindReplaceSeat() {
    CMahData& data = *getmd();
    while (!firstFlower(data.get_who_play())) {
        data.set_who_play(judge_->nextplaying(data.get_who_play()));
        if (data.get_who_play() == data.getbanker()) {
            return false;
        }
    }
    return true;
}

void CSMahLogic::ReplaceEnd() {
    CMahData& data = *getmd();
    // After a refused replacement the turn may still be with another seat, so it is handed back to
    // the banker.
    data.set_who_play(data.getbanker());
    TileList drawn;
    data.getdanfang(data.getbanker(), drawn);
    // With exactly one drawn tile it is clear which came last; with none or several, the just-took
    // tile is left as it was.
    if (drawn.size() == 1) {
        data.set_just_took(drawn.front());
    }
    judge_->make_act_power();
}

// Play and after.

void CSMahLogic::StartStepPlayMah() {
    for (Seat seat = 0; seat < get_max_player() && getmd()->canspecf(); ++seat) {
        SendSpecfPower(seat, msgSpecfPower::kEnabled);
    }
    StartSubStep(SubStep::kWait);
}

void CSMahLogic::StartStepWinLost() {
    showFinalHands();
    OnWinLostResult();
    judge_->endgame();
    SendEndGame();
    if (baseLogic_) {
        baseLogic_->OnWinLostResult();
    }
    // StopStepWinLost is empty in the base flow, so the hand rests in kWinLost unless a game
    // overrides it.
    StopGameStep(GameStep::kWinLost);
}

void CSMahLogic::StartStepEndGame() {
    judge_->endgame();
    SendEndGame();
}

void CSMahLogic::showFinalHands() {
    CMahData& data = *getmd();
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        const uint8_t winType = data.get_hu_type(seat);
        // These seats have no winning melds to show, so their list is built from the tiles they
        // hold. A kByWaiting seat is sent with the melds already stored, and other winners are
        // passed over, since StartSubStepHu has sent theirs.
        if (winType == WinType::kNone || winType == WinType::kDrawnHand) {
            TileList drawn;
            data.getdanfang(seat, drawn);
            data.set_hu_combs(seat, displayList(seat, drawn));
            SendPlayerMahHu(seat);
        } else if (winType == WinType::kByWaiting) {
            SendPlayerMahHu(seat);
        }
    }
}

MeldList CSMahLogic::displayList(Seat seat, const TileList& drawn) {
    MeldList melds;
    getmd()->getcombs(seat, melds);
    // Sorts the stored hand itself, so it must run before gethands copies the tiles out. A seat
    // with one pung, ten tiles in hand and one drawn gets three entries: the pung, the ten, and
    // the single.
    judge_->orderhand(seat);
    TileList hand;
    getmd()->gethands(seat, hand);
    if (!hand.empty()) {
        melds.push_back({.held = hand, .represented = hand, .seat = seat, .kind = MeldKind::kWholeShape});
    }
    if (!drawn.empty()) {
        melds.push_back({.held = drawn, .represented = drawn, .kind = MeldKind::kSingle});
    }
    return melds;
}

// The clock.

int32_t CSMahLogic::OnTimer() {
    if (OnTestTimeOut() || OnTestRobotTimeOut()) {
        DealTimeOut();
    }
    return 0;
}

void CSMahLogic::DealTimeOut() {
    if (Check()) {
        runStep(*this, kSteps, gameStep(), &Step::timeOut);
    }
}

bool CSMahLogic::OnTestTimeOut() {
    if (!Check()) {
        return false;
    }
    bool onlyTrustAnswers = gameStep() == GameStep::kPlayMah;
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        // A seat without powers does not count against the short limit. If seat 0 alone may act
        // and is on trust, the trust time applies; if seat 2 may act too and is not on trust, the
        // normal limit does.
        onlyTrustAnswers = onlyTrustAnswers && (powersOf(seat) <= 0 || getmd()->istrust(seat));
    }
    return secondsInStep() > (onlyTrustAnswers ? get_time_trust() : GetStepTimeLen());
}

int16_t CSMahLogic::GetStepTimeLen() const {
    if (!Check()) {
        return 0;
    }
    switch (gameStep()) {
        case GameStep::kStartGame:
            return get_time_start_game();
        case GameStep::kSpecfMah:
            return get_time_specf();
        case GameStep::kThrowChip1:
        case GameStep::kThrowChip2:
        case GameStep::kThrowChip3:
            return get_time_throw_chip();
        case GameStep::kTakeFirst:
            return get_time_take_first();
        case GameStep::kOpenMah:
            return get_time_open_mah();
        case GameStep::kFirstReplace:
            return get_time_first_replace();
        case GameStep::kPlayMah:
            // One seat that may pass is enough to put the whole table on the time for claims.
            for (Seat seat = 0; seat < get_max_player(); ++seat) {
                if (HaveActionPower(seat, Power::kPass)) {
                    return get_time_wait_action();
                }
            }
            return get_time_play_mah();
        case GameStep::kWinLost:
            return get_time_win_lost();
        case GameStep::kEndGame:
            return get_time_end_game();
        default:
            return kUnknownStepSeconds;
    }
}
