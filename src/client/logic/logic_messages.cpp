// What the table tells its clients: each handler copies the news into the judge and redraws what it touched.
#include <algorithm>

#include "base/text.h"
#include "client/logic/c_mah_logic.h"
#include "client/logic/logic_keys.h"
#include "client/tiles/commands.h"
#include "platform/analytics/data_collect.h"
#include "table/protocol/steps.h"

namespace {

constexpr uint8_t kDieFaces = 6;

// What OnMsgAction needs to carry out one kind of meld. lay is the judge's method for it and
// returns 0 on success; action picks both the sound and the animation; redraw is handed to
// ShowPlayerMahs; claimsDiscard says whether the shown tile flies into the meld.
struct MeldRule {
    uint8_t kind;
    int (CCMahJudge::*lay)(Seat, const TCOMB&);
    int32_t action;
    BYTE redraw;
    bool claimsDiscard;
};

// OnMsgAction ignores a kind that has no row here. Concealed and added kongs take no discard, so
// they start no flight.
constexpr MeldRule kMeldRules[] = {
    {MeldKind::kChow, &CCMahJudge::chow, Power::kChow, SeatRedraw::kSplitDrawn, true},
    {MeldKind::kPung, &CCMahJudge::pung, Power::kPung, SeatRedraw::kSplitDrawn, true},
    {MeldKind::kExposedKong, &CCMahJudge::mkong, Power::kExposedKong, SeatRedraw::kAtOnce, true},
    {MeldKind::kConcealedKong, &CCMahJudge::ckong, Power::kConcealedKong, SeatRedraw::kAtOnce, false},
    {MeldKind::kAddedKong, &CCMahJudge::tkong, Power::kAddedKong, SeatRedraw::kAtOnce, false},
};

// Replaces a seat's melds, hand and drawn tile in one go without drawing anything; a caller that
// wants the change on screen must redraw.
void storeSeat(CMahData& data, Seat seat, const MeldsField& melds, const TileList& hand, bool hasDrawn, Tile drawn) {
    data.setcombs(seat, melds.toMelds());
    data.sethands(seat, hand);
    // The drawn tile is stored as a list of one or no tiles: the parentheses ask for that many
    // copies of drawn.
    data.setdanfang(seat, TileList(hasDrawn ? 1 : 0, drawn));
}

void reportDiscardTimeOut() {
    CDataCollect& collector = *CDataCollect::sharedData();
    collector.onCustomTimesEveVQ("80040", "游戏超时事件", {{"超时步骤", "出牌超时"}});
    collector.pushDatas(collector.sceneName(), {{"游戏事件", "出牌超时"}});
}

template <typename List, typename Value>
int16_t lastIndexOf(const List& list, const Value& value) {
    // The index is signed so that it can run down to -1, the answer for an empty list or a missing
    // value. In {5, 7, 5} the value 5 is found at 2, and 9 gives -1.
    auto index = static_cast<int16_t>(list.size() - 1);
    while (index >= 0 && list[static_cast<size_t>(index)] != value) {
        --index;
    }
    return index;
}

}  // namespace

// Offers the message to the handlers through dispatch and passes on the result of the one that
// took it; when dispatch yields nothing the result is 0.
int CCMahLogic::OnMahLogicMsg(uint16_t id, const char* data, uint16_t length) {
    using L = CCMahLogic;
    return dispatch(*this, id, data, length, &L::OnMsgStartGame, &L::OnMsgEndGame, &L::OnMsgRelinkEnter,
                    &L::OnMsgLookEnter, &L::OnMsgTrust, &L::OnMsgPower, &L::OnMsgGameStep, &L::OnMsgClock,
                    &L::OnMsgSpecfData, &L::OnMsgSpecfPower, &L::OnMsgSpecfEnd, &L::OnMsgWallMah, &L::OnMsgOpenWall,
                    &L::OnMsgInvldWall, &L::OnMsgThrowChip, &L::OnMsgTakeFirst, &L::OnMsgPlayerMah, &L::OnMsgPlayerBack,
                    &L::OnMsgJoker, &L::OnMsgReplace, &L::OnMsgTake, &L::OnMsgPlay, &L::OnMsgHu, &L::OnMsgHuEx,
                    &L::OnMsgAction, &L::OnMsgPanData, &L::OnMsgTurnData, &L::OnMsgFlower, &L::OnMsgOutMah,
                    &L::OnMsgFanCnt, &L::OnMsgEndResult, &L::OnMsgTWait, &L::OnMsgJustWaiting, &L::OnMsgWaiting,
                    &L::OnMsgPlayLmts)
        .value_or(0);
}

