/*
 * Runs the rank screen: a page with the places in three rankings, and a page with the total and
 * region lists of one chosen ranking. OnInit requests the places, a ranking button requests both
 * lists, and OnRespHttpResult sends each reply to its parser by request kind. ParseSubRank tells
 * from a reply's first row which list it belongs to, fills that list and has ShowRankPanel rebuild
 * the panel. The tables kRankings and kScopes link the enum values, the service's names and the
 * screen's controls.
 */
#include "lobby/services/web/rank.h"

#include <algorithm>

#include "base/format.h"
#include "base/settings.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/web/feature_request.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"
#include "platform/model/game_data.h"

namespace {

// Ties a ranking to its name at the service, its button, its logo frame and its two place labels.
// ParseTotalRank collects places in table order and OnRespTotalRank hands them out in the same
// order, so both must walk the same table.
struct Ranking {
    CRank::RANK_SUB_RANK_NAME value;
    const char* name;
    const char* button;
    int32_t logoFrame;
    const char* totalPlace;
    const char* regionPlace;
};

constexpr Ranking kRankings[] = {
    {CRank::RANK_ZC, "zc", "KW_BTN_ZC_INFO", 0, "KW_RANKNUM_TOTAL_ZC", "KW_RANKNUM_REGION_ZC"},
    {CRank::RANK_JS, "js", "KW_BTN_JS_INFO", 1, "KW_RANKNUM_TOTAL_JS", "KW_RANKNUM_REGION_JS"},
    {CRank::RANK_RLT, "rlt", "KW_BTN_DJ_INFO", 2, "KW_RANKNUM_TOTAL_DJ", "KW_RANKNUM_REGION_DJ"},
};

struct Scope {
    CRank::RANK_SUB_RANK_TYPE value;
    const char* requestLocal;  // sent
    const char* replyLocal;    // in a reply, the other way round
    const char* panel;
    const char* item;
};

// The total list is requested with local=0 but its reply carries "1". Matching replies against
// requestLocal would put each list on the other's panel.
constexpr Scope kScopes[] = {
    {CRank::SCOPE_TOTAL, "0", "1", "KW_TOTAL_RANK_PANEL", "KW_TOTAL_RANK_%d"},
    {CRank::SCOPE_REGION, "1", "0", "KW_REGION_RANK_PANEL", "KW_REGION_RANK_%d"},
};

constexpr const char* kPlacesPage = "KW_RANK_GROUP_TOTAL_PANEL";
constexpr const char* kListPage = "KW_RANK_GROUP_INFO_PANEL";
constexpr const char* kLogo = "KW_RANK_LOGO";
constexpr const char* kTotalTab = "KW_BTN_RANK_TOTAL";
constexpr const char* kRegionTab = "KW_BTN_RANK_REGION";
constexpr const char* kTemplate = "DRankPanel";
constexpr const char* kDescribe = "KW_TEXT_RANK_DESCRIBE";
constexpr const char* kIndex = "KW_TEXT_RANK_IDX";
constexpr const char* kPlayer = "KW_TEXT_PLAYER_INFO";
constexpr const char* kValue = "KW_TEXT_INFO_NUM";
constexpr const char* kLike = "KW_BTN_ZAN";
// The places request names no player: the service takes this number.
constexpr int kPlacesUser = 123;
// A total and a region place for each of the three rows of kRankings; the number has to change
// along with that table.
constexpr size_t kPlaces = 6;

// Returns null for a value without a row, such as SCOPE_NONE.
const Scope* scopeOf(CRank::RANK_SUB_RANK_TYPE value) {
    const auto* found = std::ranges::find(kScopes, value, &Scope::value);
    return found == std::end(kScopes) ? nullptr : found;
}

}  // namespace

// The caller owns the module and gives it back through ReleaseRank.
CRank* CRank::CreateRank() {
    return new CRank;
}

void CRank::ReleaseRank(CRank* module) {
    delete module;
}

int CRank::OnUICommand(Key key, UINT command, CommandParam, CommandParam) {
    if (command == Command::kButtonClick) {
        const auto* ranking = std::ranges::find(kRankings, key, &Ranking::button);
        if (ranking != std::end(kRankings)) {
            GoAniFrame(kLogo, ranking->logoFrame);
            // Both scopes are requested at once, so switching tabs later only toggles the panels
            // and sends nothing.
            ObtainSubRank(ranking->value, SCOPE_TOTAL);
            ObtainSubRank(ranking->value, SCOPE_REGION);
            // ParseSubRank appends to the lists, so rows of the ranking shown before must go
            // first.
            ReSet();
            // Must be set before the replies are parsed: ParseSubRank drops a list that does not
            // belong to this ranking.
            current_ = ranking->value;
            SetRender(kPlacesPage, FALSE);
            SetRender(kListPage, TRUE);
            ShowChooseTotalRegion(TRUE);
        }
    } else if (command == Command::kRadioClick && (key == kTotalTab || key == kRegionTab)) {
        ShowChooseTotalRegion(key == kTotalTab);
    }
    return 0;
}

