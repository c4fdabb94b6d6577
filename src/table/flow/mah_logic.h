// The course of a mahjong hand at the authoritative table: its steps, the clients' requests, the arbitration between
// them, automatic play, and all that the table tells. The rules are the judge's; a game derives its own flow.
//
// Leaving a step enters the next within the same call, and a client may answer inside any send. Until OnCreate has
// given it a table logic, a flow starts no step, takes no request and sends nothing.
#pragma once

#include <array>
#include <boost/container/small_vector.hpp>
#include <cstring>
#include <map>
#include <string_view>

#include "mahjong/store/mah_data.h"
#include "mahjong/tiles/mah_base_func.h"
#include "table/flow/flow_record.h"
#include "table/flow/wire_byte.h"
#include "table/framework/base_logic.h"
#include "table/judge/s_mah_judge.h"
#include "table/protocol/mahjong_messages.h"
#include "table/protocol/steps.h"

class CMahFan;

class CSMahLogic : public CMahBaseFunc {
public:
    // What each seat wins, or when negative pays, in fan points.
    using Amounts = std::vector<int32_t>;

    // Makes this game's flow. The caller owns it until ReleaseMahLogic, which accepts null.
    static CSMahLogic* CreateMahLogic(CBaseLogic* baseLogic);
    static void ReleaseMahLogic(CSMahLogic* logic);

    CSMahLogic();
    ~CSMahLogic() override;

    // Setting up.

    // The table logic outlives the flow.
    virtual void OnCreate(CBaseLogic* baseLogic);
    virtual int32_t OnCreate(const std::string& rule);
    virtual void Init() { OnInit(); }
    virtual void OnInit() = 0;
    virtual void OnInitBaseScore() = 0;
    virtual void set_max_player(int16_t count);
    virtual int16_t get_max_player() const { return Check() ? getmd()->get_max_player() : kDefaultSeatCount; }

    // The steps ask these and the judge's objects many times a move.
    virtual bool Check() const { return baseLogic_ != nullptr; }
    virtual bool CheckSeat(Seat seat) const { return Check() && seat >= 0 && seat < get_max_player(); }
    // Whether he plays on that seat.
    virtual bool CheckPlayer(const CLogicPlayer* player, Seat seat) const;
    // Any of them.
    virtual bool HaveActionPower(Seat seat, int32_t powers) const { return Check() && (powersOf(seat) & powers) != 0; }

    virtual CSMahJudge* getmj() const { return judge_.get(); }
    virtual CMahData* getmd() const { return judge_->getmd(); }
    virtual CMahRule* getmr() const { return judge_->getmr(); }
    virtual CMahFan* getmf() const { return judge_->getmf(); }
    virtual CBaseLogic* getbl() const { return baseLogic_; }
    virtual CBaseLogic* GetLpBaseLogic() const { return baseLogic_; }
    CSLML* getgld() { return &record_; }

    // The table logic's calls.

    virtual int32_t OnTimer();
    virtual void OnEnterGame(UserRef user, bool isWatcher);
    virtual void OnPlayerStart(UserRef /*user*/) {}
    virtual void OnStartGame() { StartGameStep(GameStep::kStartGame); }
    virtual void OnExitNormal(UserRef user);
    virtual void OnExitForc(UserRef user);
    virtual void OnEndGame() {}
    virtual int32_t OnMahLogicMsg(UserRef user, uint16_t id, const char* data, uint16_t length);

    // Game steps.

    virtual void StartGameStep(int32_t id);
    virtual void StopGameStep(int32_t id);
    // Anything but 0 vetoes the change.
    virtual int32_t OnWillStartGameStep(int32_t /*id*/) { return 0; }
    virtual int32_t OnWillStopGameStep(int32_t /*id*/) { return 0; }

