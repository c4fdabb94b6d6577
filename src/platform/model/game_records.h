// The records of the game list and of the scene data file. Texts are UTF-8 unless marked otherwise.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lobby/net/records/room_records.h"

using TextMap = std::map<std::string, std::string>;

// One lobby server.
struct TSRSDATA {
    std::string ip;
    std::string port;

    bool operator==(const TSRSDATA&) const = default;
};

// The keys of a group's rules. Their values are decimal texts.
namespace GroupRule {
constexpr const char* kMinScore = "minscore";
constexpr const char* kMaxScore = "maxscore";
constexpr const char* kSuitableMinScore = "suitableminscore";
constexpr const char* kSuitableMaxScore = "suitablemaxscore";
// As the value of a maximum: there is none.
constexpr const char* kNoBound = "NaN";
}  // namespace GroupRule

// Rooms that the lobby shows and enters together, such as those of one stake.
struct TGROUPDATA {
    static constexpr int32_t kOfflineGroup = 0;
    static constexpr int32_t kOnlineGroup = 1;
    static constexpr int32_t kMatchGroup = 2;

    int32_t groupId = 0;
    std::string name;
    std::string caption;
    std::string info;
    std::string base;  // decimal
    std::string limit;
    int32_t kind = kOnlineGroup;
    int32_t subKind = 0;
    int32_t showSite = 0;  // 0 enters by quick start, 1 shows the rooms first
    std::vector<int32_t> roomAppIds;
    TextMap rules;

    void Reset() { *this = {}; }
};

// The one game that the app plays.
struct TGAMEDATA {
    std::string name;  // the game list gives neither this nor extraText
    std::string caption;
    std::string extraText;
    int32_t gameId = 0;
    std::vector<TGROUPDATA> groups;
    std::vector<TROOMDATA> rooms;
    TextMap extensions;  // GB2312, as in the file

    void Reset() { *this = {}; }
};

// A group that is shown while there is no game list.
struct TLOCALGROUPINFO {
    std::string caption;
    std::string name;
    std::string info;
    std::string base;
    std::string limit;
    int32_t groupId = 0;
    int32_t kind = TGROUPDATA::kOnlineGroup;
    int32_t subKind = 0;
    int32_t onlineCount = 0;
};

// A further area that the login panel offers.
struct TEXTRAAREAINFO {
    static constexpr int32_t kFirstIndex = 101;

    int32_t index = 0;
    int32_t areaId = 0;
    std::string areaKey;
    std::string hintText;
};
