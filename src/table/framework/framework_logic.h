// All that a table does besides the game: its options, who sits and watches, ready and start, hints and chat, video
// logins, advertising, and the delivery and recording of messages.
//
// A handler takes a decoded record with its size, and ignores a call that gives another size. A client may answer
// inside any send, so look a player's record up again afterwards.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "table/framework/framework_player.h"
#include "table/framework/logic.h"

class CGameSave;

// Chooses a hint's colour.
enum tagTalkType : uint8_t { kSystemTalk = 1 };

// The framework's keys of the rule string.
struct TableOptions {
    bool videoGame = false;
    std::string videoAddress;
    int32_t videoPort = 0;
    int32_t falseName = 0;
    int32_t canChat = 1;
    std::string pageUrl;
    std::string topBannerUrl;
    std::string gameBannerUrl;
    std::string adMode;  // when empty, the first two addresses get the user's query parameters
    std::string roomButton;
};

// The users a message goes to, listed afresh for each message: a table has seats for a few.
using UserList = boost::container::small_vector<UserRef, 4>;

class CFrameworkLogic : public IGameLogic {
public:
    CFrameworkLogic();
    ~CFrameworkLogic() override;

    // The host's calls.

    int32_t onCreate(ITable* table, const std::string& rule) override;
    int32_t onDestory() override { return 0; }
    int32_t onReset(const std::string&) override { return 0; }
    int32_t onTestPlayerEnter(UserRef, int16_t, bool, std::string&) override { return 1; }
    int32_t onTestSeeerEnter(UserRef user, int16_t seat, std::string& refusal) override;
    int32_t onUserEntered(UserRef user, bool relink) override;
    int32_t onUpdateUserInfo(UserRef user, int32_t what) override;
    int32_t onUserWireBreak(UserRef user, int32_t seconds) override;
    int32_t onUserWillLeave(UserRef user, int32_t reason, int32_t extra) override;
    int32_t onReciveGameCommand(UserRef, int32_t, const std::string&) override { return 0; }
    int32_t onReciveServerCommand(UserRef user, int32_t command, const std::string& text) override;
    int32_t onSocketMessage(UserRef user, uint16_t id, const char* data, uint16_t length) override;
    void OnTimer() override {}

    virtual int32_t onReciveCommand(UserRef, int32_t, const std::string&) { return 0; }
    // Whether, and how, a user for whom the computer plays leaves.
    virtual int32_t onUserTuoGuanLeaveTest(UserRef) { return 0; }
    virtual int32_t onUserTuoGuanLeave(UserRef user);

    // The table and its settings.

    ITable* GetTable() const { return table_; }
    const TableOptions& options() const { return options_; }
    bool isGameRunning() const { return gameRunning_; }
    int32_t gamesStarted() const { return gamesStarted_; }
    int32_t seatsInUse() const { return seatsInUse_; }

    // The fallback stands in for an empty value. Without a table: false, and an empty value or 0.
    bool GetLuaValue(const std::string& rule, const std::string& key, std::string& value,
                     const std::string& fallback = "") const;
    bool GetLuaValue(const std::string& rule, const std::string& key, int32_t& value, int32_t fallback = 0) const;

    // Users.

    virtual UserRef GetPlayerUser(int16_t seat);
    virtual UserRef GetPlayerUser(uint32_t brandId, uint32_t numberId);
    virtual UserRef GetLookerUser(uint32_t brandId, uint32_t numberId);
    // Snapshots, safe to walk while users come and go.
    UserList players() const;
    UserList watchers() const;

    // Sending bodies.

    virtual void _SendToAllPlayer(uint16_t id, const char* data, uint16_t length);   // players, then watchers
    virtual void _SendToAllPlaying(uint16_t id, const char* data, uint16_t length);  // players only
    virtual void _SendToAllLooker(uint16_t id, const char* data, uint16_t length);
    virtual void _SendToHisLooker(UserRef user, uint16_t id, const char* data, uint16_t length);
    virtual void _SendToOnePlayer(UserRef user, uint16_t id, const char* data, uint16_t length);
    virtual void _SendToNoSelf(UserRef user, uint16_t id, const char* data, uint16_t length);

    // Sending records. One whose body does not fit is logged and not sent.

