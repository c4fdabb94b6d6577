// Answering for robots, for seats in trust and for players who let the clock run out.
#include "mahjong/rule/mah_rule.h"
#include "mahjong/store/mah_data.h"
#include "table/flow/mah_logic.h"
#include "table/flow/meld_moves.h"
#include "table/table_random.h"

namespace {

// False, and no number is drawn, when there is nothing to choose from.
template <typename List>
bool pickAtRandom(const List& choices, typename List::value_type& choice) {
    if (choices.empty()) {
        return false;
    }
    choice = choices[tableRandom().next() % choices.size()];
    return true;
}

}  // namespace

// What to answer.

bool CSMahLogic::dares(Seat seat, AutoMove move) const {
    const bool robot = isRobotAt(seat);
    // The draw runs from 0 to 999, so odds of 1000 always pass, odds of 0 never do, and odds of
    // 250 pass for 0 to 249. It is taken whatever the odds are, so each call uses up a random
    // number.
    const int32_t draw = tableRandom().next() % AutoPlayOdds::kAlways;
    switch (move) {
        case AutoMove::kSmartDiscard:
            return draw < (robot ? GetRobotAutoOutAIPlayProp() : GetPlayerAutoOutAIPlayProp());
        case AutoMove::kChow:
            return draw < (robot ? GetRobotAutoOutAutoChowProp() : GetPlayerAutoOutAutoChowProp());
        case AutoMove::kPung:
            return draw < (robot ? GetRobotAutoOutAutoPungProp() : GetPlayerAutoOutAutoPungProp());
        case AutoMove::kKong:
            return draw < (robot ? GetRobotAutoOutAutoKongProp() : GetPlayerAutoOutAutoKongProp());
        case AutoMove::kWin:
            return draw < (robot ? GetRobotAutoOutAutoMakeMahjongProp() : GetPlayerAutoOutAutoMakeMahjongProp());
    }
    return false;
}

bool CSMahLogic::TestAutoHu(Seat seat) {
    return playerAt(seat) && HaveActionPower(seat, Power::kWin) && dares(seat, AutoMove::kWin);
}

bool CSMahLogic::TestAutoCancel(Seat seat) {
    return playerAt(seat) && HaveActionPower(seat, Power::kPass);
}

bool CSMahLogic::TestAutoPlay(Seat seat, Tile& tile) {
    if (!playerAt(seat) || !HaveActionPower(seat, Power::kDiscard)) {
        return false;
    }
    // A failed draw only makes the choice less clever: the seat still discards, at random.
    return (dares(seat, AutoMove::kSmartDiscard) && GetAIAutoPlay(seat, tile)) || GetNormalAutoPlay(seat, tile);
}

bool CSMahLogic::TestAutoAction(Seat seat, TCOMB& meld) {
    if (!playerAt(seat)) {
        return false;
    }
    // Each kong kind on offer draws its own odds, and a failed draw goes on to the next kind and
    // then to the pung.
    for (const uint8_t kind : kKongKinds) {
        if (HaveActionPower(seat, GetPowerIDByCombFlag(kind)) && dares(seat, AutoMove::kKong) &&
            GetAIAutoAction(seat, meld)) {
            return true;
        }
    }
    if (HaveActionPower(seat, Power::kPung)) {
        // Unlike a declined kong, a declined pung ends the attempt, and a chow is not considered.
        if (!dares(seat, AutoMove::kPung)) {
            return false;
        }
        if (GetAIAutoAction(seat, meld)) {
            return true;
        }
    }
    return HaveActionPower(seat, Power::kChow) && dares(seat, AutoMove::kChow) && GetAIAutoAction(seat, meld);
}

CSMahLogic::Discardable CSMahLogic::discardable(Seat seat) const {
    TileList candidates;
    getmd()->getstands(seat, candidates);
    TileList limits;
    getmd()->get_play_lmts(seat, limits);
    // The play limits are taken out before the split, so that neither list holds them.
    delmahs(candidates, limits);

    TJOKERDATA jokerData;
    getmd()->get_joker_data(jokerData);
    Discardable tiles;
    getmr()->sepjokers(candidates, jokerData, tiles.plain, tiles.jokers);
    return tiles;
}

