// This game's messages and snapshots.
#include "base/text.h"
#include "mahjong/variant/mah_data_ex.h"
#include "table/flow/mah_logic_ex.h"
#include "table/judge/s_mah_judge.h"
#include "table/protocol/variant_messages.h"

// Who sees a hand.

void CSMahLogicEx::SendPlayerMah(Seat seat, UserRef user, bool show) {
    // When servedEverySeat returns true, the lambda has already sent each hand through this same
    // method, so going on would treat the collective seat value as a real seat.
    if (!Check() || servedEverySeat(seat, [&](Seat each) { SendPlayerMah(each, user, show); })) {
        return;
    }
    for (const UserRef& recipient : recipients(user)) {
        // The caller's show is widened for each recipient: a ready player gets true for whichever
        // seat's hand is sent, while a watcher gets just what the caller passed.
        CSMahLogic::SendPlayerMah(seat, recipient, show || isReadyPlayer(recipient));
    }
}

// Each recipient gets his own decision on whether the drawn tile may be shown, so the base class
// is called once per person and never with a null user.
void CSMahLogicEx::SendTake(Seat seat, Tile tile, UserRef user, bool show) {
    if (!Check()) {
        return;
    }
    for (const UserRef& recipient : recipients(user)) {
        const bool mayLookOn =
            recipient->isWatcher() && recipient->getSeat() == seat && getbl()->IsWatchLooker(recipient);
        // Readiness opens the tile in a broadcast only. A call aimed at one user leaves it out, so
        // such a player sees the tile only if show is already true. A watcher must be looking on
        // at this very seat and be accepted by IsWatchLooker.
        CSMahLogic::SendTake(seat, tile, recipient, show || mayLookOn || (!user && isReadyPlayer(recipient)));
    }
}

// A null user stands for everybody, players first and then watchers; a given user yields a list of
// one. The list is a copy, so the senders do not walk the table's own lists while sending.
std::vector<UserRef> CSMahLogicEx::recipients(const UserRef& user) const {
    if (user) {
        return {user};
    }
    const UserList players = getbl()->players();
    const UserList watchers = getbl()->watchers();
    std::vector<UserRef> everybody(players.begin(), players.end());
    everybody.insert(everybody.end(), watchers.begin(), watchers.end());
    return everybody;
}

bool CSMahLogicEx::isReadyPlayer(const UserRef& user) const {
    // The watcher test comes first because a watcher has a seat number too, and would otherwise
    // count as ready whenever the seat he watches is.
    return !user->isWatcher() && getmd()->iswaiting(user->getSeat());
}

// Before play.

void CSMahLogicEx::SendTypeScore(UserRef user) {
    // getbl() is reached only once Check() has passed, and a failed check ends up as the same null
    // table, so one test covers both cases.
    ITable* table = Check() ? getbl()->GetTable() : nullptr;
    if (!table) {
        return;
    }
    const GameRules& rules = game_->rules();
    msgTypeScore record{
        .baseScore = rules.baseScore,
        .missionsOn = wireByte(rules.missionsOn),
        .chatOn = wireByte(rules.chatOn),
    };
    copyToField(record.version, msgTypeScore::kVersion);
    copyUtf8ToField(record.gameName, textOrEmpty(table->getGameName()));
    copyUtf8ToField(record.roomName, textOrEmpty(table->getRoomName()));
    // Both addresses are cut to kMaxAddressBytes bytes before they are copied; substr leaves a
    // shorter one whole.
    copyToField(record.shopUrl, rules.shopUrl.substr(0, msgTypeScore::kMaxAddressBytes));
    copyToField(record.payUrl, rules.payUrl.substr(0, msgTypeScore::kMaxAddressBytes));
    send(user, record);
}

void CSMahLogicEx::SendPanData(UserRef user) {
    CSMahLogic::SendPanData(user);
    // One record goes out per occupied seat, after the general data of the base class. An empty
    // seat is passed over, so a client cannot count on receiving kSeatCount records.
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (playerAt(seat)) {
            send(user, msgPlayerPan{seat, getmdx()->pan_cnt[seat], getmdx()->best_score[seat]});
        }
    }
}

