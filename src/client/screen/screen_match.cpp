// The table's share in a match: it passes on what the lobby says, and keeps the match's clocks in step.
#include "base/format.h"
#include "base/log.h"
#include "client/screen/ui_framework.h"
#include "client/shell/table_root.h"
#include "lobby/services/hint.h"
#include "lobby/services/match.h"
#include "platform/model/game_data.h"

namespace {

// The kinds of ReqCheckTime.
constexpr int32_t kMatchTime = 1;
constexpr int32_t kRestTime = 2;

constexpr uint32_t kMillisecondsPerSecond = 1000;
// Counted in steps of seconds_, which askForMatchTimes advances at most once a second.
constexpr uint32_t kMatchTimePeriod = 30;
constexpr uint32_t kRestTimePeriod = 15;

// How a match's room wants the start of its sign-up to be announced.
enum RoomShowType : int32_t { kAskUnlessPlaying = 1, kTell = 2, kAsk = 3 };
// Added to the match's id.
constexpr uint32_t kSignupBoxes = 1000;

}  // namespace

// Called by the clock below, after a pushed change of a match player, and when a hand of a
// continuous match ends with nobody still playing. Without a scene the request is dropped, and the
// next call tries again.
void uiFramework::askForRestTime() {
    if (GetScene()) {
        GetScene()->ReqCheckTime(kRestTime, 0);
    }
}

// Meant to be called often with the current tick; calls less than a second after the last counted
// one do nothing. With seconds_ at 0, 30 or 60 both requests are due, at 15 or 45 only the one for
// the rest time. A late call counts as one second however long the gap was.
void uiFramework::askForMatchTimes(uint32_t now) {
    if (now - secondTick_ < kMillisecondsPerSecond) {
        return;
    }
    secondTick_ = now;
    if (seconds_ % kMatchTimePeriod == 0 && GetScene()) {
        // The mode decides how the time is asked for; in other modes no match time is requested.
        const int32_t mode = CGameData::shareGameData()->GetMatchMode();
        if (mode == CGameData::kContinuousMode) {
            GetScene()->ReqCheckTime(kMatchTime, 0);
        } else if (mode == CGameData::kPeriodicKindTwoMode) {
            GetScene()->CalibrationMatchSvrTime();
        }
    }
    if (seconds_ % kRestTimePeriod == 0 && match_->IsShowRestTime()) {
        askForRestTime();
    }
    // Raised after both checks, so that the value 0 is itself a moment for asking.
    ++seconds_;
}

bool uiFramework::isOwnPlayerPlaying() const {
    return selfPlayer() && selfPlayer()->GetPlayState() == tagPlayerState::kPlaying;
}

// A count of zero or less always takes the panel away. A positive count shows it only once the own
// player has stopped playing: with 3 others at play he sees nothing during his own hand and the
// panel after it.
void uiFramework::showPlayersStillPlaying(int count) {
    if (count <= 0 || !isOwnPlayerPlaying()) {
        match_->ShowWaitMatchEndPancel(count > 0, count);
    }
}

void uiFramework::OnRespMMPlayerMatchInfo(const TMATCHPLAYERINFO& player) {
    // A true answer means that the table has to close.
    if (match_->OnRespMMPlayerMatchInfo(player)) {
        GameClientClose(CloseCode::kForced);
    }
}

void uiFramework::OnRespMMAwardPoolState(int value, int64_t pool) {
    match_->OnRespMMAwardPoolState(value, pool);
}

void uiFramework::OnRespMMMatchState(int kind, int status, int seconds) {
    if (match_->OnRespMMMatchState(kind, status, seconds)) {
        UpDataMatchPlayerInfo();
    }
}

void uiFramework::OnRespMMMatchResult(int rank, int award) {
    WriteLog(0, "uiFramework::OnRespMMMatchResult nRank=%d, nAward=%d", rank, award);
    match_->OnRespMMMatchResult(rank, award);
}

void uiFramework::OnRespBroadMsg(int first, int second, const std::string& text) {
    match_->OnRespBroadMsg(first, second, text);
}

void uiFramework::OnRespCheckTime(int kind, int value, int seconds) {
    match_->OnRespCheckTime(kind, value, seconds);
}

void uiFramework::OnRespSignupPlayerInfo(const TMATCHSIGNUPPLAYERINFO& player) {
    match_->OnRespSignupPlayerInfo(player);
}

void uiFramework::OnPushMatchPlayerInfo(int matchId, int subId, const TMATCHPLAYERINFO& player) {
    if (match_->OnPushMatchPlayerInfo(matchId, subId, player)) {
        askForRestTime();
    }
}

void uiFramework::OnPushMatchInfo(const TCURMATCHINFO& match) {
    match_->OnPushMatchInfo(match);
}

void uiFramework::OnPushMatchHint(const TMATCHHINTINFO& hint) {
    showPlayersStillPlaying(match_->OnPushMatchHint(hint));
}

void uiFramework::OnRespSvrTime(int serverTime) {
    match_->OnRespSvrTime(serverTime);
}

void uiFramework::OnRespUserLeaveRoom(int areaId, int numId, int roomId) {
    match_->OnRespUserLeaveRoom(areaId, numId, roomId);
}

// Does nothing when the match's room is not known.
void uiFramework::BroadMatchStateInfo(const TMATCHINFO& match) {
    const CGameData& model = *CGameData::shareGameData();
    TROOMDATA room;
    if (!model.GetRoomData(model.GetRoomAppIdByMatchID(match.matchid), room)) {
        return;
    }
    const char* name = room.name.c_str();
    const int32_t showType = model.GetMatchRoomShowType(match.matchid);
    if (showType == kTell) {
        hints_->ShowDialogHint(formatText("您预约的%s比赛已经开始报名，比赛即将开始，请赶快去报名参加.", name));
    } else if (showType == kAskUnlessPlaying && isOwnPlayerPlaying()) {
        // The own player is in the middle of a hand, so he is only told and not asked to leave it.
        hints_->ShowDialogHint(formatText("您预约的%s比赛已经开始报名,比赛即将开始,请赶快去报名参加.", name));
    } else if (showType == kAsk || (showType == kAskUnlessPlaying && selfPlayer())) {
        // The box's number carries the match, so that the answer can be traced to it: match 57
        // gets box 1057. The sum is made unsigned because signed overflow would be undefined.
        const auto box = static_cast<int32_t>(static_cast<uint32_t>(match.matchid) + kSignupBoxes);
        hints_->ShowMessageBox("", formatText("%s比赛已经开始报名,是否前往报名？", name), false, box);
    }
}
