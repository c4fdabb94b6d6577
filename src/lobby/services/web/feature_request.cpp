/*
 * Builds signed queries for the web-feature service, sends them as HTTP GET requests, and offers
 * small helpers for dates, tab colours, item marks and stored records. requestFeature checks the
 * settings first, then featureQuery reads the current player and game values, and Encryption
 * derives the sign from the player's numid. The reply does not return to the caller here; it is
 * told apart by the request kind. The code keeps no state of its own between calls.
 */
#include "lobby/services/web/feature_request.h"

#include "base/base_func.h"
#include "base/format.h"
#include "base/log.h"
#include "base/settings.h"
#include "bridge/sys_func.h"
#include "gui/config/controls/ui_text_ctrl.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/model/game_data.h"

namespace {

constexpr DWORD kChosenTabColour = 0x09451C;
constexpr DWORD kOtherTabColour = 0x36694C;

}  // namespace

// Id 42 with key K digests the text "K|42". The order and the separator are part of the digest, so
// changing either changes the sign.
std::string Encryption(int id, const std::string& key) {
    return md5_encode(key + "|" + std::to_string(id));
}

std::string featureQuery(std::initializer_list<FeatureValue> values, int listId) {
    CGameData& data = *CGameData::shareGameData();
    const TLOBBYPLAYERDATA self = data.GetSelfData();
    std::string query;
    for (const FeatureValue value : values) {
        // Each case adds a non-empty text, so an empty query means the first value and gets no
        // separator. {kNumId, kListId} with numid 7 and listId 3 gives "numid=7&listid=3".
        query += query.empty() ? "" : "&";
        switch (value) {
            case FeatureValue::kNumId:
                query += "numid=" + std::to_string(self.numid);
                break;
            case FeatureValue::kAreaId:
                query += "areaid=" + std::to_string(self.areaid);
                break;
            case FeatureValue::kGame:
                query += "game=" + url_encode(data.GetGameKeyword());
                break;
            case FeatureValue::kGameId:
                query += "gameid=" + std::to_string(data.GetGameID());
                break;
            case FeatureValue::kSign:
                // Made from the numid and the key alone, so the sign does not depend on which
                // other values are sent or in what order.
                query += "sign=" + Encryption(self.numid, deploymentSettings().get(Setting::kFeatureSigningKey));
                break;
            case FeatureValue::kUid:
                query += "uid=" + url_encode(self.plus.nickname);
                break;
            case FeatureValue::kListId:
                query += "listid=" + std::to_string(listId);
                break;
        }
    }
    return query;
}

void requestFeature(HTTPREQTYPES kind, std::string_view feature, std::initializer_list<FeatureValue> values,
                    int listId) {
    HttpManager& http = *HttpManager::sharedHttpManager();
    // Checked before the URL is put together, because the address comes from one setting and the
    // sign from the other.
    if (!http.requireSettings(kind, {Setting::kFeatureUrl, Setting::kFeatureSigningKey})) {
        return;
    }
    const std::string url = deploymentSettings().get(Setting::kFeatureUrl) + "/mobile/" + std::string(feature) + "?" +
                            featureQuery(values, listId);
    // Logs the path only; the query with the player's values and the sign stays out of the log.
    WriteLog(0, "Web feature request %d: /mobile/%s", kind, std::string(feature).c_str());
    http.RequestGet(kind, url);
}

// 2024, 3, 5 becomes "20240305". The padding keeps the fields at fixed positions, which fromNumber
// relies on.
std::string CalendarDay::text() const {
    const auto twoDigits = [](int value) { return formatText(value > 9 ? "%d" : "0%d", value); };
    return std::to_string(year) + twoDigits(month) + twoDigits(day);
}

// 20240305 / 10000 is 2024, the remainder 305 / 100 is 3, and the last two digits are 5. Nothing
// is range-checked; 0 gives a day equal to a default CalendarDay.
CalendarDay CalendarDay::fromNumber(long long digits) {
    return {static_cast<int>(digits / 10000), static_cast<int>(digits % 10000 / 100), static_cast<int>(digits % 100)};
}

CalendarDay today() {
    CalendarDay day;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The call fills in the time of day as well, which is not used.
    SysFunc::GetCurCalendar(day.year, day.month, day.day, hour, minute, second);
    return day;
}

void colourTabs(LCCFunc& bus, LCCFunc::Key chosenLabel, LCCFunc::Key otherLabel) {
    colourTabs(bus, chosenLabel, {chosenLabel, otherLabel});
}

void colourTabs(LCCFunc& bus, LCCFunc::Key chosenLabel, std::initializer_list<LCCFunc::Key> labels) {
    // All labels are collected before any is coloured, so one missing label leaves the others with
    // their old colours. Exactly one entry is added per label, which keeps texts[n] matched to
    // labels[n] below.
    std::vector<uiTextCtrl*> texts;
    for (const LCCFunc::Key label : labels) {
        auto* text = dynamic_cast<uiTextCtrl*>(bus.GetCfgGui(label));
        if (!text) {
            return;
        }
        texts.push_back(text);
    }
    for (size_t n = 0; n < texts.size(); ++n) {
        texts[n]->SetTextColor(std::data(labels)[n] == chosenLabel ? kChosenTabColour : kOtherTabColour);
    }
}

void showStateMark(LCCFunc& bus, const std::string& item, int state, const char* inProgress, const char* take,
                   const char* done) {
    const char* marks[] = {inProgress, take, done};
    if (state >= 0 && state < static_cast<int>(std::size(marks))) {
        bus.SetRender(childKey(item, marks[state]), TRUE);
    }
}

std::string childKey(std::string_view item, std::string_view child) {
    return std::string(item) + "/" + std::string(child);
}

std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
    CBaseFunc::Texts parts;
    CBaseFunc::stovs(text, separator, parts);
    return {parts.begin(), parts.end()};
}
