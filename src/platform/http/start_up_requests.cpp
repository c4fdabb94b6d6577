// The four requests of a start, and what their replies change.
#include <algorithm>
#include <cstdlib>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/web_invoke.h"
#include "lobby/net/records/version_number.h"
#include "platform/device.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/json_object.h"
#include "platform/lenient_json.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kOs = "android";
constexpr double kTabletInches = 6.0;
constexpr const char* kPhoneClient = "1";
constexpr const char* kTabletClient = "2";
// The devices of this channel are known by their MAC address.
constexpr const char* kMacAddressChannel = "70005";
constexpr int64_t kGameTypeOffset = 1000;

constexpr int kOptionalUpdate = 1;
constexpr int kForcedUpdate = 2;
constexpr int kUpdateButton = 0;
constexpr size_t kMaxUpdateTextLength = 511;
constexpr size_t kMaxServerTextLength = 63;

struct GameInfoField {
    size_t position;
    void (CGameData::*set)(std::string);
};

constexpr GameInfoField kGameInfoFields[] = {
    {3, &CGameData::SetVersion},
    {4, &CGameData::SetUpdateContent},
    {5, &CGameData::SetDownURL},
    {7, &CGameData::SetGameKeyword},
};

using Fields = std::vector<std::pair<const char*, std::string>>;

// "key=value&key=value".
std::string queryOf(const Fields& fields) {
    std::string query;
    for (const auto& [key, value] : fields) {
        query += formatText("%s%s=%s", query.empty() ? "" : "&", key, escapeQueryValue(value).c_str());
    }
    return query;
}

// The values as they are, which is what is signed.
std::string valuesOf(const Fields& fields) {
    std::string values;
    for (const auto& field : fields) {
        values += field.second;
    }
    return values;
}

// A value of the wrong type ends `read`, which must therefore read everything before it changes anything.
template <typename Read>
void readReply(const char* text, LONG status, Read read) {
    if (status != kHttpSucceeded) {
        return;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(status, text);
    if (!reply) {
        WriteLog(0, "A web reply is dropped: it is not a JSON object");
        return;
    }
    try {
        read(reply->value());
    } catch (const Json::Exception&) {
        WriteLog(0, "A web reply is dropped: a value has the wrong type");
    }
}

std::string decimalUnlessZero(const Json::Value& number) {
    return number.asInt() == 0 ? "" : std::to_string(number.asInt());
}

bool isFirstOfferToday() {
    const CalendarTime now = deviceCalendar();
    const std::string today = formatText("%d.%d.%d", now.year, now.month, now.day);
    if (stored::load(stored::kLastUpdateOffer) == today) {
        return false;
    }
    stored::save(stored::kLastUpdateOffer, today);
    return true;
}

}  // namespace

bool check_ip_port(std::string_view text) {
    return text.find_first_not_of("0123456789.:") == std::string_view::npos &&
           std::count(text.begin(), text.end(), '.') == 3 && std::count(text.begin(), text.end(), ':') == 1;
}

BOOL HttpManager::requestStatistics(HTTPREQTYPES kind, const std::string& query, const std::string& signedValues) {
    if (!requireSettings(kind, {Setting::kStatisticsUrl, Setting::kStatisticsSigningText})) {
        return FALSE;
    }
    const DeploymentSettings& settings = deploymentSettings();
    const std::string sign = md5_encode(signedValues + settings.get(Setting::kStatisticsSigningText));
    RequestGet(kind, settings.get(Setting::kStatisticsUrl) + query + "&sign=" + sign);
    return TRUE;
}

BOOL HttpManager::ObtainLogOpenApp() {
    const CGameData& data = *CGameData::shareGameData();
    const int network = networkType();
    if (network == SysFunc::kNoNetwork || data.GetGameID() == 0) {
        return FALSE;
    }
    const bool isTablet = std::strtod(deviceText(SysFunc::GetScreenInch).c_str(), nullptr) >= kTabletInches;
    const Fields fields = {
        {"gameid", std::to_string(data.GetGameID())},
        {"imei", deviceText(SysFunc::GetUniqueIdentifier)},
        {"mac", deviceText(SysFunc::MacAddress)},
        {"channel", data.GetGameChannelType()},
        {"m", deviceText(SysFunc::GetDeviceMode)},
        {"clienttype", isTablet ? kTabletClient : kPhoneClient},
        {"appversion", deviceText(SysFunc::GetBundleVersion)},
        {"osversion", deviceText(SysFunc::GetSystemVersion, "0")},
        {"os", kOs},
        {"nettype", std::to_string(network - 1)},
    };
    return requestStatistics(EREQ_LOG_OPEN_APP, "?req=L.I.1&" + queryOf(fields), valuesOf(fields));
}

void HttpManager::ParseLogOpenApp(const char* text, LONG status) {
    readReply(text, status, [](const Json::Value& root) {
        WriteLog(0, "解析~程序启动日志: code=%d,status=%d,msg=%s", root["code"].asInt(),
                 root["data"].isInt() ? root["data"].asInt() : 0, loggedText(root["msg"].asString()).c_str());
    });
}

