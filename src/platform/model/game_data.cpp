// The model's life, the device, the lobby servers and the player.
#include "platform/model/game_data.h"

#include "base/clock.h"
#include "base/random.h"
#include "gui/core/widget/tv_mode.h"
#include "platform/device.h"
#include "platform/lookup.h"
#include "platform/partners/partner_bridges.h"

namespace {

constexpr size_t kMaxIdentityLength = 255;
constexpr uint32_t kPhoneOsBase = 10000;
constexpr uint32_t kTvOsBase = 50000;
constexpr int32_t kLargestTwoDigitVersion = 99;

}  // namespace

CGameData* CGameData::shareGameData() {
    static CGameData* const shared = [] {
        SysFunc::setNewUniqueQuery([] { return shareGameData()->GetIsNewUnique(); });
        receivePartnerEvents();
        return CreateGameData();
    }();
    return shared;
}

CGameData* CGameData::CreateGameData() {
    auto* data = new CGameData();
    data->Reset();
    return data;
}

void CGameData::Reset() {
    values_ = {};
}

bool CGameData::Identify(std::string& identity) {
    identity =
        (deviceText(SysFunc::GetUniqueIdentifier) + deviceText(SysFunc::MacAddress)).substr(0, kMaxIdentityLength);
    return true;
}

int32_t CGameData::GetOSVersion() {
    // Unsigned, since a vendor's version text may be of any length.
    uint32_t version = 0;
    for (const std::string& number : split(deviceText(SysFunc::GetSystemVersion), ".")) {
        version = version * 10 + static_cast<uint32_t>(leadingInteger(number));
    }
    if (static_cast<int32_t>(version) <= kLargestTwoDigitVersion) {
        version *= 10;
    }
    return static_cast<int32_t>(version + (IsTVMode() ? kTvOsBase : kPhoneOsBase));
}

BOOL CGameData::IsTVMode() {
    return static_cast<BOOL>(TVMode::ms_nTVMode);
}

void CGameData::SetGameKeyword(std::string text) {
    tellPartnersKeyword(text);
    values_.gameKeyword = std::move(text);
}

void CGameData::AddRoomClientVersion(const std::string& name, int32_t version) {
    if (!name.empty()) {
        values_.roomClientVersions[name] = version;
    }
}

int32_t CGameData::GetRoomClientVersion(const std::string& name) const {
    const int32_t* version = findValue(values_.roomClientVersions, name);
    return version ? *version : 0;
}

void CGameData::SetSRSDatas(const std::vector<TSRSDATA>& servers) {
    values_.servers = servers;
    RandomStream random(GetTickCount());
    const auto drawIndex = [&] { return 1 + static_cast<size_t>(random.next()) % (servers.size() - 1); };
    for (size_t swaps = servers.size() / 2; swaps > 0; --swaps) {
        const size_t first = drawIndex();
        std::swap(values_.servers[first], values_.servers[drawIndex()]);
    }
}

bool CGameData::GetSRSDatas(std::vector<TSRSDATA>& servers) const {
    return copyFound(values_.servers.empty() ? nullptr : &values_.servers, servers);
}

bool CGameData::GetSRSData(int32_t index, TSRSDATA& server) const {
    if (index < 0 || index >= GetSRSDataCnt()) {
        return false;
    }
    server = values_.servers[static_cast<size_t>(index)];
    return true;
}

int32_t CGameData::GetPlayerTypeScore(int32_t playerType) const {
    switch (playerType) {
        case kScorePlayer:
            return static_cast<int32_t>(selfGame_.score);
        case kWealthPlayer:
            return static_cast<int32_t>(selfGame_.wealth);
        default:
            return 0;
    }
}

bool CGameData::IsNewPlayer() const {
    return selfGame_.newPlayerMark && selfGame_.score == 0 && selfGame_.wealth == 0 && selfGame_.wins == 0 &&
           selfGame_.losses == 0 && selfGame_.draws == 0 && selfGame_.escapes == 0;
}

bool CGameData::SetPlayerInfo(int32_t areaid, int32_t numid, const TPLAYERINFO& player) {
    players_[GetUserID(areaid, numid)] = player;
    return true;
}

bool CGameData::GetPlayerInfo(int32_t areaid, int32_t numid, TPLAYERINFO& player) const {
    return copyFound(findValue(players_, GetUserID(areaid, numid)), player);
}

void CGameData::stovs(std::string_view text, std::string_view separator, Texts& texts) {
    texts = split(text, separator);
}

void CGameData::GetLuaValue(std::string_view text, TextMap& values) {
    for (const std::string& pair : split(text, ";")) {
        if (const Texts sides = split(pair, "="); sides.size() == 2) {
            values[sides[0]] = sides[1];
        }
    }
}
