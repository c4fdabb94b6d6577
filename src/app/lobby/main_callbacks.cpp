#include "app/lobby/ui_main.h"
#include "app/variants/typed_replies.h"
#include "base/format.h"
#include "bridge/sys_func.h"
#include "lobby/net/lobby.h"
#include "lobby/services/auto_update.h"
#include "lobby/services/hint.h"
#include "lobby/services/info/announce.h"
#include "lobby/services/npc/npc.h"
#include "lobby/services/scene_flow.h"
#include "lobby/services/site.h"
#include "lobby/services/store/store.h"
#include "lobby/services/web/sign_in.h"
#include "platform/analytics/data_collect.h"
#include "platform/files/file_manager.h"
#include "platform/model/game_data.h"

namespace {

constexpr std::string_view kAllowanceHint = "MLSH";

void reportJoin(const TGROUPDATA& group, int flag) {
    constexpr const char* kLabel = "进入房间组返回事件";
    CDataCollect& analytics = *CDataCollect::sharedData();
    analytics.onCustomTimesEveVQ("80201", kLabel,
                                 {{"房间组名称", group.name},
                                  {"分组标题", group.caption},
                                  {"返回事件Type", std::to_string(flag)},
                                  {"是否联网房间", group.kind == TGROUPDATA::kOnlineGroup ? "联网房间" : "单机房间"},
                                  {"场景", analytics.sceneName()}});
    analytics.pushDatas(analytics.sceneName(), {{kLabel, formatText("%s:Type:%d", group.name.c_str(), flag)}});
}

}  // namespace

// The lobby.

void uiMain::OnRespFile(int flag, const std::string& name, const uint8_t* bytes, int length) {
    uiRoot::OnRespFile(flag, name, bytes, length);
    if (name == kGameListFile) {
        onGameListArrived();
    }
    update_->OnRespFile(flag, name, bytes, length);
}

void uiMain::onGameListArrived() {
    GetHint()->ShowDialogHint("游戏账号登录成功");
    if (model().GetIsOpenNPCFunction()) {
        npc_->HideAllNPC();
        npc_->HideAllGiftBag();
        npc_->Reset();
        npc_->ReqIsTouchedTheSignNPC();
    }
    CGameData::Ids roomIds;
    model().GetAllRoomIDs(roomIds);
    if (!roomIds.empty()) {
        lobby().ReqPlayerCnt(roomIds);
    }
    site_->ShowGroupPanel(true);
    RefreshFunctionBtns();
    RefreshActivityNums();
}

void uiMain::OnRespPlayerCnt(int flag, const std::vector<TROOMPLAYERCNT>& counts) {
    if (flag != 0) {
        return;
    }
    for (const TROOMPLAYERCNT& count : counts) {
        model().SetRoomOnlineCount(count.roomId, count.onlineCount);
    }
    site_->UpdateGroupOnlineCounts();
    site_->UpdateRooms();
}

void uiMain::OnPacketChatMsg(uint8_t, uint32_t, uint32_t, uint32_t, const char* gb2312Text) {
    std::string text;
    SysFunc::GB_18030_2000ToUTF_8(gb2312Text, text);
    ParseChatMsgToHint(text);
}

bool uiMain::ParseChatMsgToHint(const std::string& text) {
    const TypedReply reply = splitTypedReply(text);
    for (const TypedItem& item : reply.items) {
        if (item.kind == kAllowanceHint) {
            GetHint()->ShowDialogHint(item.message);
        }
    }
    return reply.anyBar;
}

// Rooms.

void uiMain::OnRespDispatchRoom(const std::vector<int32_t>& roomAppIds) {
    uiRoot::OnRespDispatchRoom(roomAppIds);
    site_->OnRespDispatchRoom(roomAppIds);
}

void uiMain::OnRespJoinRoom(int flag, const std::string& text, int roomAppId) {
    uiRoot::OnRespJoinRoom(flag, text, roomAppId);
    if (TGROUPDATA group; model().GetCurrentGroupData(group)) {
        reportJoin(group, flag);
    }
    site_->OnRespJoinRoom(flag, text, roomAppId);
}

void uiMain::OnRespPlayerInfo(int areaId, int numId, const TPLAYERINFO& player) {
    model().SetPlayerInfo(areaId, numId, player);
}

void uiMain::OnRespPlayerAct(int action, int flag, const std::string& text) {
    uiRoot::OnRespPlayerAct(action, flag, text);
    site_->OnRespPlayerAct(action, flag, text);
}

void uiMain::OnRespStartGame(uint8_t canStart) {
    uiRoot::OnRespStartGame(canStart);
    if (canStart != 0) {
        const bool inBank = model().GetRoomAppID() == model().GetBankRoomAppID();
        ISceneFlow::goScene(SceneId::kLobby, inBank ? SceneId::kBank : SceneId::kOnlineTable, 0);
    }
}

// Matches.

void uiMain::onMatchesKnown() {
    site_->ShowRoomPanel(true);
}

void uiMain::OnRespCancelSignup(int flag, int matchId, int subId, int64_t amount, int first, int second) {
    static constexpr Refusal kRefusals[] = {
        {1, "您没有报名本场比赛(1)."},
        {3, "暂时还没有该场比赛,请稍后再试(3)."},
        {4, "退还报名费失败(4)."},
        {5, "该比赛不允许退赛(5)."},
    };
    uiRoot::OnRespCancelSignup(flag, matchId, subId, amount, first, second);
    if (flag != 0) {
        tell("", textOf(kRefusals, flag, "取消报名时发生错误,请稍后再试"));
        return;
    }
    hideLoading();
    site_->UpdateRooms();
    if (TMATCHINFO match; model().GetMatchInfo(matchId, match)) {
        site_->ShowMatchInfo(true, match);
    }
}

void uiMain::OnRespSvrTime(int serverTime) {
    uiRoot::OnRespSvrTime(serverTime);
    site_->OnRespSvrTime(serverTime);
}

void uiMain::OnRespEnterMatch(int flag, int, int, int, int, int, int, int, int, int, int) {
    static constexpr Refusal kRefusals[] = {
        {1, "比赛不存在(1)."},
        {2, "还不允许客户端来连(2)."},
        {4, "改账号已经在比赛中(4)."},
        {5, "本比赛人数已满，无法进入(5)"},
    };
    if (const char* text = textOf(kRefusals, flag, nullptr)) {
        tell("", text);
    }
}

void uiMain::OnPushMatchPlayerInfo(int, int, const TMATCHPLAYERINFO& player) {
    model().UpDataMatchRank(player);
}

void uiMain::OnRespMMPlayerMatchInfo(const TMATCHPLAYERINFO& player) {
    model().UpDataMatchRank(player);
}

void uiMain::OnRespAnnounce(const std::string& text) {
    announce_->OnRespAnnounce(text);
}

void uiMain::OnRespTempSession(bool granted, int kind, const std::string& session) {
    signIn_->OnRespTempSession(granted, kind, session);
    npc_->OnRespTempSession(granted, kind, session);
    CStore::ShareStore()->OnRespTempSession(granted, kind, session);
    uiRoot::OnRespTempSession(granted, kind, session);
}
