// What the table's events and the room's messages do to the match widgets.
#include "lobby/services/match.h"

#include "base/text.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/deadline.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"

namespace {

// Turns the table's events and the room's messages into calls that draw the match widgets, and
// keeps the countdowns in state_. Messages set the seconds, OnUpdate takes one off in each timed
// pass, and the drawing methods get the result. The match mode in the data model chooses which
// countdowns and offers apply. unfinishedPlayers starts at -1; OnPushMatchHint sets it, and from
// then on its value decides whether OnPushMatchPlayerInfo may still offer the next game.
constexpr int kPrizeGivingCheck = 1;
constexpr int kRestCheck = 2;
constexpr int kRoundState = 2;
constexpr int kRoundBegins = 1;

// The area and the number together identify a player, so both must agree.
bool isSelf(const TMATCHPLAYERINFO& player) {
    const TLOBBYPLAYERDATA& self = gameData().GetSelfData();
    return player.areaid == self.areaid && player.numid == self.numid;
}

// False when it was at 0 already.
bool tickDown(int64_t& seconds) {
    // From 1 it goes to 0 and still answers true, so the caller can draw the zero once; the next
    // call answers false.
    const bool running = seconds > 0;
    seconds = running ? seconds - 1 : 0;
    return running;
}

}  // namespace

CMatch* CMatch::CreateMatch() {
    return ModuleFactory<CMatch>::create();
}

void CMatch::ReleaseMatch(CMatch* module) {
    delete module;
}

bool CMatch::IsMatchMode() const {
    return gameData().GetMatchMode() != CGameData::kNoMatch;
}

bool CMatch::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    if (!IsMatchMode()) {
        return false;
    }
    const DWORD now = GetTickCount();
    // The ticks are unsigned, so the difference stays right when the tick count wraps round to 0.
    if (now - state_.lastPassTick < kSecondMs) {
        return true;
    }
    state_.lastPassTick = now;
    return countDown();
}

bool CMatch::countDown() {
    const int32_t mode = gameData().GetMatchMode();
    // Once this has reached 0 the prize giving panel is no longer redrawn, while the match end
    // below is drawn in each pass.
    if (mode == CGameData::kContinuousMode && tickDown(state_.untilPrizeGiving)) {
        ShowMatchPrizeGivingTime(state_.untilPrizeGiving);
    }
    if (mode == CGameData::kPeriodicKindTwoMode) {
        tickDown(state_.untilMatchEnd);
        ShowMatchEndTimePancel(static_cast<int>(state_.untilMatchEnd), true);
    }
    // The rest time runs down only while it is shown. When it is switched off, the call below
    // hides its widgets.
    if (state_.restShown && !tickDown(state_.restTime)) {
        return false;
    }
    ShowMatchRestTime(state_.restTime, state_.restShown);
    return true;
}

int CMatch::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kButtonClick && key == MatchKey::kRankTitle && IsMatchMode()) {
        ChangeRankState();
    }
    return 0;
}

// The table's events.

bool CMatch::OnEnter() {
    if (!IsMatchMode()) {
        return false;
    }
    ShowMatchRank();
    ShowWaitForMatchStartPancel(true);
    if (gameData().GetMatchMode() == CGameData::kContinuousMode) {
        ShowMatchAwardPool(gameData().GetMMMatchInfo().awardPool);
    }
    return true;
}

bool CMatch::OnPlayerEnter(int64_t /*userId*/, BOOL /*relink*/) {
    if (!IsMatchMode()) {
        return false;
    }
    showContinueOffer(false);
    SetShowRestTime(FALSE);
    return true;
}

int CMatch::OnPlayerStart(int64_t /*userId*/, DWORD /*reserved*/) {
    ShowWaitForMatchStartPancel(false);
    showContinueOffer(false);
    SetShowRestTime(FALSE);
    return 0;
}

bool CMatch::OnGameStart() {
    if (gameData().GetMatchMode() == CGameData::kContinuousMode) {
        ShowPlayerMatchMul();
    }
    return IsMatchMode();
}

