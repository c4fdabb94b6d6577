/*
 * Keeps players in a std::set ordered best first and works out rank numbers by walking it, so a
 * change to one player needs no renumbering. The set's order and the rank count both rest on
 * standing(), so they agree on what a tie is. Finding one player's rank and listing the best both
 * go through walk(), which stops as soon as its visitor has enough.
 */
#include "platform/model/match_ranking.h"

#include <numeric>
#include <tuple>

namespace {

// What a rule compares: the greater standing ranks higher, and equal ones share a rank.
std::tuple<int64_t, int32_t, int32_t> standing(RankRule rule, const TMATCHPLAYERINFO& player) {
    if (rule == RankRule::kScoreOnly) {
        return {player.score, 0, 0};
    }
    // A negative sign lets smaller counters win: with equal scores, a first counter of 2 becomes
    // -2 and beats -5.
    const int32_t sign = rule == RankRule::kMoreCounters ? 1 : -1;
    const int32_t sum = std::accumulate(player.counters.begin(), player.counters.end(), 0);
    return {player.score, sign * player.counters[0], sign * sum};
}

}  // namespace

bool MatchRanking::Order::operator()(const TMATCHPLAYERINFO& left, const TMATCHPLAYERINFO& right) const {
    // The user key separates players of equal standing; without it the set would drop the second
    // one as a duplicate.
    return std::pair(standing(rule, left), userKey(left.areaid, left.numid)) >
           std::pair(standing(rule, right), userKey(right.areaid, right.numid));
}

// Calls visit(player, rank) from the best player down, for as long as it answers true.
template <typename Visit>
void MatchRanking::walk(Visit visit) const {
    const RankRule rule = players_.key_comp().rule;
    const TMATCHPLAYERINFO* previous = nullptr;
    int32_t position = 0;
    int32_t rank = 0;
    for (const TMATCHPLAYERINFO& player : players_) {
        ++position;
        if (!previous || standing(rule, player) != standing(rule, *previous)) {
            // Scores 90, 90, 80 give ranks 1, 1, 2 under kScoreOnly and, with equal counters on
            // the tied pair, 1, 1, 3 otherwise.
            rank = rule == RankRule::kScoreOnly ? rank + 1 : position;
        }
        if (!visit(player, rank)) {
            return;
        }
        previous = &player;
    }
}

int32_t MatchRanking::rankOf(int32_t areaid, int32_t numid) const {
    int32_t found = 0;
    walk([&](const TMATCHPLAYERINFO& player, int32_t rank) {
        if (player.areaid == areaid && player.numid == numid) {
            found = rank;
        }
        return found == 0;
    });
    return found;
}

void MatchRanking::appendBest(std::vector<TMATCHPLAYERINFO>& out, size_t count) const {
    walk([&](const TMATCHPLAYERINFO& player, int32_t rank) {
        if (count == 0) {
            return false;
        }
        --count;
        out.emplace_back(player).rank = rank;
        return true;
    });
}
