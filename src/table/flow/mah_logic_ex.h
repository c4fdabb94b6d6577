// This game's hand flow: two seats, 64 tiles, no jokers or flowers. It adds steps that show the wall, the banker and
// the mission, a pause after every move while the clients animate it, doubling, and a limit on leaving trust.
#pragma once

#include "mahjong/variant/per_seat.h"
#include "table/flow/game_hooks.h"
#include "table/flow/mah_logic.h"

class CMahDataEx;
class CSMahJudgeEx;

class CSMahLogicEx : public CSMahLogic {
public:
    // "5w", "东": empty for a code that is no suited or honour tile.
    static std::string MahToString(Tile tile);

    // Setting up.

    using CSMahLogic::OnCreate;
    // The table logic must also be a GameHooks; any other is refused.
    void OnCreate(CBaseLogic* baseLogic) override;
    void OnInit() override;
    void OnInitBaseScore() override;

    CMahDataEx* getmdx() const;
    CSMahJudgeEx* getmjx() const;
    GameHooks* m_lpGameLogic() const { return game_; }

    // Game steps.

    void StartGameStep(int32_t id) override;
    void StopGameStep(int32_t id) override;

    void StartStepStartGame() override;
    virtual void StartStepWallUp();
    void StartStepThrowChip1() override { showDice(GameStep::kThrowChip1); }
    virtual void StartStepBankerShow();
    void StartStepThrowChip2() override { showDice(GameStep::kThrowChip2); }
    void StartStepTakeFirst() override;
    virtual void StartStepMissionShow();
    void StartStepPlayMah() override;
    void StartStepWinLost() override;
    void StartStepEndGame() override;

    void StopStepStartGame() override;
    void StopStepSpecfMah() override { StartGameStep(GameStep::kWallUp); }
    virtual void StopStepWallUp();
    void StopStepThrowChip1() override { StartGameStep(GameStep::kBankerShow); }
    virtual void StopStepBankerShow() { StartGameStep(GameStep::kThrowChip2); }
    void StopStepTakeFirst() override;
    virtual void StopStepMissionShow() { StartGameStep(GameStep::kPlayMah); }

    // During the deal: stores and returns the first draw position as the clients number it. Otherwise the step.
    virtual int32_t TransformWallAsc();

    // Sub-steps.

    void StartSubStep(int32_t id) override;
    void StopSubStep(int32_t id) override;

    void StartSubStepWait() override;
    void StartSubStepTake() override;
    void StartSubStepPlay() override;
    void StartSubStepChow() override { showMeld(MeldKind::kChow); }
    void StartSubStepPung() override { showMeld(MeldKind::kPung); }
    void StartSubStepMKong() override { showMeld(MeldKind::kExposedKong); }
    void StartSubStepCKong() override { showMeld(MeldKind::kConcealedKong); }
    void StartSubStepTWait() override { declareReady(Power::kReadyT, SubStep::kTWait, &CSMahLogicEx::SendTWait); }
    void StartSubStepCWait() override { declareReady(Power::kReadyC, SubStep::kCWait, &CSMahLogicEx::SendCWait); }
    void StartSubStepPWait() override { declareReady(Power::kReadyP, SubStep::kPWait, &CSMahLogicEx::SendPWait); }
    void StartSubStepHu() override;
    virtual void StartSubStepAdd();

    void StopSubStepWaitResp() override;
    void StopSubStepWait() override;
    void StopSubStepChow() override;
    void StopSubStepPung() override;
    void StopSubStepMKong() override;
    void StopSubStepCKong() override;
    void StopSubStepTKong() override;
    virtual void StopSubStepAdd();

    // The clock.

    int16_t GetStepTimeLen() const override;
    bool OnTestTimeOut() override;
    bool OnTestRobotTimeOut() override;

    void DealTimeOut() override;
    virtual void DealTimeOutOfWallUp() { StopGameStep(GameStep::kWallUp); }
    virtual void DealTimeOutOfBankerShow() { StopGameStep(GameStep::kBankerShow); }
    virtual void DealTimeOutOfMissionShow() { StopGameStep(GameStep::kMissionShow); }
    void DealTimeOutOfPlayMah() override;
    void DealTimeOutOfWinLost() override;

    // Notes that a stall has been logged, which happens once in a step. Returns how many there have been.
    uint8_t recordBreak();

    // Requests and automatic play.

