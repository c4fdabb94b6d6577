#include "lobby/accounts/profile/user_info.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/accounts/form/account_rules.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "lobby/services/shared_keys.h"
#include "platform/stored_values.h"

namespace {

// How the player plays: for score, for wealth, or both.
constexpr int32_t kPlaysForScore = 1;
constexpr int32_t kPlaysForWealth = 2;
constexpr int32_t kPlaysForBoth = 4;
constexpr int kModifySeconds = 10;
constexpr uint8_t kModifySession = 5;
constexpr int kSignInSession = 10;

const TPLAYERGAMEDATA& ownGame() {
    return gameData().GetSelfGameData();
}

}  // namespace

CUserInfo* CUserInfo::CreateUserInfo() {
    return ModuleFactory<CUserInfo>::create();
}

void CUserInfo::ReleaseUserInfo(CUserInfo* module) {
    delete module;
}

CUserInfo::CUserInfo() {
    if (CLobbyManager* manager = CLobbyManager::shareLobbyManager()) {
        lobby_ = manager->GetLobby();
    }
}

bool CUserInfo::OnUpdate(float dt) {
    return hint().OnUpdate(dt);
}

int CUserInfo::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    if (command == Command::kButtonClick && key == "KW_BTN_MODIFYUSER_OK") {
        if (std::string error; CheckNameError(error)) {
            hint().ShowMessageBox("", error, TRUE);
        } else {
            hint().ShowSmallLoading(TRUE, kModifySeconds);
            if (lobby_) {
                lobby_->ReqTempSessionID(kModifySession);
            }
        }
    }
    return 0;
}

bool CUserInfo::CheckNameError(std::string& error) {
    const char* typed = GetText("KW_EDIT_USER_INFO_NAME");
    const std::string name = typed ? typed : "";
    error = name.empty() ? "用户名不能为空" : account_rules::gameName(name);
    return !error.empty();
}

void CUserInfo::OnRespPlayerData(int flag, const TLOBBYPLAYERDATA& player) {
    if (flag != 0) {
        return;
    }
    hint().ShowLoading(FALSE);
    SaveSelfNickName(player.plus.nickname);
    SaveSelfSex(player.plus.sex);
    SuccessOnRespPlayerData(player);
}

void CUserInfo::SuccessOnRespPlayerData(const TLOBBYPLAYERDATA&) {
    ShowSelfSex(TRUE);
    ShowSelfNickName(TRUE);
}

void CUserInfo::OnRespPlayerGameData(int flag, int, const TPLAYERGAMEDATA& data) {
    if (flag == 0 && CheckPlayerGameData(data)) {
        SuccessOnRespPlayerGameData(flag, data);
    }
}

void CUserInfo::SuccessOnRespPlayerGameData(int, const TPLAYERGAMEDATA& data) {
    SaveSelfMoney(data);
    ShowSelfMoney(TRUE);
}

bool CUserInfo::CheckPlayerGameData(const TPLAYERGAMEDATA& data) {
    return data.areaid != 0 && data.numid != 0;
}

bool CUserInfo::CheckCanGoUserInfoScene() {
    return CheckPlayerGameData(ownGame());
}

bool CUserInfo::OnRespTempSession(bool ok, int kind, const std::string&) {
    if (kind != kSignInSession) {
        WriteLog(0, "CUI:请求签到临时Session错误");
        return false;
    }
    if (!ok) {
        WriteLog(0, "CUI:请求签到flag错误");
    }
    return ok;
}

// Showing.

void CUserInfo::ShowPlayerData(BOOL show) {
    if (!show) {
        return;
    }
    ShowSelfSex(TRUE);
    ShowSelfNickName(TRUE);
    ShowSelfMoney(TRUE);
    ShowSelfID(TRUE);
    ShowSelfWin(TRUE);
    ShowSelfGameCount(TRUE);
}

void CUserInfo::ShowSelfSex(BOOL show) {
    if (!show) {
        SetRender(SharedKey::kPortrait, FALSE);
        SetRender(ProfileKey::kSexWord, FALSE);
        return;
    }
    if (std::string sex; SysFunc::LoadStringData(stored::kCurrentSex, sex)) {
        const int32_t number = leadingInteger(sex);
        SetRender(SharedKey::kPortrait, TRUE);
        GoAniFrame(SharedKey::kPortrait, number);
        SetRender(ProfileKey::kSexWord, TRUE);
        SetText(ProfileKey::kSexWord, number != 0 ? "男" : "女");
    }
}

void CUserInfo::ShowSelfNickName(BOOL show) {
    if (!show) {
        SetRender(ProfileKey::kNickname, FALSE);
    } else if (std::string name; SysFunc::LoadStringData(stored::kCurrentNickname, name)) {
        SetRender(ProfileKey::kNickname, TRUE);
        SetText(ProfileKey::kNickname, name);
    }
}

void CUserInfo::ShowSelfMoney(BOOL show) {
    ShowSelfScore(show);
    ShowSelfScoreII(show);
}

