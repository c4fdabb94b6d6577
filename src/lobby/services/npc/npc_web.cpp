// The NPCs' two requests to the account web API: the day check, and the content of an opened gift bag.
#include <json/writer.h>

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/log.h"
#include "base/settings.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/model.h"
#include "lobby/services/npc/npc.h"
#include "platform/analytics/data_collect.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"

namespace {

constexpr const char* kDayPath = "/account/npc/get";
constexpr const char* kGiftPath = "/account/npc/gift";
constexpr const char* kEventName = "NPC礼包返回事件";

struct AreaKey {
    int32_t area;
    Setting key;
};

constexpr AreaKey kAreaKeys[] = {{1, Setting::kNpcKey1}, {10, Setting::kNpcKey10}, {30, Setting::kAccountKey30}};

CLobby30* lobby() {
    return CLobbyManager::shareLobbyManager()->GetLobby();
}

// Compact, keys in order, and a line feed at the end.
std::string compactJson(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value) + "\n";
}

const char* prizeRange(int64_t prize) {
    constexpr std::array kRanges = {"<50", "50-100", "100-150", "150-200", ">200"};
    constexpr int64_t kRangeWidth = 50;
    return kRanges[static_cast<size_t>(std::clamp<int64_t>(prize / kRangeWidth, 0, kRanges.size() - 1))];
}

void reportPrize(int64_t prize) {
    CDataCollect& collector = *CDataCollect::sharedData();
    const std::string amount = std::to_string(prize);
    const TKSwitch::Fields fields = {
        {"事件类型", kEventName}, {"返回结果", "成功"}, {"礼物数量", amount}, {"场景", collector.sceneName()}};
    collector.onCustomTimesEveVQ("80503", kEventName, fields);
    collector.onCustomNumberEveVQ("80504", kEventName, amount, fields);
    collector.pushDatas("NPC模块", {{"消息事件", formatText("礼包返回成功:%s", prizeRange(prize))}});
}

void reportFailure() {
    CDataCollect& collector = *CDataCollect::sharedData();
    collector.onCustomTimesEveVQ("80503", kEventName,
                                 {{"事件类型", kEventName}, {"返回结果", "失败"}, {"场景", collector.sceneName()}});
    collector.pushDatas("NPC模块", {{"消息事件", "礼包返回失败"}});
}

}  // namespace

bool CNPC::ReqIsTouchedTheSignNPC() {
    if (CLobby30* link = lobby()) {
        link->ReqTempSessionID(kDaySession);
    }
    return true;
}

bool CNPC::ReqContentOfTheGiftBag(int type) {
    pendingGiftBag_ = type;
    if (CLobby30* link = lobby()) {
        link->ReqTempSessionID(kGiftSession);
    }
    return true;
}

void CNPC::OnRespTempSession(bool ok, int kind, const std::string& /*session*/) {
    if (!ok) {
        return;
    }
    if (kind == kDaySession) {
        ObtainIsTouchedTheSignNPC();
    } else if (kind == kGiftSession) {
        ObtainContentOfTheGiftBag(pendingGiftBag_);
    }
}

std::string CNPC::GetTheWebEncryptionKey(int32_t areaId) {
    const AreaKey* found = std::ranges::find(kAreaKeys, areaId, &AreaKey::area);
    return found != std::end(kAreaKeys) ? deploymentSettings().get(found->key) : std::string();
}

bool CNPC::ObtainIsTouchedTheSignNPC() {
    return sendSigned(EREQ_NPC_DAY_CHECK, kDayPath, "M_RL:LobbyData.json内IS_TOUCHED_THE_SIGNNPC_URL配置为空", {});
}

bool CNPC::ObtainContentOfTheGiftBag(int type) {
    Json::Value arguments;
    arguments["gameid"] = std::to_string(gameData().GetGameID());
    arguments["giftbagtype"] = std::to_string(type);
    return sendSigned(EREQ_NPC_GIFT_BAG, kGiftPath, "M_RL:LobbyData.json内CONTENT_OF_THE_GIFT_BAG_URL配置为空",
                      std::move(arguments));
}

bool CNPC::sendSigned(HTTPREQTYPES kind, const char* path, const char* missingLog, Json::Value arguments) {
    if (!deploymentSettings().has(Setting::kAccountApiUrl)) {
        WriteLog(0, "%s", missingLog);
        return false;
    }
    const TLOBBYPLAYERDATA& self = gameData().GetSelfData();
    arguments["areaid"] = std::to_string(self.areaid);
    arguments["numid"] = std::to_string(self.numid);
    arguments["session"] = lobby() ? lobby()->GetTempSession() : "";
    HttpManager& web = *HttpManager::sharedHttpManager();
    const std::string key = GetTheWebEncryptionKey(self.areaid);
    const std::string area = std::to_string(self.areaid);
    const std::string args = url_encode(web.SecretKeyEncode(compactJson(arguments), key));
    const std::string token = web.Token();
    const std::string signature =
        md5_encode(formatText("appid=%s|args=%s|token=%s|", area.c_str(), args.c_str(), token.c_str()) + key);
    web.RequestPost(kind, deploymentSettings().get(Setting::kAccountApiUrl) + path,
                    formatText("appid=%s&args=%s&signature=%s&token=%s", area.c_str(), args.c_str(), signature.c_str(),
                               token.c_str()));
    return true;
}

bool CNPC::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (!gameData().GetIsOpenNPCFunction()) {
        return false;
    }
    if (kind == EREQ_NPC_DAY_CHECK) {
        ParseIsTouchedTheSignNPC(status, text);
    } else if (kind == EREQ_NPC_GIFT_BAG && !ParseContentOfTheGiftBag(status, text)) {
        reportFailure();
    }
    return true;
}

bool CNPC::ParseIsTouchedTheSignNPC(LONG result, const char* text) {
    if (result != kHttpSucceeded) {
        WriteLog(0, "M_RL:请求是否显示每日签到NPC错误:lResult(%d)", static_cast<int>(result));
        return false;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(result, text);
    if (!reply || (*reply)["code"].int32Or() != 0 || !(*reply)["data"].exists()) {
        return false;
    }
    if (const std::optional<int64_t> time = (*reply)["data"]["time"].int64()) {
        JudgeIsNeedUpDataNPCAndGiftBagData(*time);
    }
    return true;
}

bool CNPC::ParseContentOfTheGiftBag(LONG result, const char* text) {
    if (result != kHttpSucceeded) {
        WriteLog(0, "M_RL:请求NPC礼包内容错误:lResult(%d)", static_cast<int>(result));
        return false;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(result, text);
    if (!reply || (*reply)["code"].int32Or() != 0 || !(*reply)["data"].exists()) {
        return false;
    }
    const LenientJson data = (*reply)["data"];
    if (const std::optional<int64_t> type = data["giftbagtype"].int64(); type && *type == pendingGiftBag_) {
        hint().ShowLoading(FALSE);
        WriteLog(0, "ParseContentOfTheGiftBag SUCCESS");
        HideGiftBag(pendingGiftBag_);
        if (const std::optional<int64_t> prize = data["prize"].int64()) {
            ShowContentOfTheGiftBag(pendingGiftBag_,
                                    static_cast<int>(std::clamp<int64_t>(*prize, INT32_MIN, INT32_MAX)));
        }
        if (const std::optional<int64_t> left = data["leftprize"].int64(); left && *left < 1) {
            prizePool_ = 0;
            SavePrizePoolHadMenory();
        }
    }
    reportPrize(data["prize"].int64Or());
    return true;
}
