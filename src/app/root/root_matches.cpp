/*
 * Reminds the player of matches whose sign-up is open and passes the lobby's match answers on to
 * the lobby manager. JudgeNeedBroadMatchStateInfo filters the known matches through awaitsSignup,
 * compares each one's sign-up end with the server time that OnRespSvrTime stored, and raises a
 * question box through BroadMatchStateInfo. A successful sign-up ends in goToMatchTable, which
 * records the match as the temporary one, so that awaitsSignup leaves it out from then on.
 */
#include "app/root/ui_root.h"
#include "base/format.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/scene_flow.h"
#include "platform/model/game_data.h"

namespace {

// A reminder is due for this many seconds, and no other follows within them.
constexpr int64_t kReminderWindow = 5;

}  // namespace

// Reminders.

bool uiRoot::awaitsSignup(int32_t matchId, TMATCHINFO& match) const {
    const CGameData& data = model();
    // The order matters: GetMatchInfo fills match, and the later terms read its baseTime and
    // state. When this returns false, match may be unfilled and must not be used.
    return data.GetMatchRoomShowType(matchId) != 0 && data.GetMatchInfo(matchId, match) &&
           data.GetIsYuYueMatch(matchId, match.baseTime) && matchId != data.GetTempGameSceneMatchID() &&
           !data.GetIsSignupMatch(matchId) && match.state == MatchState::kSigningUp;
}

void uiRoot::JudgeNeedBroadMatchStateInfo() {
    CGameData::Ids matchIds;
    model().GetAllMatchIDs(matchIds);
    for (const int32_t id : matchIds) {
        TMATCHINFO match;
        if (!awaitsSignup(id, match)) {
            continue;
        }
        CGameData::Ids offsets;
        model().GetMatchTiShiTimes(id, offsets);
        for (const int32_t offset : offsets) {
            // With a sign-up end of 1000 and an offset of 60, ahead is 5 at server time 935 and 0
            // at 940, so the reminder falls due between those two. If it is shown at 935, the pass
            // at 940 sees a gap of 5, which is not above the window, and stays silent; at 941
            // ahead is negative.
            const int64_t ahead = match.signupEndTime - matchServerTime_ - offset;
            if (ahead >= 0 && ahead <= kReminderWindow && matchServerTime_ - lastReminderTime_ > kReminderWindow) {
                // Stamped before the loops go on, so a further offset or match due in the same
                // pass finds a gap of 0 and raises no second box.
                lastReminderTime_ = matchServerTime_;
                BroadMatchStateInfo(match);
            }
        }
    }
    if (!matchIds.empty() && seconds_ % kCalibrationSeconds == 0 && isLoggedIn()) {
        manager().CalibrationMatchSvrTime();
    }
}

void uiRoot::BroadMatchStateInfo(const TMATCHINFO& match) {
    TROOMDATA room;
    // The question names the room, so without room data no box appears, although the caller has
    // already stamped the reminder time.
    if (model().GetRoomData(model().GetRoomAppIdByMatchID(match.matchid), room)) {
        // The note and the box must use the same id: match 25 gives 1025 in both.
        noteReminder(match);
        ask("", formatText("%s比赛已经开始报名，是否前往报名？", room.name.c_str()),
            RootBox::kFirstReminder + match.matchid);
    }
}

void uiRoot::OnRespSvrTime(int serverTime) {
    matchServerTime_ = serverTime;
}

// Signing up.

void uiRoot::goToMatchTable(int32_t currentScene, int32_t matchId) {
    model().SetTempGameSceneMatchID(matchId);
    model().SetIsTempGameScene(TRUE);
    ISceneFlow::goScene(currentScene, SceneId::kOnlineTable, 0);
}

void uiRoot::OnRespSignup(int flag, int matchId, int subId, int first, int second) {
    static constexpr Refusal kRefusals[] = {
        {1, "比赛报名未开始(1)."},
        {2, "比赛报名已结束(2)."},
        {3, "您已报名本场比赛，无需重复报名(3)."},
        {4, "报名费用不足,无法报名(4)."},
        {5, "本比赛不支持游客账号报名(5)"},
        {7, "暂时还没有可报名的比赛,请稍后再试(7)."},
        {8, "扣除报名费失败，请稍后再试(8)."},
        {9, "本场比赛报名人数已经满,请稍后报名下场(9)."},
        {10, "不符合比赛报名条件(10)."},
        {11, "正在游戏中, 可能之前强退的比赛还未结束(11)."},
    };
    // The manager hears of the answer first, whatever the flag, before the screen changes or a
    // refusal is shown.
    manager().OnRespSignup(flag, matchId, subId, first, second);
    if (flag == 0) {
        ClearAllDui();
        goToMatchTable(SceneId::kVarious, matchId);
    } else {
        tell("", textOf(kRefusals, flag, "报名时发生错误,请稍后再试"));
    }
}

void uiRoot::OnRespCancelSignup(int flag, int matchId, int subId, int64_t amount, int first, int second) {
    manager().OnRespCancelSignup(flag, matchId, subId, amount, first, second);
}

void uiRoot::OnRespSignupPlayerInfo(const TMATCHSIGNUPPLAYERINFO& player) {
    manager().OnRespSignupPlayerInfo(player);
}

// What the lobby says of its matches.

void uiRoot::OnRespJoinMatch(int flag) {
    manager().OnRespJoinMatch(flag);
}

void uiRoot::OnRespGetMatchList(int flag, int matchId, const TMATCHLIST& match) {
    manager().OnRespGetMatchList(flag, matchId, match);
}

void uiRoot::OnRespMMMatchInfo(const TMMMATCHINFO& match) {
    manager().OnRespMMMatchInfo(match);
}

void uiRoot::OnRespUserMatchInfo(int matchId, const std::vector<TUSERMATCHINFO>& rounds) {
    if (manager().OnRespUserMatchInfo(matchId, rounds)) {
        // Does nothing in uiRoot itself; a screen that waits for the rounds overrides it.
        onMatchesKnown();
    }
}

void uiRoot::OnPushUpdateMatchStatus(int matchId, int subId, int status, uint8_t flag) {
    manager().OnPushUpdateMatchStatus(matchId, subId, status, flag);
}
