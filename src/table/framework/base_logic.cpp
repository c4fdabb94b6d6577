// The player records, and the way from one game to the next.
#include "table/framework/base_logic.h"

#include <algorithm>
#include <utility>

CBaseLogic::CBaseLogic() = default;

CBaseLogic::~CBaseLogic() {
    // The records came from GetOneLogicPlayer, so they go back through its counterpart and are not
    // simply destroyed. The sleeping records are cleared after that.
    for (std::unique_ptr<CLogicPlayer>& player : logicPlayers_) {
        CLogicPlayer::RecycleOneLogicPlayer(std::move(player));
    }
    CLogicPlayer::ClearSleepLogicPlayers();
}

int32_t CBaseLogic::onCreate(ITable* table, const std::string& rule) {
    CFrameworkLogic::onCreate(table, rule);
    // The static flag is shared by all tables of the process. exchange returns its old value, so
    // the first call finds false and prints the version, and later calls find true and skip it.
    if (static bool announced = false; !std::exchange(announced, true)) {
        table->debugString("==基础逻辑版本==================");
        table->debugString("BaseLogicVersion: %s", "1.04.1201.00");
        table->debugString("================================");
    }
    readWaitType(rule);
    return 0;
}

// startGame calls this for each new game, so whoever needs to know of a flight must read
// playerFled_ before the next game starts.
void CBaseLogic::Reset() {
    awaited_.reset();
    playerFled_ = false;
}

// The player records.

CLogicPlayer* CBaseLogic::GetLogicPlayer(int16_t seat) const {
    // The result is null for a seat without a record. Otherwise it points to a record owned by
    // logicPlayers_, which must not be kept past RemoveLogicPlayer.
    const auto found = std::ranges::find(logicPlayers_, seat, &CLogicPlayer::getSeat);
    return found != logicPlayers_.end() ? found->get() : nullptr;
}

CLogicPlayer* CBaseLogic::GetLogicPlayer(uint32_t brandId, uint32_t numberId) const {
    const auto found = std::ranges::find_if(
        logicPlayers_, [=](const auto& player) { return player->ComparePlayer(brandId, numberId); });
    return found != logicPlayers_.end() ? found->get() : nullptr;
}

CLogicPlayer* CBaseLogic::playerOfSeat(int16_t seat) {
    return seat >= 0 && seat < GetMaxPlayers() ? GetLogicPlayer(seat) : nullptr;
}

CFrameworkPlayer* CBaseLogic::GetFrameworkPlayer(int16_t seat) {
    return GetLogicPlayer(seat);
}

CFrameworkPlayer* CBaseLogic::GetFrameworkPlayer(uint32_t brandId, uint32_t numberId) {
    return GetLogicPlayer(brandId, numberId);
}

// The result says whether the user is known to the table, not whether a record was added. A second
// call for the same player returns true, but neither duplicates nor refreshes his record.
bool CBaseLogic::AppendLogicPlayer(uint32_t brandId, uint32_t numberId) {
    const UserRef user = GetPlayerUser(brandId, numberId);
    if (user && !IsLogicPlayer(brandId, numberId)) {
        logicPlayers_.push_back(CLogicPlayer::GetOneLogicPlayer());
        logicPlayers_.back()->UpdatePlayer(user, options().falseName);
    }
    return user != nullptr;
}

bool CBaseLogic::RemoveLogicPlayer(uint32_t brandId, uint32_t numberId) {
    // An unknown player gives a null pointer, which matches no record in the list, so the search
    // runs to the end and false is returned.
    const auto found =
        std::ranges::find(logicPlayers_, GetLogicPlayer(brandId, numberId), &std::unique_ptr<CLogicPlayer>::get);
    if (found == logicPlayers_.end()) {
        return false;
    }
    // Ownership is moved out first, so erase removes an empty pointer and the record itself can be
    // used again.
    CLogicPlayer::RecycleOneLogicPlayer(std::move(*found));
    logicPlayers_.erase(found);
    // With one record fewer, the earlier finding about who is being waited for may no longer hold.
    awaited_.reset();
    return true;
}

bool CBaseLogic::UpdateLogicPlayer(uint32_t brandId, uint32_t numberId) {
    CLogicPlayer* player = GetLogicPlayer(brandId, numberId);
    const UserRef user = GetPlayerUser(brandId, numberId);
    if (player && user) {
        player->UpdatePlayer(user, options().falseName);
    }
    // True only if both the record and the user exist; if either is missing, the record stays as
    // it was.
    return player && user;
}

bool CBaseLogic::IsLogicPlayer(uint32_t brandId, uint32_t numberId) {
    return GetLogicPlayer(brandId, numberId) != nullptr;
}

int32_t CBaseLogic::GetLogicPlayerCountByPlayState(tagPlayerState state) {
    return static_cast<int32_t>(std::ranges::count(logicPlayers_, state, &CLogicPlayer::GetPlayState));
}

int32_t CBaseLogic::GetPlayerCountByPlayState(tagPlayerState state) {
    return GetLogicPlayerCountByPlayState(state);
}

int32_t CBaseLogic::GetLogicPlayerCount() {
    return static_cast<int32_t>(logicPlayers_.size());
}