    virtual void StartStepStartGame();
    virtual void StartStepSpecfMah();
    virtual void StartStepThrowChip1() { throwDice(GameStep::kThrowChip1); }
    virtual void StartStepThrowChip2() { throwDice(GameStep::kThrowChip2); }
    virtual void StartStepTakeFirst();
    virtual void StartStepThrowChip3() { throwDice(GameStep::kThrowChip3); }
    virtual void StartStepOpenMah();
    virtual void StartStepFirstReplace();
    virtual void StartStepPlayMah();
    virtual void StartStepWinLost();
    virtual void StartStepEndGame();
    virtual void OnWinLostResult() {}

    virtual void StopStepStartGame();
    virtual void StopStepSpecfMah() { StartGameStep(GameStep::kThrowChip1); }
    virtual void StopStepThrowChip1() { StartGameStep(GameStep::kThrowChip2); }
    virtual void StopStepThrowChip2() { StartGameStep(GameStep::kTakeFirst); }
    virtual void StopStepTakeFirst();
    virtual void StopStepThrowChip3() { StartGameStep(GameStep::kOpenMah); }
    virtual void StopStepOpenMah();
    virtual void StopStepFirstReplace() { StartGameStep(GameStep::kPlayMah); }
    virtual void StopStepPlayMah() { StartGameStep(GameStep::kWinLost); }
    virtual void StopStepWinLost() {}
    virtual void StopStepEndGame() {}

    // Replacing the flowers of the deal. The seat that is found gets the turn.
    virtual void ReplaceStart();
    virtual bool FindReplaceSeat();
    virtual void ReplaceEnd();

    // Sub-steps.

    virtual void StartSubStep(int32_t id);
    virtual void StopSubStep(int32_t id);
    virtual int32_t OnWillStartSubStep(int32_t /*id*/) { return 0; }
    virtual int32_t OnWillStopSubStep(int32_t /*id*/) { return 0; }

    virtual void StartSubStepWaitResp();
    virtual void StartSubStepWait();
    virtual void StartSubStepTake();
    virtual void StartSubStepPlay();
    virtual void StartSubStepChow() { playMeld(MeldKind::kChow); }
    virtual void StartSubStepPung() { playMeld(MeldKind::kPung); }
    virtual void StartSubStepTKong() { playMeld(MeldKind::kAddedKong); }
    virtual void StartSubStepMKong() { playMeld(MeldKind::kExposedKong); }
    virtual void StartSubStepCKong() { playMeld(MeldKind::kConcealedKong); }
    virtual void StartSubStepCancel();
    virtual void StartSubStepReplace();
    virtual void StartSubStepTWait();
    virtual void StartSubStepCWait() {}
    virtual void StartSubStepPWait() {}
    virtual void StartSubStepHu();
    virtual void StartSubStepDrawn();
    virtual void StartSubStepHuWait() {}

    virtual void StopSubStepWaitResp();
    virtual void StopSubStepWait();
    virtual void StopSubStepTake() { StartSubStep(SubStep::kWait); }
    virtual void StopSubStepPlay() { StartSubStep(SubStep::kWait); }
    virtual void StopSubStepChow() { StartSubStep(SubStep::kWait); }
    virtual void StopSubStepPung() { StartSubStep(SubStep::kWait); }
    virtual void StopSubStepTKong() { StartSubStep(SubStep::kWait); }
    virtual void StopSubStepMKong() { StartSubStep(SubStep::kWait); }
    virtual void StopSubStepCKong() { StartSubStep(SubStep::kWait); }
    virtual void StopSubStepCancel() { StartSubStep(SubStep::kWait); }
    virtual void StopSubStepReplace() { StartSubStep(SubStep::kTake); }
    virtual void StopSubStepTWait() { StartSubStep(SubStep::kWait); }
    virtual void StopSubStepCWait() { StartSubStep(SubStep::kWait); }
    virtual void StopSubStepPWait() { StartSubStep(SubStep::kWait); }
    virtual void StopSubStepHu();
    virtual void StopSubStepDrawn();
    virtual void StopSubStepHuWait() { StopGameStep(GameStep::kPlayMah); }

    virtual void SetEndWait(Seat seat, bool acknowledged);
    virtual bool IsEndWait(Seat seat) { return Check() && record_.IsEndWait(seat); }

    // The clock.

