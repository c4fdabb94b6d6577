// The score rules of the room at the table: the lobby's hints, removal from the room, and the way into another.
#include <algorithm>

#include "base/base_func.h"
#include "client/screen/screen_keys.h"
#include "client/screen/ui_framework.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "lobby/services/hint.h"
#include "lobby/services/scene_flow.h"
#include "lobby/services/store/store.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"

namespace {

// A player who has lost nearly everything is granted a minimum living allowance.
constexpr std::string_view kAllowanceHint = "MLSH";
// Only these kinds are shown as dialogs. An entry of another kind is passed over in silence, yet
// still counts as a hint for the caller.
constexpr std::string_view kHintKinds[] = {"HINT", "RESU", "PROG", "SUGG", "SYST", "FEXG",        "FCGR",
                                           "ADVE", "FULL", "DOWN", "BYCD", "TPUP", kAllowanceHint};

// Whether highest itself belongs to the band is up to the user of it: suitsPlayer leaves it out,
// offerOtherRoom lets it in.
struct ScoreBand {
    int32_t lowest;
    int32_t highest;
};

CGameData& model() {
    return *CGameData::shareGameData();
}

CLobby30* lobby() {
    return CLobbyManager::shareLobbyManager()->GetLobby();
}

// Both rules must be present, otherwise there is no band at all. An upper rule of kNoBound becomes
// the largest int32_t, so the callers need no special case.
std::optional<ScoreBand> bandOf(const TextMap& rules, const char* lowestKey, const char* highestKey) {
    const auto lowest = rules.find(lowestKey);
    const auto highest = rules.find(highestKey);
    if (lowest == rules.end() || highest == rules.end()) {
        return std::nullopt;
    }
    return ScoreBand{leadingInteger(lowest->second),
                     highest->second == GroupRule::kNoBound ? INT32_MAX : leadingInteger(highest->second)};
}

bool suitsPlayer(const TGROUPDATA& group) {
    const int32_t score = model().GetPlayerTypeScore(model().GetPlayerType());
    const auto band = bandOf(group.rules, GroupRule::kSuitableMinScore, GroupRule::kSuitableMaxScore);
    // With a band from 1000 to 5000, scores of 1000 and 4999 suit and 5000 does not. A group
    // without a band suits nobody.
    return band && score >= band->lowest && score < band->highest;
}

void refreshGameData() {
    if (lobby()) {
        lobby()->ReqPlayerGameData();
    }
}

// False means that no group was usable and nothing was asked of the lobby manager;
// playOnWithAllowanceOrLeave relies on this to go back to the lobby.
bool quickStart(int32_t groupId) {
    TGROUPDATA group;
    if (groupId == CGameData::kNone || !model().GetGroupData(groupId, group)) {
        return false;
    }
    CLobbyManager::shareLobbyManager()->QuickStart(group.roomAppIds);
    return true;
}

}  // namespace

int32_t uiFramework::JudgeRoomRule() const {
    TGROUPDATA group;
    // The order matters: the group is filled by the first call before suitsPlayer reads its rules.
    // Only the current group is considered here, while GetGroupIDByGroupRule takes the first
    // suitable one in the list.
    return model().GetCurrentGroupData(group) && suitsPlayer(group) ? group.groupId : CGameData::kNone;
}

int32_t uiFramework::GetGroupIDByGroupRule() const {
    const std::vector<TGROUPDATA>& groups = model().GetGroupDatas();
    const auto found = std::ranges::find_if(groups, suitsPlayer);
    return found != groups.end() ? found->groupId : CGameData::kNone;
}

// Entries are parted by "||", and the first single bar in an entry parts its kind from its text:
// "HINT|Hello" is a hint with the text Hello. Returns true once an entry has such a bar, whether
// or not anything was shown.
bool uiFramework::ParseChatMsgToHint(const std::string& text) {
    CBaseFunc::Texts entries;
    CBaseFunc::stovs(text, "||", entries);
    bool anyHint = false;
    for (const std::string& entry : entries) {
        const size_t bar = entry.find('|');
        if (bar == std::string::npos) {
            continue;
        }
        anyHint = true;
        const std::string kind = entry.substr(0, bar);
        const std::string hint = entry.substr(bar + 1);
        // While the store box is open or the table is being forced to close, the allowance text is
        // saved instead of shown, the closing is called off, and the remaining entries are
        // dropped.
        if (kind == kAllowanceHint && (storeBoxPending_ || closeState_ == CloseCode::kForced)) {
            // The next table shows it.
            closeState_ = kNotClosing;
            model().SaveMinimumLivingStandardHintMsg(hint);
            break;
        }
        if (std::ranges::count(kHintKinds, kind) != 0) {
            hints_->ShowDialogHint(hint);
        }
        if (kind == kAllowanceHint) {
            // The score on the screen is out of date after a grant, so it is requested anew. The
            // quick start does nothing if the current group no longer suits the player.
            refreshGameData();
            quickStart(JudgeRoomRule());
        }
    }
    return anyHint;
}

