// The test server's link, and the way of a request to its answer.
#include "support/lobby/lobby_server.h"

#include <chrono>
#include <thread>

#include "engine/core/main_thread.h"

using namespace server_wire;
using namespace std::chrono_literals;

namespace {

// Both ends belong to the range: push sends 11000 and 11999 under roomAppId_, and 12000 under
// kLobbyAppId.
constexpr uint16_t kFirstRoomId = 11000;
constexpr uint16_t kLastRoomId = 11999;

}  // namespace

// The callback holds this, so the server must stay at its address while the table lives. What the
// table says while relaying_ is false is dropped, not kept for later.
LobbyServer::LobbyServer(int port)
    : port_(port), table_([this](uint16_t id, std::string_view body) {
          if (relaying_) {
              pushTableMessage(id, body);
          }
      }) {}

// One turn of the server: read, answer, accept, let the table's time pass, write. Reading must
// precede accepting, because acceptClient closes the old link and whatever was still unread on it
// would be lost. A new client's bytes are first read on the next turn.
void LobbyServer::serve() {
    // The previous link's last words come first.
    received_ += port_.receive();
    // key_ is looked up anew for each packet, so a key that one answer sets already holds for the
    // next packet of the same batch.
    for (Request request; takePacket(received_, key_, request);) {
        // The list gets a copy and the answer gets the loop's own request, so an answer may clear
        // or take requests_ without losing what it is reading.
        requests_.push_back(request);
        if (const auto script = scripted_.find(request.id); script != scripted_.end()) {
            const Answer answer = script->second;  // it may replace itself
            answer(request);
        } else {
            answerAsUsual(request);
        }
    }
    if (port_.acceptClient()) {
        ++linkCount_;
        // Key, half-read input and unsent output belong to the old link and would garble the new
        // one. Recorded requests, scripted answers, the world and the table carry over.
        key_ = kDefaultKey;
        received_.clear();
        unsent_.clear();
        relaying_ = false;
    }
    table_.keepTime();
    flush(bytesPerServe_);
}

// The condition is tested before the clock, so one that already holds returns true without serving
// at all. A patience of 3 allows 30 seconds.
bool LobbyServer::serveUntil(const std::function<bool()>& condition, const std::function<void()>& clientStep,
                             int patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience * 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        serve();
        std::this_thread::sleep_for(100us);
        // A step given by the test replaces the main-thread tasks; it has to run them itself if it
        // needs them.
        if (clientStep) {
            clientStep();
        } else {
            engine::runMainThreadTasks();
        }
    }
    return true;
}

std::vector<LobbyServer::Request> LobbyServer::requests(uint16_t id) const {
    std::vector<Request> found = requests_;
    std::erase_if(found, [id](const Request& request) { return request.id != id; });
    return found;
}

std::vector<int> LobbyServer::requestIds() const {
    std::vector<int> ids;
    for (const Request& request : requests_) {
        ids.push_back(request.id);
    }
    return ids;
}

// The request is still recorded, and restoreAnswer brings the usual answer back.
void LobbyServer::ignore(uint16_t id) {
    answerWith(id, [](const Request&) {});
}

// Looks past scripted_, so a scripted answer can call this to add to the usual reply without
// calling itself again. An id that is not in the table gets no reply.
void LobbyServer::answerAsUsual(const Request& request) {
    using namespace LobbyMsg;
    static const std::map<uint16_t, void (LobbyServer::*)(const Request&)> kAnswers = {
        {kVersion, &LobbyServer::answerVersion},
        {kAskKey, &LobbyServer::answerKey},
        {kAskLogin, &LobbyServer::answerLogin},
        {kEAuthAnswer, &LobbyServer::answerCardCheck},
        {kAskStanding, &LobbyServer::answerStanding},
        {kAskTempSession, &LobbyServer::answerTempSession},
        {kAskProps, &LobbyServer::answerProps},
        {kAskFileList, &LobbyServer::answerFileList},
        {kAskFile, &LobbyServer::answerFile},
        {kAskPlayerCounts, &LobbyServer::answerPlayerCounts},
        {kAskLogout, &LobbyServer::answerLogout},
        {kChat, &LobbyServer::relayChat},
        {kRoomHeartbeat, &LobbyServer::echo},
        {kAskDispatch, &LobbyServer::answerDispatch},
        {kAskRoomInfo, &LobbyServer::answerRoomInfo},
        {kAskJoinRoom, &LobbyServer::answerJoinRoom},
        {kAskSeatAction, &LobbyServer::answerSeatAction},
        {kAskLeaveRoom, &LobbyServer::answerLeaveRoom},
        {kAskBankBalance, &LobbyServer::answerBankBalance},
        {kAskBankTransfer, &LobbyServer::answerBankTransfer},
        {kAskClientVersion, &LobbyServer::answerClientVersion},
        {kAskTable, &LobbyServer::answerTable},
        {kToTable, &LobbyServer::passToTable},
        {kLeaveTable, &LobbyServer::leaveTable},
        {kAskJoinMatches, &LobbyServer::answerJoinMatches},
        {kAskMatch, &LobbyServer::answerMatch},
        {kAskOwnRounds, &LobbyServer::answerOwnRounds},
        {kAskSignup, &LobbyServer::answerSignup},
        {kAskCancelSignup, &LobbyServer::answerCancelSignup},
        {kAskSignedUp, &LobbyServer::answerSignedUp},
        {kServerTime, &LobbyServer::answerServerTime},
        {kAskEnterMatch, &LobbyServer::answerEnterMatch},
    };
    if (const auto answer = kAnswers.find(request.id); answer != kAnswers.end()) {
        (this->*answer->second)(request);
    }
}

// The packet is made with the key of this moment, even if it leaves later. Without a trickle it
// goes out at once; with one it waits in unsent_ for serve.
void LobbyServer::push(uint16_t id, const std::string& body) {
    unsent_ += packet(id, body, key_, id >= kFirstRoomId && id <= kLastRoomId ? roomAppId_ : kLobbyAppId);
    if (bytesPerServe_ == 0) {
        flush(unsent_.size());
    }
}

// A limit of 0 sends nothing, which makes serve's call idle unless a trickle is set. With 250
// bytes waiting and a limit of 100, three turns send 100, 100 and 50.
void LobbyServer::flush(size_t limit) {
    if (limit > 0 && !unsent_.empty()) {
        port_.send(std::string_view(unsent_).substr(0, limit));
        unsent_.erase(0, limit);
    }
}

// A chat to the whole room reaches everyone in it, its sender too, with the sender's ids; one to a single player goes
// to him alone, and the only other players here are the table's robots.
void LobbyServer::relayChat(const Request& request) {
    constexpr uint8_t kToTheRoom = 1;
    // One byte for the kind of chat and three 4-byte numbers put the text at offset 13. The first
    // number is passed on, and the other two are replaced by the sender's ids.
    constexpr size_t kTextAt = 1 + 3 * 4;
    if (request.body.size() < kTextAt || numberAt(request.body, 0, 1) != kToTheRoom) {
        return;
    }
    const LobbyWorld::Player& sender = world.player;
    push(LobbyMsg::kChat, Body()
                              .u8(kToTheRoom)
                              .u32(numberAt(request.body, 1, 4))
                              .u32(sender.areaId)
                              .u32(sender.numId)
                              .raw(request.body.substr(kTextAt)));
}

// Other flags give an empty string, so a reply can append the result without asking which flag it
// has.
std::string LobbyServer::boxFor(uint8_t flag) const {
    return flag == 1 ? Body().box(world.refusalText) : Body();
}
