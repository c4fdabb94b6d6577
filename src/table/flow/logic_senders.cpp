// The messages of a hand: what each takes from the store, and who may see it.
#include "base/text.h"
#include "mahjong/store/mah_data.h"
#include "table/flow/mah_logic.h"

namespace {

// Overwrites the tiles but keeps their number, so the receiver can still see the size of the meld.
// Other kinds of meld pass through untouched.
void hideIfConcealed(msgComb& meld) {
    if (meld.kind == MeldKind::kConcealedKong) {
        meld.held.assign(TileList(meld.held.size(), TileCode::kHidden));
    }
}

// Serves the messages made of a seat and a list of tiles. Record must begin with the seat byte and
// have a tiles field.
template <typename Record>
Record seatTiles(Seat seat, const TileList& tiles) {
    Record record{wireByte(seat)};
    record.tiles.assign(tiles);
    return record;
}

}  // namespace

// The course of the hand.

void CSMahLogic::SendStartGame(UserRef user) {
    send(user, msgStartGame{});
}

void CSMahLogic::SendEndGame(UserRef user) {
    send(user, msgEndGame{getmd()->get_end_type()});
}

void CSMahLogic::SendStepStart(UserRef user) {
    send(user, msgGameStep{wireByte(gameStep())});
}

void CSMahLogic::SendTakeFirst(UserRef user) {
    send(user, msgTakeFirst{});
}

void CSMahLogic::SendRelinkEnter(UserRef user) {
    send(user, msgRelinkEnter{});
}

void CSMahLogic::SendLookerEnter(UserRef user) {
    send(user, msgLookerEnter{});
}

void CSMahLogic::SendClock(UserRef user) {
    const Seat seat = getmd()->get_who_play();
    const bool inTrust = getmd()->istrust(seat);
    const msgClock full{wireByte(seat), wireByte(GetStepTimeLen())};
    const msgClock hurried{wireByte(seat), wireByte(get_time_trust())};
    const UserRef player = userAt(seat);
    // A named receiver gets one message. Without one the clock is for the table, and if no user
    // sits at the playing seat, neither of the other branches runs and nothing is sent.
    if (user) {
        SendStreamPacket_OnePlayer(user, inTrust ? hurried : full);
    } else if (player && inTrust) {
        // The player in trust gets the short time and the rest the full one, so the clock does not
        // tell them that this seat is in trust.
        SendStreamPacket_NoSelf(player, full);
        SendStreamPacket_OnePlayer(player, hurried);
    } else if (player) {
        SendStreamPacket_All(full);
    }
}

void CSMahLogic::SendPanData(UserRef user) {
    const CMahData& data = *getmd();
    send(user, msgPanData{
                   .pan = data.getpan(),
                   .quan = data.getquan(),
                   .ju = data.getju(),
                   .firstBanker = wireByte(data.get_first_banker()),
                   .prevailingWind = data.get_quan_feng(),
                   .banker = wireByte(data.getbanker()),
                   .bankerStreak = data.get_lao_zhuang(),
                   .baseScore = data.get_base_score(),
               });
}

void CSMahLogic::SendTurnData(UserRef user) {
    const CMahData& data = *getmd();
    // The same record is built whoever receives it, so the tile taken and the kong tile go out
    // hidden in every case. The owner learns his tile from SendTake or SendPlayerMah.
    msgTurnData turn{
        .justReplaced = data.get_just_replaced(),
        .justPlayed = data.get_just_played(),
        .justTook = TileCode::kHidden,
        .justKong = TileCode::kHidden,
        .justIndex = wireByte(data.get_just_index()),
        .justSeat = wireByte(data.get_just_seat()),
        .whoPlay = wireByte(data.get_who_play()),
    };
    StateList states;
    data.getstates(states);
    turn.states.assign(states);
    send(user, turn);
}

// The wall.

void CSMahLogic::SendWallMah(bool showAfresh, UserRef user) {
    const CMahData& data = *getmd();
    send(user, msgWallMah{
                   .count = data.countwalls(),
                   .asc = wireByte(data.getasc()),
                   .desc = wireByte(data.getdesc()),
                   .firstAsc = wireByte(data.get_first_asc()),
                   .firstDesc = wireByte(data.get_first_desc()),
                   .showAfresh = showAfresh,
               });
}

void CSMahLogic::SendOpenWall(const TWALLMAH& slot, UserRef user) {
    send(user, msgOpenWall{wireByte(slot.position), slot.tile});
}

void CSMahLogic::SendOpenWalls(UserRef user) {
    WallSlots slots;
    getmd()->getopens(slots);
    // Each slot is a message of its own, so with no open slots nothing is sent. SendInvldWalls
    // works the same way.
    for (const TWALLMAH& slot : slots) {
        SendOpenWall(slot, user);
    }
}

void CSMahLogic::SendInvldWall(const TWALLMAH& slot, UserRef user) {
    send(user, msgInvldWall{wireByte(slot.position), slot.tile});
}

