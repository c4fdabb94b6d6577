// How the ranks, countdowns, offers and results of a match are drawn.
#include "base/charset.h"
#include "base/format.h"
#include "bridge/sys_func.h"
#include "lobby/services/duration.h"
#include "lobby/services/match.h"
#include "lobby/services/model.h"
#include "platform/stored_values.h"

namespace {

// Draws the match widgets from the data model and from the values that the callers pass in. The
// ranks and the rest time go by the match mode to a continuous or a periodic variant, and the
// variants share showRanks and showDigits, to which they hand their own names and keys. Results
// arrive as key=value text, which showWin splits and puts into the widgets, with a plain text
// panel as the other way out. Apart from the fold of the rank panel, nothing here changes the
// match state.
constexpr const char* kRankPanel = "KW_MATCH_RANK_PANEL";
constexpr const char* kRankSign = "KW_MATCH_RANK_SIGN";
constexpr const char* kSelfRank = "KW_MATCH_SELF_RANK";
constexpr const char* kPlayerCount = "KW_MATCH_TOTAL_PLAYER_COUNT";
// The three row keys are prefixes; showRanks adds the row's number, 0 to 4.
constexpr const char* kRowName = "MatchPlayerName_";
constexpr const char* kRowBadge = "MatchPlayerRank_";
constexpr const char* kRowScore = "MatchPlayerSource_";

constexpr const char* kPeriodicRestDigit = "KW_MATCH_ZQMATCH_REST_TIME_";
constexpr const char* kPeriodicRestPanel = "KW_MATCH_ZQMATCH_REST_TIME_PANCEL";
constexpr const char* kContinuousRestDigit = "KW_MATCH_CXMATCH_REST_TIME_";
constexpr const char* kContinuousRestPanel = "KW_MATCH_CXMATCH_REST_TIME_PANCEL";
constexpr const char* kPrizeGivingDigit = "KW_MATCH_PRIZE_GIVING_TIME_";
// The %d is part of the key itself, which ShowMatchPrizeGivingTime passes on without formatting.
constexpr const char* kPrizeGivingPanel = "KW_MATCH_PRIZE_GIVING_TIME_%d";  // layouts spell it just so
constexpr const char* kMatchEndDigit = "KE_MATCH_MATCH_END_TIME_";
constexpr const char* kMatchEndPanel = "KW_MATCH_MATCH_END_TIME_PANCEL";

constexpr const char* kPool = "KW_MATCH_PRIZE_POOL";
constexpr const char* kPoolAward = "KW_MATCH_PRIZE_POOL_AWARD";
constexpr const char* kContinuePanel = "KW_MATCH_CONTINUE_PANCEL";
constexpr const char* kWaitStartPanel = "KW_MATCH_WAIT_START_PANCEL";
constexpr const char* kWaitStartAnimation = "KW_MATCH_WAIT_START_ANI";
constexpr const char* kWaitEndPanel = "KW_MATCH_WAIT_END_PANCEL";
constexpr const char* kWaitEndCount = "KW_MATCH_WAIT_END_COUNT";

constexpr const char* kResultPlayer = "KW_MATCH_MATCH_RESULT_PLAYER_NAME";
constexpr const char* kResultMatch = "KW_MATCH_MATCH_RESULT_MATCH_NAME";
constexpr const char* kResultRank = "KW_MATCH_MATCH_RESULT_RANK_NAME";
constexpr const char* kResultPrize = "KW_MATCH_MATCH_RESULT_PRIZE_NAME";
constexpr const char* kResultTip = "KW_MATCH_MATCH_RESULT_TIP";
constexpr const char* kResultText = "KW_MATCH_MATCH_RESULT_MSG";
constexpr const char* kWinPanel = "KW_MATCH_MATCH_RESULT_WIN_PANCEL";
constexpr const char* kTextPanel = "KW_MATCH_MATCH_RESULT_LOST_PANCEL";

// Both the number of players asked of the model and the number of rows drawn, so the layout needs
// widgets for this many.
constexpr int kRankRows = 5;
constexpr UINT kFoldFrames = 20;
constexpr int kWonPrize = 1;
constexpr int kWonNothing = 2;

// In UTF-8, without its first and its last single quote.
std::string resultValue(const std::string& received) {
    std::string text = gb2312ToUtf8(received);
    // Searching from both ends keeps quotes inside the value: 'Tom's cup' becomes Tom's cup. A
    // value with a single quote mark loses just that one, and an empty value stays empty.
    if (const size_t first = text.find('\''); first != std::string::npos) {
        text.erase(first, 1);
    }
    if (const size_t last = text.rfind('\''); last != std::string::npos) {
        text.erase(last, 1);
    }
    return text;
}

}  // namespace

// The ranks.

