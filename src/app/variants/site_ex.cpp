#include "app/variants/site_ex.h"

#include "app/variants/panel_keys.h"
#include "app/variants/typed_replies.h"
#include "base/text.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/model.h"

namespace {

// The room mode of the rooms whose players sit down once they have entered, and the state of a seated player.
constexpr int32_t kSeatingRoom = 200;
constexpr int16_t kSeated = 4;

}  // namespace

bool CSiteEx::UpdateGroupOnline(const TGROUPDATA& group) {
    if (!CSite::UpdateGroupOnline(group)) {
        return false;
    }
    SetNumber(GetGroupUIKeyword(group.groupId, SiteKey::kGroupBase), leadingInteger(group.base), FALSE);
    return true;
}

void CSiteEx::OnBtnGroupNoShowOldPlayer(TGROUPDATA group) {
    if (CheckSelfMoney(group.groupId) == kTooLittleMoney) {
        SetRender(TypedReplyKey::kGoStoreBox, TRUE);
        return;
    }
    CSite::OnBtnGroupNoShowOldPlayer(std::move(group));
}

void CSiteEx::OnRespPlayerAct(int /*action*/, int flag, const std::string& text) {
    if (flag == 0) {
        return;
    }
    hint().ShowLoading(FALSE);
    showTypedReply(text, CHint::kEntryFailedTitle, hint());
}

// The entered room is found by its application id, which is what the game list's rooms are known by.
void CSiteEx::OnRespEnterRoomFinish(int /*roomId*/) {
    CGameData& data = gameData();
    TROOMDATA room;
    if (!data.GetRoomData(data.GetRoomInfo().roomAppId, room)) {
        return;
    }
    const TLOBBYPLAYERDATA& self = data.GetSelfData();
    TPLAYERINFO player;
    data.GetPlayerInfo(self.areaid, self.numid, player);
    if (room.roomMode == kSeatingRoom && player.state != kSeated) {
        if (CLobby30* lobby = CLobbyManager::shareLobbyManager()->GetLobby()) {
            lobby->SitDown();
        }
    }
}