// Players.

IPLAYER* CCMahLogic::seatedPlayer(UserId user) const {
    // Null for an unknown user and for one who only watches, so callers may treat a result as
    // somebody holding a seat.
    IPLAYER* player = check() ? shell_->findPlayer(user) : nullptr;
    return player && !player->isWatcher() ? player : nullptr;
}

int CCMahLogic::OnPlayerData(UserId user, int /*value*/) {
    if (const IPLAYER* player = seatedPlayer(user); player && player->GetPlayState() == tagPlayerState::kReady) {
        ShowPlayerReady(GetLocalBySeat(player->getSeat()), true);
    }
    return 0;
}

int CCMahLogic::OnPlayerEnter(UserId user, bool /*relink*/) {
    const IPLAYER* player = check() ? shell_->findPlayer(user) : nullptr;
    if (!player) {
        return 0;
    }
    if (!player->isWatcher()) {
        ShowPlayerName(GetLocalBySeat(player->getSeat()), true);
    }
    // Somebody who comes to watch this seat must not wipe the running hand from its player's screen.
    if (player->getSeat() == GetMySeatNo() && (!player->isWatcher() || player == GetSelfPlayer())) {
        // This also runs when the player behind this client enters as a watcher, whose screen may
        // still show tiles from before.
        hideTiles();
        hideWinds();
    }
    return 0;
}

int CCMahLogic::OnPlayerLeave(UserId user, const std::string& /*reason*/) {
    if (const IPLAYER* player = seatedPlayer(user)) {
        const int local = GetLocalBySeat(player->getSeat());
        // The own name stays on screen when the own player leaves; only the ready sign and the
        // clock go.
        if (player->getSeat() != GetMySeatNo()) {
            ShowPlayerName(local, false);
        }
        ShowPlayerReady(local, false);
        KillClock(everySeat());
    }
    return 0;
}

int CCMahLogic::OnPlayerStart(UserId user, uint32_t /*value*/) {
    // The self player is tested first: without that, an unknown user and a missing self player
    // would both be null and compare as equal.
    if (check() && GetSelfPlayer() && shell_->findPlayer(user) == GetSelfPlayer()) {
        ClearTable();
    }
    return 0;
}

// The course of a hand.

int CCMahLogic::OnMsgStartGame(const msgStartGame& /*message*/) {
    ClearTable();
    ShowPlayerReady(everySeat(), false);
    // The hint tile and the list of tiles seen four times belong to one hand and must not carry
    // over into the next.
    local_.hintTile = TileCode::kNone;
    local_.allFourSeen.clear();
    judge_->startgame();
    SetTrust(false);
    return 0;
}

// Sends the last shown discard where the hand's end leaves it: among the discards when nobody took
// it, or onto the hand of win number 1 when it was won. Other end types start no flight here.
void CCMahLogic::flyLastDiscardAtEnd(uint8_t endType) {
    if (endType == WinType::kDrawnHand || endType == WinType::kByWaiting) {
        ShowShowingMah(false, ShownFlight::kIntoDiscards, kNoSeat);
    } else if (endType == WinType::kDiscard) {
        ShowShowingMah(false, ShownFlight::kOntoHand, getmd()->get_hu_seat(1));
    }
}

int CCMahLogic::OnMsgEndGame(const msgEndGame& message) {
    ShowPlayerMahs(everySeat(), true, SeatRedraw::kUnlessAnimating);
    // Looks up the winner's seat, so it runs before the judge is told that the hand is over.
    flyLastDiscardAtEnd(message.endType);
    KillClock(everySeat());
    judge_->endgame();
    SetTrust(false);
    return 0;
}

