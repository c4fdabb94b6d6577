// The main lobby's root. It owns the lobby's modules and hands them the frames, the player's commands and the
// replies, each in a fixed order. It spreads the lobby's start over its first frames, and opens the table.
#pragma once

#include "app/root/ui_root.h"

class CAnnounce;
class CNPC;
class CAutoUpdate;
class CBindingMobilePhone;
class CEauth;
class CLogin;
class CQuickAccount;
class CRegister;
class CRetrievePassword;
class CSet;
class CSignIn;
class CUserInfo;
class CSite;
class CThirdAccount;

class uiMain : public uiRoot {
public:
    uiMain();
    ~uiMain() override;

    // Life in the scene.

    bool getSceneNode(std::string& file, std::string& node, std::string& folder) override;
    void OnEnter() override;
    BOOL OnUpdate(FLOAT dt) override;
    virtual void UpdateView();
    CSite& site() const { return *site_; }
    CLogin& login() const { return *login_; }
    CUserInfo& userInfo() const { return *userInfo_; }

    // The start.

    virtual void ObtainAutoToLogin();
    virtual void ObtainAnnounce();
    virtual void ReqPlayerGameData();
    virtual void RefreshActivityNums();
    // Once in a process.
    virtual void ObtainBaseInfos();
    virtual void RefreshFunctionBtns();

    // Commands. A handler that answers false ends the command.

    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;
    void OnCursorDown(UINT cursor, FLOAT x, FLOAT y) override;
    virtual bool OnCmdMouseLButton(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual bool OnCmdPanelClick(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual bool OnCmdButton(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual bool OnCmdMessageBoxOK(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual void OnCmdSite(Key key, UINT command, CommandParam wparam, CommandParam lparam);

    // The avatar leads to the user centre, once the player's game data are known.
    virtual void OnClickSelfSex();

    // The store and the bank.

    virtual void OnBtnStore();
    virtual void OnBtnQuickRecharge();
    virtual void OnBtnBank();
    // The site's question whether to buy the coins that a group asks for was answered yes.
    virtual void OnMsgNotifyGoStore();

    // The web.

    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    // Saves a guest account that has arrived, and logs in with it.
    virtual void RespHttpWithQuickAccount(HTTPREQTYPES kind, LONG status, const char* text);
    virtual void OnRespHttpWithNewGameInfo(const char* text, LONG status);

    // The lobby.

    void OnRespLinkStates(const CLobby30* lobby, int16_t linkState) override;
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override;
    void OnRespPlayerGameData(int flag, int value, const TPLAYERGAMEDATA& data) override;
    void OnPushReqEauth(TREQEAUTH challenge) override;
    void OnPushReqAuthMobileCode(int askId, int subAskId, const std::string& number, int first, int second) override;
    void OnRespTempSession(bool granted, int kind, const std::string& session) override;
    void OnRespFile(int flag, const std::string& name, const uint8_t* bytes, int length) override;
    void OnRespPlayerCnt(int flag, const std::vector<TROOMPLAYERCNT>& counts) override;
    void OnPacketChatMsg(uint8_t channel, uint32_t parameter, uint32_t areaId, uint32_t numId,
                         const char* gb2312Text) override;
    // True when the line consists of hints, and so is no chat.
    virtual bool ParseChatMsgToHint(const std::string& text);
    virtual void OnRespAnnounce(const std::string& text);

    // Rooms.

    void OnRespDispatchRoom(const std::vector<int32_t>& roomAppIds) override;
    void OnRespJoinRoom(int flag, const std::string& text, int roomAppId) override;
    void OnRespPlayerInfo(int areaId, int numId, const TPLAYERINFO& player) override;
    void OnRespPlayerAct(int action, int flag, const std::string& text) override;
    void OnRespStartGame(uint8_t canStart) override;

    // Matches.

    void OnRespCancelSignup(int flag, int matchId, int subId, int64_t amount, int first, int second) override;
    void OnRespSvrTime(int serverTime) override;
    void OnRespEnterMatch(int flag, int, int, int, int, int, int, int, int, int rank, int roomId) override;
    void OnPushMatchPlayerInfo(int matchId, int subId, const TMATCHPLAYERINFO& player) override;
    void OnRespMMPlayerMatchInfo(const TMATCHPLAYERINFO& player) override;

protected:
    bool buildScreen() override;
    void onMatchesKnown() override;

private:
    void updateScrollArrows();
    bool isScrolling(Key panel);
    bool runOwnCommand(const ChildCommand& event);
    // Says why when the store cannot be used now.
    bool mayRecharge();
    void onGameListArrived();

    // Destroyed from the last to the first.
    std::unique_ptr<CThirdAccount, void (*)(CThirdAccount*)> partner_{nullptr, nullptr};
    std::unique_ptr<CEauth> eauth_;
    std::unique_ptr<CBindingMobilePhone> binding_;
    std::unique_ptr<CRetrievePassword> retrieval_;
    std::unique_ptr<CRegister> register_;
    std::unique_ptr<CAutoUpdate> update_;
    std::unique_ptr<CSet> settings_;
    std::unique_ptr<CAnnounce, void (*)(CAnnounce*)> announce_{nullptr, nullptr};
    std::unique_ptr<CNPC, void (*)(CNPC*)> npc_{nullptr, nullptr};
    std::unique_ptr<CSignIn> signIn_;
    std::unique_ptr<CSite> site_;
    std::unique_ptr<CQuickAccount> quickAccount_;
    std::unique_ptr<CUserInfo> userInfo_;
    std::unique_ptr<CLogin> login_;

    int frame_ = -1;
};

// Reports a click on one of the lobby's own buttons.
void DataCollect_Function_Btn(const std::string& name, int index);
