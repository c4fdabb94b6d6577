// The table screen that every game has: the shell joined with the widget that holds the table's layout. It runs chat,
// faces, menus and indicators, and the lobby modules that live at a table.
//
// The scene's root makes one with a creator, then calls SetScene and OnInit, attaches it, and calls OnInitEnd. From
// then on the widget tree owns it. Where the event bus and the widget have an operation of the same name, say which.
#pragma once

#include <deque>

#include "client/shell/main_wnd.h"
#include "gui/core/scene/tick_timer.h"
#include "gui/core/widget/gui.h"
#include "lobby/net/records/match_records.h"
#include "lobby/net/records/player_records.h"

class CHint;
class CMatch;
class CSet;
struct TMATCHINFO;
namespace ClientInterface::EVENT::BASIC {
struct EventChildCmd;
}

class uiFramework : public MainWnd, public GUI {
public:
    enum class CHATKIND { kPhrase = 0, kFreeChat = 2 };

    // A quick-talk phrase.
    struct Talk {
        int32_t indexId = 0;
        std::string shortText;
        std::string text;
        std::string maleSound;
        std::string femaleSound;
    };
    static bool cmpTalk(const Talk& left, const Talk& right) { return left.indexId < right.indexId; }
    // The phrases of "TalkList.xml", in the order of their ids; none when the file cannot be read.
    static std::vector<Talk> readPhrases();

    // Creation. Sizes are window pixels; a failure gives null.

    static uiFramework* createOnLine(LONG width, LONG height);
    static uiFramework* createConsole(LONG width, LONG height);
    // One of several screens at the same offline table.
    static uiFramework* createMutiConsole(LONG width, LONG height, int32_t seat);
    // This game's screen, not yet created as a widget.
    static uiFramework* CreateFramework();
    // Takes it out of the widget tree, too.
    static void ReleaseFramework(uiFramework* screen);

    uiFramework();
    ~uiFramework() override;

    // The shell side of the client interface. References are not counted.

    using MainWnd::Invoke;
    int QueryInterface(void** out) override;
    int AddRef() override { return 1; }
    int Release() override { return 1; }
    int Invoke(IClientUnknown* sender, UINT id, const char* data, UINT length) override;

    // Life in the scene.

    bool OnInit() override;
    virtual bool OnInitEnd();
    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnShake() {}
    virtual void OnKeyBackClickedInGame() {}
    BOOL OnUpdate(FLOAT dt) override;

    // Commands and touches.

    // 0 when the game consumed the command, else -1.
    virtual int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length);
    // Acts as if the widget had sent the command.
    virtual void SendNotifyMessage(UINT command, CommandParam wparam, CommandParam lparam, Key window, int windowId,
                                   Key key);
    void OnCursorDown(UINT cursor, FLOAT x, FLOAT y) override;

    // Chat, emotions and phrases.

    virtual void OnPacketChatMsg(uint8_t channel, uint32_t color, uint32_t brandId, uint32_t numberId,
                                 const char* gb2312Text);
    virtual bool SendChat(uint32_t color, const std::string& text);
    // Shows nothing for a user who is not at the table.
    void ShowChat(uint32_t color, const std::string& text, UserId user) override;
    virtual bool SendTalk(uint32_t color, uint16_t position);
    virtual void ShowTalk(uint32_t color, uint16_t position, UserId user);
    virtual void ResetChatTo(UserId user);
    // At most `count` messages of a kind pass within that time of the first.
    virtual void SetChatLimit(int32_t milliseconds, int16_t count);
    // Counts the message, too.
    virtual bool IsCanSendChatByKind(CHATKIND kind);
    // Appends the number of the emotion that the text ends in. True when the list then holds one.
    virtual bool GetEmotion(Text text, std::vector<int32_t>& emotions) const;

    // Faces and information cards.

    virtual bool ShowFaceInfo(UserId user, bool show);
    virtual void ShowSignMobile(UserId user, bool show);
    virtual bool UpdatePlayerInfo(const IPLAYER* player);
    virtual std::string GetPlayerFaceDUIKey(int local) const;
    virtual std::string GetPlayerFaceUIKeyword(int local, Key child) const;

    // Menus and buttons.

    using GUI::SetRender;
    virtual bool SetRender(Key key, bool show) { return LCCFunc::SetRender(key, show); }
    virtual bool ShowBtn(Key key, bool show, bool enable);
    virtual void ShowExitMenu(bool show);
    virtual void ShowTopBar(bool show);
    virtual void SetSelfCardsCapture(bool capture);

    // What the lobby says of matches.

    virtual void OnRespMMPlayerMatchInfo(const TMATCHPLAYERINFO& player);
    virtual void OnRespMMAwardPoolState(int value, int64_t pool);
    virtual void OnRespMMMatchState(int kind, int status, int seconds);
    virtual void OnRespMMMatchResult(int rank, int award);
    virtual void OnRespBroadMsg(int first, int second, const std::string& text);
    virtual void OnRespCheckTime(int kind, int value, int seconds);
    virtual void OnRespSignupPlayerInfo(const TMATCHSIGNUPPLAYERINFO& player);
    virtual void OnPushMatchPlayerInfo(int matchId, int subId, const TMATCHPLAYERINFO& player);
    virtual void OnPushMatchInfo(const TCURMATCHINFO& match);
    virtual void OnPushMatchHint(const TMATCHHINTINFO& hint);
    virtual void OnRespSvrTime(int serverTime);
    virtual void OnRespUserLeaveRoom(int areaId, int numId, int roomId);
    // That match has opened its sign-up.
    virtual void BroadMatchStateInfo(const TMATCHINFO& match);

    // The room and its score rules.

    void OnPushPlayerLeaveEx(const std::string& text) override;
    virtual void OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data);
    // Box 2000's yes: the quick recharge, or why there is none.
    virtual void OnMsgNotifyGoStore();
    // True when the line consists of hints, and so is no chat.
    virtual bool ParseChatMsgToHint(const std::string& text);
    // The current group, and the first of all groups, if it suits the player's score; else -1.
    virtual int32_t JudgeRoomRule() const;
    virtual int32_t GetGroupIDByGroupRule() const;

