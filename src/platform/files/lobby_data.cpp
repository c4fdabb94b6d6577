// The lobby data file, and the channel that outlasts it.
#include "bridge/sys_func.h"
#include "engine/files/file_system.h"
#include "platform/files/file_manager.h"
#include "platform/files/payment_settings.h"
#include "platform/json_object.h"
#include "platform/lookup.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kShippedLobbyData = "LobbyData.json";

template <typename Target>
struct Row {
    const char* key;
    Target target;
};

constexpr Row<void (CGameData::*)(int32_t)> kNumbers[] = {
    {"GAME_ID", &CGameData::SetGameID},
    {"GAME_VERSION", &CGameData::SetGameVersion},
    {"SIGNIN_TYPE", &CGameData::SetSigninType},
};

constexpr Row<void (CGameData::*)(std::string)> kTexts[] = {
    {"GAME_TYPE", &CGameData::SetGameType},
    {"CHANNEL_TYPE", &CGameData::SetGameChannelType},
    {"ANDROID_SDK_ID", &CGameData::SetSdkAndroidIDs},
    {"TALKINGDATA_ID", &CGameData::SetTalkingDataID},
    {"VQTALKINGDATA_ID", &CGameData::SetVQTalkingDataID},
    {"VQTALKINGDATA_GROUPID", &CGameData::SetVQTalkingDataGroupID},
    {"TORNWICK_REGISTER_ID", &CGameData::SetVQRegisterID},
    {"HTTP_SECRET_TOKEN", &CGameData::SetHttpSecretToken},
};

constexpr Row<const char*> kClientVersions[] = {
    {"GAMEROOMSR_CLIENT_VERSION", RoomClientName::kGameRoomSr},
    {"GAMEROOMONE_CLIENT_VERSION", RoomClientName::kGameRoomOne},
    {"GAMEROOM2_CLIENT_VERSION", RoomClientName::kGameRoom2},
    {"MATCHSIGNUP_CLIENT_VERSION", RoomClientName::kMatchSignup},
};

// Only texts count, and only those that are not empty.
TextMap textsOf(const Json::Value& root) {
    TextMap texts;
    for (auto member = root.begin(); member != root.end(); ++member) {
        if (member->isString() && !member->asString().empty()) {
            texts[member.name()] = member->asString();
        }
    }
    return texts;
}

void applySwitches(const TextMap& file, CGameData& data) {
    for (const FeatureRow& row : kFeatures) {
        if (const std::string kept = stored::load(row.key); !kept.empty()) {
            data.setOpen(row.feature, kept == kSwitchOn);
        } else if (const std::string* value = findValue(file, row.key)) {
            data.SetActiveBtnSwhitch(row.key, *value);
        }
    }
}

void applyLobbyData(const TextMap& file, CGameData& data) {
    for (const auto& row : kNumbers) {
        if (const std::string* value = findValue(file, row.key)) {
            (data.*row.target)(leadingInteger(*value));
        }
    }
    for (const auto& row : kTexts) {
        if (const std::string* value = findValue(file, row.key)) {
            (data.*row.target)(*value);
        }
    }
    for (const auto& row : kClientVersions) {
        if (const std::string* value = findValue(file, row.key)) {
            data.AddRoomClientVersion(row.target, leadingInteger(*value));
        }
    }
    // The key reads the wrong way round, and the device ids of existing accounts depend on that.
    if (const std::string* value = findValue(file, "IS_NEW_UNIQUE")) {
        data.SetIsNewUnique(*value != kSwitchOn);
    }
    copyFound(findValue(file, "PRODUCTS_KEY"), paymentSettings().productKey);
    applySwitches(file, data);
}

}  // namespace

bool CFileManager::ParseLobbyData(const std::string& name) {
    CGameData& data = *CGameData::shareGameData();
    data.ClearRoomClientVersion();

    std::optional<Json::Value> root;
    if (const std::optional<std::string> downloaded = loadInflated(name)) {
        root = parseJsonObject(*downloaded);
        if (!root) {
            forgetDigest(name);
        }
    }
    if (!root) {
        const std::optional<std::string> shipped = engine::files::read(kShippedLobbyData);
        if (!shipped) {
            return false;
        }
        root = parseJsonObject(*shipped);
    }
    if (root) {
        applyLobbyData(textsOf(*root), data);
    }
    return true;
}

// The first channel that an installation saw stays its channel. The second store outlasts a reinstallation.
bool CFileManager::ParseStorageData() {
    CGameData& data = *CGameData::shareGameData();
    const std::string storageKey = data.GetGameKeyword() + stored::kChannelFileSuffix;
    std::string channel;
    if (!SysFunc::LoadStorageData(storageKey.c_str(), channel)) {
        channel = stored::load(stored::kChannel);
        if (channel.empty()) {
            channel = data.GetGameChannelType();
            stored::save(stored::kChannel, channel);
        }
        SysFunc::SaveStorageData(storageKey.c_str(), channel.c_str());
    }
    data.SetGameChannelType(channel);
    return true;
}