    // Seconds. A step times out once more than these have passed.
    virtual int16_t GetStepTimeLen() const;
    virtual bool OnTestTimeOut();
    virtual bool OnTestRobotTimeOut();

    virtual void DealTimeOut();
    virtual void DealTimeOutOfStartGame() { StopGameStep(GameStep::kStartGame); }
    virtual void DealTimeOutOfSpecfMah() {}
    virtual void DealTimeOutOfThrowChip1() { StopGameStep(GameStep::kThrowChip1); }
    virtual void DealTimeOutOfThrowChip2() { StopGameStep(GameStep::kThrowChip2); }
    virtual void DealTimeOutOfTakeFirst() { StopGameStep(GameStep::kTakeFirst); }
    virtual void DealTimeOutOfThrowChip3() { StopGameStep(GameStep::kThrowChip3); }
    virtual void DealTimeOutOfOpenMah() { StopGameStep(GameStep::kOpenMah); }
    virtual void DealTimeOutOfFirstReplace() { StopGameStep(GameStep::kFirstReplace); }
    virtual void DealTimeOutOfPlayMah();
    virtual void DealTimeOutOfWinLost() { StopGameStep(GameStep::kWinLost); }

    // Requests. A handler ignores a call that gives another size than its record's. A refusal is never answered.

    virtual void OnMahLogicPacket(CLogicPlayer* sender, uint16_t id, const char* data, uint16_t length);
    virtual void OnMsgTrust(CLogicPlayer* sender, const msgTrust& request, size_t size);
    virtual void OnMsgEndWait(CLogicPlayer* sender, const msgEndWait& request, size_t size);
    virtual void OnMsgRobotLevel(CLogicPlayer* sender, const msgRobotLevel& request, size_t size);

    virtual void OnMsgReplace(CLogicPlayer* sender, const msgReplace& request, size_t size);
    virtual void OnMsgPlay(CLogicPlayer* sender, const msgPlay& request, size_t size);
    virtual void OnMsgCancel(CLogicPlayer* sender, const msgCancel& request, size_t size);
    virtual void OnMsgHu(CLogicPlayer* sender, const msgHu& request, size_t size);
    virtual void OnMsgAction(CLogicPlayer* sender, const msgAction& request, size_t size);
    virtual void OnMsgTWait(CLogicPlayer* sender, const msgTWait& request, size_t size);

    virtual void OnMsgSpecfReq(CLogicPlayer* sender, const msgSpecfReq& request, size_t size);
    virtual void OnMsgSpecfHand(CLogicPlayer* sender, const msgSpecfHand& request, size_t size);
    virtual void OnMsgSpecfDanFang(CLogicPlayer* sender, const msgSpecfDanFang& request, size_t size);
    virtual void OnMsgSpecfWall(CLogicPlayer* sender, const msgSpecfWall& request, size_t size);
    virtual void OnMsgSpecfEnd(CLogicPlayer* sender, const msgSpecfEnd& request, size_t size);

    virtual void Comb_Comb(const msgComb& record, TCOMB& meld) const { meld = fromMessageMeld(record); }
    virtual void Comb_Comb(const TCOMB& meld, msgComb& record) const { record = toMessageMeld(meld); }
    virtual int32_t GetPowerIDByCombFlag(uint8_t kind) const;

    // Claim arbitration. Every power on offer is an entry with a weight. The heaviest answer is carried out as soon as
    // nothing unanswered weighs as much.

    virtual void InitConActions();
    virtual void ClearConActions();
    virtual void AddConAction(int32_t power, Seat seat, int32_t weight);
    virtual void OnConAction(int32_t power, Seat seat, int32_t weight, int16_t id, const char* data, uint32_t length);
    virtual void DoConAction(int32_t power, Seat seat, int32_t weight, int16_t id, const char* data, uint32_t length);
    virtual void ClearUserConAction(Seat seat);
    virtual bool HadRespConAction(Seat seat) const { return std::ranges::binary_search(answeredSeats_, seat); }
    // Set while the table answers for the seats, until an answer is carried out.
    virtual void SetWaitingConAction(bool waiting) { waitingForAnswer_ = waiting; }
    virtual bool IsWaitingConAction() const { return waitingForAnswer_; }

