#include "lobby/services/info/announce.h"

#include "base/base_func.h"
#include "base/format.h"
#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "gui/config/binder/commands.h"
#include "lobby/services/deadline.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "platform/analytics/data_collect.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kModuleName = "CAnnounce";
constexpr const char* kRender = "Render";
// The text opens with a mark of its own, which is no part of the entries.
constexpr size_t kSkippedBytes = 3;
constexpr std::string_view kItemSeparator = "|,,|";
constexpr DWORD kQuietMs = 29999;

// Shared by every lobby screen of the process. A first request may well go out at tick 0.
struct LastRequest {
    bool sent = false;
    DWORD tick = 0;
};
LastRequest lastRequest;

std::vector<std::string> itemsOf(std::string rest) {
    std::vector<std::string> items;
    for (size_t bar = rest.find('|');
         bar != std::string::npos && rest.compare(bar, kItemSeparator.size(), kItemSeparator) == 0;
         bar = rest.find('|')) {
        if (bar > 0) {
            items.push_back(rest.substr(0, bar));
        }
        rest.erase(0, bar + kItemSeparator.size());
    }
    if (!rest.empty()) {
        items.push_back(std::move(rest));
    }
    return items;
}

TMAINANNOUNCEINFO entryOf(const std::string& item) {
    TMAINANNOUNCEINFO entry;
    const size_t hash = item.find('#');
    const size_t amp = item.find('&');
    if (hash == std::string::npos) {
        entry.strInfo = item;
    } else if (amp == std::string::npos) {
        entry.strHead = item.substr(0, hash);
        entry.strInfo = item.substr(hash + 1);
    } else {
        entry.strHead = item.substr(0, hash);
        entry.strInfo = amp > hash ? item.substr(hash + 1, amp - hash - 1) : item.substr(hash + 1);
        entry.strEnd = item.substr(amp + 1);
    }
    Replace(entry.strInfo, ";", "\n ");
    return entry;
}

}  // namespace

std::string Replace(std::string& text, const char* from, const char* to) {
    return CBaseFunc::replace(text, from, to);
}

CAnnounce* CAnnounce::CreateAnnounce() {
    return ModuleFactory<CAnnounce>::create();
}

void CAnnounce::ReleaseAnnounce(CAnnounce* announce) {
    delete announce;
}

void CAnnounce::forgetLastRequest() {
    lastRequest = {};
}

void CAnnounce::SetShellView(IGameShell* shell, IGameView* view) {
    LCCFunc::SetShellView(shell, view);
    InitAnnounce();
}

void CAnnounce::InitAnnounce() {
    if (std::string own; GetSelfAttribute(AnnounceKey::kButton, kRender, own) && !own.empty()) {
        gameData().SetDefGuiRender(kModuleName, AnnounceKey::kButton, own);
    }
    UpdateSelf(AnnounceKey::kButton, kRender,
               gameData().GetIsOpenAnnounce() ? gameData().GetDefGuiRender(kModuleName, AnnounceKey::kButton) : "F");
    entries_.clear();
    shown_ = FALSE;
    cached_ = gameData().GetAnnounceMSG();
    if (cached_.empty()) {
        GetAnnounceFromLocal(cached_);
    }
    if (!cached_.empty()) {
        ParseAnnoucement(cached_);
        ShowAnnconceCount(TRUE);
    }
}

int CAnnounce::OnUpdate(float /*dt*/) {
    return 1;
}

std::string CAnnounce::GetAnnounceDUIKey(int index) {
    return formatText("KW_ANNOUNCE_%d", index);
}

std::string CAnnounce::GetAnnounceUIKeyword(int index, const std::string& sub) {
    return formatText("%s/%s", GetAnnounceDUIKey(index).c_str(), sub.c_str());
}

// The service.

// The device id is escaped in the address, as the start-up requests do it, and signed as it is.
int CAnnounce::ObtainLogAnnounce() {
    if (!gameData().GetIsOpenAnnounce()) {
        return 0;
    }
    if (lastRequest.sent && GetTickCount() - lastRequest.tick <= kQuietMs) {
        if (!cached_.empty()) {
            OnRespAnnounce(cached_);
        }
        return 1;
    }
    const DeploymentSettings& settings = deploymentSettings();
    if (!settings.has(Setting::kStatisticsUrl) || !settings.has(Setting::kStatisticsSigningText)) {
        WriteLog(0, "CAnnounce: the statistics service is not set");
        return 1;
    }
    std::string device;
    SysFunc::GetUniqueIdentifier(device);
    const int32_t gameId = gameData().GetGameID();
    const int32_t areaId = gameData().GetDefAreaID();
    const int32_t channel = leadingInteger(gameData().GetGameChannelType());
    const std::string sign = md5_encode(formatText("%d%d%s%d%s", gameId, areaId, device.c_str(), channel,
                                                   settings.get(Setting::kStatisticsSigningText).c_str()));
    const std::string query = formatText("?req=%s&gameid=%d&areaid=%d&imei=%s&channel=%d&sign=%s", "C.N.1", gameId,
                                         areaId, escapeQueryValue(device).c_str(), channel, sign.c_str());
    HttpManager::sharedHttpManager()->RequestGet(EREQ_ANNOUNCE, settings.get(Setting::kStatisticsUrl) + query);
    lastRequest = {.sent = true, .tick = GetTickCount()};
    return 1;
}