void CUserInfo::ShowSelfScore(BOOL show) {
    if (!show) {
        SetRender(ProfileKey::kScore, FALSE);
    } else if (std::string score; SysFunc::LoadStringData(stored::kCurrentScore, score)) {
        SetRender(ProfileKey::kScore, TRUE);
        SetText(ProfileKey::kScore, score);
    }
}

void CUserInfo::ShowSelfScoreII(BOOL show) {
    if (!show) {
        SetRender(ProfileKey::kScoreII, FALSE);
    } else if (std::string score; SysFunc::LoadStringData(stored::kCurrentScoreII, score)) {
        SetRender(ProfileKey::kScoreII, TRUE);
        SetText(ProfileKey::kScoreII, score);
    }
}

void CUserInfo::ShowSelfID(BOOL show) {
    SetRender(ProfileKey::kId, show);
    if (show) {
        SetText(ProfileKey::kId, formatText("%d.%d", GetSelfBrandID(), GetSelfNumID()));
    }
}

// The counts are summed in 64 bits, so that no count makes the rate wrong.
void CUserInfo::ShowSelfWin(BOOL show) {
    SetRender(ProfileKey::kWin, show);
    if (!show) {
        return;
    }
    const int64_t total = int64_t{GetSelfWin()} + GetSelfLost() + GetSelfPeace() + GetSelfEscape();
    const double rate = total > 0 ? static_cast<double>(GetSelfWin()) / static_cast<double>(total) * 100 : 0;
    SetText(ProfileKey::kWin, formatText("%.2f%%", rate));
}

void CUserInfo::ShowSelfGameCount(BOOL show) {
    SetRender(ProfileKey::kGameCount, show);
    if (show) {
        SetText(ProfileKey::kGameCount, formatText("胜:%d 负:%d 逃:%d", GetSelfWin(), GetSelfLost(), GetSelfEscape()));
    }
}

// Storing.

void CUserInfo::SaveSelfMoney(const TPLAYERGAMEDATA& data) {
    switch (gameData().GetPlayerType()) {
        case kPlaysForScore:
            SaveSelfScore(data.score);
            break;
        case kPlaysForWealth:
            SaveSelfScore(data.wealth);
            break;
        case kPlaysForBoth:
            SaveSelfScore(data.wealth);
            SaveSelfScoreII(data.score);
            break;
        default:
            break;
    }
}

void CUserInfo::SaveSelfScore(int64_t score) {
    stored::save(stored::kCurrentScore, formatText("%lld", static_cast<long long>(score)));
}

void CUserInfo::SaveSelfScoreII(int64_t score) {
    stored::save(stored::kCurrentScoreII, formatText("%lld", static_cast<long long>(score)));
}

void CUserInfo::SaveSelfNickName(const std::string& nickname) {
    stored::save(stored::kCurrentNickname, nickname);
}

void CUserInfo::SaveSelfSex(char sex) {
    stored::save(stored::kCurrentSex, std::string(1, sex));
}

// Replies of the profile panel.

std::string CUserInfo::ownNumber() const {
    return lobby_ ? std::to_string(gameData().GetSelfData().numid) : "";
}

void CUserInfo::OnRespModifyUserInfo(int flag, const std::string& text) {
    hint().ShowMessageBox("提示", text, TRUE);
    hint().ShowSmallLoading(FALSE);
    if (flag == 0) {
        const bool man = GetCheck("KW_BTN_USERINFO_MAN");
        stored::save(stored::kCurrentSex, man ? "1" : "0");
        GoAniFrame("KW_PLAYER_SEX", man ? 1 : 0);
    }
}

void CUserInfo::OnRespModifyUserInfoEx(int flag, const std::string&) {
    const char* province = GetText(ProfileKey::kProvince);
    const char* city = GetText(ProfileKey::kCity);
    if (flag == 0 && province && city) {
        stored::save(std::string(stored::kCurrentCity) + "_" + ownNumber(), formatText("%s|%s", province, city));
    }
}

void CUserInfo::OnRespUserInfoEx(int flag, const std::string&, const std::string& numberId, const std::string& province,
                                 const std::string& city) {
    if (flag != 0 || province.empty() || city.empty()) {
        return;
    }
    const std::string own = ownNumber();
    if (!own.empty() && numberId == own && own != "0") {
        SetText(ProfileKey::kProvince, province);
        SetText(ProfileKey::kCity, city);
        stored::save(std::string(stored::kCurrentCity) + "_" + own, province + "|" + city);
    }
    stored::save(stored::kProvinceCityPrefix + numberId, province + city);
}

int32_t CUserInfo::GetSelfBrandID() {
    return ownGame().areaid;
}
int32_t CUserInfo::GetSelfNumID() {
    return ownGame().numid;
}
int32_t CUserInfo::GetSelfWin() {
    return ownGame().wins;
}
int32_t CUserInfo::GetSelfLost() {
    return ownGame().losses;
}
int32_t CUserInfo::GetSelfPeace() {
    return ownGame().draws;
}
int32_t CUserInfo::GetSelfEscape() {
    return ownGame().escapes;
}
bool CUserInfo::GetSelfNewPlayer() {
    return ownGame().newPlayerMark;
}
