// The periodic matches of the room list: the server's clock, their items, their info panel and the requests.
#include "base/clock.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/duration.h"
#include "lobby/services/model.h"
#include "lobby/services/site.h"

namespace {

// Children of a match room's item.
constexpr const char* kItemName = "KW_ROOM_MATCH_NAME";
constexpr const char* kItemState = "KW_MATCH_ONLINE_STATE";
constexpr const char* kItemInfo = "KW_MATCH_ONLINE_INFO";
constexpr const char* kItemFee = "KW_MATCH_ONLINE_SIGNUP_FEE";
constexpr const char* kItemPrize = "KW_MATCH_ONLINE_PRIZE";

// The info panel.
constexpr const char* kRoomName = "KW_MATCH_ROOM_NAME";
constexpr const char* kStartTime = "KW_MATCH_STARTTIME";
constexpr const char* kEndTime = "KW_MATCH_ENDTIME";
constexpr const char* kStartKind = "KW_MATCH_TYPE";
constexpr const char* kSeatRule = "KW_MATCH_CHANGESSET_RULE";
constexpr const char* kRestTime = "KW_MATCH_REST_TIME";
constexpr const char* kPlayerLimits = "KW_MATCH_PLAYER_LIMITE";
constexpr const char* kFeeKind = "KW_MATCH_SIGNUP_TYPE";
constexpr const char* kFee = "KW_MATCH_SIGNUP_FEE";
constexpr const char* kCountdown = "KW_MATCH_TIME";
constexpr const char* kCountdownSign = "KW_MATCH_TIME_SIGN";
constexpr const char* kSignupCount = "KW_MATCH_SIGNUP_COUNT";
constexpr const char* kSignupCountSign = "KW_MATCH_SIGNUP_COUNT_SIGN";
constexpr const char* kReservedSign = "KW_MATCH_BUTTON_CANCEL_YUYUE";
constexpr const char* kPrizeList = "KW_MATCH_PRIZEINFO_PANCEL";
constexpr const char* kPrizeBack = "KW_MATCH_PRIZEINFO_BACK";
constexpr const char* kPrizeTemplate = "DMatchPrizePanel";
constexpr const char* kPrizeText = "KW_MATCH_PRIZE_INFO";

constexpr int64_t kCalibrationPeriod = 30;
constexpr LONG kRequestSeconds = 10;
constexpr const char* kAlreadyRunning = "比赛已经开始,请下次提早报名参加";

// Both are counted from kind 1.
constexpr std::array kStartKindNames = {"定时开赛", "定人开赛", "人满或定时开赛"};
constexpr std::array kFeeKindNames = {"免费参赛", "财富", "道具", "第三方扣费"};

// Empty for an unknown kind.
std::string nameOfKind(std::span<const char* const> names, int32_t kind) {
    return kind >= 1 && static_cast<size_t>(kind) <= names.size() ? names[kind - 1] : "";
}

std::string dateText(int64_t seconds) {
    const CalendarTime time = toCalendar(seconds);
    return formatText("%d-%.2d-%.2d %.2d:%.2d", time.year, time.month, time.day, time.hour, time.minute);
}

std::string countdownText(int64_t seconds) {
    return Duration(std::max<int64_t>(seconds, 0)).text();
}

CGameData::Texts prizesOf(int32_t matchId) {
    CGameData::Texts prizes;
    gameData().GetMatchPrizeInfo(matchId, prizes);
    return prizes;
}

std::string signupCountText(int32_t matchId, const TMATCHINFO& match) {
    return formatText("%d/%d", gameData().GetMatchSingupPlayerCount(matchId), match.maxPlayers);
}

}  // namespace

// The server's clock.

void CSite::CalibrationMatchSvrTime() {
    if (isLoggedIn()) {
        CLobbyManager::shareLobbyManager()->CalibrationMatchSvrTime();
    }
}