    // Whether OnConAction would take that answer now.
    bool isOnOffer(int32_t power, Seat seat) const;
    // Hands a request to the arbitration as its seat's answer.
    template <TableMessage Record>
    void answer(int32_t power, const Record& request) {
        const Seat seat = request.seat;
        OnConAction(power, seat, GetConActionWeight(seat, power), Record::kMessageId, recordBytes(request),
                    sizeof request);
    }

    virtual void ResetWaitConAction();
    virtual void SetWaitConAction(int32_t power, Seat seat, int16_t id, const char* data, uint32_t length);
    virtual void GetWaitConAction(int32_t& power, Seat& seat, int16_t& id, const char*& data, uint32_t& length) const;
    virtual int16_t GetWaitConActionPowerID() const { return record_.GetWaitConActionPowerID(); }
    virtual Seat GetWaitConActionSeat() const { return record_.GetWaitConActionSeat(); }

    // The bits of a mask, ascending.
    virtual void Power(int32_t mask, std::vector<int32_t>& powers) const;
    virtual int32_t GetConActionWeight(Seat seat, int32_t power) const;
    virtual int32_t GetSeatWeight(Seat seat) const;
    virtual int32_t GetFanWeight(Seat seat) const;

    // Automatic play.

    virtual bool SetTrust(Seat seat, bool on);
    virtual bool TestAutoHu(Seat seat);
    virtual bool TestAutoAction(Seat seat, TCOMB& meld);
    virtual bool TestAutoCancel(Seat seat);
    virtual bool TestAutoPlay(Seat seat, Tile& tile);
    virtual bool GetAIAutoPlay(Seat seat, Tile& tile);
    virtual bool GetNormalAutoPlay(Seat seat, Tile& tile);
    virtual bool GetAIAutoAction(Seat seat, TCOMB& meld);

    // Sending. An empty user stands for every player and watcher.

    template <TableMessage Record>
    void SendStreamPacket_All(const Record& record) const {
        if (baseLogic_) {
            baseLogic_->SendStreamPacket_AllPlayer(record);
        }
    }
    template <TableMessage Record>
    void SendStreamPacket_OnePlayer(const UserRef& user, const Record& record) const {
        if (baseLogic_) {
            baseLogic_->SendStreamPacket_OnePlayer(user, record);
        }
    }
    template <TableMessage Record>
    void SendStreamPacket_NoSelf(const UserRef& user, const Record& record) const {
        if (baseLogic_) {
            baseLogic_->SendStreamPacket_NoSelf(user, record);
        }
    }

    // The course of the hand.
    virtual void SendStartGame(UserRef user = {});
    virtual void SendEndGame(UserRef user = {});
    virtual void SendStepStart(UserRef user = {});
    virtual void SendClock(UserRef user = {});
    virtual void SendPanData(UserRef user = {});
    virtual void SendTurnData(UserRef user = {});
    virtual void SendTakeFirst(UserRef user = {});
    virtual void SendRelinkEnter(UserRef user = {});
    virtual void SendLookerEnter(UserRef user = {});

    // The wall.
    virtual void SendWallMah(bool showAfresh, UserRef user = {});
    virtual void SendOpenWall(const TWALLMAH& slot, UserRef user = {});
    virtual void SendOpenWalls(UserRef user = {});
    virtual void SendInvldWall(const TWALLMAH& slot, UserRef user = {});
    virtual void SendInvldWalls(UserRef user = {});
    virtual void SendThrowChip(int32_t step, UserRef user = {});
    virtual void SendJokers(UserRef user = {});

    // Moves and results.
    virtual void SendReplace(Seat seat, Tile tile, UserRef user = {});
    virtual void SendPlay(Seat seat, Tile tile, UserRef user = {});
    virtual void SendTWait(Seat seat, UserRef user = {});
    virtual void SendHu(Seat seat, UserRef user = {});
    virtual void SendHuEx(const SeatList& winners, UserRef user = {});
    virtual void SendFanCnt(Seat seat, UserRef user = {});
    virtual void SendEndResult(UserRef user = {});