bool CSMahLogic::GetAIAutoPlay(Seat seat, Tile& tile) {
    if (!playerAt(seat)) {
        return false;
    }
    const Discardable tiles = discardable(seat);
    // Jokers are given up only when no plain tile may be discarded.
    if (tiles.plain.empty()) {
        return pickAtRandom(tiles.jokers, tile);
    }
    return getmr()->get_ai_auto_play(tiles.plain, tile, tableRandom()) || pickAtRandom(tiles.plain, tile);
}

bool CSMahLogic::GetNormalAutoPlay(Seat seat, Tile& tile) {
    if (!playerAt(seat)) {
        return false;
    }
    const Discardable tiles = discardable(seat);
    TileList standing;
    getmd()->getstands(seat, standing);
    // The last resort ignores the play limits: if they bar every standing tile, one of those is
    // chosen all the same, so the choice fails only for a seat with no standing tiles.
    return pickAtRandom(tiles.plain, tile) || pickAtRandom(tiles.jokers, tile) || pickAtRandom(standing, tile);
}

MeldList CSMahLogic::offeredMelds(Seat seat, uint8_t kind) const {
    MeldList melds;
    judge_->test_act_power(seat, GetPowerIDByCombFlag(kind), melds);
    return melds;
}

// Picks the kind itself, kong before pung before chow, whichever power the caller tested. A chow
// is looked for only when the pung search gave nothing.
bool CSMahLogic::GetAIAutoAction(Seat seat, TCOMB& meld) {
    if (!playerAt(seat)) {
        return false;
    }
    for (const uint8_t kind : kKongKinds) {
        if (pickAtRandom(offeredMelds(seat, kind), meld)) {
            return true;
        }
    }
    TileList hand;
    getmd()->gethands(seat, hand);
    const Tile discard = getmd()->get_just_played();
    const Seat discarder = getmd()->get_just_seat();
    MeldList claims;
    if (judge_->can_act_power(seat, Power::kPung)) {
        getmr()->get_ai_auto_pung(hand, discard, discarder, claims);
    }
    if (claims.empty() && judge_->can_act_power(seat, Power::kChow)) {
        getmr()->get_ai_auto_chow(hand, discard, discarder, claims);
    }
    return pickAtRandom(claims, meld);
}

// When to answer.

void CSMahLogic::DealTimeOutOfPlayMah() {
    answerForSilentSeats();
    if (!IsWaitingConAction()) {
        return;
    }
    // Nothing was accepted. Offer everything afresh, and settle for passes and discards.
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        // The cancel marks go before the judge works out the powers again, and InitConActions then
        // reads those powers, so the steps must keep this order. InitConActions also drops the
        // answers already given.
        getmd()->setcancel(seat, false);
    }
    judge_->make_act_power();
    InitConActions();
    for (Seat seat = 0; seat < get_max_player() && IsWaitingConAction(); ++seat) {
        passOrDiscardFor(seat);
    }
}

void CSMahLogic::answerForSilentSeats() {
    // Raised here and lowered by DoConAction when an answer wins; the loops test it before each
    // seat, so that nobody is answered for once the window is decided.
    SetWaitingConAction(true);
    for (Seat seat = 0; seat < get_max_player() && IsWaitingConAction(); ++seat) {
        if (HadRespConAction(seat) || !playerAt(seat)) {
            continue;
        }
        const auto seatByte = wireByte(seat);
        TCOMB meld;
        // A win is tried before any meld. Both go in through the message handlers, as if the
        // player had sent them.
        if (winsAtTimeOut(seat)) {
            OnMsgHu(playerAt(seat), {seatByte}, sizeof(msgHu));
        } else if (TestAutoAction(seat, meld)) {
            msgAction claim{seatByte};
            Comb_Comb(meld, claim.meld);
            OnMsgAction(playerAt(seat), claim, sizeof claim);
        }
        // The judge may refuse what automatic play offered, as it refuses a robot in trust a claim. The seat then
        // passes, as a silent player does, so that the window always closes.
        if (IsWaitingConAction() && !HadRespConAction(seat)) {
            passOrDiscardFor(seat);
        }
    }
}

