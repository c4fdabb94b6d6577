#include "lobby/services/web/sign_in.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "bridge/msg_box_invoke.h"
#include "bridge/sys_func.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/core/widget/commands.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/web/feature_request.h"
#include "platform/analytics/data_collect.h"
#include "platform/http/http_manager.h"
#include "platform/http/text_codecs.h"
#include "platform/lenient_json.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

using namespace SignInKey;

constexpr int kLoadingSeconds = 8;
constexpr size_t kRecordParts = 10;
constexpr int32_t kLargestRank = 99999;
constexpr int kRankDigits = 5;
constexpr const char* kOwner = "CSignIn";
constexpr const char* kRenderAttribute = "Render";
constexpr const char* kButtonEvent = "80052";
constexpr const char* kButtonName = "签到";

const TLOBBYPLAYERDATA& self() {
    return CGameData::shareGameData()->GetSelfData();
}

CLobby30* lobbyOfManager() {
    return CLobbyManager::shareLobbyManager() ? CLobbyManager::shareLobbyManager()->GetLobby() : nullptr;
}

std::string recordKey(int32_t numid) {
    return formatText("%s_%d", stored::kSignInRecord, numid);
}

std::string slotKey(const char* prefix, size_t slot) {
    return formatText("%s%zu", prefix, slot);
}

// The layout's own text of the rank line, read once in a process, before the first overwrite.
std::string rankLineText;
bool rankLineRead = false;

}  // namespace

CSignIn* CSignIn::CreateSignIn() {
    return new CSignIn;
}

void CSignIn::ReleaseSignIn(CSignIn* module) {
    delete module;
}

CSignIn::CSignIn() : lobby_(lobbyOfManager()) {}

void CSignIn::SetShellView(IGameShell* shell, IGameView* view) {
    HintedModule::SetShellView(shell, view);
    InitSignin();
}

void CSignIn::InitSignin() {
    CGameData& data = *CGameData::shareGameData();
    if (std::string own; GetSelfAttribute(kButton, kRenderAttribute, own) && !own.empty()) {
        data.SetDefGuiRender(kOwner, kButton, own);
    }
    UpdateSelf(kButton, kRenderAttribute, data.GetIsOpenSignin() ? data.GetDefGuiRender(kOwner, kButton) : "F");
}

bool CSignIn::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return true;
}

int CSignIn::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kButtonClick && key == kButton) {
        CDataCollect& analytics = *CDataCollect::sharedData();
        analytics.onCustomTimesEveVQ(kButtonEvent, "功能按钮点击事件", {{"按钮类型", kButtonName}});
        analytics.pushDatas_Range(analytics.sceneName(), CDataCollect::kButtonLabel, CDataCollect::kButtonRanges,
                                  kButtonName);
        OnBtnSignIn();
    } else if (command == Command::kButtonClick && key == kOk) {
        ShowSignInPanel(FALSE);
    } else if (command == Command::kMouseLButton && key == kPanel) {
        SetRender(kPanel, FALSE);
    }
    return 0;
}

void CSignIn::OnBtnSignIn() {
    if (IsTodaySigned()) {
        ShowSignInPanel(TRUE);
        return;
    }
    hint().ShowLoading(TRUE, kLoadingSeconds, "正在请求签到...");
    if (lobby_) {
        lobby_->ReqTempSessionID(kSignInSessionKind);
    }
}

int CSignIn::OnRespTempSession(bool granted, int kind, const std::string& session) {
    if (kind != kSignInSessionKind) {
        return 0;
    }
    if (!granted) {
        WriteLog(0, "CSI:请求签到flag错误");
        return 0;
    }
    CGameData& data = *CGameData::shareGameData();
    if (!data.GetIsOpenSignin()) {
        WriteLog(0, "CSI:签到功能以关闭");
        return 0;
    }
    HttpManager& http = *HttpManager::sharedHttpManager();
    if (!http.requireSettings(EREQ_SIGNIN, {Setting::kSigninUrl})) {
        return 0;
    }
    const std::string url =
        deploymentSettings().get(Setting::kSigninUrl) +
        formatText("/apps/widget/mobile_comm_signup/index.php?datatype=json&ranktype=%d", data.GetSigninType());
    const std::string encodedSession = url_encode(session);
    if (encodedSession.empty()) {
        MsgBoxInvoke::SysMessageBox("", "游戏正在连接中，请稍候尝试");
        return 0;
    }
    const TLOBBYPLAYERDATA& player = self();
    if (player.plus.userName.empty() || player.plus.nickname.empty() || player.areaid == 0 || player.numid == 0) {
        MsgBoxInvoke::SysMessageBox("", "账户异常，请稍候尝试");
        return 0;
    }
    const std::string body =
        formatText("session=%s&numid=%d&md5=%s&userid=%s&nickname=%s&areaid=%d&gameid=%d", encodedSession.c_str(),
                   player.numid, encodedSession.c_str(), url_encode(player.plus.userName).c_str(),
                   url_encode(player.plus.nickname).c_str(), player.areaid, data.GetGameID());
    http.RequestPost(EREQ_SIGNIN, url, body);
    return 1;
}