// Draws tiles and winds again from the data already held and changes none of it. Outside a running
// hand it draws nothing, and it returns 1 either way.
int CCMahLogic::redrawRunningHand() {
    if (IsGameing()) {
        ShowWall(true);
        ShowPlayerMahs(everySeat(), true, SeatRedraw::kPlain);
        ShowOutMahs(everySeat(), true, DiscardRedraw::kPlain);
        ShowFlowers(everySeat(), true);
        ShowMenFeng(true);
        ShowQuanFeng(true);
    }
    return 1;
}

int CCMahLogic::OnMsgTrust(const msgTrust& message) {
    // Every seat's message may arrive here, but only the own seat's changes anything.
    if (checkseat(message.seat) && message.seat == GetMySeatNo()) {
        SetTrust(message.on == 1);
    }
    return 1;
}

int CCMahLogic::OnMsgPower(const msgPower& message) {
    // Stored first, because ShowActionPanel reads the powers back through HaveActionPower to
    // choose its buttons.
    getmd()->set_act_power(message.seat, message.power);
    ShowActionPanel(true);
    if (message.seat == GetMySeatNo() && (message.power & Power::kDiscard) != 0) {
        // The own tiles stay open for a discard until OnMsgPlay reports one from this seat and
        // turns them off again.
        SetEnableOut(TableKey::kOwnTiles, TRUE);
    }
    return 1;
}

int CCMahLogic::OnMsgGameStep(const msgGameStep& message) {
    // The step must be stored before anything is drawn: IsGameing and ShowActionPanel both decide
    // by it.
    getmd()->set_game_step_id(message.step);
    if (message.step == GameStep::kStartGame) {
        ShowWall(false);
    } else if (message.step == GameStep::kSpecfMah) {
        PushMovingMsg("开始做牌......");
    }
    return 1;
}

int CCMahLogic::OnMsgClock(const msgClock& message) {
    // There is one clock for all seats, so the previous countdown is stopped before the next
    // seat's begins.
    KillClock(everySeat());
    ShowClock(GetLocalBySeat(message.seat), message.seconds);
    return 0;
}

int CCMahLogic::OnMsgPanData(const msgPanData& message) {
    CMahData& data = *getmd();
    data.setpan(message.pan);
    data.setquan(message.quan);
    data.setju(message.ju);
    data.set_first_banker(message.firstBanker);
    data.set_quan_feng(message.prevailingWind);
    data.setbanker(message.banker);
    data.set_lao_zhuang(message.bankerStreak);
    data.set_base_score(message.baseScore);

    // The signs read their values back from the data, so they are drawn only after every field
    // above is set. The seat winds, for instance, are counted from the banker.
    ShowQuanFeng(true);
    ShowMenFeng(true);
    ShowLaoZhuang(true);
    ShowBaseScore(true);
    return 1;
}

// Only records the state of the turn. Later handlers build on it: OnMsgTake reads the state and
// the last discarder, settleLastDiscard the last played tile.
int CCMahLogic::OnMsgTurnData(const msgTurnData& message) {
    CMahData& data = *getmd();
    data.setstates(message.states.to<StateList>());
    data.set_just_replaced(message.justReplaced);
    data.set_just_played(message.justPlayed);
    data.set_just_took(message.justTook);
    data.set_just_kong(message.justKong);
    data.set_just_index(message.justIndex);
    data.set_just_seat(message.justSeat);
    data.set_who_play(message.whoPlay);
    return 1;
}

// The wall and the deal.

int CCMahLogic::OnMsgWallMah(const msgWallMah& message) {
    CMahData& data = *getmd();
    // The table tells only how many tiles the wall has, so each one is stored face down.
    data.setwalls(TileList(message.count, TileCode::kHidden));
    data.setasc(message.asc);
    data.setdesc(message.desc);
    data.set_first_asc(message.firstAsc);
    data.set_first_desc(message.firstDesc);
    if (message.showAfresh) {
        ShowWall(true);
    }
    return 1;
}

// Notes the turned tile with its position and also takes one tile off the wall, so the two calls
// belong together; OnMsgInvldWall does the same for its own list.
int CCMahLogic::OnMsgOpenWall(const msgOpenWall& message) {
    getmd()->addopen({message.position, message.tile});
    getmd()->popwall();
    ShowWall(true);
    return 1;
}