void CSite::OnRespSvrTime(int serverTime) {
    Ids matchIds;
    gameData().GetAllMatchIDs(matchIds);
    for (const int32_t matchId : matchIds) {
        if (TMATCHINFO match; gameData().GetMatchInfo(matchId, match) && match.matchStartTime > serverTime) {
            secondsToStart_[matchId] = match.matchStartTime - serverTime;
        }
    }
    runningSecond_ = serverTime;
    matchServerTime_ = serverTime;
}

void CSite::runMatchSecond() {
    if (runningSecond_ % kCalibrationPeriod == 0) {
        CalibrationMatchSvrTime();
    }
    if (matchGroupOpen_) {
        UpdateRooms();
    }
    if (const int32_t matchId = infoPanelMatchId_; matchId != 0) {
        UpdateRoomMatchBtn(gameData().GetRoomAppIdByMatchID(matchId), matchId);
        ShowMatchTime(matchId, TRUE);
        ShowMatchSignupCount(matchId, TRUE);
    }
    ++runningSecond_;
}

int64_t CSite::secondsToSignup(int32_t matchId, const TMATCHINFO& match) {
    return secondsToStart_[matchId] - (match.signupDelay - gameData().GetMatchYuYueDelay(matchId));
}

bool CSite::JudgeIsOnMatchYuYueState(int32_t matchId) {
    TMATCHINFO match;
    return gameData().GetMatchInfo(matchId, match) && match.state == TMATCHINFO::kSignupOpen &&
           secondsToSignup(matchId, match) >= 0;
}

// The items.

bool CSite::UpdateRoomMatchInfo(int32_t roomAppId, int32_t matchId) {
    TMATCHINFO match;
    if (!gameData().GetMatchInfo(matchId, match)) {
        return false;
    }
    const auto setChild = [&](Key child, Text text) { SetText(GetRoomUIKeyword(roomAppId, child), text); };
    if (TROOMDATA room; gameData().GetRoomData(roomAppId, room)) {
        setChild(kItemName, room.name);
    }
    const MatchTexts texts = match.state == TMATCHINFO::kSignupOpen ? countDownToStart(matchId, match)
                                                                    : describeUnjoinable(roomAppId, matchId, match);
    setChild(kItemState, texts.state);
    setChild(kItemInfo, texts.info);
    setChild(kItemFee, match.feeKind == TMATCHINFO::kEntryFeeKind ? formatText("报名费%d", match.entryFee)
                                                                  : nameOfKind(kFeeKindNames, match.feeKind));
    if (const CGameData::Texts prizes = prizesOf(matchId); !prizes.empty()) {
        setChild(kItemPrize, prizes.front());
    }
    return true;
}

CSite::MatchTexts CSite::countDownToStart(int32_t matchId, const TMATCHINFO& match) {
    int64_t& left = --secondsToStart_[matchId];
    const int64_t toSignup = secondsToSignup(matchId, match);
    if (toSignup == 0) {
        CalibrationMatchSvrTime();
        return {};
    }
    if (JudgeIsOnMatchYuYueState(matchId)) {
        return {gameData().GetIsYuYueMatch(matchId, match.baseTime) ? "比赛已预约" : "比赛预约中",
                "预约倒计时 " + countdownText(toSignup)};
    }
    if (left < 0) {
        left = 0;
        CalibrationMatchSvrTime();
        return {"", " "};
    }
    return {gameData().GetIsSignupMatch(matchId) ? "比赛已报名" : "比赛报名中",
            "报名人数 " + signupCountText(matchId, match)};
}

CSite::MatchTexts CSite::describeUnjoinable(int32_t roomAppId, int32_t matchId, TMATCHINFO match) {
    if (!match.isClosed() && !match.isRunning() && match.state != TMATCHINFO::kEnded) {
        return {};
    }
    gameData().RemoveYuYueMatch(matchId, match.baseTime);
    if (match.isClosed()) {
        return {"比赛已经关闭", " "};
    }

    TROOMDATA room;
    gameData().GetRoomData(roomAppId, room);
    const std::string players = formatText("参赛人数:%d/%d", room.onlineCount, match.maxPlayers);
    if (!match.isRunning()) {
        return {"比赛已经结束", players};
    }
    if (matchServerTime_ < match.matchEndTime) {
        return {"比赛进行中", players};
    }
    match.state = TMATCHINFO::kEnded;
    gameData().SetMatchInfo(matchId, match);
    return {"比赛已结束", players};
}

