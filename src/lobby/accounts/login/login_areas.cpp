// The account areas a player may log in with, and the one that is chosen.
#include "base/format.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "lobby/accounts/login/login.h"
#include "lobby/services/model.h"
#include "platform/lookup.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kPasswordPlaceholder = "请输入密码";

struct DefaultType {
    int32_t areaId;
    USERTYPE type;
};

// The type a device starts with, by the default area, until a login has stored one.
constexpr auto kDefaultTypes = std::to_array<DefaultType>({
    {1, UserType::kVelmora},
    {10, UserType::kQuorbel},
    {30, UserType::kPlatform},
    {31, UserType::kPlatform},
    {100, UserType::kPlatform},
});

}  // namespace

void CLogin::InitAreaInfos() {
    ClearAllAreaInfo();
    AddVelmoraAreaInfo();
    AddQuorbelAreaInfo();
    AddExtendedPlatformAreaInfo();
    const std::string typeKey = "VASK";
    SetPTInfo({GetPTAreaID(), typeKey, GetAreaLogoKey(typeKey), GetAreaBtnKey(typeKey), "请输入岚舟通行证",
               kPasswordPlaceholder});
}

void CLogin::ClearAllAreaInfo() {
    areas_.clear();
    platformArea_.Reset();
}

void CLogin::AddVelmoraAreaInfo() {
    const std::string typeKey = "VEL_MORA";
    AddAreaInfo(UserType::kVelmora, {1, typeKey, GetAreaLogoKey(typeKey), GetAreaBtnKey(typeKey), "请输入云栈用户名",
                                     kPasswordPlaceholder});
}

void CLogin::AddQuorbelAreaInfo() {
    const std::string typeKey = "QUOR_BEL";
    AddAreaInfo(UserType::kQuorbel, {10, typeKey, GetAreaLogoKey(typeKey), GetAreaBtnKey(typeKey), "请输入岚舟用户名",
                                     kPasswordPlaceholder});
}

void CLogin::AddExtendedPlatformAreaInfo() {
    for (const TEXTRAAREAINFO& extra : gameData().GetExtraAreaInfos()) {
        AddAreaInfo(extra.index, {extra.areaId, extra.areaKey, GetAreaLogoKey(extra.areaKey),
                                  GetAreaBtnKey(extra.areaKey), extra.hintText, kPasswordPlaceholder});
    }
}

void CLogin::AddAreaInfo(USERTYPE type, const TAREAINFO& info) {
    areas_.emplace(type, info);
}

std::string CLogin::GetAreaBtnKey(const std::string& typeKey) {
    return "KW_BTN_" + typeKey;
}

std::string CLogin::GetAreaLogoKey(const std::string& typeKey) {
    return "KW_GUI_" + typeKey + "_LOGO";
}

int32_t CLogin::GetPTAreaID() {
    return gameData().GetDefAreaID();
}

bool CLogin::GetAreaInfo(USERTYPE type, TAREAINFO& info) {
    if (copyFound(findValue(areas_, type), info)) {
        return true;
    }
    if (type == UserType::kPlatform) {
        info = platformArea_;
        return true;
    }
    return false;
}

std::vector<USERTYPE> CLogin::GetUserTypes() {
    std::vector<USERTYPE> types;
    for (const auto& [type, area] : areas_) {
        types.push_back(type);
    }
    types.push_back(UserType::kPlatform);
    return types;
}

int32_t CLogin::GetAreaIdByUserType(USERTYPE type) {
    TAREAINFO area;
    return GetAreaInfo(type, area) ? area.areaId : 0;
}

LOGIN_TYPE CLogin::GetUserLoginType(USERTYPE type) {
    return type == UserType::kPlatform ? LOGIN_BY_PLATFORM_ID : LOGIN_BY_USER_ID;
}

void CLogin::SaveSelfUserType(USERTYPE type) {
    const std::string text = std::to_string(type);
    std::string stored;
    SysFunc::LoadStringData(stored::kAccountType, stored);
    if (type != UserType::kNone && text != stored) {
        SysFunc::SaveStringData(stored::kAccountType, text.c_str());
    }
}

// The stored type, else the default area's; a checked area button then overrides it, the platform's last.
void CLogin::GetCheckedTypeFromLocal(USERTYPE& type) {
    if (std::string stored; SysFunc::LoadStringData(stored::kAccountType, stored) && !stored.empty()) {
        type = leadingInteger(stored);
    } else {
        const DefaultType* row = findRecord(kDefaultTypes, &DefaultType::areaId, gameData().GetDefAreaID());
        type = row ? row->type : UserType::kFirstExtra;
    }
    for (const auto& [areaType, area] : areas_) {
        if (GetCheck(area.buttonKey)) {
            type = areaType;
        }
    }
    if (GetCheck(platformArea_.buttonKey)) {
        type = UserType::kPlatform;
    }
}

bool CLogin::GetCheckedTypeOnBtnUserType(USERTYPE& type, Key key) {
    for (const auto& [areaType, area] : areas_) {
        if (area.buttonKey == key) {
            type = areaType;
            return true;
        }
    }
    if (!platformArea_.buttonKey.empty() && platformArea_.buttonKey == key) {
        type = UserType::kPlatform;
        return true;
    }
    return false;
}
