// The shell's player records and seats.
#include <cstdlib>

#include "base/charset.h"
#include "base/text.h"
#include "client/shell/main_wnd.h"
#include "platform/stored_values.h"

namespace {

// The table knows the players of this brand only by their account, so the client puts in the name it has stored.
constexpr uint32_t kLocallyNamedBrand = 3;
// In order of preference: the account name is used only when no nickname is stored.
constexpr const char* kStoredNameKeys[] = {stored::kCurrentNickname, stored::kAccountName};

// Replaces only nickName, converting the stored UTF-8 text to GB2312. If both keys load empty, the
// record keeps the name it came with.
void useStoredName(msgPlayerData& data) {
    for (const char* key : kStoredNameKeys) {
        if (const std::string name = stored::load(key); !name.empty()) {
            copyGb2312ToField(data.nickName, utf8ToGb2312(name));
            return;
        }
    }
}

// Returns a borrowed pointer to a record that the map still owns, or null when none passes. If
// several pass, the map's iteration order decides.
template <typename Players, typename Test>
IPLAYER* firstPlayer(const Players& players, Test test) {
    for (const auto& entry : players) {
        if (test(*entry.second)) {
            return entry.second.get();
        }
    }
    return nullptr;
}

// Turns a seat around the table by steps, which may be negative. The second modulo brings a
// negative remainder back into range: seat 0, steps -1, four seats gives (-1 + 4) % 4 = 3. Seats
// out of range are not wrapped: below 0 gives -1, past the end gives seatCount. That check also
// keeps a seatCount of 0 away from the division.
int rotateSeat(int seat, int steps, int seatCount) {
    if (seat < 0) {
        return -1;
    }
    if (seat >= seatCount) {
        return seatCount;
    }
    return ((seat + steps) % seatCount + seatCount) % seatCount;
}

}  // namespace

void MainWnd::OnUserReset(UserId user, const msgPlayerData* data, const msgPlayerDataEx* extra) {
    const bool own = user == self_;
    // A table tells a client of the others again once he has his own record.
    if (players_.empty() && !own) {
        return;
    }
    // A reference into the map, so that a new user's empty slot is filled in place below.
    std::unique_ptr<PlayerLibrary>& player = players_[user];
    if (!player) {
        player = std::make_unique<PlayerLibrary>();
        player->SetLpGameInterface(this);
    }
    if (data) {
        // A copy, because the caller's record is const and the name may have to change before it
        // is stored.
        msgPlayerData record = *data;
        if (own && record.brandId == kLocallyNamedBrand) {
            useStoredName(record);
        }
        player->store(record);
    }
    if (extra) {
        player->store(*extra);
    }
    // After both stores, so that the saved score comes from the updated record.
    if (online_ && own) {
        stored::save(stored::kCurrentScore, std::to_string(player->getPlayTypeScore()));
    }
}

IPLAYER* MainWnd::findPlayer(UserId user) const {
    const auto found = players_.find(user);
    return found != players_.end() ? found->second.get() : nullptr;
}

bool MainWnd::GetSelfUserID(UserId& user) const {
    user = self_;
    return user != kNoUser;
}

bool MainWnd::GetPlayerData(UserId user, IPLAYER*& player) const {
    player = findPlayer(user);
    return player != nullptr;
}

bool MainWnd::GetSelfPlayer(IPLAYER*& player) const {
    return GetPlayerData(self_, player);
}

// Watchers are passed over even when their seat number matches.
bool MainWnd::GetPlayingPlayerBySeat(int seat, IPLAYER*& player) const {
    player = firstPlayer(players_, [&](const IPLAYER& each) { return each.getSeat() == seat && !each.isWatcher(); });
    return player != nullptr;
}

bool MainWnd::GetPlayingUserIDBySeat(int seat, UserId& user) const {
    IPLAYER* player = nullptr;
    user = GetPlayingPlayerBySeat(seat, player) ? player->userId() : kNoUser;
    return user != kNoUser;
}

// OnPlayerFilter accepts a player by returning 0, not true.
bool MainWnd::GetPlayerByFilter(int kind, int first, int second, IPLAYER*& player) const {
    player = firstPlayer(players_, [&](const IPLAYER& each) { return OnPlayerFilter(kind, first, second, each) == 0; });
    return player != nullptr;
}

IPLAYER* MainWnd::FindUserByPTNumID(int64_t number) const {
    return firstPlayer(players_,
                       [&](const IPLAYER& each) { return std::strtoll(each.getPTNumberID(), nullptr, 10) == number; });
}

// Without an own record the seat counts as 0, so the two conversions below still give a result.
int MainWnd::GetMySeatNo() const {
    const IPLAYER* self = selfPlayer();
    return self ? self->getSeat() : 0;
}

// For kOwnLocal the offsets cancel and the result is the own seat.
int MainWnd::GetSeatByLocal(int local) const {
    return rotateSeat(local, GetMySeatNo() - kOwnLocal, GetMaxPlayer());
}

// The inverse of GetSeatByLocal: the same rotation with the steps negated.
int MainWnd::GetLocalBySeat(int seat) const {
    return rotateSeat(seat, kOwnLocal - GetMySeatNo(), GetMaxPlayer());
}

bool MainWnd::SendQueryAction(UserId from, UserId to, uint32_t /*action*/, uint32_t /*answer*/) {
    return findPlayer(from) && findPlayer(to);
}

bool MainWnd::SendReplyAction(UserId from, UserId to, uint32_t /*action*/, uint32_t /*answer*/) {
    return findPlayer(from) && findPlayer(to);
}