// Puts a waiting text into all the place labels, which stays there until a complete places reply
// replaces it.
int CRank::OnInit() {
    for (const Ranking& ranking : kRankings) {
        SetText(ranking.totalPlace, "获取中");
        SetText(ranking.regionPlace, "获取中");
    }
    SetRender(kPlacesPage, TRUE);
    SetRender(kListPage, FALSE);
    ObtainTotalRank();
    return 1;
}

int CRank::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_RANK_PLACES) {
        ParseTotalRank(text, status);
    } else if (kind == EREQ_RANK_LIST) {
        ParseSubRank(text, status);
    }
    return 1;
}

int CRank::ObtainTotalRank() {
    HttpManager& http = *HttpManager::sharedHttpManager();
    if (http.requireSettings(EREQ_RANK_PLACES, {Setting::kRankUrl})) {
        const CGameData& data = *CGameData::shareGameData();
        http.RequestGet(EREQ_RANK_PLACES, deploymentSettings().get(Setting::kRankUrl) +
                                              formatText("/index.php?r=user&u=%d&gameId=%d&areaId=%d", kPlacesUser,
                                                         data.GetGameID(), data.GetDefAreaID()));
    }
    return 1;
}

// Returns 1 without sending when the ranking or scope has no table row, otherwise 0, even if the
// address setting is missing and no request goes out.
int CRank::ObtainSubRank(RANK_SUB_RANK_NAME ranking, RANK_SUB_RANK_TYPE scope) {
    std::string name;
    std::string local;
    if (!GetRankKeyByType(ranking, scope, name, local)) {
        return 1;
    }
    HttpManager& http = *HttpManager::sharedHttpManager();
    if (http.requireSettings(EREQ_RANK_LIST, {Setting::kRankUrl})) {
        CGameData& data = *CGameData::shareGameData();
        http.RequestGet(EREQ_RANK_LIST,
                        deploymentSettings().get(Setting::kRankUrl) +
                            formatText("/index.php?r=rank&type=%s&local=%s&gameId=%d&areaId=%d&u=%d", name.c_str(),
                                       local.c_str(), data.GetGameID(), data.GetDefAreaID(), data.GetSelfData().numid));
    }
    return 0;
}

// True means only that the reply could be read; the labels may still be unchanged.
bool CRank::ParseTotalRank(const char* text, LONG failed) {
    const std::optional<LenientJson> reply = LenientJson::reply(failed, text);
    if (!reply) {
        return false;
    }
    std::vector<std::string> places;
    for (const Ranking& ranking : kRankings) {
        // Each ranking carries "total,region": "12,3" is place 12 overall and 3 in the region.
        const std::vector<std::string> pair = splitAt((*reply)["data"][ranking.name].textOr(), ",");
        if (pair.size() == 2) {
            places.insert(places.end(), pair.begin(), pair.end());
        }
    }
    // A missing or malformed pair leaves fewer than six places. Then nothing is shown, as the
    // remaining ones would slide under the wrong ranking.
    if (places.size() == kPlaces) {
        OnRespTotalRank((*reply)["code"].int32Or(), (*reply)["message"].textOr(), places);
    }
    return true;
}

int CRank::OnRespTotalRank(int code, const std::string&, std::vector<std::string>& places) {
    if (code != 0 || places.size() != kPlaces) {
        return 1;
    }
    size_t at = 0;
    for (const Ranking& ranking : kRankings) {
        SetText(ranking.totalPlace, GetRankInfoByNum(places[at++]));
        SetText(ranking.regionPlace, GetRankInfoByNum(places[at++]));
    }
    return 1;
}

// "0" stands for not being ranked; another value such as "12" is shown as "No 12".
std::string CRank::GetRankInfoByNum(std::string& place) {
    return place == "0" ? "未进入排名" : formatText("No %s", place.c_str());
}

bool CRank::ParseSubRank(const char* text, LONG failed) {
    const std::optional<LenientJson> reply = LenientJson::reply(failed, text);
    if (!reply) {
        return false;
    }
    const int code = (*reply)["code"].int32Or();
    const std::string message = (*reply)["message"].textOr();
    const LenientJson data = (*reply)["data"];
    const LenientJson head = data[size_t{0}];
    RANK_SUB_RANK_NAME ranking = RANK_NONE;
    RANK_SUB_RANK_TYPE scope = SCOPE_NONE;
    // A reply whose first row names no known ranking and scope, such as one with no rows, is
    // passed on with SCOPE_NONE, for which ShowRankPanel finds no panel to change.
    if (!GetTypeByRankKey(head["t"].textOr(), head["l"].textOr(), ranking, scope)) {
        OnRespSubRank(code, message, SCOPE_NONE);
        return true;
    }
    // The user may have picked another ranking while this reply was on its way; its rows must not
    // mix with the new lists.
    if (ranking != current_) {
        return false;
    }
    std::vector<RankNode>& list = listOf(scope);
    // The first row has its own set of fields and takes index 0 of the list. The players follow
    // from index 1, so a player's index is also the number shown beside the name.
    list.push_back({head["r"].textOr(), head["s"].textOr(), "", head["m"].textOr(), ""});
    for (size_t at = 1; at < data.size(); ++at) {
        const LenientJson row = data[at];
        list.push_back({row["name"].textOr(), row["s"].textOr(), row["z"].textOr(), "", row["numid"].textOr()});
    }
    OnRespSubRank(code, message, scope);
    return true;
}