void CMatch::ShowMatchRank() {
    // In modes other than these two nothing is drawn, so the message handlers can call this
    // without checking the mode.
    const int32_t mode = gameData().GetMatchMode();
    if (mode == CGameData::kContinuousMode) {
        ShowCXMatchRank();
    } else if (mode == CGameData::kPeriodicKindTwoMode) {
        ShowZQMatchRank();
    }
}

bool CMatch::ShowCXMatchRank() {
    // The name comes from the player's record in the room, found by area and number, where the
    // periodic match uses the nickname in the match record. showRanks takes a plain function
    // pointer, so the lambda must not capture anything.
    showRanks([](const TMATCHPLAYERINFO& player) {
        TPLAYERINFO inRoom;
        gameData().GetPlayerInfo(player.areaid, player.numid, inRoom);
        return inRoom.nickname;
    });
    return true;
}

bool CMatch::ShowZQMatchRank() {
    showRanks([](const TMATCHPLAYERINFO& player) { return player.nickname; });
    return true;
}

void CMatch::showRanks(std::string (*nameOf)(const TMATCHPLAYERINFO&)) {
    SetRender(MatchKey::kRankTitle, TRUE);
    SetNumber(kSelfRank, gameData().GetSelfMatchRank(), FALSE);
    SetNumber(kPlayerCount, gameData().GetTotalMatchPlayerCount(), FALSE);

    std::vector<TMATCHPLAYERINFO> best;
    gameData().GetMatchRank(best, kRankRows);
    // All five rows are written each time. Rows past the end of the list are blanked and lose
    // their badge, so a list that has shrunk leaves no old names behind.
    for (size_t row = 0; row < kRankRows; ++row) {
        const std::string number = std::to_string(row);
        const bool filled = row < best.size();
        SetText(kRowName + number, filled ? nameOf(best[row]) : "");
        SetText(kRowScore + number, filled ? std::to_string(best[row].score) : "");
        if (filled) {
            // Frames count from 0 and ranks from 1: rank 3 shows frame 2. A rank of 0 is raised to
            // 1 first and shows frame 0, not frame -1.
            GoAniFrame(kRowBadge + number, std::max(best[row].rank, 1) - 1);
        }
        SetRender(kRowBadge + number, filled);
    }
}

void CMatch::ChangeRankState() {
    // The move is relative to where the panel stands, so a click during a slide is dropped rather
    // than reckoned from a place in between.
    if (IsAutoMoving(kRankPanel)) {
        return;
    }
    tagPoint place;
    tagSize size;
    GetStartPos(kRankPanel, place);
    GetSize(kRankPanel, size);
    const bool moved = !state_.rankPanelMoved;
    // With a height of 200, a panel at y 50 slides to 250, and the next click brings it back to
    // 50.
    AutoMoveTo(kRankPanel, place.x, place.y + (moved ? size.height : -size.height), kFoldFrames, 0, 0);
    GoAniFrame(kRankSign, moved ? 1 : 0);
    state_.rankPanelMoved = moved;
}

// Countdowns.

// The widgets are numbered: two digits for each field, then the separators between the fields.
void CMatch::showDigits(const std::string& prefix, std::initializer_list<int64_t> fields, Key panel, bool show) {
    // Runs on through both loops, as digits and separators share one numbering. Minutes 5 and
    // seconds 42 set widgets 0 to 3 to 0, 5, 4, 2, and widget 4 is the separator; with three
    // fields the digits are 0 to 5 and the separators 6 and 7.
    int index = 0;
    for (const int64_t field : fields) {
        for (const int64_t digit : {field < 10 ? 0 : field / 10, field % 10}) {
            const std::string key = prefix + std::to_string(index++);
            // The frame number is the digit itself, so the animation needs its frames in the order
            // 0 to 9.
            GoAniFrame(key, static_cast<int32_t>(digit));
            SetRender(key, show);
        }
    }
    for (size_t separator = 1; separator < fields.size(); ++separator) {
        SetRender(prefix + std::to_string(index++), show);
    }
    SetRender(panel, show);
}

// countDown calls this with show false as well, which is how the digits and the panel disappear.
void CMatch::ShowMatchRestTime(int64_t seconds, bool show) {
    const int32_t mode = gameData().GetMatchMode();
    if (mode == CGameData::kContinuousMode) {
        ShowCXMatchRestTime(seconds, show);
    } else if (mode == CGameData::kPeriodicKindTwoMode) {
        ShowZQMatchRestTime(seconds, show);
    }
}

bool CMatch::ShowCXMatchRestTime(int64_t seconds, bool show) {
    const Duration left(seconds);
    showDigits(kContinuousRestDigit, {left.minutes, left.seconds}, kContinuousRestPanel, show);
    return true;
}