int CCMahLogic::OnMsgInvldWall(const msgInvldWall& message) {
    getmd()->addinvld({message.position, message.tile});
    getmd()->popwall();
    ShowWall(true);
    return 1;
}

bool CCMahLogic::hasRealFaces(const msgThrowChip& message) {
    // A single face outside 1 to 6 spoils the throw: 3 and 0 gives false, and then no die is
    // rolled.
    return std::ranges::all_of(message.dice, [](uint8_t face) { return face >= 1 && face <= kDieFaces; });
}

int CCMahLogic::OnMsgThrowChip(const msgThrowChip& message) {
    if (hasRealFaces(message)) {
        ThrowChip({message.dice.to<std::vector<uint8_t>>(), message.seat});
        // Waits on the first die's animation; OnMsgTakeFirst clears the wait when the first tiles
        // are dealt.
        SetWaitAniKey(numberedKey(TableKey::kDie, 0));
    }
    return 0;
}

int CCMahLogic::OnMsgTakeFirst(const msgTakeFirst& /*message*/) {
    getmd()->addstate(GameState::kDrew);
    ClearWaitAniKey();
    ShowPlayerMahs(everySeat(), true, SeatRedraw::kDeal);
    ShowWall(true);
    return 0;
}

int CCMahLogic::OnMsgJoker(const msgJoker& message) {
    getmd()->setjokers(message.jokers.to<TileList>());
    getmd()->setinstds(message.substitutes.to<TileList>());
    // The jokers and their substitutes are in the data by now. The joker groups are set up before
    // the own hand is sorted, and the drawing comes last so that it shows the new order.
    judge_->init_joker_groups();
    judge_->orderhand(GetMySeatNo());
    ShowPlayerMahs(kOwnLocal, true, SeatRedraw::kJokers);
    ShowWall(true);
    return 1;
}

// A seat's tiles, told whole.

int CCMahLogic::OnMsgPlayerMah(const msgPlayerMah& message) {
    storeSeat(*getmd(), message.seat, message.melds, message.hand.to<TileList>(), message.hasDrawn == 1, message.drawn);
    return 1;
}

int CCMahLogic::OnMsgPlayerBack(const msgPlayerBack& message) {
    // For a seat whose tiles are not told: the counts are real and every face is hidden. A
    // drawnCount other than 1 stores no drawn tile.
    storeSeat(*getmd(), message.seat, message.melds, TileList(message.handCount, TileCode::kHidden),
              message.drawnCount == 1, TileCode::kHidden);
    return 1;
}

int CCMahLogic::OnMsgFlower(const msgFlower& message) {
    getmd()->setflowers(message.seat, message.tiles.to<TileList>());
    return 1;
}

int CCMahLogic::OnMsgOutMah(const msgOutMah& message) {
    getmd()->setouts(message.seat, message.tiles.to<TileList>());
    return 1;
}

int CCMahLogic::OnMsgPlayLmts(const msgPlayLmts& message) {
    getmd()->set_play_lmts(message.seat, message.tiles.to<TileList>());
    ShowPlayerMahs(GetLocalBySeat(message.seat), true, SeatRedraw::kDisabledFlags);
    return 1;
}

// Moves.

int CCMahLogic::OnMsgReplace(const msgReplace& message) {
    const int local = GetLocalBySeat(message.seat);
    judge_->replace(message.seat, message.tile);
    ShowPlayerMahs(local, true, SeatRedraw::kPlain);
    ShowFlowers(local, true);
    PlayMahSound(local, message.tile);
    return 1;
}