int CRank::OnRespSubRank(int code, const std::string&, const RANK_SUB_RANK_TYPE& scope) {
    if (code == 0) {
        ShowRankPanel(scope);
    }
    return 1;
}

void CRank::ClearRankPanel(const RANK_SUB_RANK_TYPE& scope) {
    if (const Scope* found = scopeOf(scope)) {
        ClearDuis(found->panel);
    }
}

// Makes one item per row of the list, with the row's index in its key. UpdatePanelData builds the
// same keys to fill the items.
int CRank::AppendRankPanel(const RANK_SUB_RANK_TYPE& scope) {
    if (const Scope* found = scopeOf(scope)) {
        const std::vector<RankNode>& list = listOf(scope);
        for (size_t at = 0; at < list.size(); ++at) {
            AppendDui(found->panel, kTemplate, GetRankDUIKey(static_cast<int>(at), scope), static_cast<int32_t>(at));
        }
    }
    return 1;
}

// Index 3 of the region list gives "KW_REGION_RANK_3"; an unknown scope gives an empty key.
std::string CRank::GetRankDUIKey(int index, const RANK_SUB_RANK_TYPE& scope) {
    const Scope* found = scopeOf(scope);
    return found ? formatText(found->item, index) : "";
}

std::string CRank::GetRankUIKeyword(int index, const std::string& child, const RANK_SUB_RANK_TYPE& scope) {
    return childKey(GetRankDUIKey(index, scope), child);
}

// Translates enum values into the texts of a request. name and local are written only on success,
// when it returns 1.
int CRank::GetRankKeyByType(const RANK_SUB_RANK_NAME& ranking, const RANK_SUB_RANK_TYPE& scope, std::string& name,
                            std::string& local) {
    const auto* foundRanking = std::ranges::find(kRankings, ranking, &Ranking::value);
    const Scope* foundScope = scopeOf(scope);
    if (foundRanking == std::end(kRankings) || !foundScope) {
        return 0;
    }
    name = foundRanking->name;
    local = foundScope->requestLocal;
    return 1;
}

int CRank::GetTypeByRankKey(const std::string& name, const std::string& local, RANK_SUB_RANK_NAME& ranking,
                            RANK_SUB_RANK_TYPE& scope) {
    // The string_view makes the search compare characters; two plain C strings would be compared
    // by address.
    const auto* foundRanking = std::ranges::find(kRankings, std::string_view(name), &Ranking::name);
    const auto* foundScope = std::ranges::find(kScopes, std::string_view(local), &Scope::replyLocal);
    if (foundRanking == std::end(kRankings) || foundScope == std::end(kScopes)) {
        return 0;
    }
    ranking = foundRanking->value;
    scope = foundScope->value;
    return 1;
}

// Old items are removed before new ones are appended, the texts need the items in place, and the
// layout is arranged last, when the panel is complete.
void CRank::ShowRankPanel(const RANK_SUB_RANK_TYPE& scope) {
    ClearRankPanel(scope);
    AppendRankPanel(scope);
    if (const Scope* found = scopeOf(scope)) {
        UpdatePanelData(listOf(scope), scope);
        ArrangeCfgGui(found->panel);
    }
}

void CRank::ReSet() {
    total_.clear();
    region_.clear();
}

void CRank::ShowChooseTotalRegion(BOOL total) {
    // scopeOf is used without a null check because both scopes have a row in kScopes.
    SetRender(scopeOf(SCOPE_TOTAL)->panel, total);
    SetRender(scopeOf(SCOPE_REGION)->panel, !total);
}

void CRank::UpdatePanelData(std::vector<RankNode>& list, const RANK_SUB_RANK_TYPE& scope) {
    for (size_t at = 0; at < list.size(); ++at) {
        const int index = static_cast<int>(at);
        const RankNode& row = list[at];
        // The first row shows its description where the others show their number.
        if (at == 0) {
            SetText(GetRankUIKeyword(index, kDescribe, scope), row.description);
        } else {
            SetText(GetRankUIKeyword(index, kIndex, scope), std::to_string(at));
        }
        SetText(GetRankUIKeyword(index, kPlayer, scope), row.name);
        SetText(GetRankUIKeyword(index, kValue, scope), row.value);
        // An entry already liked gets a grey button that no longer takes input.
        const bool liked = row.liked == "1";
        SetCapture(GetRankUIKeyword(index, kLike, scope), !liked);
        SetGray(GetRankUIKeyword(index, kLike, scope), liked);
    }
}
