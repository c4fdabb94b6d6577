// The online-time service, which knows today's play and takes the hourly reports, and the real-name verification.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "base/format.h"
#include "base/log.h"
#include "base/settings.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/model.h"
#include "lobby/services/playtime/defend.h"
#include "lobby/services/playtime/defend_analytics.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"

namespace {

constexpr const char* kRealNameTitle = "实名认证";
constexpr int kRealNameSeconds = 10;

struct ReportPath {
    int32_t area;
    // Formatted with area, user number, user name, session, channel, digest, platform id and minutes; the areas
    // without a channel and digest skip those two.
    const char* format;
    bool signs;
};

constexpr ReportPath kReportPaths[] = {
    {1, "/velmora.php?c=score&m=wzauth&areaid=%d&numid=%d&uid=%s&ssid=%s&channelid=%s&md5=%s&ptid=%s&times=%d&adult=0",
     true},
    {10, "/velmora.php?c=score&m=vqauth&areaid=%d&numid=%d&uid=%s&ssid=%s&ptid=%s&times=%d&adult=0&mobile=1", false},
    {30, "/velmora.php?c=score&m=xyauth&areaid=%d&numid=%d&uid=%s&ssid=%s&channelid=%s&md5=%s&ptid=%s&times=%d&adult=0",
     true},
};

struct RealNameArea {
    int32_t area;
    int channel;
};

constexpr RealNameArea kRealNameAreas[] = {{1, 22}, {10, 6}, {30, 6}};

// The address of a service's path, or empty, with a line in the log, when the deployment names no host.
std::string addressOf(Setting host, const std::string& path) {
    if (!deploymentSettings().has(host)) {
        WriteLog(0, "CDefend: %s is not set", DeploymentSettings::nameOf(host));
        return {};
    }
    return deploymentSettings().get(host) + path;
}

HttpManager& web() {
    return *HttpManager::sharedHttpManager();
}

CLobby30* lobby() {
    return CLobbyManager::shareLobbyManager()->GetLobby();
}

int32_t clamped(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Far beyond any day, and far from the bounds of an int, so that the count's sums and differences stay within them.
int32_t bounded(int64_t seconds) {
    constexpr int64_t kBound = 1000000000;
    return static_cast<int32_t>(std::clamp(seconds, -kBound, kBound));
}

// "key=value;key=value", the values read as atoi reads them, held to the range of an int.
int valueIn(std::string_view answer, std::string_view key) {
    while (!answer.empty()) {
        const size_t end = answer.find(';');
        const std::string_view piece = answer.substr(0, end);
        if (const size_t equals = piece.find('='); equals != std::string_view::npos && piece.substr(0, equals) == key) {
            return clamped(std::strtoll(std::string(piece.substr(equals + 1)).c_str(), nullptr, 10));
        }
        if (end == std::string_view::npos) {
            break;
        }
        answer.remove_prefix(end + 1);
    }
    return 0;
}

std::string afterFirstEquals(const std::string& text) {
    const size_t equals = text.find('=');
    return equals == std::string::npos ? text : text.substr(equals + 1);
}

}  // namespace

// The query.

int CDefend::OnDefendPlayerInfo() {
    if (!enabled_) {
        return 0;
    }
    allowance_ = kDayAllowance;
    const TLOBBYPLAYERDATA& self = gameData().GetSelfData();
    if (self.numid == 0) {
        enabled_ = false;
        return 0;
    }
    const std::string url =
        addressOf(Setting::kOnlineTimeUrl,
                  formatText("/velmora.php?c=score&m=wzgetime&numid=%d&areaid=%d", self.numid, self.areaid));
    if (url.empty()) {
        return 0;
    }
    web().RequestGet(EREQ_DEFEND_PLAYER_INFO, url);
    return 1;
}

void CDefend::ParseDefendPlayerInfo(const char* answer, LONG result) {
    if (result != kHttpSucceeded || !answer) {
        return;
    }
    SaveDefendPlayerInfo(valueIn(answer, "totalonlinetime"), valueIn(answer, "continuoustime"),
                         valueIn(answer, "lastreporttime"), valueIn(answer, "currentservertime"));
}

void CDefend::SaveDefendPlayerInfo(int /*total*/, int continuousMinutes, int lastReportTime, int serverTime) {
    constexpr DWORD kHourMs = 3600000;
    constexpr DWORD kMinuteMs = 60000;
    allowance_ = bounded(kDayAllowance - int64_t{continuousMinutes} * 60);
    const CalendarTime server = toCalendar(serverTime);
    serverTime_ = server;
    // The next day starts at the server's next midnight; its seconds are not counted.
    const DWORD now = GetTickCount();
    rollOverTick_ = std::max<DWORD>(
        now - static_cast<DWORD>(server.hour) * kHourMs - static_cast<DWORD>(server.minute) * kMinuteMs + kDayMs, 1);
    unreported_ = static_cast<float>(LoadDefendTimes());
    wholeUnreported_ = static_cast<int>(unreported_);
    lastReportSecond_ = bounded(tickSeconds() + (lastReportTime != 0 ? int64_t{lastReportTime} - serverTime : 0));
}

// Reports.

int CDefend::OnDefendSendInfo() {
    CLobby30* link = lobby();
    if (!enabled_ || !link) {
        return 0;
    }
    link->ReqTempSessionID(kReportSession);
    reportPending_ = true;
    reportWait_ = 0;
    return 1;
}

void CDefend::OnRespTempSession(bool ok, int kind, const std::string& /*session*/) {
    if (kind != kReportSession || !ok) {
        return;
    }
    const int minutes = static_cast<int>(unreported_ / 60.0);
    ObtainDefendSendInfo(minutes);
    reportingSeconds_ = minutes * 60;
}

int CDefend::ObtainDefendSendInfo(int minutes) {
    const TLOBBYPLAYERDATA& self = gameData().GetSelfData();
    const ReportPath* path = nullptr;
    for (const ReportPath& row : kReportPaths) {
        if (row.area == self.areaid) {
            path = &row;
        }
    }
    if (!path) {
        return 0;
    }
    const std::string user = url_encode(self.plus.userName);
    const std::string session = url_encode(lobby() ? lobby()->GetTempSession() : "");
    const std::string platformId = url_encode(self.plus.passportAccount);
    std::string query;
    if (path->signs) {
        const std::string digest = md5_encode(user + "|" + session);
        query = formatText(path->format, self.areaid, self.numid, user.c_str(), session.c_str(),
                           gameData().GetGameChannelType().c_str(), digest.c_str(), platformId.c_str(), minutes);
    } else {
        query = formatText(path->format, self.areaid, self.numid, user.c_str(), session.c_str(), platformId.c_str(),
                           minutes);
    }
    if (const std::string url = addressOf(Setting::kOnlineTimeUrl, query); !url.empty()) {
        web().RequestGet(EREQ_DEFEND_SEND_INFO, url);
    }
    return 1;
}

void CDefend::ParseDefendSendInfo(const char* answer, LONG result) {
    if (result != kHttpSucceeded || !answer) {
        return;
    }
    const bool accepted = afterFirstEquals(answer) == "0";
    defend_analytics::reportUpload(accepted);
    reportPending_ = false;
    if (!accepted) {
        return;
    }
    allowance_ -= reportingSeconds_;
    unreported_ -= static_cast<float>(reportingSeconds_);
    reportingSeconds_ = 0;
    wholeUnreported_ = static_cast<int>(unreported_);
    lastReportSecond_ = tickSeconds();
    SaveDefendTimes();
}

// Real-name verification.

bool CDefend::OnRealName(const char* name, const char* number) {
    if (!enabled_) {
        return false;
    }
    if (!name || !number || *name == '\0' || *number == '\0') {
        hint().ShowMessageBox(kRealNameTitle, "请输入姓名和身份证号！", TRUE, 0);
        return false;
    }
    ObtainDefendSupplyPlayerInfo(name, number);
    hint().ShowLoading(TRUE, kRealNameSeconds, "正在实名认证，请稍候...");
    defend_analytics::reportVerificationSent();
    return true;
}

// Every value is encoded, the account text too: it comes from the account's owner.
int CDefend::ObtainDefendSupplyPlayerInfo(const char* name, const char* number) {
    const TLOBBYPLAYERDATA& self = gameData().GetSelfData();
    int channel = 0;
    int areaFlag = 0;
    for (const RealNameArea& row : kRealNameAreas) {
        if (row.area == self.areaid) {
            channel = row.channel;
            areaFlag = 1;
        }
    }
    const std::string path = formatText("/velmora.php/truename/mblauth/%s/%d/%d/%s/%d/%s/%s",
                                        url_encode(afterFirstEquals(self.firstName)).c_str(), channel, areaFlag,
                                        url_encode(self.plus.passportAccount).c_str(), self.numid,
                                        url_encode(number).c_str(), url_encode(name).c_str());
    if (const std::string url = addressOf(Setting::kRealNameUrl, path); !url.empty()) {
        web().RequestGet(EREQ_DEFEND_REAL_NAME, url);
    }
    return 1;
}

void CDefend::ParseDefendSupplyPlayerInfo(const char* answer, LONG result) {
    const std::optional<LenientJson> reply = LenientJson::reply(result, answer);
    if (!reply) {
        return;
    }
    OnResRealName((*reply)["result"].textOr() == "0", url_decode((*reply)["msg"].textOr()));
}

int CDefend::OnResRealName(bool verified, const std::string& message) {
    if (!enabled_) {
        return 0;
    }
    hint().ShowLoading(FALSE, 0, nullptr);
    if (verified) {
        ShowDefendFillName(FALSE);
        hint().ShowMessageBox(kRealNameTitle, message, TRUE, 0);
        CLobbyManager::shareLobbyManager()->ReLogin();
    } else {
        hint().ShowMessageBox(kRealNameTitle, message, TRUE, 0);
    }
    defend_analytics::reportVerification(verified, message);
    return 1;
}

int CDefend::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* data) {
    switch (kind) {
        case EREQ_DEFEND_SEND_INFO:
            ParseDefendSendInfo(data, status);
            break;
        case EREQ_DEFEND_REAL_NAME:
            ParseDefendSupplyPlayerInfo(data, status);
            break;
        case EREQ_DEFEND_PLAYER_INFO:
            ParseDefendPlayerInfo(data, status);
            break;
        default:
            break;
    }
    return 1;
}
