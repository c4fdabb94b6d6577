// CRank, a rank screen of the lobby on the separate rank service (requests 54 and 55): the player's places in three
// rankings, over the whole service and in the player's region, and for a chosen ranking its lists on a total and a
// region tab, with a like on each row. It is not the main lobby's rank: that is CVelmoraRank (velmora_rank.h), one
// panel of today's wins and the score ranking from the web-feature service, which uiMainEx hosts.
//
// No screen of this game hosts CRank, and nothing calls CreateRank. A screen that does creates it, attaches the view,
// calls OnInit when it opens, and passes it its commands and replies.
#pragma once

#include <string>
#include <vector>

#include "gui/bindings/events/lcc_func.h"
#include "platform/http/request_kinds.h"

constexpr HTTPREQTYPES EREQ_RANK_PLACES = 54;
constexpr HTTPREQTYPES EREQ_RANK_LIST = 55;

class CRank : public LCCFunc {
public:
    enum RANK_SUB_RANK_NAME { RANK_NONE = 0, RANK_ZC = 1, RANK_JS = 2, RANK_RLT = 3 };
    enum RANK_SUB_RANK_TYPE { SCOPE_NONE = 0, SCOPE_TOTAL = 1, SCOPE_REGION = 2 };

    struct RankNode {
        std::string name;
        std::string value;
        std::string liked;        // "1" once the player has liked the row
        std::string description;  // row 0 only
        std::string numid;
    };

    static CRank* CreateRank();
    static void ReleaseRank(CRank* module);

    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnInit();
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    virtual int ObtainTotalRank();
    // 1 when no request could be built, else 0.
    virtual int ObtainSubRank(RANK_SUB_RANK_NAME ranking, RANK_SUB_RANK_TYPE scope);
    virtual bool ParseTotalRank(const char* text, LONG failed);
    virtual bool ParseSubRank(const char* text, LONG failed);
    virtual int OnRespTotalRank(int code, const std::string& message, std::vector<std::string>& places);
    virtual int OnRespSubRank(int code, const std::string& message, const RANK_SUB_RANK_TYPE& scope);
    virtual void ClearRankPanel(const RANK_SUB_RANK_TYPE& scope);
    virtual int AppendRankPanel(const RANK_SUB_RANK_TYPE& scope);
    virtual std::string GetRankDUIKey(int index, const RANK_SUB_RANK_TYPE& scope);
    virtual std::string GetRankUIKeyword(int index, const std::string& child, const RANK_SUB_RANK_TYPE& scope);
    virtual int GetRankKeyByType(const RANK_SUB_RANK_NAME& ranking, const RANK_SUB_RANK_TYPE& scope, std::string& name,
                                 std::string& local);
    virtual int GetTypeByRankKey(const std::string& name, const std::string& local, RANK_SUB_RANK_NAME& ranking,
                                 RANK_SUB_RANK_TYPE& scope);
    virtual std::string GetRankInfoByNum(std::string& place);
    virtual void ShowRankPanel(const RANK_SUB_RANK_TYPE& scope);
    virtual void ReSet();
    virtual void ShowChooseTotalRegion(BOOL total);
    virtual void UpdatePanelData(std::vector<RankNode>& list, const RANK_SUB_RANK_TYPE& scope);

    const std::vector<RankNode>& totalList() const { return total_; }
    const std::vector<RankNode>& regionList() const { return region_; }
    int current() const { return current_; }

private:
    std::vector<RankNode>& listOf(RANK_SUB_RANK_TYPE scope) { return scope == SCOPE_TOTAL ? total_ : region_; }

    std::vector<RankNode> total_;
    std::vector<RankNode> region_;
    int32_t current_ = RANK_NONE;
};
