// The hand flow's companion: what it remembers beside the store, and its timing and automatic-play settings.
#pragma once

#include <map>

#include "table/flow/con_action.h"

class CBaseLogic;
class CMahData;
class CMahRule;
class CSMahJudge;
class CSMahLogic;

// Seconds.
struct StepTimes {
    int16_t specf = 60;
    int16_t startGame = 5;
    int16_t takeFirst = 5;
    int16_t firstReplace = 5;
    int16_t throwChip = 5;
    int16_t openMah = 3;
    int16_t playMah = 20;     // to discard
    int16_t waitAction = 10;  // to take or pass an option
    int16_t justWait = 20;
    int16_t winLost = 5;
    int16_t endGame = 5;
    int16_t trust = 3;
};

// How often automatic play makes each kind of move when it can, in thousandths.
struct AutoPlayOdds {
    static constexpr int32_t kAlways = 1000;

    static constexpr AutoPlayOdds all(int32_t odds) { return {odds, odds, odds, odds, odds, odds}; }

    int32_t smartDiscard = 0;
    int32_t chow = 0;
    int32_t pung = 0;
    int32_t kong = 0;
    int32_t ready = 0;
    int32_t win = 0;
};

// Seconds that a robot takes: the fixed delay, or while that is 0 a random one up to the maximum.
struct RobotDelay {
    uint8_t fixed = 0;
    uint8_t maximum = 3;
};

class CSLML {
public:
    static constexpr uint32_t kMaxWaitActionBytes = 2048;

    CSLML() { reset(); }
    virtual ~CSLML() = default;

    void init(CSMahLogic* owner) { owner_ = owner; }
    bool check() const;
    void reset();
    virtual void resettime() { times = {}; }

    // The owner and what it works with; null without one.
    virtual CSMahLogic* getcl() const { return owner_; }
    virtual CSMahJudge* getmj() const;
    virtual CMahData* getmd() const;
    virtual CMahRule* getmr() const;
    virtual CBaseLogic* getbl() const;

    // The wait action: the answer that won the arbitration. Longer data than the limit is cut.
    virtual void ResetWaitConAction() { waitAction_ = {}; }
    virtual void SetWaitConAction(int32_t power, Seat seat, int16_t id, const char* data, uint32_t length);
    // The data stays valid until the wait action changes.
    virtual void GetWaitConAction(int32_t& power, Seat& seat, int16_t& id, const char*& data, uint32_t& length) const;
    virtual int16_t GetWaitConActionPowerID() const { return static_cast<int16_t>(waitAction_.power); }
    virtual Seat GetWaitConActionSeat() const { return waitAction_.seat; }

    // Who chooses tiles in the specify step.
    void SetFirstSpecfSeat(Seat seat) { firstSpecfSeat_ = seat; }
    Seat GetFirstSpecfSeat() const { return firstSpecfSeat_; }
    void SetNowSpecfSeat(Seat seat) { nowSpecfSeat_ = seat; }
    Seat GetNowSpecfSeat() const { return nowSpecfSeat_; }

    // Who has acknowledged the current pause.
    void SetEndWait(Seat seat, bool acknowledged) { acknowledged_[seat] = acknowledged; }
    bool IsEndWait(Seat seat) { return acknowledged_[seat]; }

    StepTimes times;
    AutoPlayOdds humanOdds;
    AutoPlayOdds robotOdds;
    RobotDelay robotDelay;

private:
    std::map<Seat, bool> acknowledged_;
    Seat firstSpecfSeat_ = 0;
    Seat nowSpecfSeat_ = 0;
    CSMahLogic* owner_ = nullptr;
    CConAction waitAction_;
};