    // Secret unless shown: only the seat's own player gets the faces.
    virtual void SendTake(Seat seat, Tile tile, UserRef user = {}, bool show = false);
    virtual void SendAction(Seat seat, const TCOMB& meld, UserRef user = {}, bool show = false);

    // For these, the number of seats stands for every seat.
    virtual void SendPlayerMah(Seat seat, UserRef user = {}, bool show = false);
    virtual void SendPlayerMahHu(Seat seat, UserRef user = {});
    virtual void SendFlower(Seat seat, UserRef user = {});
    virtual void SendOutMah(Seat seat, UserRef user = {});
    virtual void SendJustWaiting(Seat seat, UserRef user = {});
    virtual void SendWaiting(Seat seat, UserRef user = {});

    // To the seat's player alone.
    virtual void SendTrust(Seat seat, bool on);
    virtual void SendPower(Seat seat);
    virtual void SendPlayLmts(Seat seat);
    virtual void SendSpecfData(Seat seat);
    virtual void SendSpecfPower(Seat seat, uint8_t mode);
    virtual void SendSpecfEnd(Seat seat);

    // Snapshots of a running hand, for a player who comes back and for a new watcher.

    virtual void RelinkEnter(UserRef user);
    virtual void LookerEnter(UserRef user);
    virtual void OnRelinkEnter(UserRef /*user*/) {}
    virtual void OnLookerEnter(UserRef /*user*/) {}

    // Results. Those with a name add to the seats' win and loss, and unless the name is empty to the hand's result
    // text.

    virtual void resultfan(int32_t selfDrawn, int32_t discarder, int32_t bystander, int32_t bankerWins,
                           int32_t bankerPays, int32_t base, const std::string& name);
    virtual void result_self(Seat winner, int32_t selfDrawn, int32_t bankerWins, int32_t bankerPays, int32_t base,
                             Amounts& amounts);
    virtual void result_discard(Seat winner, int32_t discarder, int32_t bystander, int32_t bankerWins,
                                int32_t bankerPays, int32_t base, Amounts& amounts);
    virtual void result_hu_wait(Seat winner, int32_t selfDrawn, int32_t bankerWins, int32_t bankerPays, int32_t base,
                                Amounts& amounts);
    // Those responsible for a win pay for everybody; those whom the winner fed pay a multiple.
    virtual void reschengbao(Seat winner, Amounts& amounts);
    virtual void resfchengbao(Seat winner, Amounts& amounts);

    virtual void resultkong(int32_t unit, const std::string& name);
    virtual void resultmkong(int32_t unit, const std::string& name);
    virtual void resultckong(int32_t unit, const std::string& name);
    virtual void resulttkong(int32_t unit, const std::string& name);
    virtual void resultex(const Amounts& amounts, const std::string& name);
    virtual bool resdata_resstr(const std::string& name, const Amounts& amounts, std::string& entry) const;

    // Settings. A setter cuts its value to the setting's width.