int CSignIn::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (kind == EREQ_SIGNIN) {
        OnRespSignIn(status, text);
    }
    return 1;
}

int CSignIn::OnRespSignIn(LONG failed, const char* text) {
    hint().ShowLoading(FALSE);
    if (ParseSignIn(failed, text) == 1) {
        ShowSignInPanel(TRUE);
        if (lobby_) {
            lobby_->ReqPlayerGameData();
        }
    } else {
        hint().ShowMessageBox("签到错误", "签到信息异常,请稍后再试", TRUE);
    }
    return 1;
}

int CSignIn::ParseSignIn(LONG failed, const char* text) {
    if (failed || !text) {
        WriteLog(0, "CSI:签到返回Result非0");
        return 0;
    }
    const std::optional<LenientJson> reply = LenientJson::reply(failed, text);
    if (!reply) {
        return 0;
    }
    const LenientJson data = (*reply)["data"];
    const LenientJson awards = data["awardcnf"];
    bool complete = (*reply)["message"].exists() && (*reply)["code"].exists();
    for (const char* member : {"today_sign", "times", "today_send", "all_send", "awardcnf"}) {
        complete = complete && data[member].exists();
    }
    for (size_t day = 1; day <= TSIGNINDATA::kDays; ++day) {
        complete = complete && awards[std::to_string(day)].exists();
    }
    if (!complete) {
        return 0;
    }
    const CalendarDay now = today();
    TSIGNINDATA record{.areaid = self().areaid,
                       .numid = self().numid,
                       .times = data["times"].int32Or(),
                       .todaySend = data["today_send"].int32Or(),
                       .allSend = data["all_send"].int32Or(),
                       .year = now.year,
                       .month = now.month,
                       .day = now.day,
                       .message = (*reply)["message"].textOr(),
                       .rankNum = data["rank_num"].int32Or(),
                       .rankAward = data["rank_award"].int32Or(),
                       .todaySign = data["today_sign"].flag() ? 1 : 0};
    for (size_t day = 0; day < TSIGNINDATA::kDays; ++day) {
        record.dayRewards[day] = awards[std::to_string(day + 1)].textOr();
    }
    SaveSignedData(record);
    return (*reply)["code"].int64Or() == 0 ? 1 : 0;
}

int CSignIn::SaveSignedData(const TSIGNINDATA& record) {
    InsertSignInInfo(record);
    if (!CLobbyManager::shareLobbyManager() || !CLobbyManager::shareLobbyManager()->GetLobby() || self().numid == 0 ||
        self().areaid == 0) {
        return 0;
    }
    const std::array<std::string, TSIGNINDATA::kDays>& rewards = record.dayRewards;
    const std::string joined = formatText("%s'%s'%s'%s'%s", rewards[0].c_str(), rewards[1].c_str(), rewards[2].c_str(),
                                          rewards[3].c_str(), rewards[4].c_str());
    const std::string text = formatText("%d#%d#%s#%d#%d#%d#%s#%s#%d#%d", record.areaid, record.numid,
                                        today().text().c_str(), record.times, record.todaySend, record.allSend,
                                        record.message.c_str(), joined.c_str(), record.rankNum, record.rankAward);
    SysFunc::SaveStringData(recordKey(record.numid).c_str(), text.c_str());
    return 1;
}

void CSignIn::InsertSignInInfo(TSIGNINDATA record) {
    const auto kept = std::ranges::find(records_, record.numid, &TSIGNINDATA::numid);
    if (kept != records_.end()) {
        *kept = std::move(record);
    } else {
        records_.push_back(std::move(record));
    }
}

