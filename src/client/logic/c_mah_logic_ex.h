// The client's logic for this game: one row for both players' discards, round clocks, doubling and missions.
#pragma once

#include "client/logic/c_mah_logic.h"
#include "client/rules/c_mah_judge_ex.h"
#include "gui/core/widget/gui_link.h"
#include "mahjong/variant/mah_data_ex.h"
#include "table/protocol/variant_messages.h"

class OutMahUI;
class uiRoundLoading;

class CCMahLogicEx : public CCMahLogic {
public:
    CCMahJudgeEx* getmjx() const { return static_cast<CCMahJudgeEx*>(getmj()); }
    CMahDataEx* getmdx() const { return getmjx() ? getmjx()->getmdx() : nullptr; }
    CMahRuleEx* getmrx() const { return getmjx() ? getmjx()->getmrx() : nullptr; }
    CMahFanEx* getmfx() const { return getmjx() ? getmjx()->getmfx() : nullptr; }

    // Messages and buttons (variant_logic.cpp).

    int OnMahLogicMsg(uint16_t id, const char* data, uint16_t length) override;
    int OnFrameworkCreated() override;
    BOOL OnUpdate(FLOAT /*dt*/) { return TRUE; }
    static bool IsAutoStart();

    void OnBtnWaitClick() override;
    void OnBtnHuClick() override;
    void OnBtnAddFanClick();
    void OnEndBtnStartClick();
    void SendAddFan();

    // Drawing (variant_display.cpp).

    void ClearTable() override;
    void ShowClock(int local, int seconds) override;
    void KillClock(int local) override;
    using CCMahLogic::ShowOutMahs;
    void ShowOutMahs(int local, bool show, BYTE redraw) override;

    // A claimed discard stays in the row, faded.
    void UpdataOutCpgMahUI(int seat, bool show);
    void SetOutMahUIFlag(size_t position, bool show);
    void JustCpgMahTransparent();
    // Fades the claimed discards of a row that is shown.
    void fadeClaimedDiscards();
    void SetOutMahsAlpha255();

    void ShowMissionPanel(bool show, int kind = 0, int multiple = 0, Tile tile = TileCode::kNone, bool finished = false,
                          int seat = kNoSeat);
    void ShowCanHuFanPanel(bool show, int seat = kNoSeat, int32_t fans = 0, int32_t amount = 0);
    void ShowAddFunNum(int seat, int32_t number, bool show);
    void PlayAniAndSound(int seat, const std::string& key, const char* maleSound, const char* femaleSound);

    // The wall of this game does not fly its tiles to the hands: the deal is the own hand's animation alone.
    void FlyWallMah() {}
    void FlyNext4Mah() { FlyWallMah(); }

protected:
    void OnInit() override;

    int OnMsgStartGame(const msgStartGame& message) override;
    int OnMsgEndGame(const msgEndGame& message) override;
    int OnMsgThrowChip(const msgThrowChip& message) override;
    int OnMsgPlayerMah(const msgPlayerMah& message) override;
    int OnMsgPlay(const msgPlay& message) override;
    int OnMsgHu(const msgHu& message) override;
    int OnMsgPanData(const msgPanData& message) override;
    int OnMsgTWait(const msgTWait& message) override { return declareReady(message.seat); }
    int OnMsgCWait(const msgCWait& message) { return declareReady(message.seat); }
    int OnMsgPWait(const msgPWait& message) { return declareReady(message.seat); }
    int OnMsgJustWaiting(const msgJustWaiting& message) override;
    int OnMsgWaiting(const msgWaiting& message) override;
    int OnMsgAddFan(const msgAddFan& message);
    int OnMsgResult(const msgResult& message);
    int OnMsgCanHuFan(const msgCanHuFan& message);
    int OnMsgMission(const msgMission& message);
    int OnMsgCpgIdx(const msgCpgIdx& message);
    int OnMsgWallUp(const msgWallUp& message);
    // These two only announce a pause of the table.
    int OnMsgMissionShow(const msgMissionShow& /*message*/) { return 0; }
    int OnMsgBankerShow(const msgBankerShow& /*message*/) { return 0; }

    // A discard goes straight into the row, and no tile is marked as the last of its kind.
    void settleLastDiscard(int /*discarder*/) override {}
    void noteAllFourSeen(Seat /*seat*/, const TCOMB& /*meld*/) override {}
    void flyShownTile(Key /*key*/, BYTE /*flight*/, int /*seat*/) override {}

    bool showsPlayLimits(int local) const override { return local == kOwnLocal; }
    bool showActionButtons() override;
    void playCall(const std::string& key) override { startCall(key); }

private:
    int declareReady(Seat seat);
    void countWaits(Seat seat);
    uiRoundLoading* clockOf(int local);  // made on first need; null without its holder
    OutMahUI* discardRow();
    bool followsOwnKong() const;
    void setOpponentGather(BYTE gather);
    void showMissionTile(int kind, Tile tile);
    bool startCall(const std::string& key);

    std::array<GuiLink, kSeatCount> clocks_;  // by local seat; their holders own them
};
