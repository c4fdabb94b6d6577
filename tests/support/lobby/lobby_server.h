// A lobby server on real TCP, with a real table behind its relay. It has no thread: it works while the test calls
// serve or serveUntil, on the process's clock. The client needs server_wire::useSettings to understand it.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "support/link/server_wire.h"
#include "support/lobby/lobby_world.h"
#include "support/lobby/loopback_port.h"
#include "support/lobby/message_ids.h"
#include "support/lobby/relayed_table.h"

class LobbyServer {
public:
    using Request = server_wire::ClientPacket;
    using Answer = std::function<void(const Request&)>;

    static constexpr const char* kHost = "127.0.0.1";
    static constexpr uint32_t kLobbyAppId = 555;
    static constexpr size_t kChunkSize = 3000;

    // What a login asked for. Texts in UTF-8.
    struct Login {
        uint8_t userType = 0;
        uint32_t areaId = 0;
        std::string account;
        std::string password;
    };
    static constexpr uint8_t kWrongPassword = 48;

    // On a free port, or on the one asked for (LoopbackPort).
    explicit LobbyServer(int port = 0);

    static Login loginOf(const Request& request);
    std::vector<Login> logins() const;

    std::string port() const { return port_.number(); }

    // Accepts a client, answers what has arrived, and lets the table's time pass.
    void serve();
    // Serves, and runs the client, until the condition holds. False after ten seconds of real time for each round of
    // patience. Without a step of its own the client only takes what has arrived.
    bool serveUntil(const std::function<bool()>& condition, const std::function<void()>& clientStep = nullptr,
                    int patience = 1);

    // What the client has sent, over all its links.

    const std::vector<Request>& requests() const { return requests_; }
    std::vector<Request> requests(uint16_t id) const;
    std::vector<int> requestIds() const;
    void forgetRequests() { requests_.clear(); }
    // The requests since the last take or forget, forgotten in the same step.
    std::vector<Request> takeRequests() { return std::exchange(requests_, {}); }
    int linkCount() const { return linkCount_; }

    // Departures from the usual course.

    void answerWith(uint16_t id, Answer answer) { scripted_[id] = std::move(answer); }
    void ignore(uint16_t id);
    void restoreAnswer(uint16_t id) { scripted_.erase(id); }
    void answerAsUsual(const Request& request);
    // Addressed as from the room when the id is a room's, and otherwise as from the lobby.
    void push(uint16_t id, const std::string& body);
    void pushTableMessage(uint16_t id, std::string_view body);
    // The room sends the player away from his table, with the text of a message box.
    void pushRemoval(const std::string& text);
    void pushFileChunk(const std::string& name, size_t index);
    // The player keeps his seat at the table.
    void cutLink() { port_.dropClient(); }
    void refuseLinks() const { port_.refuseClients(); }
    // From now on one serve writes at most this many bytes.
    void trickle(size_t bytes) { bytesPerServe_ = bytes; }

    LobbyWorld world;

private:
    void flush(size_t limit);

    void answerVersion(const Request& request);
    void answerKey(const Request& request);
    void answerLogin(const Request& request);
    void replyToLogin(const Request& request);
    void pushCardCheck();
    void answerCardCheck(const Request& request);
    void answerStanding(const Request& request);
    void answerTempSession(const Request& request);
    void answerProps(const Request& request);
    void answerFileList(const Request& request);
    void answerFile(const Request& request);
    void answerPlayerCounts(const Request& request);
    void answerLogout(const Request& request);
    void echo(const Request& request) { push(request.id, request.body); }
    void relayChat(const Request& request);

    void answerDispatch(const Request& request);
    void answerRoomInfo(const Request& request);
    void answerJoinRoom(const Request& request);
    void answerSeatAction(const Request& request);
    void answerLeaveRoom(const Request& request);
    void answerBankBalance(const Request& request);
    void answerBankTransfer(const Request& request);
    void answerClientVersion(const Request& request);
    void answerTable(const Request& request);
    void passToTable(const Request& request);
    void leaveTable(const Request& /*request*/) { table_.leave(); }
    void pushOwnPlayer();

    void answerJoinMatches(const Request& request);
    void answerMatch(const Request& request);
    void answerOwnRounds(const Request& request);
    void answerSignup(const Request& request);
    void answerCancelSignup(const Request& request);
    void answerSignedUp(const Request& request);
    void answerServerTime(const Request& request);
    void answerEnterMatch(const Request& request);

    // A refusal with flag 1 has a message box, and no other reply has.
    std::string boxFor(uint8_t flag) const;

    LoopbackPort port_;
    int linkCount_ = 0;
    std::string key_;
    std::string received_;
    std::string unsent_;
    size_t bytesPerServe_ = 0;

    std::vector<Request> requests_;
    std::map<uint16_t, Answer> scripted_;

    std::optional<Request> interruptedLogin_;
    uint32_t roomAppId_ = 0;
    bool relaying_ = false;
    RelayedTable table_;
};
