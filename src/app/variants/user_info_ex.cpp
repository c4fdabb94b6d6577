/*
 * Turns the player's game counts into experience, a level, a title and a progress bar, and lets a
 * medal strip take part in the profile's events. ShowPlayerLevel is the central path: GetPlayerExp
 * works out the experience, GetLevelTitleByExp looks it up in the level table, and SetExpCrop
 * sizes the bar. Name, score and sex come from stored values, and one that cannot be loaded leaves
 * its widgets as they are. The strip exists only from SetShellView on, so the event handlers check
 * for it before passing anything to it.
 */
#include "app/variants/user_info_ex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "app/variants/panel_keys.h"
#include "base/format.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/net/lobby.h"
#include "lobby/services/shared_keys.h"
#include "lobby/services/web/velmora_archive.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kPlayerPanelClose = "KW_BTN_USEINFO_CLOSE";
constexpr const char* kBar = "KW_GUI_LEVEL_LOADING";
constexpr const char* kCrop = "KW_CROP_LEVEL";
constexpr double kAlmostNothing = 0.00001;

// `from` is the lowest experience of the level; `next` is both the figure shown after the slash
// and the divisor for the bar.
struct LevelRow {
    int32_t from;
    int32_t level;
    const char* title;
    int32_t next;
};

// Rows must ascend by `from`, because the lookup keeps the last row that matches. Each row's
// `next` repeats the following row's `from`, so a changed threshold has to be changed in both.
constexpr auto kLevels = std::to_array<LevelRow>({
    {0, 1, "职业乞丐", 100},          {100, 2, "无业游民", 300},        {300, 3, "苦逼吊丝", 700},
    {700, 4, "青年才俊", 1000},       {1000, 5, "高富帅", 3000},        {3000, 6, "初入麻坛", 5000},
    {5000, 7, "麻坛见习", 8000},      {8000, 8, "麻坛新人", 12000},     {12000, 9, "后起之秀", 15000},
    {15000, 10, "小有名气", 20000},   {20000, 11, "知名人士", 25000},   {25000, 12, "麻将高手", 30000},
    {30000, 13, "麻坛支柱", 50000},   {50000, 14, "麻坛元老", 70000},   {70000, 15, "麻将之王", 100000},
    {100000, 16, "灵魂人物", 150000}, {150000, 17, "传奇人物", 200000}, {200000, 18, "麻坛圣者", 250000},
    {250000, 19, "麻坛之神", 350000}, {350000, 20, "麻将神", 1000000},
});

bool nearZero(double value) {
    return std::abs(value) <= kAlmostNothing;
}

// Both keys of a value: the lobby's and the user centre's.
void showOnBoth(LCCFunc& bus, const std::string& key, const std::string& text) {
    for (const std::string& each : {key, key + "_EX"}) {
        bus.SetRender(each, TRUE);
        bus.SetText(each, text);
    }
}

}  // namespace

CUserInfoEx::CUserInfoEx() = default;

CUserInfoEx::~CUserInfoEx() = default;

void CUserInfoEx::SetShellView(IGameShell* shell, IGameView* view) {
    CUserInfo::SetShellView(shell, view);
    // Made once: a later call keeps the same strip and only hands it the new shell and view.
    if (!medals_) {
        medals_.reset(CVelmoraMadel::CreateVelmoraMadel());
    }
    medals_->SetShellView(shell, view);
}

bool CUserInfoEx::OnUpdate(float dt) {
    CUserInfo::OnUpdate(dt);
    if (medals_) {
        medals_->OnUpdate(dt);
    }
    return true;
}

int CUserInfoEx::OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) {
    if (medals_) {
        medals_->OnRespHttpResult(kind, status, text);
    }
    return CUserInfo::OnRespHttpResult(kind, status, text);
}

int CUserInfoEx::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command == Command::kMouseLButton) {
        if (key == SharedKey::kPortrait && wparam == PressState::kClick) {
            // Before login the click ends here, so neither the medals nor the base gets the
            // command. After login the same click still reaches both below.
            if (!lobby() || lobby()->GetLoginState() != LoginState::kLoggedIn) {
                return 1;
            }
            SetRender(PanelKey::kUserInfoBack, TRUE);
            ShowPlayerData(TRUE);
        } else if (key == PanelKey::kUserInfoBack || key == kPlayerPanelClose) {
            SetRender(PanelKey::kUserInfoBack, FALSE);
        }
    }
    if (medals_) {
        medals_->OnUICommand(key, command, wparam, lparam);
    }
    return CUserInfo::OnUICommand(key, command, wparam, lparam);
}

void CUserInfoEx::SuccessOnRespPlayerGameData(int, const TPLAYERGAMEDATA& data) {
    SaveSelfMoney(data);
    ShowSelfMoney(TRUE);
    ShowPlayerLevel(TRUE);
}