int CSignIn::GetSignInInfo(TSIGNINDATA& record) {
    for (const TSIGNINDATA& kept : records_) {
        if (kept.numid == self().numid && kept.areaid == self().areaid) {
            record = kept;
            return 1;
        }
    }
    return 0;
}

int CSignIn::IsTodaySigned() {
    const CalendarDay now = today();
    for (const TSIGNINDATA& kept : records_) {
        if (kept.numid == self().numid && kept.numid > 0 && kept.year != 0 && kept.month != 0 && kept.day != 0 &&
            CalendarDay{kept.year, kept.month, kept.day} == now) {
            return 1;
        }
    }
    std::string text;
    if (!SysFunc::LoadStringData(recordKey(self().numid).c_str(), text)) {
        return 0;
    }
    const std::vector<std::string> parts = splitAt(text, "#");
    if (parts.size() != kRecordParts) {
        return 0;
    }
    const CalendarDay stored = CalendarDay::fromNumber(leadingInteger(parts[2]));
    if (stored != now || parts[1] != std::to_string(self().numid) || parts[0] != std::to_string(self().areaid)) {
        return 0;
    }
    TSIGNINDATA record{.areaid = self().areaid,
                       .numid = self().numid,
                       .times = leadingInteger(parts[3]),
                       .todaySend = leadingInteger(parts[4]),
                       .allSend = leadingInteger(parts[5]),
                       .year = stored.year,
                       .month = stored.month,
                       .day = stored.day,
                       .message = parts[6],
                       .rankNum = leadingInteger(parts[8]),
                       .rankAward = leadingInteger(parts[9]),
                       .todaySign = 1};
    if (const std::vector<std::string> rewards = splitAt(parts[7], "'"); rewards.size() == TSIGNINDATA::kDays) {
        std::ranges::copy(rewards, record.dayRewards.begin());
    }
    InsertSignInInfo(std::move(record));
    return 1;
}

int CSignIn::CanSignIn() {
    return lobby_ && lobby_->GetLoginState() != LoginState::kLoggedIn ? 1 : 0;
}

int CSignIn::ShowSignInPanel(BOOL show) {
    if (!show) {
        SetRender(kPanel, FALSE);
        return 1;
    }
    TSIGNINDATA record;
    if (!GetSignInInfo(record)) {
        WriteLog(0, "CSI:获取本地签到数据错误");
        return 0;
    }
    SetRender(kPanel, TRUE);
    ShowSignInBlink(FALSE);
    const size_t days = static_cast<size_t>(std::clamp<int32_t>(record.times, 0, TSIGNINDATA::kDays));
    for (size_t slot = 0; slot < TSIGNINDATA::kDays; ++slot) {
        SetRender(slotKey(kSlot, slot), TRUE);
        SetRender(slotKey(kSlotReward, slot), TRUE);
        SetText(slotKey(kSlotReward, slot), record.dayRewards[slot]);
        GoAniFrame(slotKey(kSlotDay, slot), static_cast<int32_t>(slot));
        for (const char* part : {kSlot, kSlotPicture, kSlotReward, kSlotDay}) {
            SetGray(slotKey(part, slot), slot >= days);
        }
        const std::string border = slotKey(kSlotBorder, slot);
        if (days > 0 && slot == days - 1) {
            SetRender(border, TRUE);
            ReStartAni(border, -1, 1, FALSE);
        } else {
            SetRender(border, FALSE);
            StopAni(border, FALSE);
        }
    }
    SetText(kMessage, record.message);
    SetText(kTotal, formatText("%d开心豆", record.allSend));
    if (record.rankNum > 0) {
        if (!std::exchange(rankLineRead, true)) {
            rankLineText = textOrEmpty(GetText(kRank));
        }
        SetText(kRank, record.rankAward > 0 ? formatText("额外奖励%d开心豆", record.rankAward)
                                            : formatText("无法得到%s奖励", rankLineText.c_str()));
        SetRender(kRankNumber, TRUE);
        SetNumberWithBits(kRankNumber, std::clamp<int32_t>(record.rankNum, 0, kLargestRank), kRankDigits, FALSE);
    }
    return 1;
}

void CSignIn::ShowSignInBlink(BOOL blink) {
    if (blink) {
        ReStartAni(kBlink, -1, 1, FALSE);
        SetRender(kBlink, TRUE);
    } else {
        StopAni(kBlink, FALSE);
        SetRender(kBlink, FALSE);
    }
}
