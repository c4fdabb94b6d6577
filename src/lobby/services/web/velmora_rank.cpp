/*
 * Requests two rankings in one go, keeps both and draws one at a time into the same row list.
 * ParseRankList fills today_ and score_, with the player's own entry at row 0 of each, and then
 * draws today's wins. Switching tabs redraws from these lists without a new request. The score tab
 * also goes through DealWithRank, which inserts the player by the stored score and moves the rows
 * below down by one.
 */
#include "lobby/services/web/velmora_rank.h"

#include <cctype>
#include <limits>

#include "base/format.h"
#include "base/text.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/web/feature_request.h"
#include "lobby/services/web/name_masks.h"
#include "platform/lenient_json.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

using namespace VelmoraRankKey;

constexpr int kLoadingSeconds = 8;
constexpr int kIgnoredCode = 1;
constexpr int32_t kMedalRanks = 4;

// Scores are 64-bit. The leading number, as atoll reads it, saturating; a text without one is 0.
int64_t countOf(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    int64_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            break;
        }
        const int64_t limit = std::numeric_limits<int64_t>::max();
        // The test comes before the multiplication, so the value cannot overflow. At
        // 922337203685477580 a next digit 7 still fits and gives exactly the maximum, while 8 is
        // over the bound and saturates. Once there, further digits keep it at the maximum.
        value = value > (limit - (digit - '0')) / 10 ? limit : value * 10 + (digit - '0');
    }
    // The negative side stops at minus the maximum, one above the lowest int64_t, so the negation
    // cannot overflow.
    return negative ? -value : value;
}

}  // namespace

CVelmoraRank* CVelmoraRank::CreateVelmoraRank() {
    return new CVelmoraRank;
}

void CVelmoraRank::ReleaseVelmoraRank(CVelmoraRank* module) {
    delete module;
}

bool CVelmoraRank::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return true;
}

int CVelmoraRank::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command == Command::kButtonClick && key == kButton) {
        colourTabs(*this, kTodayLabel, kScoreLabel);
        ArrangeCfgGui(kTodayTab);
        ArrangeCfgGui(kScoreTab);
        // Raised before the request goes out; OnRespHttpResult takes it down when the ranking
        // reply arrives.
        hint().ShowLoading(TRUE, kLoadingSeconds, "加载中，请稍候....");
        SetCheck(kTodayTab, 1);
        SetCheck(kScoreTab, 0);
        ObtainRankList();
    } else if (command == Command::kRadioClick && key == kTodayTab) {
        chooseTab(true);
    } else if (command == Command::kRadioClick && key == kScoreTab) {
        chooseTab(false);
    } else if (command == Command::kMouseLButton && (key == kPanel || key == kClose)) {
        SetRender(kPanel, FALSE);
    }
    hint().OnUICommand(key, command, wparam, lparam);
    return 1;
}

void CVelmoraRank::chooseTab(bool today) {
    colourTabs(*this, today ? kTodayLabel : kScoreLabel, today ? kScoreLabel : kTodayLabel);
    ArrangeCfgGui(kTodayTab);
    ArrangeCfgGui(kScoreTab);
    if (today) {
        ShowTodayWin(today_);
    } else {
        OnRespRankList(score_);
    }
}

int CVelmoraRank::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_RANK) {
        // Hidden before parsing, because ParseRankList may return early and the hint must go away
        // then too.
        hint().ShowLoading(FALSE);
        ParseRankList(text, status);
    }
    return 1;
}

void CVelmoraRank::ObtainRankList() {
    // A player number of 0 means there is no player to ask for, so no request is sent.
    if (CGameData::shareGameData()->GetSelfData().numid == 0) {
        return;
    }
    using enum FeatureValue;
    requestFeature(EREQ_RANK, "rank", {kAreaId, kNumId, kGame, kGameId, kSign});
}

void CVelmoraRank::ParseRankList(const char* text, LONG failed) {
    const std::optional<LenientJson> reply = LenientJson::reply(failed, text);
    // Checked before the lists are cleared: a failed reply or the ignored code leaves the previous
    // rankings in place and draws nothing.
    if (!reply || (*reply)["code"].int64Or() == kIgnoredCode) {
        return;
    }
    today_.clear();
    score_.clear();
    const LenientJson data = (*reply)["data"];
    const size_t rows = data[size_t{0}].size();
    const std::string& ownName = CGameData::shareGameData()->GetSelfData().plus.nickname;
    for (size_t list = 0; list < 2; ++list) {
        std::vector<RankInfo>& target = list == 0 ? today_ : score_;
        const LenientJson own = (*reply)["myrank"][list];
        // The own entry takes index 0, which the drawing and placing methods rely on when they
        // start at 1.
        target.push_back({own["rank"].int32Or(), ownName, std::to_string(own["count"].int64Or())});
        for (size_t row = 0; row < rows; ++row) {
            const LenientJson entry = data[list][row];
            // The rank is the position in the reply, not a field of it: the first entry gets rank
            // 1, so in each list the index equals the rank.
            target.push_back({static_cast<int32_t>(row + 1), entry["uid"].textOr(), entry["count"].textOr()});
        }
    }
    ShowTodayWin(today_);
}

