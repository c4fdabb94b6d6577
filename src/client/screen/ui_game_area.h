// This game's table screen: two seats, joined with the client's mahjong logic. It adds the waits panel, the time of
// day and the panel that ends a hand.
#pragma once

#include "client/logic/logic_switch.h"
#include "client/screen/ui_framework.h"
#include "mahjong/tiles/tile.h"
#include "table/protocol/variant_messages.h"

class uiGameArea : public uiFramework, public CCMahLogicSwitch {
public:
    // Makes the logic. It copies the shell's view, so the screen is attached only after OnInit.
    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(FLOAT dt) override;
    void OnKeyBackClickedInGame() override;
    int OnNotifyMessage(UINT command, CommandParam wparam, CommandParam lparam, Key window, int windowId,
                        Key key) override;

    // Seats and players.

    int GetMaxPlayer() const override;
    int GetMaxPlayerCount() override { return GetMaxPlayer(); }
    // Null until OnCreate.
    MainWnd* GetFrameworkInterface() override { return framework_; }
    int GetMySeatNo() const override { return static_cast<uint8_t>(uiFramework::GetMySeatNo()); }
    bool GetClientVersion(uint32_t& version) const override;
    using uiFramework::GetSelfPlayer;
    IPLAYER* GetSelfPlayer() const { return selfPlayer(); }
    IPLAYER* GetPlayerBySeat(int seat) const;
    IPLAYER* GetPlayerByLocal(int local) const { return GetPlayerBySeat(GetSeatByLocal(local)); }
    bool UpdatePlayerInfo(const IPLAYER* player) override;

    // The waits panel.

    // Shows the waits of a hand that has been declared ready; false for any other hand.
    bool OnSelfPlayerMah();
    // While a declaration waits for its discard: shows the waits that this one would leave.
    void OnSelfMahChooseByWait(Tile discard);
    // Counts the copies of each of its waits that the seat at that place cannot see.
    void CountWaitMahHad(int local);
    void SetWaitPanelFace(bool show);
    // Whether a touch on a tile, or else on the hand as a whole, has waits to show.
    bool AdjustWaitPanel(int local, const GUI* tile);

    // The end of a hand.

    void ShowEndPanel(bool show, const msgResult& result = {});

protected:
    void OnFrameworkCreated() override;
    int OnSceneEnter() override;
    int OnReceivePacket(uint16_t id, const char* data, uint16_t length) override;
    int OnGameTimer(int32_t id, int32_t count) override;
    int OnShowBtn(uint8_t flags) override;
    int OnSendChat(uint32_t color, const std::string& text, bool allowed) override;
    int OnSendTalk(uint32_t color, uint16_t position, const std::string& text, bool allowed) override;

    int OnPlayerFilter(int kind, int seat, int unused, const IPLAYER& player) const override;
    int OnPlayerData(UserId user, int value) override;
    int OnPlayerEnter(UserId user, bool relink) override;
    int OnPlayerLeave(UserId user, const std::string& reason) override;
    int OnPlayerStart(UserId user, uint32_t value) override;
    int OnPlayerTimer(UserId user, uint32_t value, uint32_t seconds) override;
    std::string recordLine(const IPLAYER& player) const override;

    // The game's messages that the screen reads after the logic. Only the result shows anything.
    void OnGameLogicMsg(uint16_t id, const char* data, uint16_t length);
    virtual void OnMsgResult(const msgResult& result);
    virtual void OnMsgPlayMahState(const msgPlayMahState& /*state*/) {}
    virtual void OnMsgPlayIndex(const msgPlayIndex& /*index*/) {}
    virtual void OnMsgTypeScore(const msgTypeScore& /*room*/) {}
    virtual void OnMsgPlayerPan(const msgPlayerPan& /*record*/) {}

private:
    void updateTime(bool force);
    void clickForPlayer(Key button);
    void onBackClick();
    void leaveTable(int32_t code);
    int32_t gameStep();
    // False when the hand is not to be touched now.
    bool onOwnTilesTouched();
    void showWait(int place);
    void showMultiples(int32_t missionFactor, int32_t doublings);
    void showFans(int winner);

    MainWnd* framework_ = nullptr;
    bool autoStartDue_ = false;
    uint32_t timeReadTick_ = 0;
    int shownMinute_ = -1;  // of the day
};
