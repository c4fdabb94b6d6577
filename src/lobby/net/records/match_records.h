// What the lobby tells about matches. Texts are UTF-8 unless marked "as received", which is GB2312.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lobby/net/records/player_records.h"

// The state of a continuous match.
struct TMMMATCHINFO {
    int64_t awardPool = 0;
    std::array<int32_t, 3> firstValues{};
    std::array<int64_t, 2> amounts{};
    std::array<int32_t, 2> lastValues{};
    char text[512] = {};

    void Reset() { *this = {}; }
};

struct TMATCHPLAYERINFO {
    int32_t areaid = 0;
    int32_t numid = 0;
    int64_t score = 0;
    int32_t rank = -1;
    // These three come only from a continuous match.
    int32_t extraValue = 0;
    int32_t extraFlag = 0;
    float factor = 1.0F;
    // These come only from a periodic match.
    std::string nickname;
    std::string secondName;
    char sex = kSexMale;
    std::array<int16_t, 4> counters{};
    std::array<int32_t, 2> extra = {0, 2};
    int32_t matchid = 0;
    int32_t subid = 0;

    std::string text;  // key=value pairs, as received
};

// One periodic match. The extension texts are key=value pairs; all texts are as received.
struct TMATCHLIST {
    int32_t matchid = 0;
    std::string name;
    int32_t type = 0;
    int32_t startKind = 1;
    std::string firstExtension;
    int32_t modeKind = 0;
    std::string secondExtension;
    int32_t feeKind = 1;
    std::string thirdExtension;
    std::array<int32_t, 3> counts{};
    std::string lastText;
    int32_t subid = 0;  // the current round, which is also its base time
    int32_t state = 5;
};

// The player's place in one round of a match.
struct TUSERMATCHINFO {
    int32_t matchid = 0;
    int32_t subid = 0;
    int32_t extra = 0;
    std::string text;
    std::array<int32_t, 2> trailingValues{};
};

// The match of the room that the player is in.
struct TCURMATCHINFO {
    std::array<int32_t, 3> firstValues{};
    std::string title;  // as received, like the other two
    int32_t valueBeforeKind = 0;
    int32_t kind = 1;
    int32_t valueAfterKind = 0;
    std::array<std::string, 2> texts;
};

struct TMATCHHINTINFO {
    static constexpr int32_t kUnfinishedPlayers = 2;
    static constexpr int32_t kResult = 3;

    int32_t matchid = 0;
    int32_t subid = 0;
    int32_t kind = 0;
    int32_t resultType = 0;
    std::array<int32_t, 2> extra{};
    std::string msg;  // key=value pairs, as received
};

struct TMATCHSIGNUPPLAYERINFO {
    int32_t areaid = 0;
    int32_t numid = 0;
    std::string nickname;  // as received
    char sex = kSexMale;
    bool signup = false;
    int32_t matchid = 0;
    int32_t subid = 0;
};
