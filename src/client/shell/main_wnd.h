// The shell of one table, without widgets of its own. It stands between the game and the two carriers of table
// messages: the lobby connection, reached through the scene's root, and the offline table's console. It decodes the
// framework's messages, keeps the players and the timers, and passes the game's messages on.
//
// Offline, a send delivers every reply before it returns.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "client/shell/player_library.h"
#include "gui/bindings/events/lcc_func.h"
#include "table/offline/console.h"

class TableRoot;

using TTABLEDATA = msgTableData;

// Places on the screen. The own player is always at the bottom.
constexpr int kOpponentLocal = 0;
constexpr int kOwnLocal = 1;

// The codes with which a table closes. One above 0 is a countdown in seconds.
namespace CloseCode {
constexpr int32_t kNormal = 0;
constexpr int32_t kForced = -1;
}  // namespace CloseCode

namespace ChatChannel {
constexpr uint8_t kPrivate = 0;
constexpr uint8_t kPublic = 1;
}  // namespace ChatChannel

// What started the return to a room that the player had left.
namespace EnterRoomButton {
constexpr int32_t kNone = 0;
constexpr int32_t kChangeSeat = 1;
constexpr int32_t kReady = 2;
}  // namespace EnterRoomButton

class MainWnd : public IGameShell, public IConsoleSender, public LCCFunc {
public:
    // The kind of GetPlayerByFilter that asks for the player at a seat.
    static constexpr int kFilterBySeat = 0;
    // What OnGameTimer answers to stop its timer.
    static constexpr int kStopTimer = -1;

    MainWnd() = default;
    ~MainWnd() override;

    using IGameShell::Invoke;
    using LCCFunc::Invoke;

    // Wiring. The root is not owned, and may be null.

    void SetScene(TableRoot* root) { root_ = root; }
    TableRoot* GetScene() const { return root_; }
    void SetSelfUserID(uint32_t brandId, uint32_t numberId) { self_ = makeUserId(brandId, numberId); }
    void SetOnLine(bool online) { online_ = online; }
    bool IsOnlineGame() const { return online_; }
    void SetConsole(IConsoleClient* console) override { console_ = console; }
    IConsoleClient* GetConsole() const { return console_; }
    // Sits down at the offline table. Without multi, a robot takes the other seat.
    void UserEnter(bool multi);
    virtual bool OnInit();
    virtual BOOL OnUpdate(FLOAT dt);

    // Messages. One that cannot be decoded is logged and dropped.

    virtual void OnPacketFromServer(uint16_t id, const char* data, uint16_t length);
    void OnConsoleMessage(int32_t id, const char* data, int32_t length) override;
    virtual void SendPacket(uint16_t id, const char* data, uint16_t length);
    void SendPacketClientToServer(uint16_t id, const char* data, uint16_t length);
    template <TableMessage Record>
    void SendPacketToServer(const Record& record) {
        if (const auto body = encodeMessage(record)) {
            SendPacket(Record::kMessageId, body->data(), body->length);
        }
    }
    // The text is GB2312.
    virtual void SendChatMsg(uint8_t channel, uint32_t color, uint32_t brandId, uint32_t numberId,
                             const std::string& text);

    // Requests.

    virtual bool SetReadyStart();
    virtual void ReqSignup();
    virtual void ReqConsoleToOnline();
    virtual void ReqConsoleResetGame();
    virtual bool EnableAccelerometer();
    // This game has no watchers' requests: these only say whether both users are known.
    virtual bool SendQueryAction(UserId from, UserId to, uint32_t action, uint32_t answer);
    virtual bool SendReplyAction(UserId from, UserId to, uint32_t action, uint32_t answer);
    virtual bool SendReplyActionSetup(uint32_t /*enable*/, uint32_t /*allowAll*/) { return true; }

    // Players. A record lives until its player leaves. "Playing" excludes watchers.