int CAnnounce::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_ANNOUNCE) {
        ParseLogAnnounce(text, status);
    }
    return 1;
}

void CAnnounce::ParseLogAnnounce(const char* text, LONG result) {
    const std::optional<LenientJson> reply = LenientJson::reply(result, text);
    if (!reply) {
        return;
    }
    const LenientJson content = (*reply)["content"];
    std::vector<std::string> tips;
    for (size_t index = 0; index < content.size(); ++index) {
        if (std::optional<std::string> tip = content[index]["tip"].text()) {
            tips.push_back(std::move(*tip));
        }
    }
    if (!tips.empty()) {
        OnRespAnnounce(tips.front());
    }
}

int CAnnounce::OnRespAnnounce(const std::string& text) {
    ParseAnnoucement(text);
    ShowAnnconceCount(TRUE);
    if (text == cached_) {
        return 1;
    }
    SaveAnnounceToLocal(text);
    if (shown_) {
        UpDataAnnounceInfo();
    } else {
        ShowAnnounce(FALSE);
    }
    return 1;
}

void CAnnounce::ParseAnnoucement(const std::string& text) {
    WriteLog(0, "公告:%s", loggedText(text).c_str());
    if (text.empty()) {
        return;
    }
    entries_.clear();
    if (text.size() <= kSkippedBytes) {
        return;
    }
    for (const std::string& item : itemsOf(text.substr(kSkippedBytes))) {
        entries_.push_back(entryOf(item));
    }
}

void CAnnounce::SaveAnnounceToLocal(const std::string& text) {
    stored::save(stored::kAnnouncement, text);
    gameData().SetAnnounceMSG(text);
}

bool CAnnounce::GetAnnounceFromLocal(std::string& text) {
    return SysFunc::LoadStringData(stored::kAnnouncement, text);
}

// The panel.

int CAnnounce::ShowAnnconceCount(BOOL show) {
    SetText(AnnounceKey::kCount, std::to_string(entries_.size()));
    SetRender(AnnounceKey::kCountBack, show);
    return 1;
}

int CAnnounce::ShowAnnounce(BOOL show) {
    if (!gameData().GetIsOpenAnnounce()) {
        WriteLog(0, "公告功能已关闭");
        return 0;
    }
    shown_ = show;
    SetRender(AnnounceKey::kPanelBack, show);
    if (show) {
        UpDataAnnounceInfo();
    }
    return 1;
}

BOOL CAnnounce::IsShowAnnounce() {
    return shown_;
}

void CAnnounce::ClearAnnouncePanel() {
    ClearDuis(AnnounceKey::kPanel);
}

int CAnnounce::AppendAnnouncePanel() {
    for (size_t index = 0; index < entries_.size(); ++index) {
        AppendDui(AnnounceKey::kPanel, AnnounceKey::kTemplate, GetAnnounceDUIKey(static_cast<int>(index)),
                  static_cast<int32_t>(index));
    }
    return 1;
}

// Each entry is as high as its three texts, which follow their lines at once.
void CAnnounce::UpDataAnnounceInfo() {
    ClearAnnouncePanel();
    AppendAnnouncePanel();
    for (size_t index = 0; index < entries_.size(); ++index) {
        const TMAINANNOUNCEINFO& entry = entries_[index];
        const auto key = [&](const char* sub) { return GetAnnounceUIKeyword(static_cast<int>(index), sub); };
        FLOAT height = 0;
        for (const auto& [sub, text] :
             {std::pair{AnnounceKey::kHead, &entry.strHead}, std::pair{AnnounceKey::kInfo, &entry.strInfo},
              std::pair{AnnounceKey::kEnd, &entry.strEnd}}) {
            SetText(key(sub), *text);
            tagSize size;
            GetSize(key(sub), size);
            height += size.height;
        }
        tagSize back;
        GetSize(key(AnnounceKey::kItemBack), back);
        SetSize(key(AnnounceKey::kItemBack), back.width, height);
    }
    Arrange(AnnounceKey::kPanel);
}

// Touches and commands.

void CAnnounce::OnCursorDown(UINT /*id*/, float x, float y) {
    if (shown_ && !TestPointIn(AnnounceKey::kPanelBack, x, y)) {
        ShowAnnounce(FALSE);
    }
}

int CAnnounce::OnUICommand(Key key, UINT command, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    if (command != Command::kButtonClick) {
        return 0;
    }
    if (key == AnnounceKey::kClose) {
        ShowAnnounce(FALSE);
    } else if (key == AnnounceKey::kButton) {
        ShowAnnounce(TRUE);
        CDataCollect& collector = *CDataCollect::sharedData();
        collector.onCustomTimesEveVQ("80110", "公告按钮点击事件",
                                     {{"按钮类型", "公告按钮"}, {"场景", collector.sceneName()}});
        collector.pushDatas_Range(collector.sceneName(), CDataCollect::kButtonLabel, CDataCollect::kButtonRanges,
                                  "公告按钮");
    }
    return 0;
}