BOOL HttpManager::ObtainLogAppVersion() {
    const CGameData& data = *CGameData::shareGameData();
    if (data.GetGameID() == 0) {
        return FALSE;
    }
    const Fields fields = {
        {"gameid", std::to_string(data.GetGameID())},
        {"areaid", std::to_string(data.GetDefAreaID())},
        {"imei", deviceText(SysFunc::GetUniqueIdentifier)},
        {"channel", std::to_string(leadingInteger(data.GetGameChannelType()))},
    };
    // The last two are signed in the opposite order.
    const std::string version = deviceText(SysFunc::GetBundleVersion, "0.0.0");
    const std::string query = queryOf(fields) + "&" + queryOf({{"appversion", version}, {"os", kOs}});
    return requestStatistics(EREQ_LOG_APP_VERSION, "?req=C.V.1&" + query, valuesOf(fields) + kOs + version);
}

void HttpManager::ParseLogAppVersion(const char* text, LONG status) {
    readReply(text, status, [this](const Json::Value& root) {
        const int code = root["code"].asInt();
        const int isUpdate = root["is_update"].asInt();
        const Json::Value& update = root["update"];
        const std::string version = update["v"].asString();
        const int updateType = update["utype"].asInt();
        const std::string content = update["content"].asString();
        const std::string url = update["url"].asString();
        if (isUpdate == 1) {
            CGameData::shareGameData()->SetDownURL(url);
            offerUpdate(updateType, version, content);
        }
        WriteLog(0, "验证客户端版本:code=%d,is_update=%d,update[v=%s,utype=%d,content=%s,url=%s]", code, isUpdate,
                 loggedText(version).c_str(), updateType, loggedText(content).c_str(), loggedText(url).c_str());
    });
}

void HttpManager::offerUpdate(int updateType, const std::string& version, const std::string& content) {
    const bool forced = updateType == kForcedUpdate;
    if (forced || (updateType == kOptionalUpdate && isFirstOfferToday())) {
        const std::string text(cutUtf8("v" + version + "更新内容 " + content, kMaxUpdateTextLength));
        MsgBoxInvoke::SysMessageBox("版本更新提醒", text.c_str(), this, forced ? "更新" : "更新|取消", kVersionBox);
    }
}

void HttpManager::OnMessageBoxNotify(int notifyId, int buttonIndex) {
    if (notifyId == kVersionBox && buttonIndex == kUpdateButton) {
        WebInvoke::openURL(CGameData::shareGameData()->GetDownURL().c_str());
    }
}

BOOL HttpManager::ObtainGameInfo() {
    if (!requireSettings(EREQ_GAME_INFO, {Setting::kGameInfoUrl})) {
        return FALSE;
    }
    const CGameData& data = *CGameData::shareGameData();
    const bool byMacAddress = data.GetGameChannelType() == kMacAddressChannel;
    const Fields fields = {
        {"IMEI", deviceText(byMacAddress ? SysFunc::MacAddress : SysFunc::GetUniqueIdentifier)},
        {"m", deviceText(SysFunc::GetDeviceMode)},
        {"v", deviceText(SysFunc::GetSystemVersion)},
        {"type", data.GetGameChannelType()},
        {"cv", deviceText(SysFunc::GetBundleVersion)},
        {"gametype", std::to_string(leadingInteger(data.GetGameType()) + kGameTypeOffset)},
        {"dataacq", ""},
    };
    RequestGet(EREQ_GAME_INFO,
               deploymentSettings().get(Setting::kGameInfoUrl) + "/Chess/gipai_login.asp?" + queryOf(fields));
    return TRUE;
}

void HttpManager::ParseGameInfo(const char* text, LONG status) {
    if (status != kHttpSucceeded) {
        WriteLog(0, "提交游戏信息返回失败!");
        return;
    }
    std::vector<std::string> fields;
    DivideString(textOrEmpty(text), '|', fields);
    if (fields.empty() || !check_ip_port(fields[0])) {
        return;
    }
    const size_t colon = fields[0].find(':');
    const TSRSDATA server = {fields[0].substr(0, std::min(colon, kMaxServerTextLength)),
                             fields[0].substr(colon + 1, kMaxServerTextLength)};
    stored::saveServer(0, server);

    CGameData& data = *CGameData::shareGameData();
    if (std::vector<TSRSDATA> servers; data.GetSRSDatas(servers)) {
        servers.push_back(server);
        data.SetSRSDatas(servers);
    }
    for (const GameInfoField& field : kGameInfoFields) {
        if (field.position < fields.size()) {
            (data.*field.set)(fields[field.position]);
        }
    }
}

BOOL HttpManager::ObtainNewGameInfo() {
    const CGameData& data = *CGameData::shareGameData();
    HttpRequestGet(EREQ_NEW_GAME_INFO, "/message/lobby",
                   {{"game_id", std::to_string(data.GetGameID())}, {"sdk_id", data.GetGameChannelType()}});
    return deploymentSettings().has(Setting::kPlatformApiUrl);
}

// The values are for the next start.
void HttpManager::ParseNewGameInfo(const char* text, LONG status) {
    readReply(text, status, [](const Json::Value& root) {
        if (root["code"].asInt() != 0) {
            return;
        }
        const Json::Value& lobby = root["data"];
        const TSRSDATA server = {lobby["ip"].asString(), decimalUnlessZero(lobby["port"])};
        const Fields values = {
            {stored::kAreaId, decimalUnlessZero(lobby["area_id"])},
            {stored::kAreaTypeId, decimalUnlessZero(lobby["area_type_id"])},
            {stored::kKeyword, lobby["keyword"].asString()},
            {stored::kLobbyVersion, lobby["lobby_version"].asString()},
        };
        if (!server.ip.empty() && !server.port.empty()) {
            stored::saveServer(0, server);
        }
        for (const auto& [key, value] : values) {
            stored::save(key, value);
        }
    });
}
