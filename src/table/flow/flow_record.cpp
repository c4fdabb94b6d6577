/*
 * Reaches the hand's judge, store, rule and base logic through the owner that init sets, each null
 * until then, and holds its own copy of the winning answer, which a reset of the settings leaves
 * alone.
 */
#include "table/flow/flow_record.h"

#include "table/flow/mah_logic.h"

bool CSLML::check() const {
    return getmj() && getmd() && getmr() && getbl();
}

// Odds fall to 0 for humans and rise to 1000 for robots; times and the specify seats stay.
void CSLML::reset() {
    acknowledged_.clear();
    humanOdds = {};
    robotOdds = AutoPlayOdds::all(AutoPlayOdds::kAlways);
    robotDelay = {};
}

CSMahJudge* CSLML::getmj() const {
    return owner_ ? owner_->getmj() : nullptr;
}

CMahData* CSLML::getmd() const {
    return owner_ ? owner_->getmd() : nullptr;
}

CMahRule* CSLML::getmr() const {
    return owner_ ? owner_->getmr() : nullptr;
}

CBaseLogic* CSLML::getbl() const {
    return owner_ ? owner_->getbl() : nullptr;
}

void CSLML::SetWaitConAction(int32_t power, Seat seat, int16_t id, const char* data, uint32_t length) {
    waitAction_.SetConAction(power, seat, 0, id, data, std::min(length, kMaxWaitActionBytes));
}

void CSLML::GetWaitConAction(int32_t& power, Seat& seat, int16_t& id, const char*& data, uint32_t& length) const {
    power = waitAction_.power;
    seat = waitAction_.seat;
    id = waitAction_.messageId;
    data = waitAction_.data.data();
    length = static_cast<uint32_t>(waitAction_.data.size());
}
