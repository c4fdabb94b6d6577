/*
 * Runs one table in memory around a game logic object, handing it messages and timer ticks and
 * answering its questions about the users. A client message passes a range check and reaches
 * onSocketMessage; what the logic sends goes out through the delivery callback. A user is added to
 * the list first and entered afterwards, because entering asks the logic to admit somebody whom it
 * can already look up. The users' state, seat and place in the list are shared by the lookups, the
 * game start and the game end, and the end of a game also updates the stored records.
 */
#include "table/offline/offline_table.h"

#include <algorithm>
#include <utility>

#include "base/base_func.h"
#include "base/text.h"
#include "table/game/module.h"
#include "table/offline/player_records.h"

namespace {

constexpr char kStartButton[] = "startbtn=1";

// The first pair with the key counts: "a=1;a=2" gives "1" for the key "a". A piece without two
// parts is passed over, and a missing key gives an empty string.
std::string rawValueOf(const std::string& rule, const std::string& key) {
    CBaseFunc::Texts pairs;
    CBaseFunc::stovs(rule, ";", pairs);
    for (const std::string& pair : pairs) {
        CBaseFunc::Texts parts;
        CBaseFunc::stovs(pair, "=", parts);
        if (parts.size() >= 2 && parts[0] == key) {
            return parts[1];
        }
    }
    return {};
}

// Each comparison adds 1 or 0, so a tally raises at most one of the four counters, while the score
// changes whatever the result.
void countResult(msgPlayerData& data, const TALLY& tally) {
    data.playTypeScore += tally.scoreChange;
    data.wins += tally.result == TALLY::Result::kWin;
    data.losses += tally.result == TALLY::Result::kLoss;
    data.draws += tally.result == TALLY::Result::kDraw;
    data.escapes += tally.result == TALLY::Result::kEscape;
}

}  // namespace

// The logic.

bool CCTable::CreateTable(const std::string& rule) {
    // Without this the old logic would live on until the other overload assigns the new one, and
    // the two would exist side by side.
    DestroyTable();
    return CreateTable(rule, std::unique_ptr<IGameLogic>(IConsoleServer::CreateGameLogic()));
}

bool CCTable::CreateTable(const std::string& rule, std::unique_ptr<IGameLogic> logic) {
    // The member is set before onCreate runs, so a logic that calls back into the table from there
    // already finds itself installed.
    logic_ = std::move(logic);
    if (logic_) {
        logic_->onCreate(this, rule);
    }
    return logic_ != nullptr;
}

void CCTable::OnTimer() {
    if (logic_) {
        logic_->OnTimer();
    }
}

void CCTable::DealGameMessage(const PlayerRef& player, int32_t id, const char* data, int32_t length) {
    // The test has to precede the casts: an id of 65537 would otherwise be cut to 1 and pass for
    // another message.
    if (std::in_range<uint16_t>(id) && std::in_range<uint16_t>(length)) {
        ProcessPackage(player, static_cast<uint16_t>(id), data, static_cast<uint16_t>(length));
    }
}

void CCTable::ProcessPackage(const PlayerRef& player, uint16_t id, const char* data, uint16_t length) {
    // The player is null when the console's ids match nobody, and such a message is dropped.
    if (logic_ && player) {
        logic_->onSocketMessage(player, id, data, length);
    }
}

int16_t CCTable::getChairs() {
    return static_cast<int16_t>(IConsoleServer::GetMaxPlayerCount());
}

int32_t CCTable::getLuaIntValue(const std::string& rule, const std::string& key) {
    return leadingInteger(rawValueOf(rule, key));
}

