// One periodic match, as the data model keeps it. Times and delays are seconds.
#pragma once

#include <cstdint>
#include <string>

struct TMATCHINFO {
    static constexpr int64_t kUnset = 1024;
    static constexpr int32_t kEntryFeeKind = 2;

    int32_t matchid = 0;
    int32_t baseTime = 0;  // also the id of the current round
    std::string name;      // UTF-8
    int32_t startKind = 0;
    int32_t state = 0;
    int32_t feeKind = 1;
    int32_t entryFee = 0;  // "bmsr"; only with kEntryFeeKind
    int32_t leaveTimes = 0;
    int32_t maxPlayers = 400;
    int32_t minPlayers = 0;
    int32_t modeKind = 0;
    int32_t rankRule = 0;
    int32_t games = 1;
    int64_t breakTime = 0;
    int64_t firstCount = kUnset;
    int64_t signupDelay = kUnset;
    int64_t matchDelay = kUnset;
    int64_t signupStartTime = kUnset;
    int64_t signupEndTime = kUnset;
    int64_t matchStartTime = kUnset;
    int64_t matchEndTime = kUnset;

    void Reset() { *this = {}; }
};
