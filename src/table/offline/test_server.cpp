/*
 * Keeps the process's one offline host, which joins the consoles of the client to the table and
 * its logic. Creating a console makes a player from a stored record, seats him and adds him to the
 * table; UserEnter later presents him to the logic. Client messages go from the console to the
 * table, and replies come back through the table's callback to the console of the addressed user.
 * Since a callback may release the host at any point, the entry points hold a reference to it
 * while they work.
 */
#include "table/offline/test_server.h"

#include <algorithm>
#include <utility>

#include "base/clock.h"
#include "table/game/module.h"
#include "table/table_random.h"

namespace {

std::shared_ptr<CTestServer> server;

void closeServer() {
    // The global is emptied before the consoles are detached, so a sender that creates or releases
    // a console from SetConsole does not meet the closing host. The local reference keeps that
    // host alive until all are detached.
    if (const std::shared_ptr<CTestServer> closing = std::exchange(server, nullptr)) {
        closing->ReleaseConsoles();
    }
}

}  // namespace

// The consoles.

IConsoleClient* IConsoleClient::CreateConsoleClient(IConsoleSender* sender, int32_t seat, bool robot, bool keep) {
    if (!keep) {
        closeServer();
    }
    if (!server) {
        server = std::make_shared<CTestServer>();
        server->InitTestServer();
    }
    return server->CreateConsole(sender, static_cast<int16_t>(seat), robot);
}

IConsoleClient* IConsoleClient::ReleaseConsoleClient(IConsoleClient* console) {
    // Ownership is tested by address alone, so a pointer to a console already destroyed is not
    // followed. Releasing one console closes the host for the others too.
    if (server && server->owns(console)) {
        closeServer();
    }
    return nullptr;
}

void CConsoleClient::UserEnter(bool multi) {
    // A delivery during the entry may destroy this console, so the host and the player are copied
    // first and no member is used afterwards.
    const auto host = server_.shared_from_this();
    const PlayerRef own = player_;
    if (!multi) {
        // Seats already taken are passed over. When the records run out MakeOnePlayer gives null,
        // which EnterPlayer ignores.
        for (int16_t seat = 1; seat < host->table().getChairs(); ++seat) {
            if (!host->table().getPlayer(seat)) {
                host->EnterPlayer(host->MakeOnePlayer(seat, true));
            }
        }
        // The typed zero picks the search by seat; a plain 0 would suit the search by number id
        // equally well.
        if (const PlayerRef first = host->ListFindPlayer(int16_t{0})) {
            first->relink = false;
        }
    }
    host->EnterPlayer(own);
}

void CConsoleClient::ReceiveMessage(int32_t id, const char* data, int32_t length) {
    const auto host = server_.shared_from_this();
    // Found by ids among the host's players; with no match the null player makes the table drop
    // the message.
    const PlayerRef own = host->ListFindPlayer(static_cast<uint32_t>(brandId_), static_cast<uint32_t>(numberId_));
    host->table().DealGameMessage(own, id, data, length);
}

void CConsoleClient::OnTimer() {
    if (seat_ == 0) {
        const auto host = server_.shared_from_this();
        host->OnTimer();
    }
}

void CConsoleClient::OnConsoleMessage(int32_t id, const char* data, int32_t length) {
    if (sender_) {
        sender_->OnConsoleMessage(id, data, length);
    }
}

void CConsoleClient::detach() {
    // Cleared before the call, so nothing more is delivered to the sender and a second detach does
    // nothing.
    if (IConsoleSender* sender = std::exchange(sender_, nullptr)) {
        sender->SetConsole(nullptr);
    }
}

// The server.

CTestServer* CTestServer::current() {
    return server.get();
}

// The callback holds this object's address, so the server must stay where it was built.
CTestServer::CTestServer()
    : table_([this](const UserRef& user, uint16_t id, const char* data, uint16_t length) {
          sendSocketMessage(user, id, data, length);
      }) {}

void CTestServer::InitTestServer() {
    // A table that has its logic is kept as it is; the player list and the used records are reset
    // either way.
    if (!table_.logic()) {
        std::string rule;
        IConsoleServer::GetGameRule(rule);
        table_.CreateTable(rule);
        table_.InitTable();
    }
    players_.clear();
    indexUsed_ = {};
}