int CCMahLogic::OnMsgTake(const msgTake& message) {
    CMahData& data = *getmd();
    // Read before judge_->take changes the game, because the state decides which end of the wall
    // gives the tile and, further down, whether a discard is still to be settled.
    const uint8_t state = data.getstate(0);
    // After a replacement or a kong the tile comes off the desc end, after a discard or a win off
    // the asc end. In any other state the message is dropped before the judge or the screen is
    // touched.
    if (state == GameState::kReplaced || isKongState(state)) {
        data.takedesc();
    } else if (state == GameState::kDiscarded || state == GameState::kWon) {
        data.takeasc();
    } else {
        return 1;
    }
    judge_->take(message.seat, message.tile);
    ShowPlayerMahs(GetLocalBySeat(message.seat), true, SeatRedraw::kDrawnTile);
    ShowWall(true);

    const int discarder = GetLocalBySeat(data.get_just_seat());
    settleLastDiscard(discarder);
    // After a replacement, a concealed kong or an added kong the draw does not follow a discard,
    // so no shown tile flies to the discards.
    if (state != GameState::kReplaced && state != GameState::kConcealedKong && state != GameState::kAddedKong) {
        ShowShowingMah(false, ShownFlight::kIntoDiscards, kNoSeat);
    }
    ShowHintMahsExist(discarder, true, HintArea::kDiscards);
    ShowHintMahsAlready4(discarder, HintArea::kDiscards);
    return 1;
}

// Run once the next tile is drawn, when the last discard can no longer be claimed. It redraws the
// discarder's row and, if all four copies of the tile are now seen, remembers where it lies.
void CCMahLogic::settleLastDiscard(int discarder) {
    ShowOutMahs(discarder, true, DiscardRedraw::kAtOnce);
    if (const Tile tile = getmd()->get_just_played(); CheckAlready4(tile)) {
        TileList discards;
        getmd()->getouts(getmd()->get_just_seat(), discards);
        // The tile is the newest discard, so its index is the size less one: with 12 discards it
        // is 11. OnMsgStartGame empties this list.
        local_.allFourSeen.push_back(
            {static_cast<int16_t>(discarder), HintArea::kDiscards, static_cast<int16_t>(discards.size() - 1), 0, tile});
    }
}

int CCMahLogic::OnMsgPlay(const msgPlay& message) {
    const int local = GetLocalBySeat(message.seat);
    judge_->play(message.seat, message.tile);
    ShowPlayerMahs(local, true, SeatRedraw::kPlain);
    ShowShowingMah(true, ShownFlight::kHide, kNoSeat);
    // The own discard ends the right to play another, so the tiles are locked and the hint for the
    // chosen tile is taken away.
    if (local == kOwnLocal) {
        SetEnableOut(TableKey::kOwnTiles, FALSE);
        OnHintMahExist(false, local_.hintTile);
        // The flag is read and reset in one step, so it speaks for a single discard. If it was not
        // set, this client did not send the discard, and it is reported as a time-out. Offline
        // games neither read nor reset it.
        if (shell_->IsOnlineGame() && !std::exchange(ownDiscardSent_, false)) {
            reportDiscardTimeOut();
        }
    }
    ShowHintMahsAlready4(local, HintArea::kMelds);
    PlayMahSound(local, message.tile);
    return 1;
}

int CCMahLogic::OnMsgAction(const msgAction& message) {
    const TCOMB meld = Comb_Comb(message.meld);
    const auto* rule = std::ranges::find(kMeldRules, meld.kind, &MeldRule::kind);
    // An unknown kind or a meld without tiles is dropped here, before the rule is dereferenced
    // below.
    if (rule == std::end(kMeldRules) || meld.held.empty()) {
        return 1;
    }
    const int local = GetLocalBySeat(message.seat);
    // Sound and animation need the judge's consent, a result of 0; the redraw below runs either
    // way.
    if ((judge_->*rule->lay)(message.seat, meld) == 0) {
        PlayActSound(local, rule->action);
        PlayActAni(local, rule->action);
    }
    ShowPlayerMahs(local, true, rule->redraw);
    if (rule->claimsDiscard) {
        // The flight takes a table seat, not a local one, unlike the calls around it.
        ShowShowingMah(false, ShownFlight::kIntoMeld, message.seat);
    }
    ShowHintMahsExist(local, true, HintArea::kMelds);
    // Looks the new meld up among the seat's melds, so it must come after the judge has laid it.
    noteAllFourSeen(message.seat, meld);
    ShowHintMahsAlready4(local, HintArea::kMelds);
    return 1;
}

