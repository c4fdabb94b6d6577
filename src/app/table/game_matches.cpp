/*
 * Keeps the table's match side going: the panel that waits for a start, the countdown to it, and
 * the match news for the shells. The panel reads the match from the model and enters the match
 * room once the match is due. Server time sets countdown_, and each call of ShowMatchStartDownTime
 * then takes one off it. Most pushes go through tellShells, some after the model or the root has
 * taken them in.
 */
#include <utility>

#include "app/table/ui_game.h"
#include "base/format.h"
#include "client/screen/ui_framework.h"
#include "lobby/manager/lobby_manager.h"
#include "platform/model/game_data.h"

namespace {

constexpr const char* kWaitPanel = "KW_MATCH_WAIT_START";
constexpr int kMatchRoomSeconds = 60;
constexpr int32_t kMinute = 60;
constexpr int32_t kHour = 60 * kMinute;

}  // namespace

// Waiting for the start.

void uiGame::ShowWaitMatchStartPancel(int32_t matchId, BOOL show) {
    LCCFunc::SetRender(kWaitPanel, show);
    LCCFunc::SetRender("TempRenWuBack", show);
    if (TROOMDATA room; model().GetRoomData(model().GetRoomAppIdByMatchID(matchId), room)) {
        LCCFunc::SetText("MatchName", room.name);
    }
    TMATCHINFO match;
    // Without the match's data there is no count or state to show, so the panel shown above is
    // hidden again.
    if (!model().GetMatchInfo(matchId, match)) {
        LCCFunc::SetRender(kWaitPanel, FALSE);
        return;
    }
    LCCFunc::SetText("SignupCount", formatText("%d/%d", model().GetMatchSingupPlayerCount(matchId), match.maxPlayers));
    const bool due = match.state == MatchState::kSignupEnded || match.state == MatchState::kRunning;
    // The exchange sets the flag and returns its old value, so later calls for a due match don't
    // enter the room again. While the match is not due, the flag is left untouched.
    if (due && !std::exchange(enteringMatchRoom_, true)) {
        showLoading(kMatchRoomSeconds, "正在努力获取数据中,请稍等");
        manager().EnterRoom(model().GetRoomAppIdByMatchID(model().GetTempGameSceneMatchID()));
    }
}

void uiGame::ShowMatchStartDownTime() {
    // Stops at 0 and never goes negative. A countdown_ of 3725 reads 01:02:05. The display keeps
    // time only when this is called once a second.
    countdown_ = std::max(countdown_ - 1, 0);
    LCCFunc::SetText("MatchTime", formatText("%.2d:%.2d:%.2d", countdown_ / kHour, countdown_ % kHour / kMinute,
                                             countdown_ % kMinute));
}

void uiGame::CalibrationMatchSvrTime() {
    if (isLoggedIn()) {
        manager().CalibrationMatchSvrTime();
    }
}

void uiGame::OnRespSvrTime(int serverTime) {
    uiRoot::OnRespSvrTime(serverTime);
    tellShells(&uiFramework::OnRespSvrTime, serverTime);
    TMATCHINFO match;
    // Counts only while the table stands in for a match that has yet to start; otherwise
    // countdown_ keeps its value. With a start at 1000 and a server time of 900 it becomes 100,
    // and the cap keeps a far start within int32_t.
    if (model().GetIsTempGameScene() && model().GetMatchInfo(model().GetTempGameSceneMatchID(), match) &&
        serverTime < match.matchStartTime) {
        countdown_ = static_cast<int32_t>(std::min<int64_t>(match.matchStartTime - serverTime, INT32_MAX));
    }
}

// To the shells.

void uiGame::BroadMatchStateInfo(const TMATCHINFO& match) {
    noteReminder(match);
    tellShells(&uiFramework::BroadMatchStateInfo, match);
}

void uiGame::OnRespSignupPlayerInfo(const TMATCHSIGNUPPLAYERINFO& player) {
    uiRoot::OnRespSignupPlayerInfo(player);
    tellShells(&uiFramework::OnRespSignupPlayerInfo, player);
}

void uiGame::OnPushMatchPlayerInfo(int matchId, int subId, const TMATCHPLAYERINFO& player) {
    // The model takes the new rank first, so a shell that reads it from there while answering
    // finds the current one.
    model().UpDataMatchRank(player);
    tellShells(&uiFramework::OnPushMatchPlayerInfo, matchId, subId, player);
}

void uiGame::OnRespMMPlayerMatchInfo(const TMATCHPLAYERINFO& player) {
    model().UpDataMatchRank(player);
    tellShells(&uiFramework::OnRespMMPlayerMatchInfo, player);
}

void uiGame::OnPushMatchInfo(const TCURMATCHINFO& match) {
    tellShells(&uiFramework::OnPushMatchInfo, match);
}

void uiGame::OnPushMatchHint(const TMATCHHINTINFO& hint) {
    tellShells(&uiFramework::OnPushMatchHint, hint);
}

void uiGame::OnRespMMAwardPoolState(int value, int64_t pool) {
    tellShells(&uiFramework::OnRespMMAwardPoolState, value, pool);
}

void uiGame::OnRespMMMatchState(int kind, int status, int seconds) {
    tellShells(&uiFramework::OnRespMMMatchState, kind, status, seconds);
}

void uiGame::OnRespMMMatchResult(int rank, int award) {
    tellShells(&uiFramework::OnRespMMMatchResult, rank, award);
}