    virtual void set_time_specf(int32_t seconds) { change(record_.times.specf, seconds); }
    virtual int16_t get_time_specf() const { return stepTime(record_.times.specf); }
    virtual void set_time_start_game(int32_t seconds) { change(record_.times.startGame, seconds); }
    virtual int16_t get_time_start_game() const { return stepTime(record_.times.startGame); }
    virtual void set_time_throw_chip(int32_t seconds) { change(record_.times.throwChip, seconds); }
    virtual int16_t get_time_throw_chip() const { return stepTime(record_.times.throwChip); }
    virtual void set_time_open_mah(int32_t seconds) { change(record_.times.openMah, seconds); }
    virtual int16_t get_time_open_mah() const { return stepTime(record_.times.openMah); }
    virtual void set_time_take_first(int32_t seconds) { change(record_.times.takeFirst, seconds); }
    virtual int16_t get_time_take_first() const { return stepTime(record_.times.takeFirst); }
    virtual void set_time_first_replace(int32_t seconds) { change(record_.times.firstReplace, seconds); }
    virtual int16_t get_time_first_replace() const { return stepTime(record_.times.firstReplace); }
    virtual void set_time_play_mah(int32_t seconds) { change(record_.times.playMah, seconds); }
    virtual int16_t get_time_play_mah() const { return stepTime(record_.times.playMah); }
    virtual void set_time_wait_action(int32_t seconds) { change(record_.times.waitAction, seconds); }
    virtual int16_t get_time_wait_action() const { return stepTime(record_.times.waitAction); }
    virtual void set_time_just_wait(int32_t seconds) { change(record_.times.justWait, seconds); }
    virtual int16_t get_time_just_wait() const { return stepTime(record_.times.justWait); }
    virtual void set_time_win_lost(int32_t seconds) { change(record_.times.winLost, seconds); }
    virtual int16_t get_time_win_lost() const { return stepTime(record_.times.winLost); }
    virtual void set_time_end_game(int32_t seconds) { change(record_.times.endGame, seconds); }
    virtual int16_t get_time_end_game() const { return stepTime(record_.times.endGame); }
    virtual void set_time_trust(int32_t seconds) { change(record_.times.trust, seconds); }
    virtual int16_t get_time_trust() const { return stepTime(record_.times.trust); }

    virtual void SetPlayerAutoOutAIPlayProp(int32_t value) { change(record_.humanOdds.smartDiscard, value); }
    virtual int32_t GetPlayerAutoOutAIPlayProp() const { return odds(record_.humanOdds.smartDiscard); }
    virtual void SetPlayerAutoOutAutoChowProp(int32_t value) { change(record_.humanOdds.chow, value); }
    virtual int32_t GetPlayerAutoOutAutoChowProp() const { return odds(record_.humanOdds.chow); }
    virtual void SetPlayerAutoOutAutoPungProp(int32_t value) { change(record_.humanOdds.pung, value); }
    virtual int32_t GetPlayerAutoOutAutoPungProp() const { return odds(record_.humanOdds.pung); }
    virtual void SetPlayerAutoOutAutoKongProp(int32_t value) { change(record_.humanOdds.kong, value); }
    virtual int32_t GetPlayerAutoOutAutoKongProp() const { return odds(record_.humanOdds.kong); }
    virtual void SetPlayerAutoOutAutoWaitProp(int32_t value) { change(record_.humanOdds.ready, value); }
    virtual int32_t GetPlayerAutoOutAutoWaitProp() const { return odds(record_.humanOdds.ready); }
    virtual void SetPlayerAutoOutAutoMakeMahjongProp(int32_t value) { change(record_.humanOdds.win, value); }
    virtual int32_t GetPlayerAutoOutAutoMakeMahjongProp() const { return odds(record_.humanOdds.win); }

    virtual void SetRobotAutoOutAIPlayProp(int32_t value) { change(record_.robotOdds.smartDiscard, value); }
    virtual int32_t GetRobotAutoOutAIPlayProp() const { return odds(record_.robotOdds.smartDiscard); }
    virtual void SetRobotAutoOutAutoChowProp(int32_t value) { change(record_.robotOdds.chow, value); }
    virtual int32_t GetRobotAutoOutAutoChowProp() const { return odds(record_.robotOdds.chow); }
    virtual void SetRobotAutoOutAutoPungProp(int32_t value) { change(record_.robotOdds.pung, value); }
    virtual int32_t GetRobotAutoOutAutoPungProp() const { return odds(record_.robotOdds.pung); }
    virtual void SetRobotAutoOutAutoKongProp(int32_t value) { change(record_.robotOdds.kong, value); }
    virtual int32_t GetRobotAutoOutAutoKongProp() const { return odds(record_.robotOdds.kong); }
    virtual void SetRobotAutoOutAutoWaitProp(int32_t value) { change(record_.robotOdds.ready, value); }
    virtual int32_t GetRobotAutoOutAutoWaitProp() const { return odds(record_.robotOdds.ready); }
    virtual void SetRobotAutoOutAutoMakeMahjongProp(int32_t value) { change(record_.robotOdds.win, value); }
    virtual int32_t GetRobotAutoOutAutoMakeMahjongProp() const { return odds(record_.robotOdds.win); }

