// What the lobby tells about players. Texts are UTF-8 unless marked "as received", which is GB2312.
// Values that the servers send and the client only carries are called `extra`.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr char kSexMale = '1';
constexpr char kSexFemale = '0';

// The account behind the logged-in player.
struct TPLAYERPLUSDATA {
    std::string userName;
    std::string passportAccount;
    std::string passportNumber;
    std::string nickname;
    std::string extraText;  // as received
    char sex = 0;
    std::array<int32_t, 8> extra = {0, 0, 0, 0, 0, 0, 0, 2};
};

// The logged-in player.
struct TLOBBYPLAYERDATA {
    int32_t areaid = 0;
    int32_t numid = 0;
    int32_t areaTypeId = 0;
    int32_t adultMark = 0;     // not 0 for an adult
    int32_t identityMark = 0;  // not 0 when the player's identity is on file
    std::array<int32_t, 3> counters{};
    std::string firstName;   // as received
    std::string secondName;  // as received
    std::array<int32_t, 2> extraBeforeAmount{};
    int64_t amount = 0;
    std::array<int32_t, 3> extraAfterAmount{};
    std::string sessionId;  // in the text form of CAgSessionID
    TPLAYERPLUSDATA plus;

    // The account's data outlasts a logout.
    void Reset() { *this = {.plus = plus}; }
};

// A player in the room.
struct TPLAYERINFO {
    static constexpr int16_t kPlaying = 4;

    int32_t areaid = 0;
    int32_t numid = 0;
    std::string nickname;
    std::string secondName;
    int32_t extraBeforeSex = 0;
    char sex = kSexMale;
    std::array<int64_t, 2> amounts{};
    std::array<int32_t, 6> counters{};
    std::string shortText;  // as received
    int16_t state = 0;
    uint16_t extraWord = 0;
    uint8_t extraByte = 0;
    int16_t extraShort = 0;
    std::array<int32_t, 2> extraSigned{};
    std::array<uint32_t, 3> extraUnsigned = {2, 0, 0};
    int64_t extraAmount = 0;
    std::string furtherName;
    int32_t extraLast = 0;
};

// The player's standing in this game.
struct TPLAYERGAMEDATA {
    int32_t areaid = 0;
    int32_t numid = 0;
    int64_t score = 0;   // the first amount
    int64_t wealth = 0;  // the second
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t draws = 0;
    int32_t escapes = 0;
    std::array<int32_t, 2> extra{};
    bool newPlayerMark = false;

    void Reset() { *this = {}; }
};

// The player's props, as three lists of which only the first `count` entries hold anything.
struct TPROPSDATA {
    static constexpr size_t kMaxPlain = 10;
    static constexpr size_t kMaxCounted = 99;
    static constexpr size_t kMaxTimed = 10;

    std::array<int32_t, 3> extra{};

    int32_t plainCount = 0;
    std::array<int32_t, kMaxPlain> plainIds{};

    int32_t countedCount = 0;
    std::array<int32_t, kMaxCounted> countedIds{};
    std::array<int32_t, kMaxCounted> countedAmounts{};
    std::array<int32_t, kMaxCounted> countedEndTimes{};  // 0 when the server sent none

    int32_t timedCount = 0;
    std::array<int32_t, kMaxTimed> timedIds{};
    std::array<uint32_t, kMaxTimed> timedExpiries{};

    void Reset() { *this = {}; }
};

// An e-card or e-key challenge during login.
struct TREQEAUTH {
    int32_t askid = 0;
    int32_t saskid = 0;
    uint8_t etype = 0;
    uint8_t subetype = 0;
    std::string num;

    void Reset() { *this = {.num = num}; }
};