std::string CCTable::getLuaStrValue(const std::string& rule, const std::string& key) {
    const std::string value = rawValueOf(rule, key);
    // The size test stops a lone quote from counting as both the opening and the closing one.
    // 'abc' gives abc, and '' gives an empty string.
    const bool quoted = value.size() > 1 && value.front() == '\'' && value.back() == '\'';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

int32_t CCTable::sendSocketMessage(UserRef user, uint16_t id, const char* data, uint16_t length) {
    delivery_(user, id, data, length);
    return 0;
}

int32_t CCTable::userFilterChatMsg(UserRef user, const char* text, int32_t /*length*/) {
    // The text is not filtered here but handed back to the logic as a message box command from the
    // same user.
    if (text) {
        logic_->onReciveServerCommand(user, ServerCommand::kMessageBox, text);
    }
    return 0;
}

// Finding users.

PlayerRef CCTable::getRobot(uint32_t brandId, uint32_t numberId) const {
    // Finds the local player as readily as a robot, since the test covers just the ids and that
    // the user is no watcher.
    const auto found = std::ranges::find_if(
        users_, [=](const PlayerRef& user) { return !user->isWatcher() && user->hasIds(brandId, numberId); });
    return found != users_.end() ? *found : nullptr;
}

UserRef CCTable::getPlayer(int16_t seat) {
    const auto found = std::ranges::find_if(
        users_, [=](const PlayerRef& user) { return !user->isWatcher() && user->getSeat() == seat; });
    return found != users_.end() ? *found : nullptr;
}

int16_t CCTable::getPlayerCount() {
    return static_cast<int16_t>(std::ranges::count_if(users_, &IUser::isPlayer));
}

// Every message to all walks the users this way, so the test is known here and the users are compared by address.
template <typename Wanted>
bool CCTable::stepTo(Wanted isWanted, UserRef& user) const {
    // A null user starts the walk at the front. The flag is raised after the test, so the current
    // user is not found again: with A, B and C, null gives A, A gives B, and C gives false with
    // user unchanged. If the user has left the list in the meantime, the flag stays down and the
    // walk ends.
    bool passed = !user;
    for (const PlayerRef& candidate : users_) {
        if (passed && isWanted(*candidate)) {
            user = candidate;
            return true;
        }
        passed |= candidate.get() == user.get();
    }
    return false;
}

bool CCTable::getNextPlayer(UserRef& user) {
    return stepTo([](const CPlayer& candidate) { return candidate.isPlayer(); }, user);
}

bool CCTable::getNextSeeer(UserRef& user) {
    return stepTo([](const CPlayer& candidate) { return candidate.isWatcher(); }, user);
}

// Coming and going.

bool CCTable::LogicEnterPlayer(const PlayerRef& player) {
    if (!logic_) {
        return false;
    }
    std::string refusal;
    // A watcher and a player are tested by different calls, and a relinking player is admitted
    // without a test.
    const bool admitted = player->isWatcher()
                              ? logic_->onTestSeeerEnter(player, player->getSeat(), refusal)
                              : player->relink || logic_->onTestPlayerEnter(player, player->getSeat(), false, refusal);
    if (!admitted) {
        std::erase(users_, player);
        return false;
    }
    logic_->onUserEntered(player, player->relink);
    // Watchers cannot start a game, and a relinking player is not offered the start a second time.
    if (!player->isWatcher() && !player->relink) {
        offerStart(player);
    }
    return true;
}

void CCTable::offerStart(const PlayerRef& player) {
    logic_->onReciveServerCommand(player, ServerCommand::kShowButtons, kStartButton);
}

// Sends the same text as offerStart, but as the start itself and not as a button to show.
void CCTable::AutoStart(const PlayerRef& player) {
    if (logic_) {
        logic_->onReciveServerCommand(player, ServerCommand::kStart, kStartButton);
    }
}

bool CCTable::reqRemoveUser(UserRef user, int32_t reason, int32_t extra) {
    if (logic_) {
        // The logic hears of it while the user is still in the list, so it can look him up during
        // the call.
        logic_->onUserWillLeave(user, reason, extra);
    }
    std::erase(users_, user);
    return true;
}

void CCTable::DeletePlayer(const PlayerRef& player) {
    reqRemoveUser(player, player->getState() == UserState::kPlaying ? LeaveReason::kRemoved : LeaveReason::kDismissed,
                  0);
}

void CCTable::DeleteAllPlayer() {
    // Walks a copy, because the logic may answer by calling reqRemoveUser, which erases from
    // users_ and would upset a walk over the list itself.
    for (const PlayerRef& user : std::vector(users_)) {
        if (logic_) {
            logic_->onUserWillLeave(user, LeaveReason::kTableClosed, 0);
        }
    }
    users_.clear();
}

bool CCTable::xChangePlayerSeat(UserRef first, UserRef second) {
    // A null user, or one that is not a CPlayer, fails here before either seat has changed.
    auto* one = dynamic_cast<CPlayer*>(first.get());
    auto* other = dynamic_cast<CPlayer*>(second.get());
    if (!one || !other) {
        return false;
    }
    const int16_t seat = one->getSeat();
    one->data.seat = other->getSeat();
    other->data.seat = seat;
    return true;
}

// Games.

bool CCTable::reportGameStart(int64_t* /*gameNumber*/) {
    for (const PlayerRef& user : users_) {
        if (user->getState() == UserState::kSeated) {
            user->data.state = UserState::kPlaying;
        }
    }
    return true;
}

bool CCTable::reportGameEnd(TALLY* tallies, int32_t count) {
    SaveRobotsInfo(tallies, count);
    // All are seated again before anybody can start the next game.
    std::vector<PlayerRef> finished = users_;
    // The list is a copy cut down to those who played, so users who come or go during the calls
    // below do not disturb the loops.
    std::erase_if(finished, [](const PlayerRef& user) { return user->getState() != UserState::kPlaying; });
    for (const PlayerRef& user : finished) {
        user->data.state = UserState::kSeated;
    }
    for (const PlayerRef& user : finished) {
        // A robot starts at once, while a person is shown the button.
        user->isRobot() ? AutoStart(user) : offerStart(user);
    }
    return true;
}

void CCTable::SaveRobotsInfo(const TALLY* tallies, int32_t count) {
    // Null tallies are passed over, as is a tally whose ids match no player at the table.
    for (int32_t index = 0; tallies && index < count; ++index) {
        if (const PlayerRef player = getRobot(tallies[index].brandId, tallies[index].numberId)) {
            countResult(player->data, tallies[index]);
            savePlayerRecord(*player);
        }
    }
}
