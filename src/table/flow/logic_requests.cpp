// What the clients ask of the hand flow. Automatic play comes through the same handlers.
#include "mahjong/store/mah_data.h"
#include "table/flow/mah_logic.h"
#include "table/flow/meld_moves.h"

namespace {

// Requests above this level are dropped whole, leaving the robots' odds as they were.
constexpr uint8_t kTopRobotLevel = 10;
constexpr int32_t kOddsPerRobotLevel = 100;

// One row per message id: handle decodes the raw bytes and passes the typed record to the matching
// CSMahLogic method.
struct RequestRow {
    uint16_t id;
    void (*handle)(CSMahLogic& logic, CLogicPlayer* sender, const char* data, uint16_t length);
};

// Handler is a template argument, so the lambda captures nothing and converts to the plain
// function pointer that RequestRow holds. Bytes that decodeMessage rejects do not reach the
// handler, and the size passed on is sizeof(Record), not the received length.
template <TableMessage Record, void (CSMahLogic::*Handler)(CLogicPlayer*, const Record&, size_t)>
constexpr RequestRow request() {
    return {Record::kMessageId, [](CSMahLogic& logic, CLogicPlayer* sender, const char* data, uint16_t length) {
                if (const auto record = decodeMessage<Record>(data, length)) {
                    (logic.*Handler)(sender, *record, sizeof(Record));
                }
            }};
}

// A new request needs a row here, since OnMahLogicPacket ignores an id that no row carries. Ids
// must differ: the search does not stop at the first match, so two rows with one id would both
// run.
constexpr RequestRow kRequests[] = {
    request<msgTrust, &CSMahLogic::OnMsgTrust>(),
    request<msgEndWait, &CSMahLogic::OnMsgEndWait>(),
    request<msgSpecfReq, &CSMahLogic::OnMsgSpecfReq>(),
    request<msgSpecfHand, &CSMahLogic::OnMsgSpecfHand>(),
    request<msgSpecfDanFang, &CSMahLogic::OnMsgSpecfDanFang>(),
    request<msgSpecfWall, &CSMahLogic::OnMsgSpecfWall>(),
    request<msgSpecfEnd, &CSMahLogic::OnMsgSpecfEnd>(),
    request<msgReplace, &CSMahLogic::OnMsgReplace>(),
    request<msgPlay, &CSMahLogic::OnMsgPlay>(),
    request<msgCancel, &CSMahLogic::OnMsgCancel>(),
    request<msgHu, &CSMahLogic::OnMsgHu>(),
    request<msgAction, &CSMahLogic::OnMsgAction>(),
    request<msgTWait, &CSMahLogic::OnMsgTWait>(),
    request<msgRobotLevel, &CSMahLogic::OnMsgRobotLevel>(),
};

}  // namespace

// The sender is looked up from the user's brand and number, not from anything in the message. A
// user with no logic player is ignored, and the result is 0 in either case.
int32_t CSMahLogic::OnMahLogicMsg(UserRef user, uint16_t id, const char* data, uint16_t length) {
    if (user && baseLogic_) {
        if (CLogicPlayer* sender = baseLogic_->GetLogicPlayer(user->getBrandID(), user->getNumberID())) {
            OnMahLogicPacket(sender, id, data, length);
        }
    }
    return 0;
}

void CSMahLogic::OnMahLogicPacket(CLogicPlayer* sender, uint16_t id, const char* data, uint16_t length) {
    for (const RequestRow& row : kRequests) {
        if (row.id == id) {
            row.handle(*this, sender, data, length);
        }
    }
}

// Taking effect at once.

void CSMahLogic::OnMsgTrust(CLogicPlayer* sender, const msgTrust& request, size_t size) {
    if (isOwnRequest(sender, request, size)) {
        // Just the value 1 switches trust on; 0, 2 or any other value switches it off.
        SetTrust(request.seat, request.on == 1);
    }
}

