/*
 * Takes the daily reward after login and draws the weekly sign-in panel, with a per-player flag in
 * local storage to tell whether today is done. A login leads through IsTodaySignFlag to
 * ObtainSignin, and the reply through ParseSignin to the notice and the flag. The info reply takes
 * its own path: ParseSigninInfo fills the week's fields, saves the flag and a record, and then
 * draws. A second, small module handles the panel of the web-page sign-in.
 */
#include "lobby/services/web/velmora_signin.h"

#include "base/format.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "bridge/web_invoke.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/web/feature_request.h"
#include "platform/lenient_json.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

using namespace VelmoraSigninKey;

// The number of fields that SavaSignInfo joins with "#". Change both together, or IsTodaySignin
// rejects each record.
constexpr int kWeekParts = 8;
constexpr int kDaysOfWeek = 7;
constexpr int kSignedAlready = 401;

const TLOBBYPLAYERDATA& self() {
    return CGameData::shareGameData()->GetSelfData();
}

// The player number keeps accounts on one device apart. Month and day are in the key too, so on
// the next day the lookup goes to a different entry and the old flag needs no reset.
std::string flagKey() {
    const CalendarDay day = today();
    return formatText("%s_%d_%d_%d", stored::kWebSignInFlag, self().numid, day.month, day.day);
}

// No date in this key: a player has one record, which each save overwrites. The date is inside the
// record, where IsTodaySignin compares it.
std::string weekKey() {
    return formatText("%s_%d", stored::kWebSignInWeek, self().numid);
}

CLobby30* lobbyOfManager() {
    return CLobbyManager::shareLobbyManager() ? CLobbyManager::shareLobbyManager()->GetLobby() : nullptr;
}

}  // namespace

CVelmoraSignin* CVelmoraSignin::CreateVelmoraSignin() {
    return new CVelmoraSignin;
}

void CVelmoraSignin::ReleaseVelmoraSignin(CVelmoraSignin* module) {
    delete module;
}

// The lobby is looked up once, here. If there is no manager at this moment the pointer stays null,
// and the OK button then just closes the notice.
CVelmoraSignin::CVelmoraSignin() : lobby_(lobbyOfManager()) {}

bool CVelmoraSignin::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return true;
}

int CVelmoraSignin::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kButtonClick && key == kNoticeOk) {
        SetRender(kNotice, FALSE);
        if (lobby_) {
            // The reward changes what the player owns, so the lobby asks for the player's data
            // again once the notice is confirmed.
            lobby_->ReqPlayerGameData();
        }
    }
    return 1;
}

int CVelmoraSignin::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_VELMORA_SIGNIN_TAKE) {
        ParseSignin(text, status);
    } else if (kind == EREQ_VELMORA_REQ_SIGNIN) {
        ParseSigninInfo(text, status);
    }
    return 1;
}

void CVelmoraSignin::OnRespPlayerDataSuccess() {
    if (!IsTodaySignFlag()) {
        ObtainSignin();
    }
}

void CVelmoraSignin::ObtainSignin() {
    using enum FeatureValue;
    requestFeature(EREQ_VELMORA_SIGNIN_TAKE, "sign", {kNumId, kGame, kGameId, kSign, kUid});
}

void CVelmoraSignin::ObtainSigninInfo() {
    using enum FeatureValue;
    requestFeature(EREQ_VELMORA_REQ_SIGNIN, "signui", {kNumId, kGame, kGameId, kSign, kUid});
}

void CVelmoraSignin::ParseSignin(const char* text, LONG failed) {
    const std::optional<LenientJson> reply = LenientJson::reply(failed, text);
    // Without a usable reply no flag is saved, so the next login tries again.
    if (!reply) {
        return;
    }
    // A status other than 0 is the success case here. The total already contains the
    // full-attendance bonus, which the text mentions only when it is not 0.
    if ((*reply)["status"].int64Or() != 0) {
        const LenientJson data = (*reply)["data"];
        const int32_t all = data["all"].int32Or();
        const int32_t fullTime = data["fulltime"].int32Or();
        OnRespSignin(
            fullTime != 0
                ? formatText("今日登录奖励：%d银子（包含全勤奖%d银子）。连续登录天数越多，奖励越多！", all, fullTime)
                : formatText("今日登录奖励：%d银子。连续登录天数越多，奖励越多！", all));
    } else if ((*reply)["code"].int64Or() == kSignedAlready) {
        // The reward was taken before, so there is nothing to announce. Saving the flag spares the
        // next login of the day the request.
        SavaSigninFlag();
    } else {
        OnRespSignin((*reply)["info"].textOr());
    }
}

void CVelmoraSignin::OnRespSignin(const std::string& text) {
    SetRender(kNotice, TRUE);
    SetText(kNoticeText, text);
    SavaSigninFlag();
}

void CVelmoraSignin::SavaSigninFlag() {
    // Without a player and area number there is no account to store the flag for.
    if (self().numid == 0 || self().areaid == 0) {
        return;
    }
    SysFunc::SaveIntData(flagKey().c_str(), 1);
}

BOOL CVelmoraSignin::IsTodaySignFlag() {
    return static_cast<BOOL>(SysFunc::LoadIntData(flagKey().c_str()));
}