    virtual void SetTimeRobot(int32_t seconds) { change(record_.robotDelay.fixed, seconds); }
    virtual uint8_t GetTimeRobot() const { return record_.robotDelay.fixed; }
    virtual void SetMaxTimeRobot(int32_t seconds) { change(record_.robotDelay.maximum, seconds); }
    virtual uint8_t GetMaxTimeRobot() const { return record_.robotDelay.maximum; }

protected:
    // One item of a snapshot.
    enum class Shot : uint8_t {
        kStartGame,
        kStep,
        kPanData,
        kWallAfresh,
        kWallCounters,
        kDice,
        kHands,
        kOpenWalls,
        kJokers,
        kFlowers,
        kDiscards,
        kClock,
        kTurn,
        kJustReady,
        kReady,
    };

    // What a seat may discard.
    struct Discardable {
        TileList plain;
        TileList jokers;
    };

    // Seats.
    CLogicPlayer* playerAt(Seat seat) const { return baseLogic_ ? baseLogic_->GetLogicPlayer(seat) : nullptr; }
    UserRef userAt(Seat seat) const { return baseLogic_ ? baseLogic_->GetPlayerUser(seat) : UserRef(); }
    bool isRobotAt(Seat seat) const;
    static bool isOwnPlayer(const UserRef& user, Seat seat) { return user->getSeat() == seat && !user->isWatcher(); }
    int32_t powersOf(Seat seat) const {
        int32_t powers = Power::kNone;
        getmd()->get_act_power(seat, powers);
        return powers;
    }
    void debugLine(const std::string& line) const;
    bool keepsDebugLines() const;

    // Steps.
    int32_t gameStep() const;
    int32_t subStep() const;
    int32_t secondsInStep() const;
    void announceGameStep(int32_t id);
    // False when vetoed.
    bool enterSubStep(int32_t id);
    void showFinalHands();
    // The seat's melds, followed by its sorted hand and the drawn tiles as two more.
    MeldList displayList(Seat seat, const TileList& drawn);

    // Moves. Those that report success have been made and announced, but their sub-step is not left yet.
    bool chooseFlowerToReplace();
    void closeOffers();
    // Opens the arbitration, or moves on when nobody has a choice.
    void openOffers();
    bool drawTile();
    std::optional<msgAction> makeMeld(uint8_t kind);
    void announceMeld(const msgAction& claim, bool show);
    SeatList findWinners();
    void recordWin(Seat seat);
    void announceWinners(const SeatList& winners);

    // The request that won the arbitration, if it is of that power and kind.
    template <TableMessage Record>
    std::optional<Record> winningAnswer(int32_t wanted) const {
        int32_t power = Power::kNone;
        Seat seat = 0;
        int16_t id = 0;
        const char* data = nullptr;
        uint32_t length = 0;
        GetWaitConAction(power, seat, id, data, length);
        if (power != wanted || length != sizeof(Record)) {
            return std::nullopt;
        }
        Record request;
        std::memcpy(&request, data, sizeof request);
        return request;
    }

    // Whether the request is whole, and comes from the player on the seat that it names.
    template <TableMessage Record>
    bool isOwnRequest(const CLogicPlayer* sender, const Record& request, size_t size) const {
        return Check() && size == sizeof request && CheckPlayer(sender, request.seat);
    }
    template <TableMessage Record>
    bool mayRequest(int32_t power, const CLogicPlayer* sender, const Record& request, size_t size) const {
        return isOwnRequest(sender, request, size) && HaveActionPower(request.seat, power);
    }