void uiFramework::OnPushPlayerLeaveEx(const std::string& text) {
    if (!lobby()) {
        return;
    }
    MainWnd::OnPushPlayerLeaveEx(text);
    // Read before the request to leave, because the room's group and the mark for the next entry
    // both depend on it.
    const int32_t room = model().GetRoomAppID();
    TGROUPDATA group;
    if (!model().GetGroupData(model().GetGroupIDByRoomAppID(room), group)) {
        return;
    }
    model().SetHadLeaveRoom(room);
    lobby()->ReqLeaveRoom();
    for (const char* button : {TableKey::kStartButton, TableKey::kOpenStartButton, TableKey::kChangeSeatButton}) {
        ShowBtn(button, true, true);
    }
    offerOtherRoom(group.rules);
}

void uiFramework::offerOtherRoom(const TextMap& rules) {
    const auto band = bandOf(rules, GroupRule::kMinScore, GroupRule::kMaxScore);
    if (!band) {
        return;
    }
    // The score that OnRespPlayerGameData saved last. In a band from 1000 to 5000, a score of 900
    // leads to the store box, 6000 to the quick start box, and 5000 to neither.
    const int32_t score = leadingInteger(stored::load(stored::kCurrentScore));
    if (score < band->lowest) {
        // The box must exist before the flag is set, as the flag is cleared by the answer to it.
        // Until then ParseChatMsgToHint holds back the allowance.
        if (model().GetIsOpenStore() && GetCfgGui(MoneyBox::kStoreKey)) {
            storeBoxPending_ = true;
            hints_->ShowMessageBox("", "", false, MoneyBox::kStoreId, MoneyBox::kStoreKey);
        }
    } else if (score > band->highest && GetCfgGui(MoneyBox::kQuickStartKey)) {
        hints_->ShowMessageBox("", "", false, MoneyBox::kQuickStartId, MoneyBox::kQuickStartKey);
    }
}

void uiFramework::onRoomBoxAnswer(bool accepted, CommandParam box) {
    if (box != MoneyBox::kStoreId && box != MoneyBox::kQuickStartId) {
        return;
    }
    storeBoxPending_ = false;
    // Refusing either box leads the same way: on with a saved allowance, or back to the lobby.
    if (!accepted) {
        playOnWithAllowanceOrLeave();
    } else if (box == MoneyBox::kStoreId) {
        model().ClearMinimumLivingStandardHintMsg();
        OnMsgNotifyGoStore();
    } else {
        quickStart(GetGroupIDByGroupRule());
    }
}

void uiFramework::playOnWithAllowanceOrLeave() {
    // A saved text means that an allowance was granted. Without one, or when the current group
    // does not suit the score, the group is kNone, quickStart fails and the lobby opens.
    const int32_t group = model().GetMinimumLivingStandardHintMsg().empty() ? CGameData::kNone : JudgeRoomRule();
    if (group != CGameData::kNone) {
        refreshGameData();
    }
    if (!quickStart(group)) {
        ISceneFlow::goScene(SceneId::kOnlineTable, SceneId::kLobby, 0);
    }
}

void uiFramework::OnRespPlayerGameData(int flag, int /*value*/, const TPLAYERGAMEDATA& data) {
    IPLAYER* self = selfPlayer();
    if (flag != 0 || !self) {
        return;
    }
    const int32_t type = model().GetPlayerType();
    const bool forScore = type == CGameData::kScorePlayer || type == CGameData::kScoreAndWealthPlayer;
    const bool forWealth = type == CGameData::kWealthPlayer || type == CGameData::kScoreAndWealthPlayer;
    if (forScore) {
        self->SetGameScore(data.score);
    }
    if (forWealth) {
        self->SetGameRich(data.wealth);
    }
    if (forScore || forWealth) {
        // A player for both score and wealth has both stored, but his wealth is what counts as the
        // score in play.
        self->SetPlayTypeScore(forWealth ? data.wealth : data.score);
        // Saved for offerOtherRoom, which compares this value with the room's band.
        stored::save(stored::kCurrentScore, std::to_string(self->getPlayTypeScore()));
    }
    UpdatePlayerInfo(self);
    CStore::ShareStore()->HintRechargeBtn(model().GetCurrentGroupID());
}

void uiFramework::OnMsgNotifyGoStore() {
    CStore::ShareStore()->OfferQuickRecharge(kQuickSceneTable);
}