// An acknowledgement counts only for the step the game is in now and while it waits for responses,
// so one that arrives late cannot cut short a later step.
void CSMahLogic::OnMsgEndWait(CLogicPlayer* sender, const msgEndWait& request, size_t size) {
    if (!isOwnRequest(sender, request, size) || request.step != gameStep() || subStep() != SubStep::kWaitResp) {
        return;
    }
    SetEndWait(request.seat, true);
    // Empty seats and robots are not waited for. With people at seats 0 and 2 only, those two
    // acknowledgements are enough to end the wait early.
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        if (!IsEndWait(seat) && playerAt(seat) && !isRobotAt(seat)) {
            return;
        }
    }
    StopSubStep(SubStep::kWaitResp);
}

void CSMahLogic::OnMsgRobotLevel(CLogicPlayer* /*sender*/, const msgRobotLevel& request, size_t size) {
    if (size != sizeof request || request.level > kTopRobotLevel) {
        return;
    }
    // Levels 0 and 1 both give 0, level 2 gives 100 and level 10 gives 900. std::max keeps level 0
    // from turning into -100.
    const int32_t value = std::max(request.level - 1, 0) * kOddsPerRobotLevel;
    SetRobotAutoOutAIPlayProp(value);
    SetRobotAutoOutAutoChowProp(value);
    SetRobotAutoOutAutoPungProp(value);
    SetRobotAutoOutAutoKongProp(value);
    SetRobotAutoOutAutoWaitProp(value);
    SetRobotAutoOutAutoMakeMahjongProp(value);
}

// Going to the arbitration.

void CSMahLogic::OnMsgReplace(CLogicPlayer* sender, const msgReplace& request, size_t size) {
    // The judge is asked only after mayRequest has passed, and answer sees only a replacement that
    // the judge accepts. OnMsgPlay follows the same order.
    if (mayRequest(Power::kReplace, sender, request, size) &&
        judge_->replace1(request.seat, request.tile) == JudgeCode::kOk) {
        answer(Power::kReplace, request);
    }
}

void CSMahLogic::OnMsgPlay(CLogicPlayer* sender, const msgPlay& request, size_t size) {
    if (mayRequest(Power::kDiscard, sender, request, size) &&
        judge_->play1(request.seat, request.tile) == JudgeCode::kOk) {
        answer(Power::kDiscard, request);
    }
}

// A pass and a win mark the seat before they are weighed, so they must be sure to reach the arbitration.
void CSMahLogic::OnMsgCancel(CLogicPlayer* sender, const msgCancel& request, size_t size) {
    // The order of the tests matters: cancel marks the seat, so it comes last, once the pass is
    // known to be on offer.
    if (mayRequest(Power::kPass, sender, request, size) && isOnOffer(Power::kPass, request.seat) &&
        judge_->cancel(request.seat) == JudgeCode::kOk) {
        answer(Power::kPass, request);
    }
}

void CSMahLogic::OnMsgHu(CLogicPlayer* sender, const msgHu& request, size_t size) {
    if (mayRequest(Power::kWin, sender, request, size) && isOnOffer(Power::kWin, request.seat)) {
        // No judge method is asked here, unlike for a discard. The mark is set first so that it
        // already stands when answer runs.
        getmd()->set_just_hu(request.seat, true);
        answer(Power::kWin, request);
    }
}

void CSMahLogic::OnMsgAction(CLogicPlayer* sender, const msgAction& request, size_t size) {
    // An unknown kind gives Power::kNone here and a null move below. The null test then stops the
    // request before the power or the vet pointer is used.
    const int32_t power = GetPowerIDByCombFlag(request.meld.kind);
    const MeldMove* move = findMeldMove(request.meld.kind);
    if (!move || !mayRequest(power, sender, request, size)) {
        return;
    }
    TCOMB meld;
    Comb_Comb(request.meld, meld);
    // vet points to the CSMahJudge method listed for this kind of meld, so one handler serves all
    // the kinds in the table. It takes the store's TCOMB, hence the conversion just before.
    if ((*judge_.*move->vet)(request.seat, meld) == JudgeCode::kOk) {
        answer(power, request);
    }
}

void CSMahLogic::OnMsgTWait(CLogicPlayer* sender, const msgTWait& request, size_t size) {
    if (mayRequest(Power::kReadyT, sender, request, size)) {
        answer(Power::kReadyT, request);
    }
}