    // Automatic play.
    enum class AutoMove : uint8_t { kSmartDiscard, kChow, kPung, kKong, kWin };
    // Draws one random number, whatever the odds.
    bool dares(Seat seat, AutoMove move) const;
    Discardable discardable(Seat seat) const;
    MeldList offeredMelds(Seat seat, uint8_t kind) const;
    void answerForSilentSeats();
    virtual bool winsAtTimeOut(Seat seat) { return TestAutoHu(seat); }
    // Runs before the table discards for a seat.
    virtual void takeOver(Seat seat);

    // Sending.
    template <TableMessage Record>
    void send(const UserRef& user, const Record& record) const {
        user ? SendStreamPacket_OnePlayer(user, record) : SendStreamPacket_All(record);
    }
    // Whether the seat stands for every seat, in which case each has been served.
    template <typename Serve>
    bool servedEverySeat(Seat seat, Serve serve) const {
        if (seat != get_max_player()) {
            return false;
        }
        for (Seat each = 0; each < get_max_player(); ++each) {
            serve(each);
        }
        return true;
    }
    void sendShots(const UserRef& user, std::initializer_list<Shot> shots);

    // Results.
    Amounts noAmounts() const { return Amounts(get_max_player(), 0); }
    // Every other seat pays the winner what `due` says of it.
    template <typename Due>
    static void collect(Amounts& amounts, Seat winner, Due due) {
        for (Seat seat = 0; seat < std::ssize(amounts); ++seat) {
            if (seat != winner) {
                const int32_t paid = due(seat);
                amounts[seat] -= paid;
                amounts[winner] += paid;
            }
        }
    }

private:
    // The text power'seat, which files an entry: the order of these texts decides ties. Every offer and every answer
    // asks for its key, so it is written in place.
    class OfferKey {
    public:
        OfferKey(int32_t power, Seat seat);
        std::string_view text() const { return {text_.data(), length_}; }
        friend bool operator==(const OfferKey& a, const OfferKey& b) { return a.text() == b.text(); }
        friend auto operator<=>(const OfferKey& a, const OfferKey& b) { return a.text() <=> b.text(); }

    private:
        std::array<char, 20> text_{};  // the longest power, the quote and the longest seat
        size_t length_ = 0;
    };

    // An entry with whether it is an answer.
    struct Offer {
        OfferKey key;
        CConAction action;
        bool answered = false;
    };

    template <typename Setting>
    void change(Setting& setting, int32_t value) {
        if (Check()) {
            setting = static_cast<Setting>(value);
        }
    }
    int16_t stepTime(int16_t setting) const { return Check() ? setting : int16_t{1}; }
    int32_t odds(int32_t setting) const { return Check() ? setting : AutoPlayOdds::kAlways; }

    void logVersions() const;
    void throwDice(int32_t step);
    bool replacesFlowers() const;
    std::optional<Tile> firstFlower(Seat seat) const;
    void playMeld(uint8_t kind);
    void offerToSpecify(Seat seat);
    // Takes them off the list of tiles that may still be specified: all or none.
    bool reserveTiles(const TileList& tiles);
    bool isAwaitingAnswers() const;
    const Offer* leadingOffer() const;
    // Puts the entry in the place of its key, in place of one there.
    CConAction& fileOffer(int32_t power, Seat seat, bool answered);
    Seat seatAwaited() const;
    Seat lastSeatToAnswer() const;
    void passOrDiscardFor(Seat seat);
    void sendShot(const UserRef& user, Shot shot);
    void sendStepShots(const UserRef& user);
    template <TableMessage Open, TableMessage Hidden>
    void sendSecret(Seat seat, const UserRef& user, const Open& open, const Hidden& hidden) const;
    void countResponsibility();
    void payKongs(uint8_t (CMahData::*count)(Seat) const, int32_t unit, const std::string& name);

    CBaseLogic* baseLogic_ = nullptr;
    std::unique_ptr<CSMahJudge, void (*)(CSMahJudge*)> judge_;
    CSLML record_;
    // Both are asked at every answer, and hold a few entries: sorted, by key and by seat.
    boost::container::small_vector<Offer, 8> offers_;
    boost::container::small_vector<Seat, kDefaultSeatCount> answeredSeats_;
    bool waitingForAnswer_ = false;
};
