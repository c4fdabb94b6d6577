// Which watchers may see a player's hand.
#include "table/framework/base_logic.h"

namespace {

// Carries the exchange between a watcher who wants to see a hand and the player who holds it. A
// query is passed to the player while his setting is kAsk, and is otherwise answered by the table
// from that setting. The player's reply changes the list in his record, and his setup message
// changes the setting itself. Ids and users are first turned into a seat, and a missing one
// becomes kNoSeat, for which playerOfSeat gives null; setters then return false and the getter
// kAsk.
constexpr int16_t kNoSeat = -1;

int16_t seatOf(const UserRef& user) {
    return user ? user->getSeat() : kNoSeat;
}

int16_t seatOf(const CLogicPlayer* player) {
    return player ? player->getSeat() : kNoSeat;
}

}  // namespace

UserRef CBaseLogic::GetNextLookerAtSeat(int16_t seat, UserRef after) {
    // The table moves the reference on to the next watcher at each call, and it is a copy, so the
    // caller's own stays put. To visit all, pass each result back in until null comes: for
    // watchers at seats 2, 0, 2, asking for seat 2 gives the first, then the third, then null.
    while (GetTable()->getNextSeeer(after)) {
        if (after->getSeat() == seat) {
            return after;
        }
    }
    return nullptr;
}

UserRef CBaseLogic::GetNextLookerAtPlayer(uint32_t brandId, uint32_t numberId, UserRef after) {
    const CLogicPlayer* player = GetLogicPlayer(brandId, numberId);
    return player ? GetNextLookerAtSeat(player->getSeat(), after) : nullptr;
}

bool CBaseLogic::SetWatchAllowType(int16_t seat, uint8_t type) {
    CLogicPlayer* player = playerOfSeat(seat);
    return player && player->SetWatchAllowType(type);
}

bool CBaseLogic::SetWatchAllowType(uint32_t brandId, uint32_t numberId, uint8_t type) {
    return SetWatchAllowType(seatOf(GetLogicPlayer(brandId, numberId)), type);
}

bool CBaseLogic::SetWatchAllowType(UserRef user, uint8_t type) {
    return SetWatchAllowType(seatOf(user), type);
}

uint8_t CBaseLogic::GetWatchAllowType(int16_t seat) {
    const CLogicPlayer* player = playerOfSeat(seat);
    // Without a record the answer is kAsk, so a missing player never counts as having opened his
    // hand.
    return player ? player->GetWatchAllowType() : WatchAllow::kAsk;
}

uint8_t CBaseLogic::GetWatchAllowType(uint32_t brandId, uint32_t numberId) {
    return GetWatchAllowType(seatOf(GetLogicPlayer(brandId, numberId)));
}

uint8_t CBaseLogic::GetWatchAllowType(UserRef user) {
    return GetWatchAllowType(seatOf(user));
}

bool CBaseLogic::AppendWatchLooker(UserRef watcher) {
    CLogicPlayer* player = playerOfSeat(seatOf(watcher));
    return player && player->AppendWatchLooker(watcher);
}

bool CBaseLogic::RemoveWatchLooker(UserRef watcher) {
    CLogicPlayer* player = playerOfSeat(seatOf(watcher));
    return player && player->RemoveWatchLooker(watcher);
}

bool CBaseLogic::IsWatchLooker(UserRef watcher) {
    const CLogicPlayer* player = playerOfSeat(seatOf(watcher));
    return player && player->IsWatchLooker(watcher);
}

// The player decides by the ids in the query, so a watcher can ask only in his own name.
void CBaseLogic::OnQueryAction(UserRef user, const msgQueryAction& record, size_t size) {
    if (size != sizeof record || record.action != kActionSeeHand || !user || !user->isWatcher() ||
        !user->hasIds(record.brandId, record.numberId)) {
        return;
    }
    const UserRef player = GetPlayerUser(user->getSeat());
    const uint8_t type = GetWatchAllowType(user);
    if (type == WatchAllow::kAsk) {
        // The query goes on unchanged, so the player sees the watcher's ids and can name him in
        // his reply. An empty player needs no test here, as the send ignores him; the other branch
        // reads his ids and does need one.
        SendStreamPacket_OnePlayer(player, record);
    } else if (player) {
        // The player's ids come first, then the watcher's. Any setting other than kEverybody is
        // answered with a refusal.
        SendStreamPacket_OnePlayer(
            user, msgReplyAction{player->getBrandID(), player->getNumberID(), user->getBrandID(), user->getNumberID(),
                                 kActionSeeHand, type == WatchAllow::kEverybody});
    }
}

void CBaseLogic::OnReplyAction(UserRef user, const msgReplyAction& record, size_t size) {
    if (size != sizeof record || record.action != kActionSeeHand || record.answer > 1 || !user || user->isWatcher()) {
        return;
    }
    const UserRef watcher = GetLookerUser(record.brandId, record.numberId);
    const bool allowed = record.answer == 1;
    // The watcher must sit at the replying player's seat, so a player decides about his own hand
    // only. A repeated answer changes nothing and gives no notice: of two consents in a row, only
    // the first is reported.
    if (watcher && watcher->getSeat() == user->getSeat() && IsWatchLooker(watcher) != allowed) {
        allowed ? AppendWatchLooker(watcher) : RemoveWatchLooker(watcher);
        OnLookerWatchAllowTypeChange(watcher, allowed);
    }
}

void CBaseLogic::OnReplyActionSetup(UserRef user, const msgReplyActionSetup& record, size_t size) {
    if (size != sizeof record || record.enable != 1 || !user || user->isWatcher()) {
        return;
    }
    // Any value other than 1 goes back to kAsk, so this message can switch between these two
    // settings only.
    const uint8_t type = record.allowAll == 1 ? WatchAllow::kEverybody : WatchAllow::kAsk;
    // The notice goes out only for a setting that both differs and was stored; without a record
    // the store fails and nothing is reported.
    if (type != GetWatchAllowType(user) && SetWatchAllowType(user, type)) {
        OnPlayerWatchAllowTypeChange(user, type);
    }
}