CConsoleClient* CTestServer::CreateConsole(IConsoleSender* sender, int16_t seat, bool robot) {
    const PlayerRef player = MakeOnePlayer(seat, robot);
    if (!player) {
        return nullptr;
    }
    // Each console is held by pointer, so the address given to the client stays good when the list
    // grows.
    CConsoleClient& console = *consoles_.emplace_back(std::make_unique<CConsoleClient>(*this, sender, player));
    console.SetBrandID(static_cast<int32_t>(player->getBrandID()));
    console.SetNumID(static_cast<int32_t>(player->getNumberID()));
    console.SetSeat(seat);
    return &console;
}

bool CTestServer::owns(const IConsoleClient* console) const {
    return std::ranges::any_of(consoles_, [console](const auto& own) { return own.get() == console; });
}

void CTestServer::ReleaseConsole(const IConsoleClient* console) {
    std::erase_if(consoles_, [console](const auto& own) { return own.get() == console; });
}

void CTestServer::ReleaseConsoles() {
    // The list is emptied first, so messages sent during the detaching find no console. The
    // consoles themselves live until the loop ends.
    for (const std::unique_ptr<CConsoleClient>& console : std::exchange(consoles_, {})) {
        console->detach();
    }
}

void CTestServer::sendSocketMessage(const UserRef& user, uint16_t id, const char* data, uint16_t length) {
    // Robots added by UserEnter have no console, and what is sent to them ends here. The second
    // test holds back messages for a user who is no longer the one at his seat.
    const auto console = std::ranges::find_if(consoles_, [&user](const auto& own) { return own->player() == user; });
    if (console != consoles_.end() && table_.playerAt(user->getSeat()) == user.get()) {
        (*console)->OnConsoleMessage(id, data, length);
    }
}

// The players.

PlayerRef CTestServer::MakeOnePlayer(int16_t seat, bool robot) {
    // The seat and state are written after the record is loaded and before the table can find the
    // player.
    const PlayerRef player = ListAddPlayer(seat);
    if (player) {
        player->data.seat = seat;
        player->data.state = UserState::kSeated;
        player->data.robot = robot;
        table_.addUser(player);
    }
    return player;
}

PlayerRef CTestServer::ListAddPlayer(int16_t seat) {
    const PlayerRef player = new CPlayer;
    // A refused player is released with the local reference, and the list stays as it was.
    if (players_.size() == kOfflinePlayerCount || !LoadRobotsInfo(seat, *player)) {
        return nullptr;
    }
    return players_.emplace_back(player);
}

bool CTestServer::LoadRobotsInfo(int16_t seat, CPlayer& player) {
    size_t index = 0;
    if (seat != 0) {
        // Without this test the loop below would not end once every robot record is in use.
        if (std::find(indexUsed_.begin() + 1, indexUsed_.end(), false) == indexUsed_.end()) {
            return false;
        }
        tableRandom().seed(currentSeconds());
        do {
            // Gives 1 to 11, as index 0 is kept for seat 0: a draw of 24 leaves 2 after the
            // division by 11 and becomes 3.
            index = static_cast<size_t>(tableRandom().next()) % (kOfflinePlayerCount - 1) + 1;
        } while (indexUsed_[index]);
    }
    indexUsed_[index] = true;
    loadPlayerRecord(index, player);
    return true;
}

void CTestServer::EnterPlayer(const PlayerRef& player) {
    // The order matters: null is ruled out first, then a player whom the table does not find at
    // his own seat, and the logic is asked last. An admitted robot starts at once.
    if (player && table_.getPlayer(player->getSeat()) == player && table_.LogicEnterPlayer(player) &&
        player->isRobot()) {
        table_.AutoStart(player);
    }
}

PlayerRef CTestServer::ListFindPlayer(uint32_t brandId, uint32_t numberId) const {
    const auto found =
        std::ranges::find_if(players_, [=](const PlayerRef& own) { return own->hasIds(brandId, numberId); });
    return found != players_.end() ? *found : nullptr;
}

PlayerRef CTestServer::ListFindPlayer(uint32_t numberId) const {
    const auto found = std::ranges::find(players_, numberId, &CPlayer::getNumberID);
    return found != players_.end() ? *found : nullptr;
}

PlayerRef CTestServer::ListFindPlayer(int16_t seat) const {
    // Compares the present seat, so after an exchange it finds the one who sits there now.
    const auto found = std::ranges::find(players_, seat, &CPlayer::getSeat);
    return found != players_.end() ? *found : nullptr;
}
