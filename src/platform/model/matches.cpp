// Matches: their records, the players who have signed up, and the ranking of the one that runs.
#include "base/charset.h"
#include "platform/lookup.h"
#include "platform/model/game_data.h"

namespace {

constexpr int64_t kPercent = 100;

template <typename Player>
int64_t keyOf(const Player& player) {
    return userKey(player.areaid, player.numid);
}

// Leaves the number as it was when the key is missing or its text is empty, so the defaults of
// TMATCHINFO stay in force, such as 400 for maxPlayers.
template <typename Number>
void readNumber(const TextMap& values, const char* key, Number& number) {
    if (const std::string* text = findValue(values, key); text && !text->empty()) {
        number = leadingInteger(*text);
    }
}

void readExtensions(const TMATCHLIST& entry, TMATCHINFO& match) {
    TextMap values;
    // The three texts fill one map, so a number may stand in any of them.
    for (const std::string* text : {&entry.firstExtension, &entry.thirdExtension, &entry.secondExtension}) {
        CGameData::GetLuaValue(*text, values);
    }
    if (entry.feeKind == TMATCHINFO::kEntryFeeKind) {
        readNumber(values, "bmsr", match.entryFee);
    }
    readNumber(values, "rankrule", match.rankRule);
    readNumber(values, "mincnt", match.minPlayers);
    readNumber(values, "maxcnt", match.maxPlayers);
    readNumber(values, "leavetimes", match.leaveTimes);
    readNumber(values, "breaktime", match.breakTime);
    readNumber(values, "matchdelay", match.matchDelay);
    readNumber(values, "signupdelay", match.signupDelay);
    readNumber(values, "games", match.games);
}

// Both numbers are the server's, so the product may wrap.
int64_t scaled(int64_t score, int64_t percentage) {
    // Unsigned multiplication wraps where a signed overflow would be undefined. The cast back
    // comes before the division so that negative scores keep their sign: -150 at 50 percent gives
    // -7500, then -75.
    return static_cast<int64_t>(static_cast<uint64_t>(score) * static_cast<uint64_t>(percentage)) / kPercent;
}

}  // namespace

void CGameData::ParseMatchList(const TMATCHLIST& entry) {
    TMATCHINFO match;
    match.matchid = entry.matchid;
    match.baseTime = entry.subid;
    match.name = gb2312ToUtf8(entry.name);
    match.startKind = entry.startKind;
    match.state = entry.state;
    match.feeKind = entry.feeKind;
    match.modeKind = entry.modeKind;
    match.firstCount = entry.counts[0];
    // Has to come before the times below, which are built from the delays it reads. With a
    // baseTime of 1000, a signup delay of 600 and a match delay of 1800, signup runs from 1000 to
    // 1600 and the match from 1600 to 3400.
    readExtensions(entry, match);
    match.signupStartTime = match.baseTime;
    match.signupEndTime = match.signupStartTime + match.signupDelay;
    match.matchStartTime = match.signupEndTime;
    match.matchEndTime = match.matchStartTime + match.matchDelay;
    SetMatchInfo(match.matchid, match);
}

bool CGameData::GetMatchInfo(int32_t matchId, TMATCHINFO& match) const {
    return copyFound(findValue(matches_, matchId), match);
}

// The room type alone settles a continuous match. A periodic one also needs the record of the
// current match, so the answer is kNoMatch while that record is unknown.
int32_t CGameData::GetMatchMode() const {
    if (room_.type == TROOMINFO::kContinuousMatch) {
        return kContinuousMode;
    }
    const TMATCHINFO* match = findValue(matches_, GetCurMatchID());
    if (room_.type != TROOMINFO::kPeriodicMatch || !match) {
        return kNoMatch;
    }
    switch (match->modeKind) {
        case TMATCHINFO::kModeKindOne:
            return kPeriodicKindOneMode;
        case TMATCHINFO::kModeKindTwo:
            return kPeriodicKindTwoMode;
        default:
            return kNoMatch;
    }
}

bool CGameData::GetIsSignupMatch(int32_t matchId) const {
    const int32_t* state = findValue(signupStates_, matchId);
    return state && *state != 0;
}

bool CGameData::GetIsBeyondMatchExitNum(int32_t matchId) const {
    const bool* beyond = findValue(beyondExitLimit_, matchId);
    return beyond && *beyond;
}

bool CGameData::SetMatchSingupPlayerInfo(int32_t matchId, const TMATCHSIGNUPPLAYERINFO& player) {
    // The first player of a match creates its list. A player who is already in it is replaced, so
    // the count doesn't grow.
    signupPlayers_[matchId][keyOf(player)] = player;
    return true;
}

bool CGameData::DeleteMatchSingupPlayerInfo(int32_t matchId, const TMATCHSIGNUPPLAYERINFO& player) {
    SignupPlayers* players = findValue(signupPlayers_, matchId);
    return players && players->erase(keyOf(player)) > 0;
}