    template <TableMessage Record>
    std::optional<MessageBody<Record>> MakeStreamPacket(const Record& record) const {
        auto body = encodeMessage(record);
        if (!body) {
            logOversizedMessage(Record::kMessageId);
        }
        return body;
    }

    template <TableMessage Record>
    void SendStreamPacket_AllPlayer(const Record& record) {
        send(&CFrameworkLogic::_SendToAllPlayer, record);
    }
    template <TableMessage Record>
    void SendStreamPacket_All(const Record& record) {
        SendStreamPacket_AllPlayer(record);
    }
    template <TableMessage Record>
    void SendStreamPacket_AllPlaying(const Record& record) {
        send(&CFrameworkLogic::_SendToAllPlaying, record);
    }
    // These two send nothing for an empty user.
    template <TableMessage Record>
    void SendStreamPacket_OnePlayer(UserRef user, const Record& record) {
        if (user) {
            send(&CFrameworkLogic::_SendToOnePlayer, record, user);
        }
    }
    template <TableMessage Record>
    void SendStreamPacket_NoSelf(UserRef user, const Record& record) {
        if (user) {
            send(&CFrameworkLogic::_SendToNoSelf, record, user);
        }
    }
    template <TableMessage Record>
    void sendToUserOrAll(UserRef user, const Record& record) {
        user ? SendStreamPacket_OnePlayer(user, record) : SendStreamPacket_AllPlayer(record);
    }

    // Hints, in UTF-8, by a BoxMethod. Here and below an empty addressee means everybody.

    virtual void SendHintInfo(UserRef to, const char* text, uint32_t color, uint32_t method);
    virtual void SendHintInfo(UserRef to, const char* text, tagTalkType type, uint32_t method);
    virtual uint32_t GetTalkColor(uint8_t type);
    virtual void SendCloseSocketInfor(UserRef /*to*/, const char* /*text*/) {}

    // Telling who is at the table.

    virtual void SendPlayerData(uint32_t brandId, uint32_t numberId, UserRef to);
    virtual void SendPlayerDataEx(uint32_t brandId, uint32_t numberId, UserRef to);
    virtual void SendPlayerLeave(uint32_t brandId, uint32_t numberId, UserRef to);
    virtual void SendPlayerLeave(uint32_t brandId, uint32_t numberId, const char* utf8Reason, UserRef to);
    virtual void SendLookerData(UserRef watcher, UserRef to);
    virtual void SendLookerLeave(UserRef watcher, UserRef to);
    void SetPlayerTimer(UserRef user, uint32_t seconds);

    // Receiving. False refuses the message, which is then logged.

    virtual bool OnProcessPacket(UserRef user, uint16_t id, const char* data, uint16_t length);
    virtual bool OnFramePacket(UserRef user, uint16_t id, const char* data, uint16_t length);
    virtual bool OnGamePacket(UserRef user, uint16_t id, const char* data, uint16_t length) = 0;

    virtual void OnPlayerReady(UserRef user, const msgPlayerStart& record, size_t size);
    virtual void OnMessageBox(UserRef user, const msgMessageBox& record, size_t size);
    virtual void OnMsgTalkMsg(UserRef user, const msgTalkMsg& record, size_t size);
    virtual void OnMsgUserVideoID(UserRef user, const msgVideoID& record, size_t size);
    virtual void OnQueryAction(UserRef user, const msgQueryAction& record, size_t size) = 0;
    virtual void OnReplyAction(UserRef user, const msgReplyAction& record, size_t size) = 0;
    virtual void OnReplyActionSetup(UserRef user, const msgReplyActionSetup& record, size_t size) = 0;

    // The player records, which a subclass owns. A lookup gives null without one.

    virtual CFrameworkPlayer* GetFrameworkPlayer(int16_t seat) = 0;
    virtual CFrameworkPlayer* GetFrameworkPlayer(uint32_t brandId, uint32_t numberId) = 0;
    virtual bool AppendLogicPlayer(uint32_t brandId, uint32_t numberId) = 0;
    virtual bool RemoveLogicPlayer(uint32_t brandId, uint32_t numberId) = 0;
    virtual bool UpdateLogicPlayer(uint32_t brandId, uint32_t numberId) = 0;
    virtual bool IsLogicPlayer(uint32_t brandId, uint32_t numberId) = 0;
    virtual int32_t GetLogicPlayerCountByPlayState(tagPlayerState state) = 0;
    virtual int32_t GetLogicPlayerCount() = 0;