int CMatch::OnGameEnd() {
    // In the continuous match the player may go on at once, so the button appears without the
    // continue panel.
    if (gameData().GetMatchMode() == CGameData::kContinuousMode) {
        SetShowRestTime(TRUE);
        ShowMathContinueBtn(TRUE);
        return 0;
    }
    // Both -1, nothing told yet, and 0, nobody left to wait for, end here.
    if (!IsMatchMode() || state_.unfinishedPlayers <= 0) {
        return 0;
    }
    showContinueOffer(false);
    return state_.unfinishedPlayers;
}

void CMatch::showContinueOffer(bool show) {
    ShowMathContinueBtn(show);
    ShowMatchContinuePancel(show);
}

// The room's messages.

bool CMatch::OnRespMMPlayerMatchInfo(const TMATCHPLAYERINFO& player) {
    ShowMatchRank();
    // Anyone's record redraws the ranks, but only the player's own rank of 0 is reported to the
    // caller.
    return isSelf(player) && player.rank == 0;
}

bool CMatch::OnRespMMMatchState(int kind, int status, int seconds) {
    if (kind != kRoundState) {
        return false;
    }
    state_.untilPrizeGiving = seconds;
    // The scores are reset only when a round begins; the seconds above are kept for other states
    // of the round too.
    if (status != kRoundBegins || !gameData().ResetMatchPlayerSource()) {
        return false;
    }
    ShowMatchRank();
    return true;
}

void CMatch::OnRespCheckTime(int kind, int /*value*/, int seconds) {
    if (kind == kPrizeGivingCheck) {
        state_.untilPrizeGiving = seconds;
    } else if (kind == kRestCheck) {
        state_.restTime = seconds;
    }
}

bool CMatch::OnRespSvrTime(int serverTime) {
    state_.serverTime = serverTime;
    TMATCHINFO match;
    // With a server time of 1000 and an end at 1600, 600 seconds remain. Past the end the old
    // value stays.
    if (gameData().GetMatchInfo(gameData().GetCurMatchID(), match) && state_.serverTime < match.matchEndTime) {
        state_.untilMatchEnd = match.matchEndTime - state_.serverTime;
    }
    return true;
}

bool CMatch::OnPushMatchPlayerInfo(int /*matchId*/, int /*subId*/, const TMATCHPLAYERINFO& player) {
    ShowMatchRank();
    if (!isSelf(player)) {
        return false;
    }
    TextMap values;
    CGameData::GetLuaValue(player.text, values);
    // The offer stands only until OnPushMatchHint has set the count. It also takes precedence over
    // the wait below.
    if (leadingInteger(values["startbtn"]) != 0 && state_.unfinishedPlayers < 0) {
        SetShowRestTime(TRUE);
        showContinueOffer(true);
        return true;
    }
    if (leadingInteger(values["showwait"]) != 0) {
        ShowWaitForMatchStartPancel(true);
    }
    return false;
}

int CMatch::OnPushMatchHint(const TMATCHHINTINFO& matchHint) {
    TextMap values;
    CGameData::GetLuaValue(matchHint.msg, values);
    const std::string& unfinished = values["unend"];
    const bool isResult = matchHint.kind == TMATCHHINTINFO::kResult;
    if (!isResult && (matchHint.kind != TMATCHHINTINFO::kUnfinishedPlayers || unfinished.empty())) {
        return 0;
    }

    // An "unend" of 3 stores and returns 3, while a result stores 0. Either way the count is no
    // longer negative, which stops further offers.
    state_.unfinishedPlayers = isResult ? 0 : leadingInteger(unfinished);
    ShowWaitForMatchStartPancel(false);
    showContinueOffer(false);
    if (isResult) {
        ShowWaitMatchEndPancel(FALSE, 0);
        ShowMatchResult(matchHint.resultType, matchHint.msg);
    }
    return state_.unfinishedPlayers;
}