protected:
    // The game's hooks, answered like the shell's.

    virtual void OnFrameworkCreated() {}
    virtual int OnSceneEnter() { return 0; }
    virtual int OnSceneExit() { return 0; }
    virtual int OnSendTalk(uint32_t /*color*/, uint16_t /*position*/, const std::string& /*text*/, bool /*allowed*/) {
        return 0;
    }
    virtual int OnShowTalk(uint32_t /*color*/, uint16_t /*position*/, UserId /*user*/) { return 0; }
    virtual void InitAllFramePos() {}
    virtual void UpDataMatchPlayerInfo() {}
    // The line of wins and losses on a player's card.
    virtual std::string recordLine(const IPLAYER& player) const;
    int OnPlayerData(UserId user, int value) override;
    int OnPlayerEnter(UserId user, bool relink) override;

    void OnFrameworkMessageBox(const msgMessageBox& box) override;
    void OnFrameworkPlayerDataEx(const msgPlayerDataEx& extra) override;
    void OnFrameworkPlayerData(const msgPlayerData& data) override;
    void OnFrameworkPlayerEnter(const msgPlayerEnter& enter) override;
    void OnFrameworkPlayerLeave(const msgPlayerLeave& leave) override;
    void OnFrameworkPlayerStart(const msgPlayerStart& start) override;
    void OnFrameworkPlayerTimer(const msgPlayerTimer& timer) override;
    void OnFrameworkStarted(const msgStarted& started) override;
    void OnFrameworkEnding(const msgEnding& ending) override;
    void OnFrameworkShowBtn(const msgShowBtn& buttons) override;
    void OnFrameworkTalkMsg(const msgTalkMsg& talk) override;

    virtual void InitPlayerFace();
    virtual void InitCommonPanel();
    virtual void InitEmotionPanel();
    virtual void InitWifiNetPanel();
    virtual void InitBatteryPanel();
    // Shows the content in its bubble, in place of the other widget, and lets both fade. An empty key names none.
    virtual void ShowChatAction(Key backKey, Key otherKey, Key contentKey);

    int localOf(const IPLAYER& player) const { return GetLocalBySeat(player.getSeat()); }
    void showCardScore(const IPLAYER& player);

private:
    using ChildCommand = ClientInterface::EVENT::BASIC::EventChildCmd;

    struct ChatCnt {
        int32_t count = 0;
        uint32_t windowStart = 0;
    };
    struct ModuleRelease {
        void operator()(CMatch* match) const;
        void operator()(CSet* settings) const;
        void operator()(CHint* hints) const;
    };

    static uiFramework* createScreen(LONG width, LONG height);
    bool buildLayout();
    void refreshIndicators(uint32_t now);
    void askForMatchTimes(uint32_t now);
    void askForRestTime();

    void runOwnCommand(Key key, const ChildCommand& command);
    void onClick(Key key);
    void onStartClick();
    void onChangeSeatClick();
    void onChatSendClick();
    void onContinueMatchClick();
    void onChatTab(Key key);
    void onPanelItem(Key key, int32_t index, const char* itemKey);

    // The addressee of private chat; null when it goes to everybody.
    const IPLAYER* chatPartner() const;
    void showTextBubble(int local, const std::string& text);

    void showCard(Key faceKey);
    void hideCard(size_t local);
    void fillFace(Key face, const IPLAYER& player);
    void fillCard(Key card, const IPLAYER& player);
    void hideFace(const IPLAYER& player);

    void showPlayersStillPlaying(int count);
    bool isOwnPlayerPlaying() const;
    void playOnWithAllowanceOrLeave();
    void offerOtherRoom(const std::map<std::string, std::string>& rules);
    void onRoomBoxAnswer(bool accepted, CommandParam box);

    std::unique_ptr<CMatch, ModuleRelease> match_;
    std::unique_ptr<CHint, ModuleRelease> hints_;
    std::unique_ptr<CSet, ModuleRelease> settings_;

    std::map<CHATKIND, ChatCnt> chatCounts_;
    int32_t chatWindow_ = 0;
    int16_t chatLimit_ = 100;
    UserId chatTarget_ = kNoUser;
    std::vector<Talk> phrases_;

    std::deque<CTickTimer> cardTimers_;  // by place on the screen
    bool sharedCardFilled_ = false;
    bool storeBoxPending_ = false;

    std::optional<uint32_t> indicatorTick_;
    std::optional<FLOAT> batteryWidth_;
    uint32_t secondTick_ = 0;
    uint32_t seconds_ = 0;
};
