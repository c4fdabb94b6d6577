// CVelmoraRank, the rank panel of the main lobby, which uiMainEx hosts: today's wins and the score ranking, both from
// one request to the web-feature service. The score tab places the player by the score that the lobby last stored.
// It is not CRank (rank.h), the rank screen of the separate rank service with three rankings and likes, which no
// screen hosts.
#pragma once

#include <string>
#include <vector>

#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

namespace VelmoraRankKey {

constexpr const char* kButton = "KW_BTN_RANK";
constexpr const char* kPanel = "KW_GUI_RANK_BACK";
constexpr const char* kClose = "KW_BTN_RANK_CLOSE";
constexpr const char* kTodayTab = "KW_BTN_RANKWIN";
constexpr const char* kScoreTab = "KW_BTN_RANKSOCRE";
constexpr const char* kTodayLabel = "KW_BTN_RANKWIN_tips";
constexpr const char* kScoreLabel = "KW_BTN_RANKSOCRE_tips";
constexpr const char* kList = "KW_RANK_PANEL";
constexpr const char* kRowTemplate = "DRankListPanel";
constexpr const char* kRowPrefix = "KW_RANK_COMMON";
constexpr const char* kRowName = "KW_NAME_TEXT";
constexpr const char* kRowCount = "KW_TIMES_TEXT";
constexpr const char* kRowMedal = "KW_GUI_TIME";
constexpr const char* kOwnName = "KW_RANK_NAME_TEXT";
constexpr const char* kOwnCount = "KW_RANK_TIMES_TEXT";
constexpr const char* kOwnMedal = "KW_RANK_GUI_TIME";

}  // namespace VelmoraRankKey

struct RankInfo {
    int32_t rank = 0;
    std::string name;
    std::string count;  // as the reply gives it
};

class CVelmoraRank : public HintedModule {
public:
    static CVelmoraRank* CreateVelmoraRank();
    static void ReleaseVelmoraRank(CVelmoraRank* module);

    virtual bool OnUpdate(float dt);
    virtual int OnCreate(LONG, LONG) { return 1; }
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);

    void ObtainRankList();
    void ParseRankList(const char* text, LONG failed);
    // Row 0 is the player's own; the others are drawn with their ranks 1 to N.
    void ShowTodayWin(std::vector<RankInfo>& list);
    void OnRespRankList(std::vector<RankInfo>& list);
    // The rows after row 0, with the player put before the first lower count. Answers 1 when the player was placed,
    // at position `own` of the result.
    int DealWithRank(const std::vector<RankInfo>& list, std::vector<RankInfo>& result, int& own);

    const std::vector<RankInfo>& todayList() const { return today_; }
    const std::vector<RankInfo>& scoreList() const { return score_; }

private:
    void chooseTab(bool today);
    void showMedal(const std::string& key, int32_t rank);

    std::vector<RankInfo> today_;
    std::vector<RankInfo> score_;
};
