#include "lobby/accounts/guest/guest_service.h"

#include <json/writer.h>

#include <memory>
#include <sstream>

#include "base/settings.h"
#include "bridge/sys_func.h"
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
    builder["emitUTF8"] = true;
    return Json::writeString(builder, arguments) + "\n";
}

std::string signedBody(int32_t appId, const Json::Value& arguments) {
    HttpManager& web = *HttpManager::sharedHttpManager();
    const std::string key = web.GetSecretKey();
    const std::string app = std::to_string(appId);
    const std::string args = url_encode(web.SecretKeyEncode(writeArguments(arguments), key));
    const std::string token = web.Token();
    const std::string signature = md5_encode("appid=" + app + "|args=" + args + "|token=" + token + "|" + key);
    return "appid=" + app + "&token=" + token + "&args=" + args + "&signature=" + signature;
}

void post(HTTPREQTYPES kind, const std::string& query, int32_t appId, const Json::Value& arguments) {
    HttpManager::sharedHttpManager()->RequestPost(
        kind, deploymentSettings().get(Setting::kGuestAccountUrl) + "/index.php?" + query,
        signedBody(appId, arguments));
}

}  // namespace guest_service
