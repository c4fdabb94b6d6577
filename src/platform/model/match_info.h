// One periodic match, as the data model keeps it. Times and delays are seconds.
#pragma once

#include <cstdint>
#include <string>

namespace MatchState {
constexpr int32_t kSigningUp = 1;
constexpr int32_t kSignupEnded = 2;
constexpr int32_t kRunning = 3;
}  // namespace MatchState

struct TMATCHINFO {
    static constexpr int64_t kUnset = 1024;
    // The fee kinds that need nothing but money.
    static constexpr int32_t kFreeKind = 1;
    static constexpr int32_t kEntryFeeKind = 2;
    // The mode kinds, which decide a periodic match's CGameData::MatchMode.
    static constexpr int32_t kModeKindOne = 1;
    static constexpr int32_t kModeKindTwo = 2;
    // The states.
    enum State : int32_t { kNotOpened = 0, kSignupOpen = 1, kStarting = 2, kRunning = 3, kEnded = 4, kClosed = 5 };

    int32_t matchid = 0;
    int32_t baseTime = 0;  // also the id of the current round
    std::string name;      // UTF-8
    int32_t startKind = 0;
    int32_t state = 0;
    int32_t feeKind = kFreeKind;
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

    bool isRunning() const { return state == kStarting || state == kRunning; }
    bool isClosed() const { return state == kNotOpened || state == kClosed; }
    void Reset() { *this = {}; }
};