    void OnMsgEndWait(CLogicPlayer* sender, const msgEndWait& request, size_t size) override;
    void OnMsgPlay(CLogicPlayer* sender, const msgPlay& request, size_t size) override;
    void OnMsgAction(CLogicPlayer* sender, const msgAction& request, size_t size) override;
    // Whether the judge offers the seat that very meld.
    bool TestActionEx(Seat seat, uint8_t kind, const TCOMB& meld) const;
    int32_t GetConActionWeight(Seat seat, int32_t power) const override;

    bool SetTrust(Seat seat, bool on) override;
    bool TestAutoAction(Seat seat, TCOMB& meld) override;
    bool TestAutoCancel(Seat seat) override;
    bool GetNormalAutoPlay(Seat seat, Tile& tile) override;

    // Sending.

    // A player who has declared ready sees the other hand and its draws.
    void SendPlayerMah(Seat seat, UserRef user = {}, bool show = false) override;
    void SendTake(Seat seat, Tile tile, UserRef user = {}, bool show = false) override;
    void SendOutMah(Seat seat, UserRef user = {}) override;
    void SendPanData(UserRef user = {}) override;
    void SendJustWaiting(Seat seat, UserRef user = {}) override;

    virtual void SendTypeScore(UserRef user = {});
    virtual void SendWallUp(UserRef user = {});
    virtual void SendBankerShow(UserRef user = {});
    virtual void SendPlayMahState(UserRef user = {});

    virtual void SendMission(UserRef user = {});
    virtual void SendMissionShow(UserRef user = {});  // its step begins
    virtual void SendShowMission(UserRef user = {});  // the panel, for a snapshot

    virtual void SendCpgIdx(Seat seat, UserRef user = {});
    virtual void SendPlayIndex(Seat seat, UserRef user = {});
    virtual void SendCanHuFan(Seat seat, UserRef user = {});
    virtual void SendCWait(Seat seat, UserRef user = {});
    virtual void SendPWait(Seat seat, UserRef user = {});
    virtual void SendAddFan(Seat seat, UserRef user = {});  // the doublings so far, for a snapshot
    virtual void SendAddAni(Seat seat, UserRef user = {});  // a doubling as it is made

    // The seat's powers, to its opponent and to one user.
    virtual void SendPowerEx(Seat seat);
    virtual void SendPowerEx2(Seat seat, UserRef user);

    void RelinkEnter(UserRef user) override;
    void LookerEnter(UserRef user) override;

    // Results.

    void resultfan(int32_t selfDrawn, int32_t discarder, int32_t bystander, int32_t bankerWins, int32_t bankerPays,
                   int32_t base, const std::string& name) override;
    void result_self(Seat winner, int32_t selfDrawn, int32_t bankerWins, int32_t bankerPays, int32_t base,
                     Amounts& amounts) override;
    void result_discard(Seat winner, int32_t discarder, int32_t bystander, int32_t bankerWins, int32_t bankerPays,
                        int32_t base, Amounts& amounts) override;
    // The winner's points after his doublings and the mission.
    int32_t fanScore(Seat winner) const;

    // What the seat discarded in this hand, for the host's record. The table logic appends the final hand.
    std::string& discardLog(Seat seat) { return discardLogs_[seat]; }

protected:
    bool winsAtTimeOut(Seat seat) override { return HaveActionPower(seat, Power::kWin); }
    void takeOver(Seat seat) override;

private:
    bool missionsOn() const { return game_ && game_->rules().missionsOn != 0; }
    void pause() { StartSubStep(SubStep::kWaitResp); }
    void showDice(int32_t step);

    void showMeld(uint8_t kind);
    void declareReady(int32_t power, int32_t subStep, void (CSMahLogicEx::*announce)(Seat, UserRef));
    void revealWinner(Seat seat);
    void revealLoser(Seat seat);
    void testMission(int32_t action, Tile tile);
    void testDoublingMission();
    int16_t secondsAllowedInPlay() const;

    bool claimsAutomatically(Seat seat, uint8_t kind);
    void logDiscard(const CLogicPlayer& sender, Tile tile);
    void tellPlayer(Seat seat, const std::string& text);

    // The user, or without one every player and then every watcher.
    std::vector<UserRef> recipients(const UserRef& user) const;
    bool isReadyPlayer(const UserRef& user) const;
    void sendMissionRecord(const UserRef& user);
    // The start and the dice, which are alike for players and watchers. False in any other step.
    bool sendOpeningShots(const UserRef& user);
    void sendStakes(const UserRef& user);
    void sendOwnOptions(const UserRef& user);

    GameHooks* game_ = nullptr;
    bool breakLogged_ = false;
    uint8_t breakCount_ = 0;
    PerSeat<std::string> discardLogs_;
};
