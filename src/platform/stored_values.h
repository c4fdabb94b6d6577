// The key/value store in terms of std::string, and the keys under which the next start finds its lobby server.
#pragma once

#include <string>

#include "platform/model/game_records.h"

namespace stored {

constexpr const char* kAreaId = "AREA_ID";
constexpr const char* kAreaTypeId = "AREA_TYPE_ID";
constexpr const char* kLobbyVersion = "LOBBY_VERSION";
constexpr const char* kKeyword = "KEYWORD";
// The player's money, in decimal.
constexpr const char* kCurrentScore = "KW_DATA_CUR_SCORE";

// Empty when nothing is stored.
std::string load(const std::string& key);
// An empty value stores nothing.
void save(const std::string& key, const std::string& value);
void remove(const std::string& key);

// The stored servers are numbered from 0.
std::string serverIpKey(int index);
std::string serverPortKey(int index);
void saveServer(int index, const TSRSDATA& server);

}  // namespace stored