void CCMahLogic::noteAllFourSeen(Seat seat, const TCOMB& meld) {
    TileList revealed;
    // A chow shows different tiles, so each is checked. The other kinds hold one tile repeated, so
    // the claimed one stands for all. A concealed kong is left out, and so is a meld without a
    // claimed tile.
    if (meld.kind == MeldKind::kChow) {
        revealed = meld.held;
    } else if (meld.kind != MeldKind::kConcealedKong && !meld.claimed.empty()) {
        revealed = {meld.claimed.front()};
    }
    MeldList melds;
    getmd()->getcombs(seat, melds);
    for (const Tile tile : revealed) {
        if (CheckAlready4(tile)) {
            // The mark holds the tile's place in the meld and the meld's place among the seat's
            // melds. Searching from the end picks the newest when the seat holds two equal ones.
            local_.allFourSeen.push_back({static_cast<int16_t>(GetLocalBySeat(seat)), HintArea::kMelds,
                                          lastIndexOf(meld.held, tile), lastIndexOf(melds, meld), tile});
        }
    }
}

// Ready declarations.

int CCMahLogic::declareWaiting(Seat seat, int (CCMahJudge::*declare)(Seat, bool), BYTE redraw) {
    // The judge's method is passed in, since the three messages differ only in that and in the
    // redraw. Nothing is drawn when there is no self player or the judge returns something other
    // than 0.
    if (GetSelfPlayer() && (judge_->*declare)(seat, isOwnView(seat)) == 0) {
        ShowPlayerMahs(GetLocalBySeat(seat), true, redraw);
        ShowWaitSign(GetLocalBySeat(seat), true);
    }
    return 1;
}

int CCMahLogic::OnMsgTWait(const msgTWait& message) {
    return declareWaiting(message.seat, &CCMahJudge::twait, SeatRedraw::kDisabledFlags);
}

int CCMahLogic::OnMsgJustWaiting(const msgJustWaiting& message) {
    return declareWaiting(message.seat, &CCMahJudge::twait, SeatRedraw::kPlain);
}

int CCMahLogic::OnMsgWaiting(const msgWaiting& message) {
    return declareWaiting(message.seat, &CCMahJudge::waiting, SeatRedraw::kPlain);
}

// Wins.

void CCMahLogic::recordWin(Seat seat) {
    // Counted before the judge records this win, so that the win cannot count itself. After two
    // earlier wins the seat gets index 3, and the first winner gets 1, leaving 0 for seats that
    // have not won.
    const int16_t earlierWins = getmd()->counthu();
    judge_->mahjong(seat);
    getmd()->set_hu_idx(seat, static_cast<uint8_t>(earlierWins + 1));
}

// Must follow recordWin for every winner of the moment, since it looks at win types to decide
// whose turn it is.
void CCMahLogic::passTurnAfterWins() {
    CMahData& data = *getmd();
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        data.set_just_hu(seat, false);
    }
    // A player who has won no longer plays, so the turn moves on to the next one still playing.
    if (data.get_hu_type(data.get_who_play()) != WinType::kNone) {
        data.set_who_play(judge_->nextplaying(data.get_who_play()));
    }
    // With this state in place OnMsgTake draws the next tile from the asc end, as it does after a
    // discard.
    data.addstate(GameState::kWon);
}

int CCMahLogic::OnMsgHu(const msgHu& message) {
    const int local = GetLocalBySeat(message.seat);
    recordWin(message.seat);
    passTurnAfterWins();
    ShowPlayerMahs(local, true, SeatRedraw::kUnlessAnimating);
    PlayActSound(local, Power::kWin);
    PlayActAni(local, Power::kWin);
    return 1;
}

int CCMahLogic::OnMsgHuEx(const msgHuEx& message) {
    // All winners are recorded before the turn passes, so that it cannot go to one who wins in the
    // same message. No sound or animation is played here, unlike in OnMsgHu.
    for (const uint8_t seat : message.winners) {
        recordWin(seat);
        ShowPlayerMahs(GetLocalBySeat(seat), true, SeatRedraw::kPlain);
    }
    passTurnAfterWins();
    return 1;
}

int CCMahLogic::OnMsgFanCnt(const msgFanCnt& message) {
    getmd()->set_hu_fancnts(message.seat, message.toFanCounts());
    return 1;
}

int CCMahLogic::OnMsgEndResult(const msgEndResult& message) {
    // Kept as raw text; SetEndResult splits it into columns when the end panel is drawn.
    getmd()->setresult(std::string(fieldText(message.text)));
    return 1;
}