    UserId selfId() const { return self_; }
    IPLAYER* findPlayer(UserId user) const;
    IPLAYER* selfPlayer() const { return findPlayer(self_); }
    virtual bool GetSelfUserID(UserId& user) const;
    virtual bool GetPlayerData(UserId user, IPLAYER*& player) const;
    virtual bool GetSelfPlayer(IPLAYER*& player) const;
    virtual bool GetPlayingPlayerBySeat(int seat, IPLAYER*& player) const;
    virtual bool GetPlayingUserIDBySeat(int seat, UserId& user) const;
    virtual bool GetPlayerByFilter(int kind, int first, int second, IPLAYER*& player) const;
    IPLAYER* FindUserByPTNumID(int64_t number) const;
    virtual bool IsMale(uint8_t sex) const { return sex == '1'; }
    virtual bool IsFemale(uint8_t sex) const { return !IsMale(sex); }

    // The table. Both mappings give -1 below the range, and the player count above it.

    virtual int GetMaxPlayer() const { return 4; }
    virtual int GetMySeatNo() const;
    virtual int GetSeatByLocal(int local) const;
    virtual int GetLocalBySeat(int seat) const;
    virtual bool GetTableData(TTABLEDATA& table) const;
    virtual bool GetClientVersion(uint32_t& /*version*/) const { return false; }
    bool isGameStarted() const { return gameStarted_; }
    bool isOwnStartSent() const { return ownStartSent_; }
    // The player leaves the table: a hand that he leaves unfinished stops counting towards his play time.
    void OnLeaveTable();

    // Timers and closing. Both closing operations are false while a countdown runs.

    // Fires once a second, that many times. A count of 0 stops it.
    virtual void SetGameTimer(int32_t id, int32_t count);
    virtual bool GameClientClose(int32_t code);
    bool SetCloseElapse(int32_t code);
    // The lobby has removed the player from the room.
    virtual void OnPushPlayerLeaveEx(const std::string& text);

    // Widgets. The window key is not used.

    using LCCFunc::ArrangeCfgGui;
    using LCCFunc::GetCfgGui;
    using LCCFunc::ShowMessageBox;
    virtual GUI* GetCfgGui(Key /*window*/, Key key) { return GetCfgGui(key); }
    virtual bool ArrangeCfgGui(Key /*window*/, Key key) { return ArrangeCfgGui(key); }
    virtual bool ArrangeCfgGuiEx(Key key) { return ArrangeCfgGui(key); }
    virtual bool ArrangeCfgGuiEx(Key /*window*/, Key key) { return ArrangeCfgGuiEx(key); }
    virtual void ShowMessageBox(bool show, const char* text);
    virtual void ShowChat(uint32_t color, const std::string& text, UserId user) = 0;
    // A widget's command, for the game. Not 0 when it is consumed.
    virtual int OnNotifyMessage(UINT command, CommandParam wparam, CommandParam lparam, Key window, int windowId,
                                Key key) = 0;

protected:
    // The values of closeState_ beside the close codes.
    static constexpr int32_t kNotClosing = -2;
    static constexpr int32_t kCountingDown = 10;

    // The framework's messages. An override calls the shell's first.

    virtual void OnFrameworkMessageBox(const msgMessageBox& /*box*/) {}
    virtual void OnFrameworkTableData(const msgTableData& table) { table_ = table; }
    virtual void OnFrameworkPlayerItem(const msgPlayerItem& /*columns*/) {}
    virtual void OnFrameworkPlayerData(const msgPlayerData& data);
    virtual void OnFrameworkPlayerDataEx(const msgPlayerDataEx& extra);
    virtual void OnFrameworkPlayerEnter(const msgPlayerEnter& /*enter*/) {}
    virtual void OnFrameworkPlayerLeave(const msgPlayerLeave& /*leave*/) {}
    virtual void OnFrameworkPlayerStart(const msgPlayerStart& start);
    virtual void OnFrameworkPlayerTimer(const msgPlayerTimer& /*timer*/) {}
    virtual void OnFrameworkStarted(const msgStarted& started);
    virtual void OnFrameworkEnding(const msgEnding& ending);
    virtual void OnFrameworkShowBtn(const msgShowBtn& /*buttons*/) {}
    virtual void OnFrameworkADUrl(const msgAdUrl& /*advert*/) {}
    virtual void OnFrameworkQueryAction(const msgQueryAction& query);
    virtual void OnFrameworkReplayAction(const msgReplyAction& reply);
    virtual void OnFrameworkTalkMsg(const msgTalkMsg& talk);