// Ranks 1 to 4 show frames 0 to 3. Any other rank hides the picture, so callers pass 0 for a
// player without a place.
void CVelmoraRank::showMedal(const std::string& key, int32_t rank) {
    const bool medal = rank >= 1 && rank <= kMedalRanks;
    if (medal) {
        GoAniFrame(key, rank - 1);
    }
    SetRender(key, medal);
}

void CVelmoraRank::ShowTodayWin(std::vector<RankInfo>& list) {
    // Row 0 alone is no ranking: nothing is drawn, and a closed panel stays closed.
    if (list.size() <= 1) {
        return;
    }
    if (!IsRender(kPanel)) {
        SetRender(kPanel, TRUE);
    }
    ClearDuis(kList);
    // Row names count from 1 here, but from 0 in OnRespRankList. Both methods clear the shared
    // list first, so the two sets do not mix.
    for (size_t at = 1; at < list.size(); ++at) {
        const std::string item = formatText("%s%zu", kRowPrefix, at);
        AppendDui(kList, kRowTemplate, item, static_cast<int32_t>(at));
        SetText(childKey(item, kRowName), maskNameFront(list[at].name));
        SetText(childKey(item, kRowCount), list[at].count);
        showMedal(childKey(item, kRowMedal), list[at].rank);
    }
    SetText(kOwnName, stored::load(stored::kCurrentNickname));
    SetText(kOwnCount, list[0].count);
    showMedal(kOwnMedal, list[0].rank);
}

void CVelmoraRank::OnRespRankList(std::vector<RankInfo>& list) {
    if (list.size() <= 1) {
        return;
    }
    if (!IsRender(kPanel)) {
        SetRender(kPanel, TRUE);
    }
    std::vector<RankInfo> shown;
    int own = 0;
    const bool placed = DealWithRank(list, shown, own) != 0;
    ClearDuis(kList);
    // The bound is the number of ranked rows, without row 0. With three of them and the player
    // placed, shown has four and the last one drops off. The player stands before at least one
    // row, so the own row is still drawn.
    for (size_t at = 0; at + 1 < list.size() && at < shown.size(); ++at) {
        const std::string item = formatText("%s%zu", kRowPrefix, at);
        AppendDui(kList, kRowTemplate, item, static_cast<int32_t>(at));
        SetText(childKey(item, kRowName), maskNameMiddle(shown[at].name));
        SetText(childKey(item, kRowCount), shown[at].count);
        showMedal(childKey(item, kRowMedal), shown[at].rank);
    }
    SetText(kOwnName, stored::load(stored::kCurrentNickname));
    SetText(kOwnCount, stored::load(stored::kCurrentScore));
    // The index is set only when DealWithRank answers 1, so it must not be used otherwise.
    showMedal(kOwnMedal, placed ? shown[own].rank : 0);
}

int CVelmoraRank::DealWithRank(const std::vector<RankInfo>& list, std::vector<RankInfo>& result, int& own) {
    result.clear();
    if (list.size() < 2) {
        return 0;
    }
    const std::string scoreText = stored::load(stored::kCurrentScore);
    const int64_t score = countOf(scoreText);
    // The last row has the lowest count, as the list must be in descending order. A score that
    // only equals it is not placed, and the rows are returned unchanged without row 0.
    if (score <= countOf(list.back().count)) {
        result.assign(list.begin() + 1, list.end());
        return 0;
    }
    bool placed = false;
    for (size_t at = 1; at < list.size(); ++at) {
        RankInfo row = list[at];
        // With counts 50, 30 and 10 and a score of 40, the row of 30 is the first lower one: the
        // player takes its rank 2 at index 1, and 30 and 10 move to ranks 3 and 4. Equal counts
        // stay ahead of the player. The player's row must be added before the rank is raised.
        if (!placed && countOf(row.count) < score) {
            placed = true;
            own = static_cast<int>(result.size());
            result.push_back({row.rank, stored::load(stored::kCurrentNickname), scoreText});
        }
        if (placed) {
            ++row.rank;
        }
        result.push_back(std::move(row));
    }
    return 1;
}