void CSMahLogic::SendInvldWalls(UserRef user) {
    WallSlots slots;
    getmd()->getinvlds(slots);
    for (const TWALLMAH& slot : slots) {
        SendInvldWall(slot, user);
    }
}

void CSMahLogic::SendThrowChip(int32_t step, UserRef user) {
    TCHIPGROUP thrown;
    // getchips has to succeed before thrown is read. A throw with more dice than the record has
    // room for is not sent at all, rather than cut short.
    if (getmd()->getchips(step, thrown) && thrown.dice.size() <= decltype(msgThrowChip::dice)::kCapacity) {
        msgThrowChip record{wireByte(thrown.seat)};
        record.dice.assign(thrown.dice);
        send(user, record);
    }
}

void CSMahLogic::SendJokers(UserRef user) {
    TJOKERDATA jokerData;
    getmd()->get_joker_data(jokerData);
    // Without jokers no message is sent, not even an empty one.
    if (!jokerData.jokers.empty()) {
        msgJoker record;
        record.jokers.assign(jokerData.jokers);
        record.substitutes.assign(jokerData.instds);
        send(user, record);
    }
}

// Moves and results.

void CSMahLogic::SendReplace(Seat seat, Tile tile, UserRef user) {
    // This record, like msgPlay, msgTWait and msgHu below, serves in both directions: as the
    // client's request in the On handlers and here as the notice of the move. A change to its
    // fields affects both.
    send(user, msgReplace{wireByte(seat), tile});
}

void CSMahLogic::SendPlay(Seat seat, Tile tile, UserRef user) {
    send(user, msgPlay{wireByte(seat), tile});
}

void CSMahLogic::SendTWait(Seat seat, UserRef user) {
    send(user, msgTWait{wireByte(seat)});
}

void CSMahLogic::SendHu(Seat seat, UserRef user) {
    send(user, msgHu{wireByte(seat)});
}

void CSMahLogic::SendHuEx(const SeatList& winners, UserRef user) {
    msgHuEx record;
    record.winners.assign(winners);
    send(user, record);
}

void CSMahLogic::SendFanCnt(Seat seat, UserRef user) {
    FanCounts fans;
    getmd()->get_hu_fancnts(seat, fans);
    msgFanCnt record{wireByte(seat)};
    record.assign(fans);
    send(user, record);
}

void CSMahLogic::SendEndResult(UserRef user) {
    std::string text;
    getmd()->getresult(text);
    msgEndResult record;
    copyToField(record.text, text);
    send(user, record);
}

// Secrets.

template <TableMessage Open, TableMessage Hidden>
void CSMahLogic::sendSecret(Seat seat, const UserRef& user, const Open& open, const Hidden& hidden) const {
    // A single receiver gets the open record only if he is the player of that seat; anyone else
    // gets the hidden one.
    if (user) {
        isOwnPlayer(user, seat) ? SendStreamPacket_OnePlayer(user, open) : SendStreamPacket_OnePlayer(user, hidden);
        return;
    }
    // Without a receiver the table is split in two: the owner gets the open record and the rest
    // the hidden one. The second call must leave out the owner, or the hidden record would reach
    // him as well.
    const UserRef owner = userAt(seat);
    SendStreamPacket_OnePlayer(owner, open);
    SendStreamPacket_NoSelf(owner, hidden);
}

void CSMahLogic::SendTake(Seat seat, Tile tile, UserRef user, bool show) {
    const msgTake open{wireByte(seat), tile};
    // show sends the tile openly to whoever receives the message. Otherwise the copy for the
    // others keeps the seat and has kHidden in place of the tile.
    show ? send(user, open) : sendSecret(seat, user, open, msgTake{open.seat, TileCode::kHidden});
}

void CSMahLogic::SendAction(Seat seat, const TCOMB& meld, UserRef user, bool show) {
    msgAction open{wireByte(seat)};
    Comb_Comb(meld, open.meld);
    // Only a concealed kong holds a secret; any other meld goes out openly even when show is
    // false.
    if (show || meld.kind != MeldKind::kConcealedKong) {
        send(user, open);
        return;
    }
    // The tiles are blanked in a copy, so the open record stays whole for the owner.
    msgAction hidden = open;
    hideIfConcealed(hidden.meld);
    sendSecret(seat, user, open, hidden);
}

void CSMahLogic::SendPlayerMah(Seat seat, UserRef user, bool show) {
    // When servedEverySeat returns true, the seats have been served through the lambda, which
    // calls this method again for each. Going on would send a further message for the original
    // seat value.
    if (servedEverySeat(seat, [&](Seat each) { SendPlayerMah(each, user, show); })) {
        return;
    }
    MeldList melds;
    TileList hand;
    TileList drawn;
    getmd()->getcombs(seat, melds);
    getmd()->gethands(seat, hand);
    getmd()->getdanfang(seat, drawn);

    msgPlayerMah open{wireByte(seat)};
    open.melds.assign(melds);
    open.hand.assign(hand);
    // A drawn tile is reported only when there is exactly one. With none or several, hasDrawn and
    // drawn keep their initial values.
    if (drawn.size() == 1) {
        open.hasDrawn = 1;
        open.drawn = drawn.front();
    }
    if (show) {
        send(user, open);
        return;
    }
    // For the others the hand shrinks to its count and the drawn tile to the flag that there is
    // one. The melds are copied whole, so the concealed kongs among them have to be blanked before
    // sending.
    msgPlayerBack back{open.seat, open.melds, open.hand.count, open.hasDrawn};
    for (msgComb& meld : back.melds.items) {
        hideIfConcealed(meld);
    }
    sendSecret(seat, user, open, back);
}