    // Ends the running game for the records: those who left go, the others are seated again.
    virtual void ArrangePlayer();
    // Refreshes every record from its user and sends it to everybody.
    virtual void UpdatePlayer();

    // The game.

    virtual int32_t GetMaxPlayers() = 0;
    virtual int32_t GetMinPlayers() = 0;
    // The columns of the clients' player list. The lists come cleared.
    virtual void GetPlayerShowItems(std::span<char> ids, std::span<char> widths, uint8_t& count) = 0;

    virtual void OnEnterGame(UserRef user, bool isWatcher) = 0;
    virtual void OnPlayerStart(UserRef user) = 0;
    // True when it started one.
    virtual bool TestStartGame() = 0;
    virtual void OnStartGame() = 0;
    virtual bool EndGame(TALLY* tallies, int32_t count) = 0;
    virtual void OnEndGame() = 0;

    virtual bool CanPlayerLeave(uint32_t /*brandId*/, uint32_t /*numberId*/) { return true; }
    // Whether a beaten player may leave a running game without fleeing.
    virtual bool CanExitEarly(uint32_t /*brandId*/, uint32_t /*numberId*/) { return false; }
    virtual void OnLookerExit(UserRef user) = 0;
    virtual void OnExitNormal(UserRef user) = 0;
    virtual void OnExitEarly(UserRef /*user*/) {}
    virtual void OnExitForc(UserRef user) = 0;
    virtual bool EscapePlayer(UserRef user, TALLY* tally) = 0;

    // Video chat, for players only.

    void SendVideoLogin(UserRef user);
    // An empty user stands for every player, an empty addressee too.
    void SendUserVideoID(UserRef user, UserRef to);
    void ClearUserVideoID(UserRef user);

    // The replay. Nothing is recorded until a game calls InitFuPan.

    enum class ReplayTransfer { kTooLong = -2, kDamaged = -1, kSent = 0 };

    void FuPanEnable() { recording_ = true; }
    void FuPanDisable() { recording_ = false; }
    void InitFuPan();
    // Sends each player what has been recorded. Step 0 stands for the last.
    void SendFuPan(uint32_t step);
    // Stamps the saved replay with the time as its id, and sends it.
    ReplayTransfer SendFP(char* data, uint32_t length, UserRef user);

protected:
    void markGameStarted();
    void pressStartFor(const UserRef& user);
    // Both of a player's records.
    void sendPlayerRecords(uint32_t brandId, uint32_t numberId, const UserRef& to);

private:
    template <typename Sender, TableMessage Record, typename... User>
    void send(Sender sender, const Record& record, const User&... user) {
        if (const auto body = MakeStreamPacket(record)) {
            (this->*sender)(user..., Record::kMessageId, body->data(), body->length);
        }
    }

    void readOptions(const std::string& rule);
    void logOversizedMessage(uint16_t id) const;
    void deliver(const UserList& users, uint16_t id, const char* data, uint16_t length);
    void recordStep(uint16_t id, const char* data, uint16_t length, int64_t userId);
    void sendCommandMessage(const UserRef& to, const std::string& text, uint8_t method);
    void sendCommandButtons(const UserRef& to, const std::string& text);
    void sendCommandBox(const std::string& text);

    msgTableData tableData() const;
    msgPlayerItem playerItems();
    // Null also for a record that names nobody.
    const CFrameworkPlayer* announceablePlayer(uint32_t brandId, uint32_t numberId);
    bool seatPlayer(const UserRef& user);
    void introduce(const UserRef& user, bool relink);
    void sendAdvertising(const UserRef& user);
    void leaveSeat(const UserRef& user, CFrameworkPlayer& player);

    ITable* table_ = nullptr;
    TableOptions options_;
    bool gameRunning_ = false;
    int32_t gamesStarted_ = 0;
    int32_t seatsInUse_ = 0;
    std::map<int64_t, uint32_t> videoIds_;  // by combined user id
    bool recording_ = false;
    std::unique_ptr<CGameSave> replay_;
};
