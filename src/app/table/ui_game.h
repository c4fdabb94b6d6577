// The table's root. It has no layout of its own: it holds the table's shells, borrows the first one's view, and
// relays between them and the lobby connection. After a lost link it enters the room again.
#pragma once

#include "app/root/ui_root.h"
#include "client/shell/table_root.h"

class SceneGame;
class uiFramework;

class uiGame : public uiRoot, public TableRoot {
public:
    explicit uiGame(SceneGame& scene);
    ~uiGame() override;

    // The shells, which are children of this widget.

    uiFramework* getFramework(size_t index) const { return index < shells_.size() ? shells_[index] : nullptr; }
    void getFrameworks(std::vector<uiFramework*>& shells) const { shells = shells_; }
    template <typename Operation, typename... Arguments>
    void tellShells(Operation operation, const Arguments&... arguments) const {
        for (uiFramework* shell : shells_) {
            (shell->*operation)(arguments...);
        }
    }

    // Life in the scene.

    bool getSceneNode(std::string&, std::string&, std::string&) override { return false; }
    // Seats the player offline, or asks the lobby for the table.
    void enterTable();
    BOOL OnUpdate(FLOAT dt) override;
    // The length of the last shell's animation.
    int StartCfgAni(BOOL in) override;

    // What the shells ask for.

    void SendPacketClientToServer(uint16_t id, const char* data, uint16_t length) override;
    void SendChatMsg(uint8_t kind, uint32_t color, uint32_t brandId, uint32_t numberId,
                     const std::string& text) override;
    void ChangeSeat() override;
    // True when the lobby's answer will end the scene; false when it ends at once.
    bool ExitRoom(int32_t code) override;
    void ReqCheckTime(int32_t kind, int32_t value) override;
    void CalibrationMatchSvrTime() override;
    void ReqConsoleToOnline() override;
    void ReqConsoleResetGame() override;
    void EnableAccelerometer() override;
    void SendChildCommand(const char* record, UINT length) override;
    // What the table's root does with a command that the shell passed on: the boxes that the root asked. The hint
    // layer has heard the command already.
    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;

    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;

    // The link and the room.

    void OnPacketFromServer(int id, const char* data, int length);
    void OnPushServerToClientMessage(int tableMessageId, const char* body, int length) override;
    void OnRespLinkStates(const CLobby30* lobby, int16_t linkState) override;
    void OnPushPopupMsgBox(const TMSGBOX& box) override;
    void OnRespStartGame(uint8_t canStart) override;
    void OnRespPlayerInfo(int areaId, int numId, const TPLAYERINFO& player) override;
    void OnRespPlayerAct(int action, int flag, const std::string& text) override;
    void OnRespLeaveRoom(uint8_t type) override;
    void OnRespUserLeaveRoom(int areaId, int numId, int roomId) override;
    void OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) override;
    void OnPushPlayerLeaveEx(const std::string& text) override;
    void OnPacketChatMsg(uint8_t channel, uint32_t parameter, uint32_t areaId, uint32_t numId,
                         const char* gb2312Text) override;
    void OnRespBroadMsg(int first, int second, const std::string& text) override;
    void OnRespCheckTime(int kind, int value, int seconds) override;
    void OnRespTempSession(bool success, int value, const std::string& session) override;

    // Matches.

    virtual void ShowWaitMatchStartPancel(int32_t matchId, BOOL show);
    // Counts one second down.
    virtual void ShowMatchStartDownTime();
    void OnRespSvrTime(int serverTime) override;
    void BroadMatchStateInfo(const TMATCHINFO& match) override;
    void OnRespSignupPlayerInfo(const TMATCHSIGNUPPLAYERINFO& player) override;
    void OnPushMatchPlayerInfo(int matchId, int subId, const TMATCHPLAYERINFO& player) override;
    void OnPushMatchInfo(const TCURMATCHINFO& match) override;
    void OnPushMatchHint(const TMATCHHINTINFO& hint) override;
    void OnRespMMPlayerMatchInfo(const TMATCHPLAYERINFO& player) override;
    void OnRespMMAwardPoolState(int value, int64_t pool) override;
    void OnRespMMMatchState(int kind, int status, int seconds) override;
    void OnRespMMMatchResult(int rank, int award) override;

    // These outlive the screen, and steer the next one.
    static inline bool ms_bConsole = false;
    static inline bool ms_bStartOnLine = false;
    static inline bool ms_bInit = false;

protected:
    bool buildScreen() override;
    // What the table does after the lobby manager has heard of a player act.
    void answerPlayerAct(int action, int flag);

private:
    bool addShell(uiFramework* shell);
    bool addShellForEachSeat(LONG width, LONG height);
    void arrangeShells(FLOAT width, FLOAT height);
    void introducePlayer();
    void onRechargeButton();
    void onSecond();
    static int32_t roomToReturnTo();

    SceneGame& scene_;
    std::vector<uiFramework*> shells_;

    uint32_t tableTick_ = 0;
    uint32_t tableSeconds_ = 0;
    int32_t countdown_ = 0;
    bool enteringMatchRoom_ = false;
};