// The info panel.

void CSite::ShowMatchInfo(BOOL show, const TMATCHINFO& match) {
    if (!show) {
        infoPanelMatchId_ = 0;
        SetRender(SiteKey::kMatchInfoPanel, FALSE);
        return;
    }
    CalibrationMatchSvrTime();
    infoPanelMatchId_ = match.matchid;
    if (TROOMDATA room; gameData().GetRoomData(gameData().GetRoomAppIdByMatchID(match.matchid), room)) {
        SetText(kRoomName, room.name);
        SetRender(kRoomName, TRUE);
    }
    showMatchRules(match);
    ShowMatchTime(match.matchid, TRUE);
    ShowMatchSignupCount(match.matchid, TRUE);
    ShowMatchPrizeInfo(match.matchid, TRUE);
    SetRender(SiteKey::kMatchInfoPanel, TRUE);
}

void CSite::showMatchRules(const TMATCHINFO& match) {
    SetText(kStartTime, dateText(match.matchStartTime));
    SetText(kEndTime, dateText(match.matchEndTime));
    if (const std::string startKind = nameOfKind(kStartKindNames, match.startKind); !startKind.empty()) {
        SetText(kStartKind, startKind);
    }
    SetText(kSeatRule, formatText("每%d局轮换位置", match.games));
    SetText(kRestTime, formatText("%lld分钟", static_cast<long long>(match.breakTime / Duration::kMinute)));
    SetText(kPlayerLimits, formatText("%d-%d人", match.minPlayers, match.maxPlayers));

    const std::string feeKind = nameOfKind(kFeeKindNames, match.feeKind);
    if (!feeKind.empty()) {
        SetText(kFeeKind, feeKind);
    }
    if (match.feeKind == TMATCHINFO::kFreeKind) {
        SetText(kFee, feeKind);
    } else if (match.feeKind == TMATCHINFO::kEntryFeeKind) {
        SetText(kFee, std::to_string(match.entryFee));
    }
}

void CSite::UpdateRoomMatchBtn(int32_t /*roomAppId*/, int32_t matchId) {
    TMATCHINFO match;
    if (!gameData().GetMatchInfo(matchId, match)) {
        return;
    }
    const bool reserving = JudgeIsOnMatchYuYueState(matchId);
    const bool reserved = reserving && gameData().GetIsYuYueMatch(matchId, match.baseTime);
    SetRender(SiteKey::kReserve, reserving && !reserved);
    SetRender(kReservedSign, reserved);
    SetRender(SiteKey::kSignup,
              match.state == TMATCHINFO::kSignupOpen && !reserving && !gameData().GetIsSignupMatch(matchId));
}

void CSite::ShowMatchTime(int32_t matchId, BOOL show) {
    int64_t seconds = 0;
    if (TMATCHINFO match; gameData().GetMatchInfo(matchId, match)) {
        seconds = (JudgeIsOnMatchYuYueState(matchId) ? secondsToSignup(matchId, match) : secondsToStart_[matchId]) - 1;
    }
    SetText(kCountdown, countdownText(seconds));
    SetRender(kCountdownSign, show);
}

void CSite::ShowMatchSignupCount(int32_t matchId, BOOL /*show*/) {
    TMATCHINFO match;
    if (!gameData().GetMatchInfo(matchId, match)) {
        return;
    }
    const bool counted = !JudgeIsOnMatchYuYueState(matchId);
    if (counted) {
        SetText(kSignupCount, signupCountText(matchId, match));
    }
    SetRender(kSignupCountSign, counted);
}

