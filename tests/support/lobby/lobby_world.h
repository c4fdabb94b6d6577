// What the test server knows and answers from. A test changes it at any time. Names are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct LobbyWorld {
    struct Player {
        // The table behind the relay knows its player by these two.
        uint32_t areaId = 1;
        uint32_t numId = 1000;
        uint32_t areaTypeId = 44;
        std::string account = "tester";
        // The platform's id of the account, and the account text of the login's record.
        std::string platformId = "tester";
        std::string accountText = "小明";
        // The record's second name, which a partner's account is kept under; not sent while empty.
        std::string secondName;
        // Both 1: an adult whose identity is on file, whom no limit on the time of play holds.
        uint32_t adultMark = 1;
        uint32_t identityMark = 1;
        std::string nickname = "小明";
        char sex = '1';
        int64_t score = 1200;
        int64_t wealth = 50000;
        int32_t wins = 0;
        int32_t losses = 0;
        int32_t draws = 0;
        int32_t escapes = 0;
        std::string session = "\x9f\x8e\x7d\x6c its session";  // 16 bytes, like the next
        std::string tempSession = "a moment's token";
        // Not 0 to refuse temporary sessions.
        uint8_t tempSessionFlag = 0;
        // The bank room's balances.
        int64_t purse = 5000;
        int64_t bank = 0;
        // The play-type score that the table seats him with; with 0 the table keeps its own record of him.
        int64_t seatScore = 0;
    };

    struct Room {
        static constexpr int16_t kPeriodicMatch = 300;
        static constexpr int16_t kContinuousMatch = 1000;

        std::string name = "一号房";
        int16_t type = 0;
        // Not 0 to refuse the player. With 1 the refusal carries a text.
        uint8_t joinFlag = 0;
        // The player is seated, and the game started, only when the client asks. A continuous match always waits.
        bool waitsForSitDown = false;
    };

    struct Match {
        std::string name = "周赛";
        int32_t round = 1000000;
        int32_t state = 1;
        int32_t modeKind = 2;
        std::string extension;  // "key=value;"
        bool signedUp = false;
    };

    // The player's props: counted ones with their end times (0 for none), and timed ones with their expiries.
    struct CountedProp {
        uint32_t id = 0;
        int32_t count = 0;
        uint32_t endTime = 0;
    };
    struct TimedProp {
        uint32_t id = 0;
        uint32_t expiry = 0;
    };

    Player player;
    std::vector<CountedProp> props;
    std::vector<TimedProp> timedProps;
    // Not 0 to refuse the login. With 1 the refusal carries a text.
    uint8_t loginFlag = 0;
    // The accounts that have a password, by name: a login of one of them with another password is refused with 48.
    // An account that is not listed logs in with any.
    std::map<std::string, std::string> passwords;
    // While this answers true, a login is answered 2: the account has no game name yet. Asked on the server's turn.
    std::function<bool()> needsFillUp;

    // The e-card checks that interrupt the next login, one after the other; the login is answered once the last has
    // been answered, whatever the answers were.
    struct CardCheck {
        int32_t askId = 0;
        int32_t subAskId = 0;
        std::string positions;  // "B3|F1|H7"
    };
    std::deque<CardCheck> cardChecks;
    struct CardAnswer {
        int32_t askId = 0;
        int32_t subAskId = 0;
        std::string answer;
    };
    std::vector<CardAnswer> cardAnswers;
    std::string refusalText = "服务器拒绝了请求";
    // Not 0 to refuse bank transfers with that result, which leaves the balances as they are.
    uint8_t bankTransferResult = 0;

    std::map<std::string, std::string> files;  // the bytes, by name
    std::map<uint32_t, Room> rooms;            // by application id
    std::map<uint32_t, Match> matches;         // by match id
    std::array<uint16_t, 3> dispatchedRooms{};
    uint32_t playersInEachRoom = 12;
};
