// The match widgets of the table screen: the ranks, the award pool, the countdowns, the offers between games and the
// result. All that it shows comes from the room's match messages and from the data model.
//
// Operations named with CX serve the continuous match, those with ZQ the periodic one.
#pragma once

#include "lobby/net/records/match_records.h"
#include "lobby/services/hint.h"

namespace MatchKey {

constexpr const char* kContinueButton = "KW_MATCH_BTN_CONTINUE";
constexpr const char* kRankTitle = "KW_MATCH_RANK_TITLE";

}  // namespace MatchKey

class CMatch : public HintedModule {
public:
    static CMatch* CreateMatch();
    static void ReleaseMatch(CMatch* module);

    void Reset() { state_ = {}; }
    bool IsMatchMode() const;

    // False outside a match, and in a second in which the rest time has run out.
    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);

    // The table's events. Those that answer a bool tell whether this is a match.

    virtual bool OnEnter();
    virtual int OnExit() { return 1; }
    virtual bool OnPlayerEnter(int64_t userId, BOOL relink);
    virtual int OnPlayerLeave(int64_t /*userId*/, Text /*reason*/) { return 0; }
    virtual int OnPlayerStart(int64_t userId, DWORD reserved);
    virtual bool OnGameStart();
    // The number of players whose games are still to be waited for.
    virtual int OnGameEnd();
    virtual bool OnShowBtn(DWORD /*flags*/) { return IsMatchMode(); }

    // The room's messages.

    virtual void OnRespUserLeaveRoom(int /*areaId*/, int /*numId*/, int /*roomId*/) { ShowMatchRank(); }
    virtual void OnRespSignupPlayerInfo(const TMATCHSIGNUPPLAYERINFO& /*player*/) { ShowMatchRank(); }
    // True when the record takes the player out of the ranks.
    virtual bool OnRespMMPlayerMatchInfo(const TMATCHPLAYERINFO& player);
    virtual void OnRespMMAwardPoolState(int /*value*/, int64_t pool) { ShowMatchAwardPool(pool); }
    // True when the scores were scaled for a new round.
    virtual bool OnRespMMMatchState(int kind, int status, int seconds);
    virtual void OnRespMMMatchResult(int rank, int award) { ShowCXMatchResult(rank, award); }
    virtual void OnRespBroadMsg(int /*first*/, int /*second*/, const std::string& text) { ShowMatchBroadMsg(text); }
    virtual void OnRespCheckTime(int kind, int value, int seconds);
    virtual bool OnRespSvrTime(int serverTime);
    // True when the player is offered the next game.
    virtual bool OnPushMatchPlayerInfo(int matchId, int subId, const TMATCHPLAYERINFO& player);
    virtual bool OnPushMatchInfo(const TCURMATCHINFO& /*match*/) { return true; }
    // As OnGameEnd.
    virtual int OnPushMatchHint(const TMATCHHINTINFO& matchHint);

    // The ranks.

    virtual void ShowMatchRank();
    virtual bool ShowCXMatchRank();
    virtual bool ShowZQMatchRank();
    // Folds or unfolds the panel.
    virtual void ChangeRankState();

    // Countdowns.

    virtual void SetShowRestTime(BOOL show) { state_.restShown = show; }
    virtual bool IsShowRestTime() const { return state_.restShown; }
    virtual void ShowMatchRestTime(int64_t seconds, bool show);
    virtual bool ShowCXMatchRestTime(int64_t seconds, bool show);
    virtual bool ShowZQMatchRestTime(int64_t seconds, bool show);
    virtual bool ShowMatchPrizeGivingTime(int64_t seconds);
    void ShowMatchEndTimePancel(int seconds, bool show);

    // Offers, texts and results.

    virtual void ShowMathContinueBtn(BOOL show);
    virtual void ShowMatchContinuePancel(BOOL show);
    virtual void ShowWaitForMatchStartPancel(bool show);
    virtual bool ShowWaitMatchEndPancel(BOOL show, int count);
    virtual bool ShowMatchAwardPool(int64_t pool);
    virtual void ShowMatchBroadMsg(std::string text);
    virtual void ShowPlayerMatchMul();
    virtual void ShowCXMatchResult(int rank, int award);
    // The text is key=value pairs, as received.
    virtual bool ShowMatchResult(int type, Text text);

private:
    // All that Reset restores. Times are seconds.
    struct State {
        int64_t untilPrizeGiving = 0;
        int64_t restTime = 0;
        int64_t serverTime = 0;
        int64_t untilMatchEnd = 0;
        DWORD lastPassTick = 0;
        bool restShown = false;
        // Negative until the server has told that the player's own games are over.
        int32_t unfinishedPlayers = -1;
        bool rankPanelMoved = false;
    };

    bool countDown();
    void showContinueOffer(bool show);
    void showRanks(std::string (*nameOf)(const TMATCHPLAYERINFO&));
    void showDigits(const std::string& prefix, std::initializer_list<int64_t> fields, Key panel, bool show);
    void showWin(Text text);
    void showResultText(Text text);

    State state_;
};