// Empties the list but keeps the match's entry, so the answer tells whether the match had a list,
// not whether anybody was in it.
bool CGameData::ClearMatchSingupPlayerInfos(int32_t matchId) {
    SignupPlayers* players = findValue(signupPlayers_, matchId);
    if (players) {
        players->clear();
    }
    return players != nullptr;
}

bool CGameData::GetMatchSingupPlayerInfos(int32_t matchId, SignupPlayers& players) const {
    return copyFound(findValue(signupPlayers_, matchId), players);
}

int32_t CGameData::GetMatchSingupPlayerCount(int32_t matchId) const {
    const SignupPlayers* players = findValue(signupPlayers_, matchId);
    return players ? static_cast<int32_t>(players->size()) : 0;
}

// Leaves the rankings alone; UpDataMatchRank keeps the two in step.
bool CGameData::SetMatchPlayerInfo(const TMATCHPLAYERINFO& player) {
    matchPlayers_[keyOf(player)] = player;
    return true;
}

bool CGameData::DeleteMatchPlayerInfo(const TMATCHPLAYERINFO& player) {
    return matchPlayers_.erase(keyOf(player)) > 0;
}

bool CGameData::GetMatchPlayerInfo(int32_t areaid, int32_t numid, TMATCHPLAYERINFO& player) const {
    if (!copyFound(findValue(matchPlayers_, userKey(areaid, numid)), player)) {
        return false;
    }
    // The stored rank dates from the player's last update and others may have moved since, so the
    // current one replaces it; 0 means not ranked.
    player.rank = GetMatchPlayerRank(areaid, numid);
    return true;
}

bool CGameData::GetSelfMatchInfo(TMATCHPLAYERINFO& player) const {
    return GetMatchPlayerInfo(self_.areaid, self_.numid, player);
}

bool CGameData::GetMatchPlayerInfos(MatchPlayers& players) const {
    players = matchPlayers_;
    return true;
}

const MatchRanking& CGameData::rankingInUse() const {
    // The search stops one short of the end, so when all rankings are empty it yields the last one
    // and the result can still be dereferenced.
    return *std::find_if(rankings_.begin(), rankings_.end() - 1,
                         [](const MatchRanking& ranking) { return !ranking.empty(); });
}

MatchRanking& CGameData::rankingBy(RankRule rule) {
    return rankings_[static_cast<size_t>(rule)];
}

MatchRanking* CGameData::rankingForRoom(int32_t matchId) {
    if (room_.type == TROOMINFO::kContinuousMatch) {
        return &rankingBy(RankRule::kScoreOnly);
    }
    const TMATCHINFO* match = findValue(matches_, matchId);
    if (room_.type != TROOMINFO::kPeriodicMatch || !match) {
        return nullptr;
    }
    const auto rule = static_cast<RankRule>(match->rankRule);
    // A periodic match with another rule, such as the default 0, has no ranking here, and
    // UpDataMatchRank then changes nothing.
    return rule == RankRule::kMoreCounters || rule == RankRule::kFewerCounters ? &rankingBy(rule) : nullptr;
}

int32_t CGameData::GetMatchPlayerRank(int32_t areaid, int32_t numid) const {
    return rankingInUse().rankOf(areaid, numid);
}

bool CGameData::GetMatchRank(std::vector<TMATCHPLAYERINFO>& players, int32_t limit) const {
    // Limits other than kAllRanks are raised to at least 1, so the cast to size_t can't turn a
    // negative number into a huge count.
    rankingInUse().appendBest(players, limit == kAllRanks ? SIZE_MAX : static_cast<size_t>(std::max(limit, 1)));
    return true;
}

bool CGameData::ClearMatchRank() {
    for (MatchRanking& ranking : rankings_) {
        ranking.clear();
    }
    return true;
}

bool CGameData::UpDataMatchRank(const TMATCHPLAYERINFO& player) {
    MatchRanking* ranking = rankingForRoom(player.matchid);
    if (!ranking) {
        return false;
    }
    // The ranking finds a player by score and counters, so the old record must be taken out before
    // the map entry holding those values is overwritten or deleted.
    if (const TMATCHPLAYERINFO* before = findValue(matchPlayers_, keyOf(player))) {
        ranking->erase(*before);
    }
    // A rank of 0 in the update takes the player out of the match.
    if (player.rank == 0) {
        DeleteMatchPlayerInfo(player);
    } else {
        SetMatchPlayerInfo(player);
        ranking->insert(player);
    }
    return true;
}

bool CGameData::ResetMatchPlayerSource() {
    MatchRanking& ranking = rankingBy(RankRule::kScoreOnly);
    for (auto& [key, player] : matchPlayers_) {
        // The score is part of the set's order, so the player leaves with the old score and
        // returns with the new one. Changing it first would make erase() look in the wrong place.
        // With a last value of 50, a score of 200 becomes 100.
        ranking.erase(player);
        player.score = scaled(player.score, continuousMatch_.lastValues.back());
        ranking.insert(player);
    }
    return true;
}
