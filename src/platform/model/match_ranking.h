// The players of a match in the order of one ranking rule, and their rank numbers.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "lobby/net/records/match_records.h"

// The key of a player in every map of the model. A negative second id sets all the high bits.
constexpr int64_t userKey(int32_t areaid, int32_t numid) {
    return (int64_t{areaid} << 32) | numid;
}

// The higher score always comes first. The rules differ in how they break a tie.
enum class RankRule {
    kScoreOnly = 0,      // numbered 1, 1, 2
    kMoreCounters = 1,   // numbered 1, 1, 3
    kFewerCounters = 2,  // numbered 1, 1, 3
};

class MatchRanking {
public:
    explicit MatchRanking(RankRule rule) : players_(Order{rule}) {}

    bool empty() const { return players_.empty(); }
    void clear() { players_.clear(); }
    void insert(const TMATCHPLAYERINFO& player) { players_.insert(player); }
    // The record must still have the score and counters that it was inserted with.
    void erase(const TMATCHPLAYERINFO& player) { players_.erase(player); }

    // 0 for a player who is not ranked.
    int32_t rankOf(int32_t areaid, int32_t numid) const;
    // Appends the best players, each with its rank filled in.
    void appendBest(std::vector<TMATCHPLAYERINFO>& out, size_t count) const;

private:
    struct Order {
        RankRule rule;

        bool operator()(const TMATCHPLAYERINFO& left, const TMATCHPLAYERINFO& right) const;
    };

    template <typename Visit>
    void walk(Visit visit) const;

    std::set<TMATCHPLAYERINFO, Order> players_;
};