bool CMatch::ShowZQMatchRestTime(int64_t seconds, bool show) {
    const Duration left(seconds);
    showDigits(kPeriodicRestDigit, {left.minutes, left.seconds}, kPeriodicRestPanel, show);
    return true;
}

bool CMatch::ShowMatchPrizeGivingTime(int64_t seconds) {
    const Duration left(seconds);
    // There is no flag to hide it: each call makes the panel visible. countDown's last call passes
    // 0.
    showDigits(kPrizeGivingDigit, {left.hours, left.minutes, left.seconds}, kPrizeGivingPanel, true);
    return true;
}

void CMatch::ShowMatchEndTimePancel(int seconds, bool show) {
    const Duration left(seconds);
    showDigits(kMatchEndDigit, {left.hours, left.minutes, left.seconds}, kMatchEndPanel, show);
}

// Offers and texts.

void CMatch::ShowMathContinueBtn(BOOL show) {
    SetRender(MatchKey::kContinueButton, show);
}

void CMatch::ShowMatchContinuePancel(BOOL show) {
    SetRender(kContinuePanel, show);
}

void CMatch::ShowWaitForMatchStartPancel(bool show) {
    // The animation is started or stopped together with the panel, so it does not run on behind a
    // hidden one.
    if (show) {
        ReStartAni(kWaitStartAnimation, -1, 1, FALSE);
    } else {
        StopAni(kWaitStartAnimation, FALSE);
    }
    SetRender(kWaitStartPanel, show);
}

bool CMatch::ShowWaitMatchEndPancel(BOOL show, int count) {
    // A count of 3 among 20 players reads "3/20". The text is set on hiding too, where the count
    // has no effect that is seen.
    SetText(kWaitEndCount, formatText("%d/%d", count, gameData().GetTotalMatchPlayerCount()));
    SetRender(kWaitEndPanel, show);
    return true;
}

bool CMatch::ShowMatchAwardPool(int64_t pool) {
    SetNumber(kPoolAward, static_cast<int32_t>(pool), FALSE);
    SetRender(kPool, TRUE);
    return true;
}

void CMatch::ShowMatchBroadMsg(std::string text) {
    // The parameter is a copy, so the caller's text keeps its line breaks while the scrolling hint
    // gets a single line.
    std::erase(text, '\n');
    hint().ShowScrollText(text);
}

void CMatch::ShowPlayerMatchMul() {
    TMATCHPLAYERINFO self;
    // Without a match record of the player's own there is no factor to tell, and no text appears.
    // A factor of 1.5 reads "X1.5".
    if (gameData().GetSelfMatchInfo(self)) {
        hint().ShowScrollText(formatText("本局积分倍数:X%.1f,持续游戏,积分增长将更快.", self.factor));
    }
}

// Results.

void CMatch::ShowCXMatchResult(int rank, int award) {
    // An award of 0 or less gets the wording that names the rank alone.
    hint().ShowDialogHint(award > 0 ? formatText("恭喜你在本轮比赛中获得第%d名,奖励%d开心豆.", rank, award)
                                    : formatText("你在本轮比赛中获得第%d名,继续努力.", rank));
}

bool CMatch::ShowMatchResult(int type, Text text) {
    // Other types draw nothing, yet the answer is true all the same.
    if (type == kWonPrize) {
        showWin(text);
    } else if (type == kWonNothing) {
        showResultText("很遗憾,你在本次比赛中没有获得任何奖励.");
    }
    return true;
}

void CMatch::showWin(Text text) {
    TextMap values;
    // The text is split as received, and resultValue then converts each value by itself.
    CGameData::GetLuaValue(text, values);
    const std::string match = resultValue(values["MATCHNAME"]);
    const std::string rank = resultValue(values["RANK"]);
    const std::string prize = resultValue(values["PRIZE1"]);
    SetText(kResultPlayer, resultValue(values["NICKNAME"]));
    SetText(kResultMatch, match);
    SetText(kResultRank, rank);
    SetText(kResultPrize, prize);
    // The number of prizes comes from the stored values and not from the message; it is only read
    // here.
    SetText(kResultTip,
            formatText("每场比赛获得奖品可以累加，目前拥有: %d", SysFunc::LoadIntData(stored::kPrizeCount)));

    // A layout may lack the win panel. Then the same match, rank and prize go into one sentence on
    // the text panel.
    if (GetCfgGui(kWinPanel)) {
        SetRender(kWinPanel, TRUE);
    } else {
        showResultText(formatText("恭喜你在%s中获得%s,奖励%s.", match.c_str(), rank.c_str(), prize.c_str()));
    }
}

void CMatch::showResultText(Text text) {
    SetText(kResultText, text);
    SetRender(kTextPanel, TRUE);
}