void CSMahLogicEx::SendWallUp(UserRef user) {
    send(user, msgWallUp{});
}

void CSMahLogicEx::SendBankerShow(UserRef user) {
    send(user, msgBankerShow{});
}

void CSMahLogicEx::SendPlayMahState(UserRef user) {
    send(user, msgPlayMahState{});
}

// The mission.

void CSMahLogicEx::sendMissionRecord(const UserRef& user) {
    const CMahDataEx& data = *getmdx();
    send(user,
         msgMission{data.mission_type, data.mission_beishu, data.mission_mah, data.mission_seat, data.mission_done});
}

// The mission record goes out whether or not missions are on, so callers such as testMission test
// that first. The second message follows only once mission_done is non-zero, and carries that
// value.
void CSMahLogicEx::SendMission(UserRef user) {
    sendMissionRecord(user);
    if (getmdx()->mission_done) {
        send(user, msgMissionShow{getmdx()->mission_done});
    }
}

void CSMahLogicEx::SendMissionShow(UserRef user) {
    send(user, msgMissionShow{});
}

// This is the form used by the snapshots: it stays silent when missions are off, and sets show to
// 1 whether or not the mission is done, unlike SendMission.
void CSMahLogicEx::SendShowMission(UserRef user) {
    if (missionsOn()) {
        sendMissionRecord(user);
        send(user, msgMissionShow{.show = 1});
    }
}

// Play.

// For every seat at once, each seat's marks go out twice.
void CSMahLogicEx::SendOutMah(Seat seat, UserRef user) {
    CSMahLogic::SendOutMah(seat, user);
    SendCpgIdx(seat, user);
}

void CSMahLogicEx::SendCpgIdx(Seat seat, UserRef user) {
    if (servedEverySeat(seat, [&](Seat each) { SendCpgIdx(each, user); })) {
        return;
    }
    const std::vector<TCPGIDXS>& marks = getmdx()->cpg_idxs[seat];
    // The length is tested before the record is filled, because the loop below has no bound of its
    // own. Too many marks mean that nothing is sent for this seat, not a shortened list.
    if (marks.size() > msgCpgIdx::kCapacity) {
        debugLine("吃碰杠索引下标超长!!");
        return;
    }
    msgCpgIdx record{wireByte(seat)};
    for (const TCPGIDXS& mark : marks) {
        record.indices[record.count] = wireByte(mark.idx);
        // The count moves on in this second assignment, so an index and its type share one
        // position: two marks fill positions 0 and 1 and leave count at 2.
        record.types[record.count++] = wireByte(mark.type);
    }
    send(user, record);
}

void CSMahLogicEx::SendPlayIndex(Seat seat, UserRef user) {
    send(user, msgPlayIndex{wireByte(seat), getmdx()->play_idx[seat]});
}

void CSMahLogicEx::SendJustWaiting(Seat seat, UserRef user) {
    send(user, msgJustWaiting{wireByte(seat)});
}

void CSMahLogicEx::SendCWait(Seat seat, UserRef user) {
    send(user, msgCWait{wireByte(seat)});
}

void CSMahLogicEx::SendPWait(Seat seat, UserRef user) {
    send(user, msgPWait{wireByte(seat)});
}

void CSMahLogicEx::SendCanHuFan(Seat seat, UserRef user) {
    if (!servedEverySeat(seat, [&](Seat each) { SendCanHuFan(each, user); })) {
        const CMahDataEx& data = *getmdx();
        send(user, msgCanHuFan{seat, data.add_cnt[seat], data.max_fan[seat], data.max_score[seat]});
    }
}

// Nothing is sent until the seat has both a fan and a count of at least 1, which lets sendStakes
// call this for every seat without sending empty records.
void CSMahLogicEx::SendAddFan(Seat seat, UserRef user) {
    const CMahDataEx& data = *getmdx();
    if (data.add_fan[seat] >= 1 && data.add_cnt[seat] >= 1) {
        send(user, msgAddFan{.seat = seat, .addFan = data.add_fan[seat]});
    }
}

