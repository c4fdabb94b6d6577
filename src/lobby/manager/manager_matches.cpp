// The chain of requests that learns of the matches, and signing up for them.
#include <algorithm>
#include <utility>

#include "lobby/manager/lobby_manager.h"
#include "platform/model/game_data.h"

namespace {

// The states of a periodic match.
constexpr int32_t kFirstRunning = 2;
constexpr int32_t kLastRunning = 3;
constexpr int32_t kFirstOver = 4;
constexpr int32_t kLastOver = 5;

constexpr bool isRunning(int32_t state) {
    return state >= kFirstRunning && state <= kLastRunning;
}

// A match that the model does not know has the default state and round.
TMATCHINFO matchOf(int32_t matchId) {
    TMATCHINFO match;
    CGameData::shareGameData()->GetMatchInfo(matchId, match);
    return match;
}

}  // namespace

void CLobbyManager::addressMatch(int32_t matchId) {
    lobby_->SetMatchAppID(CGameData::shareGameData()->GetMatchAppID(matchId));
}

// Learning of the matches.

bool CLobbyManager::ReqJoinMatch(Ids matchIds, bool followUp) {
    state_.matches = std::move(matchIds);
    state_.matchFollowUp = followUp;
    if (!isLoggedIn()) {
        ReLogin();
    } else if (!state_.matches.empty()) {
        state_.joiningMatches = true;
        addressMatch(state_.matches.back());
        lobby_->ReqJoinMatch();
    }
    return true;
}

void CLobbyManager::OnRespJoinMatch(int flag) {
    if (flag == 0 && !state_.matches.empty()) {
        ReqGetMatchList(state_.matches.back());
    }
}

bool CLobbyManager::ReqGetMatchList(int32_t matchId) {
    addressMatch(matchId);
    lobby_->ReqGetMatchList(matchId);
    return true;
}

void CLobbyManager::OnRespGetMatchList(int flag, int matchId, const TMATCHLIST& match) {
    CGameData& data = *CGameData::shareGameData();
    if (flag != 0) {
        return;
    }
    data.ParseMatchList(match);
    if (state_.matchFollowUp) {
        addressMatch(matchId);
        lobby_->ReqUserMatchInfo(matchId);
    }
    lobby_->SvrTime();
    if (state_.matches.empty()) {
        return;
    }
    if (state_.matchFollowUp) {
        data.ClearMatchSingupPlayerInfos(matchId);
        lobby_->ReqSignupPlayerInfo(matchId, match.subid);
    }
    if (state_.matches.back() == matchId) {
        state_.matches.pop_back();
    }
    ReqJoinMatch(state_.matches, state_.matchFollowUp);
}

bool CLobbyManager::OnRespUserMatchInfo(int matchId, const std::vector<TUSERMATCHINFO>& rounds) {
    CGameData& data = *CGameData::shareGameData();
    const TMATCHINFO match = matchOf(matchId);
    const bool signedUp = std::ranges::any_of(rounds, [&match](const TUSERMATCHINFO& round) {
        return round.matchid == match.matchid && round.subid == match.baseTime;
    });
    data.SetSignupMatch(matchId, signedUp ? match.baseTime : 0);
    data.SetIsBeyondMatchExitNum(matchId, false);
    if (!state_.matches.empty() || !std::exchange(state_.joiningMatches, false)) {
        return false;
    }
    state_.matchFollowUp = true;
    data.SetIsGetAllMatchInfo(true);
    return true;
}

bool CLobbyManager::CalibrationMatchSvrTime() {
    lobby_->SvrTime();
    return true;
}

void CLobbyManager::OnRespMMMatchInfo(const TMMMATCHINFO& match) {
    CGameData::shareGameData()->SetMMMatchInfo(match);
}

void CLobbyManager::OnPushUpdateMatchStatus(int matchId, int /*subId*/, int status, uint8_t /*flag*/) {
    CGameData& data = *CGameData::shareGameData();
    if (status == TMATCHINFO::kSignupOpen) {
        data.ClearMatchSingupPlayerInfos(matchId);
    }
    if (!isRunning(status)) {
        data.SetIsBeyondMatchExitNum(matchId, false);
    }
    ReqGetMatchList(matchId);
}

// Signing up.

bool CLobbyManager::askForRound(int32_t matchId, void (CLobby30::*request)(int32_t, int32_t)) {
    if (TMATCHINFO match; !isLoggedIn()) {
        ReLogin();
    } else if (CGameData::shareGameData()->GetMatchInfo(matchId, match)) {
        addressMatch(matchId);
        (lobby_->*request)(matchId, match.baseTime);
    }
    return true;
}

bool CLobbyManager::SignupMatch(int32_t matchId) {
    return askForRound(matchId, &CLobby30::ReqSignup);
}

bool CLobbyManager::CancleSignupMatch(int32_t matchId) {
    return askForRound(matchId, &CLobby30::ReqCancelSignup);
}

void CLobbyManager::OnRespSignup(int flag, int matchId, int subId, int /*first*/, int /*second*/) {
    if (flag == 0) {
        CGameData::shareGameData()->SetSignupMatch(matchId, subId);
    }
}

void CLobbyManager::OnRespCancelSignup(int flag, int matchId, int /*subId*/, int64_t /*amount*/, int /*first*/,
                                       int /*second*/) {
    if (flag == 0) {
        CGameData::shareGameData()->SetSignupMatch(matchId, 0);
    }
}

// A player who leaves a match that is over keeps his rank.
void CLobbyManager::unrank(int32_t matchId, int32_t areaId, int32_t numId) {
    CGameData& data = *CGameData::shareGameData();
    const int32_t state = matchOf(matchId).state;
    TMATCHPLAYERINFO player;
    if ((state < kFirstOver || state > kLastOver) && data.GetMatchPlayerInfo(areaId, numId, player)) {
        player.rank = 0;
        data.UpDataMatchRank(player);
    }
}

void CLobbyManager::OnRespSignupPlayerInfo(const TMATCHSIGNUPPLAYERINFO& player) {
    CGameData& data = *CGameData::shareGameData();
    if (player.signup) {
        data.SetMatchSingupPlayerInfo(player.matchid, player);
        return;
    }
    data.DeleteMatchSingupPlayerInfo(player.matchid, player);
    unrank(player.matchid, player.areaid, player.numid);
    const bool isSelf = player.areaid == data.GetSelfData().areaid && player.numid == data.GetSelfData().numid;
    if (isSelf && isRunning(matchOf(player.matchid).state)) {
        data.SetIsBeyondMatchExitNum(player.matchid, true);
    }
}
