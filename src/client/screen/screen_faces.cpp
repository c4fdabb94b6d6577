// The players' faces, and the information cards that a press on a face shows for a moment.
#include "base/format.h"
#include "base/text.h"
#include "client/screen/screen_keys.h"
#include "client/screen/ui_framework.h"

namespace {

// Fills and shows the texts and portraits at each seat and runs the timers of the information
// cards. InitPlayerFace has to come first, because it appends the layout of each seat and the
// timer that showCard and hideCard index by the same local number. ShowFaceInfo then finds the
// player by id, turns him into a local seat, and lets fillFace and fillCard write into the keys
// built from that seat. UpdatePlayerInfo is the narrower path for a changed score and leaves the
// other texts alone.
constexpr float kCardMilliseconds = 1500;
constexpr int32_t kMobileClient = 2;
constexpr uint16_t kPlayedForWealth = 2;
// The right of a player whose card shows a fixed rate of wins.
constexpr int32_t kHiddenWinRate = 0x200;

int32_t portraitFrame(const IPLAYER& player) {
    return player.IsMale() ? 1 : 0;
}

// The share of count in the games played, as a whole percentage rounded down. Seven wins, five
// losses, one draw and two escapes make 15 games, and 700 / 15 gives 46. The sums are done in 64
// bits so that count * 100 cannot overflow, and a player without games divides by 1 and gets 0.
std::string rateText(int32_t count, const IPLAYER& player) {
    const int64_t games = int64_t{player.getWin()} + player.getLose() + player.getDraw() + player.getEscape();
    return std::to_string(int64_t{count} * 100 / (games == 0 ? 1 : games)) + "％";
}

}  // namespace

std::string uiFramework::GetPlayerFaceDUIKey(int local) const {
    return numberedKey(TableKey::kFace, local);
}

std::string uiFramework::GetPlayerFaceUIKeyword(int local, Key child) const {
    return childKey(GetPlayerFaceDUIKey(local), child);
}

void uiFramework::InitPlayerFace() {
    for (int local = 0; local < GetMaxPlayer(); ++local) {
        const std::string face = GetPlayerFaceDUIKey(local);
        const std::string card = numberedKey(TableKey::kCard, local);
        AppendDui(face, TableTemplate::kFace, face, local);
        AppendDui(card, TableTemplate::kCard, card, local);
        // One timer per seat, added in seat order, so that a timer's index is the local number of
        // its card.
        cardTimers_.emplace_back();
    }
}

// Returns false only when the user is not found. Hiding leaves the old texts in the face, since
// they are written anew when it is shown.
bool uiFramework::ShowFaceInfo(UserId user, bool show) {
    const IPLAYER* player = findPlayer(user);
    if (!player) {
        return false;
    }
    const int local = localOf(*player);
    const std::string face = GetPlayerFaceDUIKey(local);
    SetRender(face, show);
    if (show) {
        fillFace(face, *player);
    }
    // The card is filled even when the face is being hidden. If the layout has no card for this
    // seat, the shared card is filled instead, but only the first time: exchange returns the old
    // flag and sets it in one step.
    if (const std::string card = numberedKey(TableKey::kCard, local); GetCfgGui(card)) {
        fillCard(card, *player);
    } else if (!std::exchange(sharedCardFilled_, true)) {
        fillCard(TableKey::kSharedCard, *player);
    }
    return true;
}

void uiFramework::fillFace(Key face, const IPLAYER& player) {
    SetText(childKey(face, TableKey::kInfoName), player.getNickName());
    SetText(childKey(face, TableKey::kInfoScore), std::to_string(player.getPlayTypeScore()));
    LCCFunc::GoAniFrame(childKey(face, TableKey::kInfoDefaultPortrait), portraitFrame(player));
}

void uiFramework::fillCard(Key card, const IPLAYER& player) {
    TTABLEDATA table;
    GetTableData(table);
    const auto write = [&](Key child, Text text) { SetText(childKey(card, child), text); };

    // A card holds the same name, score and default portrait children as a face, so fillFace
    // serves both.
    fillFace(card, player);
    LCCFunc::GoAniFrame(childKey(card, TableKey::kInfoPortrait), portraitFrame(player));
    write(TableKey::kInfoTitle, table.playType == kPlayedForWealth ? player.GetTitleMoney() : player.GetTitleScore());
    write(TableKey::kInfoWinRate, player.getRight() & kHiddenWinRate ? "49%" : rateText(player.getWin(), player));
    write(TableKey::kInfoEscapeRate, rateText(player.getEscape(), player));
    write(TableKey::kInfoRecord, recordLine(player));
    write(TableKey::kInfoId, formatText("%u.%u", player.getBrandID(), player.getNumberID()));
}

std::string uiFramework::recordLine(const IPLAYER& player) const {
    return formatText("胜%d 负%d 逃%d", player.getWin(), player.getLose(), player.getEscape());
}

void uiFramework::ShowSignMobile(UserId user, bool show) {
    if (const IPLAYER* player = findPlayer(user)) {
        const bool mobile = player->getClientType() == kMobileClient;
        // A player who is not on a mobile client gets the sign hidden even when show is true,
        // which clears what an earlier player left at that seat.
        SetRender(numberedKey(TableKey::kMobileSign, localOf(*player)), show && mobile);
    }
}

// Both calls look the player up again by his id, so this must run before he is removed from the
// players.
void uiFramework::hideFace(const IPLAYER& player) {
    if (!player.isWatcher()) {
        ShowFaceInfo(player.userId(), false);
        ShowSignMobile(player.userId(), false);
    }
}

bool uiFramework::UpdatePlayerInfo(const IPLAYER* player) {
    if (!player) {
        return false;
    }
    const std::string score = numberedKey(TableKey::kPlayerScore, localOf(*player));
    SetText(score, std::to_string(player->getPlayTypeScore()));
    SetRender(score, true);
    showCardScore(*player);
    return true;
}

void uiFramework::showCardScore(const IPLAYER& player) {
    SetText(childKey(numberedKey(TableKey::kCard, localOf(player)), TableKey::kInfoScore),
            std::to_string(player.getPlayTypeScore()));
}

// The seat is read from the last character of the key alone: a key ending in 2 opens card 2. This
// holds for seats 0 to 9 and needs a key that is not empty.
void uiFramework::showCard(Key faceKey) {
    const int32_t local = leadingInteger(faceKey.substr(faceKey.size() - 1));
    if (local < std::ssize(cardTimers_)) {
        SetRender(numberedKey(TableKey::kCard, local), true);
        cardTimers_[static_cast<size_t>(local)].StartTickCount(kCardMilliseconds);
    }
}

// The index is not checked here, so local must be below the number of timers that InitPlayerFace
// added.
void uiFramework::hideCard(size_t local) {
    cardTimers_[local].StopTickCount();
    SetRender(numberedKey(TableKey::kCard, static_cast<int>(local)), false);
}
