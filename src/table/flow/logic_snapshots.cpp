// Rebuilding a running hand on a newcomer's screen.
#include "mahjong/store/mah_data.h"
#include "table/flow/mah_logic.h"

// Sends a returning player or a new watcher the state of the running hand, as an ordered list of
// items picked by the current game step. sendStepShots chooses what both kinds of newcomer get,
// and sendShot turns each item into one Send call for that user. RelinkEnter then adds what
// belongs to a seated player, such as his powers and his trust state, while LookerEnter adds the
// discards during play.
void CSMahLogic::RelinkEnter(UserRef user) {
    const Seat seat = user->getSeat();
    sendStepShots(user);
    if (gameStep() == GameStep::kSpecfMah && seat == record_.GetNowSpecfSeat()) {
        SendSpecfData(seat);
        SendSpecfPower(seat, msgSpecfPower::kChooseHand);
    } else if (gameStep() == GameStep::kPlayMah) {
        sendShots(user, {Shot::kClock, Shot::kTurn, Shot::kJustReady, Shot::kReady});
        SendPower(seat);
    }
    if (getmd()->istrust(seat)) {
        SendTrust(seat, true);
    }
    OnRelinkEnter(user);
    SendRelinkEnter(user);
}

// The Send calls read an empty user as the whole table, so the caller must pass a real one. No
// powers go out here, because SendPower addresses the seat's player and not the watcher.
void CSMahLogic::LookerEnter(UserRef user) {
    sendStepShots(user);
    if (gameStep() == GameStep::kPlayMah) {
        sendShots(user, {Shot::kDiscards, Shot::kTurn, Shot::kClock, Shot::kJustReady, Shot::kReady});
    }
    OnLookerEnter(user);
    SendLookerEnter(user);
}

// What players and watchers get alike.
void CSMahLogic::sendStepShots(const UserRef& user) {
    using enum Shot;
    switch (gameStep()) {
        case GameStep::kStartGame:
            return sendShots(user, {kStep, kStartGame, kWallAfresh, kPanData});
        case GameStep::kSpecfMah:
            return sendShots(user, {kStartGame, kWallAfresh, kPanData, kStep});
        case GameStep::kThrowChip1:
        case GameStep::kThrowChip2:
        case GameStep::kThrowChip3:
            return sendShots(user, {kStartGame, kWallAfresh, kPanData, kStep, kDice});
        case GameStep::kTakeFirst:
            return sendShots(user, {kStartGame, kPanData, kStep, kHands, kWallCounters});
        case GameStep::kOpenMah:
            return sendShots(user, {kStartGame, kPanData, kStep, kHands, kWallCounters, kOpenWalls, kJokers});
        case GameStep::kFirstReplace:
        case GameStep::kPlayMah:
            return sendShots(user, {kStartGame, kPanData, kStep, kHands, kWallCounters, kOpenWalls, kJokers, kFlowers});
        // kWinLost and kEndGame end up here: the newcomer gets no items, only the hook and the
        // closing message of his entry method.
        default:
            return;
    }
}

void CSMahLogic::sendShots(const UserRef& user, std::initializer_list<Shot> shots) {
    for (const Shot shot : shots) {
        sendShot(user, shot);
    }
}

void CSMahLogic::sendShot(const UserRef& user, Shot shot) {
    // With four seats the numbers run from 0 to 3, so 4 cannot name a real seat and can stand for
    // all of them.
    const Seat everySeat = get_max_player();
    switch (shot) {
        case Shot::kStartGame:
            return SendStartGame(user);
        case Shot::kStep:
            return SendStepStart(user);
        case Shot::kPanData:
            return SendPanData(user);
        case Shot::kWallAfresh:
            return SendWallMah(true, user);
        case Shot::kWallCounters:
            return SendWallMah(false, user);
        case Shot::kDice:
            // sendStepShots lists kDice only for the three throwing steps, so gameStep() names the
            // very throw whose dice are shown.
            return SendThrowChip(gameStep(), user);
        case Shot::kHands:
            return SendPlayerMah(everySeat, user);
        case Shot::kOpenWalls:
            return SendOpenWalls(user);
        case Shot::kJokers:
            return SendJokers(user);
        case Shot::kFlowers:
            return SendFlower(everySeat, user);
        case Shot::kDiscards:
            return SendOutMah(everySeat, user);
        case Shot::kClock:
            return SendClock(user);
        case Shot::kTurn:
            return SendTurnData(user);
        case Shot::kJustReady:
            return SendJustWaiting(everySeat, user);
        case Shot::kReady:
            return SendWaiting(everySeat, user);
    }
}
