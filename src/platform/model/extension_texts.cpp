// What the extension texts of the game and of its rooms say.
#include <cstdlib>

#include "base/charset.h"
#include "platform/lookup.h"
#include "platform/model/game_data.h"

namespace {

constexpr const char* kMatchId = "matchid";
constexpr size_t kMaxUpdateChannels = 1'000'000;

int32_t integerOr(const std::string* text, int32_t fallback) {
    return text ? leadingInteger(*text) : fallback;
}

const std::string* unlessEmpty(const std::string* text) {
    return text && !text->empty() ? text : nullptr;
}

CGameData::Texts listEntries(const std::string* text) {
    return text ? split(*text, "#") : CGameData::Texts();
}

void appendIntegers(const std::string* text, CGameData::Ids& numbers) {
    for (const std::string& entry : listEntries(text)) {
        if (!entry.empty()) {
            numbers.push_back(leadingInteger(entry));
        }
    }
}

void appendChannelRange(int64_t first, int64_t last, CGameData::Texts& channels) {
    for (int64_t channel = first; channel <= last && channels.size() < kMaxUpdateChannels; ++channel) {
        channels.push_back(std::to_string(channel));
    }
}

}  // namespace

bool CGameData::GetAutoUpdateApkName(std::string& name) const {
    return copyFound(findValue(game_.extensions, "apkName"), name);
}

bool CGameData::GetAutoUpdateIpaUrl(std::string& url) const {
    return copyFound(findValue(game_.extensions, "updateIpaUrl"), url);
}

bool CGameData::GetAutoUpdateApkUrl(std::string& url) const {
    return copyFound(findValue(game_.extensions, "updateApkUrl"), url);
}

bool CGameData::GetAutoUpdateApkVersion(std::string& version) const {
    return copyFound(findValue(game_.extensions, "apkVersion"), version);
}

bool CGameData::GetAutoUpdateMode(int32_t& mode) const {
    const std::string* text = findValue(game_.extensions, "updateMode");
    mode = integerOr(text, mode);
    return text != nullptr;
}

bool CGameData::GetAutoUpdateChannel(Texts& channels) const {
    const std::string* text = findValue(game_.extensions, "updateChannel");
    if (!text) {
        return false;
    }
    for (const std::string& entry : split(*text, ",")) {
        if (const Texts bounds = split(entry, "-"); bounds.size() == 2) {
            appendChannelRange(leadingInteger(bounds[0]), leadingInteger(bounds[1]), channels);
        } else if (!entry.empty()) {
            channels.push_back(entry);
        }
    }
    return true;
}

bool CGameData::GetHintRechargeLowerMultiple(float& multiple) const {
    const std::string* text = findValue(game_.extensions, "hintRechargeLowerMultiple");
    if (text) {
        multiple = std::strtof(text->c_str(), nullptr);
    }
    return text != nullptr;
}

int32_t CGameData::GetVirtualOnlineMultiple() const {
    return integerOr(findValue(game_.extensions, "virtualonlinemultiple"), 1);
}

int32_t CGameData::GetDropGiftBagShortestTime() const {
    return integerOr(findValue(game_.extensions, "dropgiftbagshortesttime"), 0);
}

int32_t CGameData::GetRandGiftBagProbability() const {
    return integerOr(findValue(game_.extensions, "randgiftbagprobability"), 0);
}

int32_t CGameData::GetMaxNPCCountOnSameTime() const {
    return integerOr(findValue(game_.extensions, "maxnpccountonsametime"), 0);
}

int32_t CGameData::GetRandNPCProbability() const {
    return integerOr(findValue(game_.extensions, "randnpcprobability"), 0);
}

int32_t CGameData::GetDayNPCType() const {
    return integerOr(findValue(game_.extensions, "daynpctype"), 0);
}

int32_t CGameData::GetNPCUpDataTime() const {
    return integerOr(findValue(game_.extensions, "npcupdatatime"), 0);
}

int32_t CGameData::GetBankRoomAppID() const {
    return integerOr(findValue(game_.extensions, "bankid"), 0);
}

void CGameData::GetRandNPCTypeList(Ids& types) const {
    appendIntegers(findValue(game_.extensions, "randnpctypelist"), types);
}

const std::string* CGameData::roomExtension(int32_t appId, const char* key) const {
    const TROOMDATA* room = findRoom(appId);
    return room ? findValue(room->extensions, key) : nullptr;
}

const std::string* CGameData::matchExtension(int32_t matchId, const char* key) const {
    return roomExtension(GetRoomAppIdByMatchID(matchId), key);
}

int32_t CGameData::GetMatchIDByRoomAppID(int32_t appId) const {
    return integerOr(roomExtension(appId, kMatchId), kNone);
}

int32_t CGameData::GetRoomAppIdByMatchID(int32_t matchId) const {
    for (const TROOMDATA& room : game_.rooms) {
        if (GetMatchIDByRoomAppID(room.roomAppId) == matchId) {
            return room.roomAppId;
        }
    }
    return kNone;
}

bool CGameData::GetAllMatchIDs(Ids& matchIds) const {
    for (const TROOMDATA& room : game_.rooms) {
        if (const std::string* id = unlessEmpty(findValue(room.extensions, kMatchId))) {
            matchIds.push_back(leadingInteger(*id));
        }
    }
    return !matchIds.empty();
}

int32_t CGameData::GetMatchAppID(int32_t matchId) const {
    for (const TROOMDATA& room : game_.rooms) {
        const std::string* id = unlessEmpty(findValue(room.extensions, kMatchId));
        const std::string* appId = unlessEmpty(findValue(room.extensions, "matchappid"));
        if (id && appId && leadingInteger(*id) == matchId) {
            return leadingInteger(*appId);
        }
    }
    return kNone;
}

void CGameData::GetMatchPrizeInfo(int32_t matchId, Texts& prizes) const {
    for (const std::string& prize : listEntries(matchExtension(matchId, "matchprize"))) {
        prizes.push_back(gb2312ToUtf8(prize));
    }
}

int32_t CGameData::GetMatchYuYueDelay(int32_t matchId) const {
    return integerOr(unlessEmpty(matchExtension(matchId, "yueyudelay")), kNone);
}

int32_t CGameData::GetMatchRoomShowType(int32_t matchId) const {
    return integerOr(matchExtension(matchId, "roomshowtype"), 0);
}

void CGameData::GetMatchPushTime(int32_t matchId, Ids& times) const {
    appendIntegers(matchExtension(matchId, "pushtime"), times);
}

void CGameData::GetMatchTiShiTimes(int32_t matchId, Ids& times) const {
    appendIntegers(matchExtension(matchId, "tishitime"), times);
}