void CSite::ShowMatchPrizeInfo(int32_t matchId, BOOL show) {
    ClearDuis(kPrizeList);
    if (show) {
        int32_t index = 0;
        for (const std::string& prize : prizesOf(matchId)) {
            const std::string item = formatText("KW_MATCH_PRIZE_%d", index);
            AppendDui(kPrizeList, kPrizeTemplate, item, index++);
            SetText(item + "/" + kPrizeText, prize);
        }
    }
    SetRender(kPrizeBack, show);
}

// Requests.

void CSite::tell(Text text) {
    hint().ShowMessageBox("", text, TRUE);
}

void CSite::SignupMatch(int32_t matchId) {
    TMATCHINFO match;
    if (!gameData().GetMatchInfo(matchId, match)) {
        return;
    }
    if (match.isClosed()) {
        tell("比赛已经关闭,请稍后报下一场.");
    } else if (match.isRunning()) {
        tell(kAlreadyRunning);
    } else if (match.state == TMATCHINFO::kEnded) {
        tell("比赛已经结束,请稍后报下一场.");
    } else if (match.state == TMATCHINFO::kSignupOpen) {
        hint().ShowLoading(TRUE, kRequestSeconds, "正在努力报名中,请稍候");
        CLobbyManager::shareLobbyManager()->SignupMatch(matchId);
    }
}

void CSite::CancleSignupMatch(int32_t matchId) {
    TMATCHINFO match;
    if (!gameData().GetMatchInfo(matchId, match)) {
        return;
    }
    if (match.isClosed()) {
        tell("本场比赛已关闭,无法取消报名.");
    } else if (match.isRunning()) {
        tell("本场比赛已开始,无法取消报名.");
    } else if (match.state == TMATCHINFO::kEnded) {
        tell("本场比赛已结束,无法取消报名.");
    } else if (match.state == TMATCHINFO::kSignupOpen && gameData().GetIsSignupMatch(matchId)) {
        hint().ShowLoading(TRUE, kRequestSeconds, "正在努力取消报名中,请稍候");
        CLobbyManager::shareLobbyManager()->CancleSignupMatch(matchId);
    } else if (match.state == TMATCHINFO::kSignupOpen) {
        tell("您没有报名该场比赛.");
    }
}

void CSite::EnterMatch(int32_t matchId) {
    TMATCHINFO match;
    if (!gameData().GetMatchInfo(matchId, match)) {
        return;
    }
    const int32_t roomAppId = gameData().GetRoomAppIdByMatchID(matchId);
    if (!match.isRunning()) {
        UpdateRoomMatchBtn(roomAppId, matchId);
        ShowMatchInfo(TRUE, match);
    } else if (gameData().GetIsBeyondMatchExitNum(matchId)) {
        tell("您在比赛过程中的离开次数超出了最大限制,已被系统自动退赛");
    } else if (gameData().GetIsSignupMatch(matchId)) {
        showEntering();
        CLobbyManager::shareLobbyManager()->EnterRoom(roomAppId);
    } else {
        tell(kAlreadyRunning);
    }
}

void CSite::OnBtnYuYueMatch(int32_t matchId) {
    TMATCHINFO match;
    if (!gameData().GetMatchInfo(matchId, match)) {
        return;
    }
    const bool hasFee = match.feeKind == TMATCHINFO::kEntryFeeKind;
    if (hasFee && gameData().GetSelfGameData().wealth < match.entryFee) {
        tell("报名费不足,您未达到预约条件,请继续努力！");
    } else if (hasFee || match.feeKind == TMATCHINFO::kFreeKind) {
        gameData().SetIsYuYueMatch(matchId, match.baseTime);
        UpdateRoomMatchBtn(gameData().GetRoomAppIdByMatchID(matchId), matchId);
        ShowMatchInfo(FALSE, match);
        tell("预约成功，距比赛报名时间还有" + countdownText(secondsToSignup(matchId, match) - 1));
    }
}