void CSMahLogic::passOrDiscardFor(Seat seat) {
    const auto seatByte = wireByte(seat);
    Tile tile = TileCode::kNone;
    // A pass comes first and leaves trust as it is; only a discard made for the seat puts it in
    // trust. With neither power nothing happens.
    if (TestAutoCancel(seat)) {
        OnMsgCancel(playerAt(seat), {seatByte}, sizeof(msgCancel));
    } else if (TestAutoPlay(seat, tile)) {
        takeOver(seat);
        OnMsgPlay(playerAt(seat), {seatByte, tile}, sizeof(msgPlay));
    }
}

void CSMahLogic::takeOver(Seat seat) {
    SetTrust(seat, true);
}

bool CSMahLogic::OnTestRobotTimeOut() {
    if (!Check() || !isRobotAt(seatAwaited())) {
        return false;
    }
    const auto elapsed = static_cast<int16_t>(secondsInStep());
    if (GetTimeRobot() != 0) {
        // With a fixed delay of 2 the robot answers once 3 seconds have passed, since the
        // comparison is strict.
        return GetTimeRobot() < elapsed;
    }
    // Drawn anew at each call. With a maximum of 3 the draw is 0, 1 or 2, so the robot never
    // answers at 0 seconds, does so in one call of three at 1 and two of three at 2, and surely
    // from 3 on. The floor of 1 prevents a division by zero.
    return tableRandom().next() % std::max<int32_t>(GetMaxTimeRobot(), 1) < elapsed;
}

Seat CSMahLogic::seatAwaited() const {
    switch (gameStep()) {
        case GameStep::kThrowChip1:
        case GameStep::kThrowChip2:
        case GameStep::kThrowChip3: {
            TCHIPGROUP thrown;
            return getmd()->getchips(gameStep(), thrown) ? thrown.seat : kNoSeat;
        }
        case GameStep::kTakeFirst:
            // One seat without a robot is enough to name nobody; among robots alone the banker
            // stands for all.
            for (Seat seat = 0; seat < get_max_player(); ++seat) {
                if (!isRobotAt(seat)) {
                    return kNoSeat;
                }
            }
            return getmd()->getbanker();
        case GameStep::kPlayMah:
            return subStep() == SubStep::kWait ? lastSeatToAnswer() : getmd()->get_who_play();
        default:
            return kNoSeat;
    }
}

// Nobody while a human has more to think about than a chow.
Seat CSMahLogic::lastSeatToAnswer() const {
    Seat last = kNoSeat;
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        const int32_t powers = powersOf(seat);
        if (powers <= 0) {
            continue;
        }
        // A seat that has powers but no player also yields nobody. A human holding exactly pass
        // and chow does not hold back the robots, though the result is that human when no later
        // seat has powers.
        if (!playerAt(seat) || (!isRobotAt(seat) && powers != (Power::kPass | Power::kChow))) {
            return kNoSeat;
        }
        last = seat;
    }
    return last;
}

// Trust.

bool CSMahLogic::SetTrust(Seat seat, bool on) {
    if (!Check()) {
        return false;
    }
    CMahData& data = *getmd();
    if (data.istrust(seat) == on) {
        return true;
    }
    const UserRef user = userAt(seat);
    // Trust can be set on a seat without a user, but ended only for one that has a user to play
    // on.
    if (!on && !user) {
        return false;
    }
    data.settrust(seat, on);
    // A player who takes back control on their own turn is sent the rest of the step's time: 20
    // seconds with 8 gone leave 12, and never less than 0. This applies only where the trust time
    // is shorter than the step.
    if (!on && seat == data.get_who_play() && get_time_trust() < GetStepTimeLen()) {
        const int32_t secondsLeft = std::max(GetStepTimeLen() - secondsInStep(), 0);
        SendStreamPacket_OnePlayer(user, msgClock{wireByte(seat), wireByte(secondsLeft)});
    }
    SendTrust(seat, on);
    return true;
}