void CVelmoraSignin::ParseSigninInfo(const char* text, LONG failed) {
    const std::optional<LenientJson> reply = LenientJson::reply(failed, text);
    if (!reply) {
        return;
    }
    if ((*reply)["code"].int64Or() != 0) {
        hint().ShowMessageBox("", "签到请求错误，请稍后再试！", TRUE);
        return;
    }
    const LenientJson data = (*reply)["data"];
    day_ = data["day"].int32Or();
    count_ = data["count"].int32Or();
    full_ = data["isfull"].int32Or();
    fullValue_ = data["fullvalue"].int32Or();
    signed_ = data["issign"].int32Or();
    // The entries are appended below, so a second reply would otherwise lengthen the week.
    weekList_.clear();
    const LenientJson week = data["weeklist"];
    for (size_t at = 0; at < week.size(); ++at) {
        weekList_.push_back(week[at].int32Or());
    }
    // Must come before OnRespSigninInfo, which reads the flag back to choose between the take
    // button and its finished picture.
    if (signed_ == 1) {
        SavaSigninFlag();
    }
    SavaSignInfo();
    OnRespSigninInfo();
}

void CVelmoraSignin::SavaSignInfo() {
    if (self().numid == 0 || self().areaid == 0) {
        return;
    }
    std::string week;
    for (size_t at = 0; at < weekList_.size(); ++at) {
        // The apostrophe stands before each entry but the first: 10, 20, 30 becomes 10'20'30. It
        // differs from "#" so that the week remains one field of the record.
        week += formatText(at == 0 ? "%d" : "'%d", weekList_[at]);
    }
    const std::string record = formatText("%d#%d#%s#%s#%d#%d#%d#%d", self().areaid, self().numid,
                                          today().text().c_str(), week.c_str(), day_, count_, full_, fullValue_);
    SysFunc::SaveStringData(weekKey().c_str(), record.c_str());
}

void CVelmoraSignin::OnRespSigninInfo() {
    const int days = static_cast<int>(weekList_.size());
    if (!IsRender(kWeekPanel)) {
        SetRender(kWeekPanel, TRUE);
    }
    // 7 % 7 is 0, so without this case a week just completed would show no day as done.
    const bool weekComplete = day_ == kDaysOfWeek && signed_ == 1;
    for (int n = 1; n <= days; ++n) {
        // With day_ 3, days 1 to 3 are done and the rest open; with day_ 9, 9 % 7 leaves days 1
        // and 2 done.
        const bool done = weekComplete || n <= day_ % kDaysOfWeek;
        SetRender(formatText(kDayDone, n), done);
        SetRender(formatText(kDay, n), !done);
        if (!weekComplete) {
            SetNumber(formatText(kDayNumber, n), weekList_[n - 1], FALSE);
        }
    }
    const bool flagged = IsTodaySignFlag();
    if (full_ == 1) {
        SetRender(kFull, TRUE);
        SetNumber(kFullNumber, fullValue_, FALSE);
        // Reaching the last day is not enough: today's flag must be set as well, so on day 7 of 7
        // the mark stays open until the reward is taken.
        const bool fullDone = day_ >= days && flagged;
        SetRender(kFullMarkDone, fullDone);
        SetRender(kFullMark, !fullDone);
    }
    SetText(kTotal, formatText("您已累计获得%d开心豆,连续签到奖励越多！", count_));
    hint().ShowLoading(FALSE, 0, nullptr);
    SetRender(kTake, !flagged);
    SetRender(kTakeDone, flagged);
}

BOOL CVelmoraSignin::IsTodaySignin() {
    if (self().numid == 0 || self().areaid == 0) {
        return FALSE;
    }
    std::string record;
    if (!SysFunc::LoadStringData(weekKey().c_str(), record)) {
        return FALSE;
    }
    const std::vector<std::string> parts = splitAt(record, "#");
    // The count is tested first because the later tests index into the parts. A record of another
    // account or another day is refused, and the fields keep their values.
    if (parts.size() != kWeekParts || parts[0] != std::to_string(self().areaid) ||
        parts[1] != std::to_string(self().numid) || CalendarDay::fromNumber(leadingInteger(parts[2])) != today()) {
        return FALSE;
    }
    weekList_.clear();
    for (const std::string& entry : splitAt(parts[3], "'")) {
        weekList_.push_back(static_cast<int32_t>(leadingInteger(entry)));
    }
    // The positions follow the order in which SavaSignInfo writes. signed_ is not part of the
    // record and is not restored.
    day_ = static_cast<int32_t>(leadingInteger(parts[4]));
    count_ = static_cast<int32_t>(leadingInteger(parts[5]));
    full_ = static_cast<int32_t>(leadingInteger(parts[6]));
    fullValue_ = static_cast<int32_t>(leadingInteger(parts[7]));
    return TRUE;
}

CVelmoraWEBSign* CVelmoraWEBSign::CreateVelmoraWEBSign() {
    return new CVelmoraWEBSign;
}

void CVelmoraWEBSign::ReleaseVelmoraWEBSign(CVelmoraWEBSign* module) {
    delete module;
}

int CVelmoraWEBSign::OnUICommand(Key key, UINT command, CommandParam, CommandParam) {
    if (command == Command::kButtonClick && key == kWebButton) {
        ShowWebPage();
    } else if (command == Command::kMouseLButton && (key == kWebPanel || key == kWebClose)) {
        // A click on the panel itself closes it just as the close button does. The web page is
        // cancelled before its panel is hidden.
        WebInvoke::cancelWebPage();
        SetRender(kWebPanel, FALSE);
    }
    return 1;
}