int32_t CSMahLogic::GetPowerIDByCombFlag(uint8_t kind) const {
    const MeldMove* move = findMeldMove(kind);
    return move ? move->power : Power::kNone;
}

// Choosing tiles, where the rules allow that aid to testing.

void CSMahLogic::OnMsgSpecfReq(CLogicPlayer* sender, const msgSpecfReq& request, size_t size) {
    if (!isOwnRequest(sender, request, size) || !getmd()->canspecf() || gameStep() != GameStep::kPlayMah) {
        return;
    }
    // The pool of tiles to choose from is refilled with the present wall before SendSpecfData
    // reads it back for the player; in the other order he would be sent the old pool.
    TileList wall;
    getmd()->getwalls(wall);
    getmd()->set_to_specfs(wall);
    SendSpecfData(request.seat);
    SendSpecfPower(request.seat, msgSpecfPower::kRearrangeWall);
}

void CSMahLogic::OnMsgSpecfWall(CLogicPlayer* sender, const msgSpecfWall& request, size_t size) {
    // The seat is taken from the sender, so CheckPlayer here serves to turn away watchers.
    if (size != sizeof request || !sender || !CheckPlayer(sender, sender->getSeat()) || !getmd()->canspecf()) {
        return;
    }
    if (gameStep() == GameStep::kPlayMah) {
        getmd()->specify(request.tiles.to<TileList>());
    }
    // The end message goes out even when the play step is over and the tiles were not applied, so
    // the client hears the end of its choice either way.
    SendSpecfEnd(sender->getSeat());
}

void CSMahLogic::OnMsgSpecfHand(CLogicPlayer* sender, const msgSpecfHand& request, size_t size) {
    const auto tiles = request.tiles.to<TileList>();
    // reserveTiles has to succeed before the hand is set, because it takes the tiles out of the
    // shared pool. Without it two seats could be given the same tile.
    if (isOwnRequest(sender, request, size) && reserveTiles(tiles)) {
        getmd()->setspecfs(request.seat, tiles);
    }
}

void CSMahLogic::OnMsgSpecfDanFang(CLogicPlayer* sender, const msgSpecfDanFang& request, size_t size) {
    if (isOwnRequest(sender, request, size) && reserveTiles({request.tile})) {
        getmd()->set_specf_danfang(request.seat, {request.tile});
    }
}

// Takes tiles out of the pool left to choose from. The removal is done on a local copy, stored
// back only if delmahs succeeds, so a request for a tile no longer there leaves the pool
// unchanged.
bool CSMahLogic::reserveTiles(const TileList& tiles) {
    if (!getmd()->canspecf() || gameStep() != GameStep::kSpecfMah) {
        return false;
    }
    TileList free;
    getmd()->get_to_specfs(free);
    return delmahs(free, tiles) && getmd()->set_to_specfs(free);
}

void CSMahLogic::OnMsgSpecfEnd(CLogicPlayer* sender, const msgSpecfEnd& request, size_t size) {
    if (!isOwnRequest(sender, request, size) || !getmd()->canspecf()) {
        return;
    }
    SendSpecfEnd(request.seat);
    if (gameStep() != GameStep::kSpecfMah) {
        return;
    }
    // The choice goes round the table once. When the next seat is the first one again, the round
    // is complete and the step stops.
    const Seat next = judge_->nextseat(record_.GetNowSpecfSeat());
    if (next == record_.GetFirstSpecfSeat()) {
        StopGameStep(GameStep::kSpecfMah);
        return;
    }
    // The seat must be recorded before the offer: a robot's end request reads it again at once and
    // would otherwise keep finding the same next seat.
    record_.SetNowSpecfSeat(next);
    offerToSpecify(next);
}

void CSMahLogic::offerToSpecify(Seat seat) {
    if (isRobotAt(seat)) {
        // A robot chooses nothing, so its end request is made here on its behalf and moves the
        // choice to the following seat. For robots in a row the two methods call each other; this
        // ends at a seat without a robot or when the round is complete.
        OnMsgSpecfEnd(playerAt(seat), {wireByte(seat)}, sizeof(msgSpecfEnd));
    } else {
        SendSpecfData(seat);
        SendSpecfPower(seat, msgSpecfPower::kChooseHand);
    }
}