// The same message as SendAddFan, but with the count and the animation mark, and without a test,
// because StartSubStepAdd calls it when a doubling has just been accepted.
void CSMahLogicEx::SendAddAni(Seat seat, UserRef user) {
    const CMahDataEx& data = *getmdx();
    send(user, msgAddFan{.seat = seat, .addFan = data.add_fan[seat], .addCount = data.add_cnt[seat], .animate = 1});
}

// The powers of one seat go to the player of the next seat, so he learns what the other may do.
// SendPowerEx2 takes the recipient directly, which sendOwnOptions needs for a returning player.
void CSMahLogicEx::SendPowerEx(Seat seat) {
    SendPowerEx2(seat, userAt(getmj()->nextseat(seat)));
}

void CSMahLogicEx::SendPowerEx2(Seat seat, UserRef user) {
    SendStreamPacket_OnePlayer(user, msgPower{wireByte(seat), powersOf(seat)});
}

// Snapshots.

void CSMahLogicEx::RelinkEnter(UserRef user) {
    using enum Shot;
    // In play a returning player gets the table first, then the stakes, then the choices of his
    // own seat, so the later messages refer to tiles his client already has.
    if (gameStep() == GameStep::kPlayMah) {
        sendShots(user, {kStartGame, kPanData, kStep, kHands, kWallAfresh, kDiscards, kOpenWalls, kJokers, kFlowers,
                         kClock, kTurn, kReady});
        sendStakes(user);
        sendOwnOptions(user);
    } else if (gameStep() == GameStep::kMissionShow) {
        sendShots(user, {kStartGame, kPanData, kStep, kHands, kWallAfresh});
        SendShowMission(user);
    } else if (!sendOpeningShots(user)) {
        // For any other step the base class does the whole entry. The return keeps OnRelinkEnter
        // and SendRelinkEnter below from being called here as well.
        CSMahLogic::RelinkEnter(user);
        return;
    }
    OnRelinkEnter(user);
    SendRelinkEnter(user);
}

void CSMahLogicEx::LookerEnter(UserRef user) {
    using enum Shot;
    if (gameStep() == GameStep::kPlayMah) {
        // A watcher gets a shorter list than a returning player, without kOpenWalls, kJokers and
        // kFlowers, and sendOwnOptions is left out because he has no moves to choose.
        sendShots(user, {kStartGame, kPanData, kStep, kHands, kWallAfresh, kDiscards, kTurn, kClock, kReady});
        sendStakes(user);
    } else if (!sendOpeningShots(user)) {
        CSMahLogic::LookerEnter(user);
        return;
    }
    OnLookerEnter(user);
    SendLookerEnter(user);
}

// The result tells whether the step was one of the opening ones. On false nothing has been sent,
// so RelinkEnter and LookerEnter can hand the user to the base class without repeating a shot.
bool CSMahLogicEx::sendOpeningShots(const UserRef& user) {
    using enum Shot;
    if (gameStep() == GameStep::kStartGame) {
        sendShots(user, {kStep, kStartGame, kWallCounters, kPanData});
        return true;
    }
    if (gameStep() == GameStep::kThrowChip1 || gameStep() == GameStep::kThrowChip2) {
        sendShots(user, {kStartGame, kWallAfresh, kPanData, kStep, kDice});
        return true;
    }
    return false;
}

void CSMahLogicEx::sendStakes(const UserRef& user) {
    SendShowMission(user);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        SendAddFan(seat, user);
    }
}

void CSMahLogicEx::sendOwnOptions(const UserRef& user) {
    const Seat seat = user->getSeat();
    if (getmd()->iswaiting(seat)) {
        // A ready seat may see the next playing seat's hand, so the open view it was given when it
        // declared is sent again.
        SendPlayerMah(getmj()->nextplaying(seat), user, true);
    }
    SendCanHuFan(seat, user);
    SendPower(seat);
    const Seat opponent = getmj()->nextseat(seat);
    // If the opponent could win at this moment, the returning player is also told the value of
    // that win and the opponent's powers, as StartSubStepWait does for those at the table.
    if (HaveActionPower(opponent, Power::kWin)) {
        SendCanHuFan(opponent, user);
        SendPowerEx2(opponent, user);
    }
    if (getmd()->istrust(seat)) {
        SendTrust(seat, true);
    }
}
