// The model's small records in the key/value store.
#include "base/format.h"
#include "base/text.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

// Flags are stored as this text. The getters compare with it, so a removed flag reads as false.
constexpr const char* kFlagSet = "TRUE";
constexpr const char* kNotRendered = "F";

// Both halves of the player's id are in the key, so players who share a device keep separate last
// rooms.
std::string lastRoomKey(const TLOBBYPLAYERDATA& player) {
    return formatText(stored::kLastRoomFormat, player.areaid, player.numid);
}

std::string quickAccountKey(const std::string& account) {
    return stored::kGuestAccountPrefix + account;
}

std::string boundPhoneKey(int32_t areaid, int32_t numid) {
    return formatText(stored::kBoundPhoneFormat, areaid, numid);
}

std::string renderKey(const std::string& owner, const std::string& widget, int32_t sceneId) {
    return formatText(stored::kRenderFormat, owner.c_str(), widget.c_str(), sceneId);
}

// The round's baseTime is in the key, so a reservation for one round doesn't count for another
// round of the same match.
std::string reservationKey(const TLOBBYPLAYERDATA& player, int32_t matchId, int32_t baseTime) {
    return formatText(stored::kReservationFormat, player.areaid, player.numid, matchId, baseTime);
}

}  // namespace

void CGameData::SetLastEnterRoomAppID(int32_t appId) {
    stored::save(lastRoomKey(self_), std::to_string(appId));
}

int32_t CGameData::GetLastEnterRoomAppID() const {
    const std::string appId = stored::load(lastRoomKey(self_));
    // An empty text means that no room is stored for this player, which is reported as kNone
    // rather than parsed.
    return appId.empty() ? kNone : leadingInteger(appId);
}

void CGameData::RemoveLastEnterRoomAppID() {
    stored::remove(lastRoomKey(self_));
}

void CGameData::SetIsQuickAccount(const std::string& account) {
    stored::save(quickAccountKey(account), kFlagSet);
}

bool CGameData::GetIsQuickAccount(const std::string& account) const {
    return stored::load(quickAccountKey(account)) == kFlagSet;
}

void CGameData::DeleteIsQuickAccount(const std::string& account) {
    stored::remove(quickAccountKey(account));
}

void CGameData::SetIsBindedMobilePhone(int32_t areaid, int32_t numid) {
    stored::save(boundPhoneKey(areaid, numid), kFlagSet);
}

bool CGameData::GetIsBindedMobilePhone(int32_t areaid, int32_t numid) const {
    return stored::load(boundPhoneKey(areaid, numid)) == kFlagSet;
}

void CGameData::SetDefGuiRender(const std::string& owner, const std::string& widget, const std::string& value) {
    const std::string key = renderKey(owner, widget, GetCurSceneID());
    // The first value wins: once a non-empty value is stored for this owner, widget and scene,
    // later calls leave it alone.
    if (stored::load(key).empty()) {
        stored::save(key, value);
    }
}

std::string CGameData::GetDefGuiRender(const std::string& owner, const std::string& widget) const {
    // The current scene is part of the key, so a value is found again only in the scene where
    // SetDefGuiRender stored it.
    const std::string value = stored::load(renderKey(owner, widget, GetCurSceneID()));
    // An empty value can't be told from a missing one, so both answer "F".
    return value.empty() ? kNotRendered : value;
}

// Hands out the key under which the three methods below store, read and remove the flag. It is
// built from self_, so it holds for the current player.
void CGameData::GetYuYueMatchKey(int32_t matchId, int32_t baseTime, std::string& key) const {
    key = reservationKey(self_, matchId, baseTime);
}

void CGameData::SetIsYuYueMatch(int32_t matchId, int32_t baseTime) {
    stored::save(reservationKey(self_, matchId, baseTime), kFlagSet);
}

bool CGameData::GetIsYuYueMatch(int32_t matchId, int32_t baseTime) const {
    return stored::load(reservationKey(self_, matchId, baseTime)) == kFlagSet;
}

void CGameData::RemoveYuYueMatch(int32_t matchId, int32_t baseTime) {
    stored::remove(reservationKey(self_, matchId, baseTime));
}
