// The logic side of every screen: it builds the layout, owns the hint module, and is the listener of the lobby
// connection and of the web requests while its screen is current. It logs in again after a lost link and reminds the
// player of reserved matches.
//
// Where the event bus and the widget have an operation of the same name, say which.
#pragma once

#include <memory>
#include <set>
#include <span>

#include "bridge/msg_box_invoke.h"
#include "gui/bindings/events/lcc_func.h"
#include "gui/config/client/events.h"
#include "gui/core/widget/gui.h"
#include "lobby/net/lobby_listener.h"
#include "platform/http/http_manager.h"
#include "platform/model/match_info.h"

class CGameData;
class CHint;
class CLobbyManager;

// The ids of the roots' message boxes.
namespace RootBox {
constexpr int kNotice = 0;
constexpr int kExit = 2;
constexpr int kReconnect = 3;
constexpr int kLoggedInElsewhere = 4;
constexpr int kNoNetwork = 5;
constexpr int kFirstReminder = 1000;  // plus the match's id
}  // namespace RootBox

class uiRoot : public GUI,
               public IGameShell,
               public LCCFunc,
               public ISceneListener,
               public MsgBoxListern,
               public CLobbyListener30 {
public:
    uiRoot();
    ~uiRoot() override;

    // Life in the scene.

    BOOL OnCreate(LONG width, LONG height) final;
    bool isBuilt() const { return built_; }
    // Each time that the screen enters.
    virtual void OnEnter();
    BOOL OnUpdate(FLOAT dt) override;
    void OnSize(LONG width, LONG height) override;
    // False for a screen without a layout of its own.
    virtual bool getSceneNode(std::string& file, std::string& node, std::string& folder) = 0;

    // The shell side of the client interface. References are not counted.

    using LCCFunc::Invoke;
    int QueryInterface(void** out) override;
    int AddRef() override { return 1; }
    int Release() override { return 1; }
    int Invoke(IClientUnknown* sender, UINT id, const char* data, UINT length) override;
    virtual int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length);

    // Boxes.

    CHint* GetHint() const { return hint_.get(); }
    void ask(const std::string& title, const std::string& text, int box);
    void tell(const std::string& title, const std::string& text, int box = RootBox::kNotice);
    void OnMessageBoxNotify(int box, int button) override;

    // The web.

    // What the singletons ask for comes back to the screen that is current.
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    // Stores where a player lives.
    virtual void OnRespUserInfoEx(int flag, const std::string& text, const std::string& numberId,
                                  const std::string& province, const std::string& city);

    // The link and the login.

    void OnRespLinkStates(const CLobby30* lobby, int16_t linkState) override;
    void OnRespSrsError(int flag, int messageId) override;
    void OnPushPopupMsgBox(const TMSGBOX& box) override;
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override;
    void OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) override;
    void OnRespPlayerPropsData(int flag, const TPROPSDATA& props) override;
    void OnRespTempSession(bool success, int value, const std::string& session) override;
    void OnRespLobbyPlayerLeave() override;
    void OnRespFileVer(const std::vector<TFILERECORD>& files) override;
    void OnRespFile(int flag, const std::string& name, const uint8_t* bytes, int length) override;
    void OnRespAwardInfo(int areaId, int numId, int score, int wealth, const std::string& text) override;

    // Rooms.

    void OnRespDispatchRoom(const std::vector<int32_t>& roomAppIds) override;
    void OnRespRoomInfo(int flag, const std::string& text, const TROOMINFO& room) override;
    void OnRespJoinRoom(int flag, const std::string& text, int roomAppId) override;
    void OnRespEnterRoomFinish(int roomId) override;
    void OnRespLeaveRoom(uint8_t type) override;
    void OnRespUserLeaveRoom(int areaId, int numId, int roomId) override;
    void OnRespPlayerAct(int action, int flag, const std::string& text) override;
    void OnRespStartGame(uint8_t canStart) override;
    void OnRespCheckClientVer(int value, uint8_t flag, const std::string& text) override;

    // Matches.

    void OnRespJoinMatch(int flag) override;
    void OnRespGetMatchList(int flag, int matchId, const TMATCHLIST& match) override;
    void OnRespMMMatchInfo(const TMMMATCHINFO& match) override;
    void OnRespUserMatchInfo(int matchId, const std::vector<TUSERMATCHINFO>& rounds) override;
    void OnRespSignupPlayerInfo(const TMATCHSIGNUPPLAYERINFO& player) override;
    void OnRespSignup(int flag, int matchId, int subId, int first, int second) override;
    void OnRespCancelSignup(int flag, int matchId, int subId, int64_t amount, int first, int second) override;
    void OnRespSvrTime(int serverTime) override;
    void OnPushUpdateMatchStatus(int matchId, int subId, int status, uint8_t flag) override;
    // Once a second.
    virtual void JudgeNeedBroadMatchStateInfo();
    // That match has opened its sign-up.
    virtual void BroadMatchStateInfo(const TMATCHINFO& match);

protected:
    using ChildCommand = ClientInterface::EVENT::BASIC::EventChildCmd;

    struct Refusal {
        int flag;
        const char* text;
    };
    static const char* textOf(std::span<const Refusal> refusals, int flag, const char* otherwise);

    static CGameData& model();
    static CLobbyManager& manager();
    static CLobby30& lobby();
    static bool isLoggedIn();
    static bool hasNetwork();

    // Builds the layout and makes the modules.
    virtual bool buildScreen();
    // What every screen does with a command: the boxes that the root asked. A screen that has already offered the
    // command to the hint module calls this in place of OnEventChildCommand, for the hint must hear of each command
    // once: a second slide-out or animation end would start the next queued hint or number over the current one.
    void answerCommand(const ChildCommand& event);
    // Also attaches the shared store to this screen.
    void createHint();
    // Binds the process's singletons to this screen, and lets them go when it ends.
    void bindSingletons();
    void unbindSingletons();
    // The screens that show the props panel bind it.
    void bindProps();
    // Connects a new module to this screen.
    template <typename Module>
    std::unique_ptr<Module> connected(Module* module) {
        module->SetShellView(GetGameShell(), GetGameView());
        return std::unique_ptr<Module>(module);
    }
    void showLoading(int seconds, const char* tip);
    void hideLoading();

    // Counts a lost link. False when the player has to decide, which starts the count anew.
    bool mayRetryLink();
    void askToReconnect(int box = RootBox::kReconnect);

    // Only the boxes of matches noted here lead to a sign-up: other boxes have ids in the same range.
    void noteReminder(const TMATCHINFO& match) { reminderBoxes_.insert(RootBox::kFirstReminder + match.matchid); }
    // Every match that was asked about has answered.
    virtual void onMatchesKnown() {}
    // The screen at which the player waits for the match to start.
    static void goToMatchTable(int32_t currentScene, int32_t matchId);

    static constexpr uint32_t kSecond = 1000;
    static constexpr int kCalibrationSeconds = 30;

private:
    void onBoxAccepted(int box);
    static void closeApplication();
    bool awaitsSignup(int32_t matchId, TMATCHINFO& match) const;
    void readGameList(const std::string& name);

    bool built_ = false;
    IGameView* ownView_ = nullptr;  // null when the root borrows another's
    std::unique_ptr<CHint> hint_;

    uint32_t secondTick_ = 0;
    int64_t seconds_ = 0;
    int64_t matchServerTime_ = 0;
    int64_t lastReminderTime_ = 0;
    std::set<int> reminderBoxes_;

    int lostLinks_ = 0;
    bool kicked_ = false;
};