void CUserInfoEx::ShowPlayerData(BOOL show) {
    CUserInfo::ShowPlayerData(show);
    // Hiding goes to the base alone; the level texts keep what they last showed.
    if (show) {
        ShowPlayerLevel(TRUE);
    }
}

void CUserInfoEx::ShowSelfSex(BOOL show) {
    std::string sex;
    if (!show || !SysFunc::LoadStringData(stored::kCurrentSex, sex)) {
        return;
    }
    // The number is the portrait's animation frame on both keys, and also picks the mark below: 0
    // shows the W text, anything else the M text.
    const int32_t number = leadingInteger(sex);
    for (const std::string& key : {std::string(SharedKey::kPortrait), std::string(SharedKey::kPortrait) + "_EX"}) {
        SetRender(key, TRUE);
        GoAniFrame(key, number);
    }
    SetRender("KW_TEXT_SELF_SEX_M", number != 0);
    SetRender("KW_TEXT_SELF_SEX_W", number == 0);
}

void CUserInfoEx::ShowSelfNickName(BOOL show) {
    if (std::string name; show && SysFunc::LoadStringData(stored::kCurrentNickname, name)) {
        showOnBoth(*this, ProfileKey::kNickname, name);
    }
}

void CUserInfoEx::ShowSelfScore(BOOL show) {
    if (std::string score; show && SysFunc::LoadStringData(stored::kCurrentScore, score)) {
        showOnBoth(*this, ProfileKey::kScore, score);
    }
}

// The square of the wins takes 64 bits from 46341 wins on, and the counts' sum may too; a total below one game is
// none, and the experience saturates where a stored integer ends.
void CUserInfoEx::GetPlayerExp(int32_t& experience) {
    // Negative counts are taken as none. Starting the sum from a 64-bit value keeps the additions
    // below in 64 bits.
    const int64_t won = std::max<int64_t>(GetSelfWin(), 0);
    const int64_t total = std::max<int64_t>(
        won + std::max(GetSelfLost(), 0) + std::max(GetSelfPeace(), 0) + std::max(GetSelfEscape(), 0), 0);
    // Leaves before the division by the total.
    if (total == 0) {
        experience = 0;
        return;
    }
    // The share of wins is a whole number before it is added.
    const int64_t shareOfWins = won * won / total;
    // With 7 wins in 15 games the share is 49 / 15 = 3, the sum 10.5 + 3 = 13.5, and the cast
    // drops the fraction to give 13.
    const double exact = static_cast<double>(total) * 0.7 + static_cast<double>(shareOfWins);
    experience = static_cast<int32_t>(std::min<double>(exact, std::numeric_limits<int32_t>::max()));
}

void CUserInfoEx::GetLevelTitleByExp(int32_t experience, int32_t& level, std::string& title, int32_t& next) {
    // Starting at the first row gives even a negative experience a level.
    const LevelRow* row = &kLevels.front();
    // The lower bound is inclusive: 999 is still level 4, 1000 is level 5. Past the last threshold
    // the player stays at level 20.
    for (const LevelRow& each : kLevels) {
        if (experience >= each.from) {
            row = &each;
        }
    }
    level = row->level;
    title = row->title;
    next = row->next;
}

int CUserInfoEx::ShowPlayerLevel(BOOL) {
    // Without a stored nickname nothing is computed, saved or drawn.
    if (std::string name; !SysFunc::LoadStringData(stored::kCurrentNickname, name)) {
        return 1;
    }
    int32_t experience = 0;
    GetPlayerExp(experience);
    // The value stored under this key is the experience, not the level number found below.
    SysFunc::SaveIntData(stored::kLevel, experience);
    int32_t level = 0;
    int32_t next = 0;
    std::string title;
    GetLevelTitleByExp(experience, level, title, next);
    SetText("KW_GUI_SELF_TITLE", title);
    SetText("KW_GUI_SELF_TITLE_EX", title);
    SetText("KW_GUI_SELF_LEVEL", formatText("LV. %d", level));
    SetText("KW_GUI_SELF_EXP", formatText("%d/%d", experience, next));
    SetExpCrop(experience, next);
    return 1;
}

void CUserInfoEx::SetExpCrop(int32_t experience, int32_t next) {
    tagSize bar;
    GetSize(kBar, bar);
    // The ratio counts from zero, not from the start of the level: at 1000 of 3000 a player new to
    // level 5 sees a third of the bar. The zero test also keeps a `next` of 0 from being divided
    // by, and the cast avoids a whole-number division.
    const double ratio = nearZero(experience) || nearZero(next) ? 0 : static_cast<double>(experience) / next;
    // The full width is read from the bar and only the crop is resized, so repeated calls do not
    // shrink it further.
    SetSize(kCrop, static_cast<FLOAT>(ratio * bar.width), bar.height);
    SetRender(kBar, !nearZero(ratio));
}
