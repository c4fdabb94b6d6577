#include "lobby/accounts/guest/guest_service.h"

#include <json/writer.h>

#include <memory>
#include <sstream>

#include "base/log.h"
#include "base/settings.h"
#include "bridge/sys_func.h"
#include "lobby/services/hint.h"
#include "lobby/services/model.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"

namespace guest_service {

std::string openUdid() {
    std::string device;
    std::string mac;
    SysFunc::GetUniqueIdentifier(device);
    SysFunc::MacAddress(mac);
    return md5_encode(device + mac);
}

Json::Value deviceArguments(int32_t appId) {
    const std::string device = openUdid();
    Json::Value arguments(Json::objectValue);
    arguments["areaid"] = std::to_string(appId);
    arguments["gameid"] = gameData().GetGameID();
    arguments["openudid"] = device;
    arguments["imei"] = device;
    arguments["os"] = "android";
    return arguments;
}

std::string writeArguments(const Json::Value& arguments) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, arguments) + "\n";
}

SignedValues sign(int32_t appId, const Json::Value& arguments) {
    HttpManager& web = *HttpManager::sharedHttpManager();
    const std::string key = web.GetSecretKey();
    SignedValues values{std::to_string(appId), web.Token(),
                        url_encode(web.SecretKeyEncode(writeArguments(arguments), key)), ""};
    values.signature =
        md5_encode("appid=" + values.appId + "|args=" + values.args + "|token=" + values.token + "|" + key);
    return values;
}

std::string signedBody(int32_t appId, const Json::Value& arguments) {
    const SignedValues values = sign(appId, arguments);
    return "appid=" + values.appId + "&token=" + values.token + "&args=" + values.args +
           "&signature=" + values.signature;
}

void post(HTTPREQTYPES kind, const std::string& query, int32_t appId, const Json::Value& arguments) {
    HttpManager::sharedHttpManager()->RequestPost(
        kind, deploymentSettings().get(Setting::kGuestAccountUrl) + "/index.php?" + query,
        signedBody(appId, arguments));
}

std::optional<LenientJson> acceptedReply(CHint& hint, LONG status, const char* text, const char* failedRequest) {
    if (status != kHttpSucceeded) {
        hint.ShowMessageBox("提醒", failedRequest, TRUE);
        return std::nullopt;
    }
    std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        hint.ShowMessageBox("异常", "无法解析快速注册或转正数据。", TRUE);
        return std::nullopt;
    }
    if ((*reply)["code"].int32Or() != 0) {
        const std::string message = (*reply)["message"].textOr();
        WriteLog(0, "CQA: %s", loggedText(message).c_str());
        hint.ShowMessageBox("异常", message, TRUE);
        return std::nullopt;
    }
    return reply;
}

}  // namespace guest_service
