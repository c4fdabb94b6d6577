// The records of a login: the account areas a player may log in with, a saved account, and the request being made.
#pragma once

#include <cstdint>
#include <string>

#include "lobby/manager/lobby_manager.h"

// An account area: 0 the platform's passports, 1 the product family's accounts, 2 the other web product's, from
// kFirstExtraUserType on the data files' extra areas.
using USERTYPE = int32_t;

namespace UserType {

constexpr USERTYPE kNone = -1;
constexpr USERTYPE kPlatform = 0;
constexpr USERTYPE kVelmora = 1;
constexpr USERTYPE kQuorbel = 2;
constexpr USERTYPE kFirstExtra = 101;

}  // namespace UserType

struct TAREAINFO {
    int32_t areaId = 0;
    std::string typeKey;
    std::string logoKey;
    std::string buttonKey;
    std::string namePlaceholder;
    std::string passwordPlaceholder;

    void Reset() { *this = {}; }
};

struct TACCOUNT {
    std::string name;
    std::string password;
};

struct TLOGINPLAYERDATA {
    std::string name;
    std::string password;
    int32_t areaId = 0;
    USERTYPE userType = UserType::kNone;
    LOGIN_TYPE loginType = LOGIN_BY_USER_ID;
};