bool CBaseLogic::ExchangeSeat(int16_t firstSeat, int16_t secondSeat) {
    const UserRef first = GetPlayerUser(firstSeat);
    const UserRef second = GetPlayerUser(secondSeat);
    // The exchange is the last condition, so the table moves nobody unless both users and both
    // records are there.
    if (!first || !second || !GetLogicPlayer(firstSeat) || !GetLogicPlayer(secondSeat) ||
        !GetTable()->xChangePlayerSeat(first, second)) {
        return false;
    }
    // A record takes its seat from the user through UpdatePlayer, so both must be refreshed before
    // any are sent, or clients would get the old seats.
    UpdateLogicPlayer(first->getBrandID(), first->getNumberID());
    UpdateLogicPlayer(second->getBrandID(), second->getNumberID());
    // A client places the others by its own seat, so each hears of himself first.
    for (const bool toHimself : {true, false}) {
        // The first round sends each player only his own record. In the second the recipient is
        // null, which means everybody, so he gets his own once more.
        for (const UserRef& player : players()) {
            sendPlayerRecords(player->getBrandID(), player->getNumberID(), toHimself ? player : nullptr);
        }
        for (const UserRef& watcher : watchers()) {
            SendLookerData(watcher, toHimself ? watcher : nullptr);
        }
    }
    return true;
}

// From game to game.

void CBaseLogic::OnEnterGame(UserRef user, bool isWatcher) {
    WaitReadyOnEnterGame(user, isWatcher);
}

void CBaseLogic::OnPlayerStart(UserRef user) {
    if (user) {
        ResetWaitReadyInfo(user->getSeat());
    }
}

bool CBaseLogic::TestStartGame() {
    if (isGameRunning() || GetLogicPlayerCount() < GetMinPlayers()) {
        return false;
    }
    const int32_t ready = GetLogicPlayerCountByPlayState(tagPlayerState::kReady);
    // Everyone with a record must be ready, not just the minimum: with a minimum of 2 and three
    // players, two ready ones do not start the game.
    if (ready == GetLogicPlayerCount()) {
        startGame();
        return true;
    }
    // The wait for the last player begins when one more ready player would make up the minimum:
    // with a minimum of 2, at one ready. kEachSeat leaves this out.
    if (waitType_ != WaitType::kEachSeat && ready + 1 == GetMinPlayers()) {
        waitForLastPlayer();
    }
    return false;
}

void CBaseLogic::startGame() {
    // All of it before anybody hears, and can answer.
    std::vector<msgPlayerDataEx> starters;
    for (const std::unique_ptr<CLogicPlayer>& player : logicPlayers_) {
        player->SetPlayState(tagPlayerState::kPlaying);
        // The records are copied because an answer to the sends below might change logicPlayers_
        // while it was being walked.
        starters.push_back(player->playerDataEx());
    }
    markGameStarted();
    // This clears the flight and the awaited player of the game before, while nobody has yet been
    // told of the new one.
    Reset();

    for (const msgPlayerDataEx& starter : starters) {
        SendPlayerDataEx(starter.brandId, starter.numberId, nullptr);
    }
    int64_t gameNumber = 0;
    GetTable()->reportGameStart(&gameNumber);
    SendStreamPacket_AllPlayer(msgStarted{});
    OnStartGame();
}

void CBaseLogic::OnStartGame() {
    ResetWaitReadyInfos();
}

void CBaseLogic::OnExitNormal(UserRef user) {
    if (user) {
        ResetWaitReadyInfo(user->getSeat());
    }
}

void CBaseLogic::OnExitForc(UserRef user) {
    // Once set, the flag stays set until Reset, whoever leaves afterwards. A watcher leaving does
    // not count as flight.
    playerFled_ |= user && !user->isWatcher();
}

bool CBaseLogic::EscapePlayer(UserRef user, TALLY* tally) {
    // The tally must carry this user's own ids, and he must have a record; otherwise nothing is
    // reported and false is returned.
    if (!user || !tally || !user->hasIds(tally->brandId, tally->numberId) ||
        !IsLogicPlayer(tally->brandId, tally->numberId)) {
        return false;
    }
    GetTable()->reportPlayerEnd(user, tally);
    GetTable()->occupySeat(user->getSeat(), true);
    // The record is looked up again after the calls to the table, so a record that has gone in the
    // meantime is passed over.
    if (CLogicPlayer* player = GetLogicPlayer(tally->brandId, tally->numberId)) {
        // The figure is what the flight cost him: with a charge of 10 and a score change of -50 it
        // comes to 60.
        player->SetEscapePlayTypeScore(tally->serviceCharge - tally->scoreChange);
    }
    return true;
}

bool CBaseLogic::EndGame(TALLY* tallies, int32_t count) {
    // Robots start the next game inside the report, and that forgets the flight.
    const msgEnding ending{playerFled_ ? msgEnding::kPlayerFled : msgEnding::kPlayedOut};
    ArrangePlayer();
    GetTable()->reportGameEnd(tallies, count);
    UpdatePlayer();
    OnEndGame();
    // Clients hear of the end only after the report, the update of the players and OnEndGame; the
    // reason they are given is the one fixed at the top.
    SendStreamPacket_AllPlayer(ending);
    WaitReadyOnEndGame();
    return true;
}