// What lies open at a seat.

void CSMahLogic::SendPlayerMahHu(Seat seat, UserRef user) {
    if (servedEverySeat(seat, [&](Seat each) { SendPlayerMah(each, user, false); })) {
        return;
    }
    MeldList melds;
    getmd()->get_hu_combs(seat, melds);
    msgPlayerMah record{wireByte(seat)};
    record.melds.assign(melds);
    send(user, record);
}

void CSMahLogic::SendFlower(Seat seat, UserRef user) {
    TileList flowers;
    // The order of the tests counts: the case of every seat is dealt with first and ends the
    // chain, and getflowers must fill the list before it is tested for being empty. A seat without
    // flowers causes no message.
    if (!servedEverySeat(seat, [&](Seat each) { SendFlower(each, user); }) && getmd()->getflowers(seat, flowers) &&
        !flowers.empty()) {
        send(user, seatTiles<msgFlower>(seat, flowers));
    }
}

void CSMahLogic::SendOutMah(Seat seat, UserRef user) {
    TileList discards;
    // The same chain as in SendFlower, so a seat without discards is passed over in silence.
    if (!servedEverySeat(seat, [&](Seat each) { SendOutMah(each, user); }) && getmd()->getouts(seat, discards) &&
        !discards.empty()) {
        send(user, seatTiles<msgOutMah>(seat, discards));
    }
}

void CSMahLogic::SendJustWaiting(Seat seat, UserRef user) {
    // The record holds nothing but the seat, so its arrival is the news; for a seat that is not
    // just waiting nothing is sent. SendWaiting follows the same rule.
    if (!servedEverySeat(seat, [&](Seat each) { SendJustWaiting(each, user); }) && getmd()->is_just_waiting(seat)) {
        send(user, msgJustWaiting{wireByte(seat)});
    }
}

void CSMahLogic::SendWaiting(Seat seat, UserRef user) {
    if (!servedEverySeat(seat, [&](Seat each) { SendWaiting(each, user); }) && getmd()->iswaiting(seat)) {
        send(user, msgWaiting{wireByte(seat)});
    }
}

// To the seat's player alone.

void CSMahLogic::SendTrust(Seat seat, bool on) {
    // A true value is written as 1, the one value that OnMsgTrust takes as switching trust on.
    SendStreamPacket_OnePlayer(userAt(seat), msgTrust{wireByte(seat), on});
}

void CSMahLogic::SendPower(Seat seat) {
    // The limits on discards go out before the power, so the client has them by the time it is
    // told that it may play. Without the discard power they are left out.
    if (HaveActionPower(seat, Power::kDiscard)) {
        SendPlayLmts(seat);
    }
    SendStreamPacket_OnePlayer(userAt(seat), msgPower{wireByte(seat), powersOf(seat)});
}

void CSMahLogic::SendPlayLmts(Seat seat) {
    // The store decides whether the limits need sending, so a power to discard may well arrive
    // with no limits before it.
    if (getmd()->is_update_play_lmt(seat)) {
        TileList limits;
        getmd()->get_play_lmts(seat, limits);
        SendStreamPacket_OnePlayer(userAt(seat), seatTiles<msgPlayLmts>(seat, limits));
    }
}

void CSMahLogic::SendSpecfData(Seat seat) {
    // The tiles sent are those still free; the pool shrinks as reserveTiles takes out what the
    // seats have chosen. Where the rules do not allow choosing, this and the two senders below do
    // nothing.
    if (getmd()->canspecf()) {
        TileList free;
        getmd()->get_to_specfs(free);
        msgSpecfData record;
        record.tiles.assign(free);
        SendStreamPacket_OnePlayer(userAt(seat), record);
    }
}

// mode tells the client what it may choose: kChooseHand comes from offerToSpecify while hands are
// being chosen, kRearrangeWall from OnMsgSpecfReq during play.
void CSMahLogic::SendSpecfPower(Seat seat, uint8_t mode) {
    if (getmd()->canspecf()) {
        SendStreamPacket_OnePlayer(userAt(seat), msgSpecfPower{wireByte(seat), mode});
    }
}

// Both OnMsgSpecfEnd and OnMsgSpecfWall reply with this, so it closes the choice of a hand as well
// as that of the wall.
void CSMahLogic::SendSpecfEnd(Seat seat) {
    if (getmd()->canspecf()) {
        SendStreamPacket_OnePlayer(userAt(seat), msgSpecfEnd{wireByte(seat)});
    }
}