    // The game's hooks. 0 lets the caller go on; anything else says that the game has dealt with the event.

    virtual int OnReceivePacket(uint16_t /*id*/, const char* /*data*/, uint16_t /*length*/) { return 0; }
    virtual int OnQueryAction(UserId /*from*/, UserId /*to*/, uint32_t /*action*/, uint32_t /*answer*/) { return 0; }
    virtual int OnReplyAction(UserId /*from*/, UserId /*to*/, uint32_t /*action*/, uint32_t /*answer*/) { return 0; }
    virtual int OnSendChat(uint32_t /*color*/, const std::string& /*text*/, bool /*allowed*/) { return 0; }
    virtual int OnShowChat(uint32_t /*color*/, const std::string& /*text*/) { return 0; }
    virtual int OnChatMsg(UserId /*sender*/, uint8_t /*channel*/, uint32_t /*color*/, Text /*text*/) { return 0; }
    virtual int OnTalkMsg(UserId /*user*/, uint8_t /*kind*/, uint32_t /*color*/, uint16_t /*phrase*/) { return 0; }
    // 0 for a player who matches.
    virtual int OnPlayerFilter(int /*kind*/, int /*first*/, int /*second*/, const IPLAYER&) const { return 0; }
    virtual int OnPlayerData(UserId /*user*/, int /*value*/) { return 0; }
    virtual int OnPlayerEnter(UserId /*user*/, bool /*relink*/) { return 0; }
    virtual int OnPlayerLeave(UserId /*user*/, const std::string& /*reason*/) { return 0; }
    virtual int OnPlayerStart(UserId /*user*/, uint32_t /*value*/) { return 0; }
    virtual int OnPlayerStarted(const msgStarted& /*started*/) { return 0; }
    virtual int OnPlayerTimer(UserId /*user*/, uint32_t /*value*/, uint32_t /*seconds*/) { return 0; }
    virtual int OnGameTimer(int32_t /*id*/, int32_t /*count*/) { return 0; }
    virtual int OnShowBtn(uint8_t /*flags*/) { return 0; }

    virtual void OnGameTickTimer(int32_t id, int32_t& count);
    // Stores either record of a player, or both.
    void OnUserReset(UserId user, const msgPlayerData* data, const msgPlayerDataEx* extra);
    // Makes a console for the seat, and takes the own ids from it. Without keep, it is that of a new table.
    void joinOfflineTable(int32_t seat, bool keep);
    bool isOwnSeatedPlayer(UserId user) const { return user == self_ && selfPlayer() && !selfPlayer()->isWatcher(); }
    int32_t sceneId() const;

    std::map<UserId, std::unique_ptr<PlayerLibrary>> players_;
    int32_t closeState_ = kNotClosing;

private:
    struct tagGameTimer {
        uint32_t lastTick = 0;
        int32_t count = 0;
    };
    static constexpr int32_t kNoCountdown = -1;

    void dispatchFrameworkMessage(uint16_t id, const char* data, uint16_t length);
    void tickCloseCountdown();

    IConsoleClient* console_ = nullptr;
    TableRoot* root_ = nullptr;
    UserId self_ = kNoUser;
    bool online_ = true;
    bool gameStarted_ = false;
    bool ownStartSent_ = false;
    bool leavePushed_ = false;
    TTABLEDATA table_;

    std::map<int32_t, tagGameTimer> timers_;
    std::optional<uint32_t> consoleTick_;
    int32_t closeCountdown_ = kNoCountdown;
};
