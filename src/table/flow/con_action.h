// One entry of the claim arbitration: a power on offer to a seat, or the seat's answer.
#pragma once

#include <memory>
#include <string>

#include "mahjong/tiles/codes.h"

class CConAction {
public:
    static std::unique_ptr<CConAction> CreateConAction() { return std::make_unique<CConAction>(); }

    bool SetConAction(int32_t newPower, Seat newSeat, int32_t newWeight, int16_t id, const char* bytes,
                      uint32_t length) {
        *this = {newPower, newSeat, newWeight, id, length != 0 ? std::string(bytes, length) : std::string()};
        return true;
    }

    int32_t power = Power::kNone;
    Seat seat = 0;
    int32_t weight = 0;
    int16_t messageId = 0;  // of the request that carried the answer
    std::string data{};     // that request's record
};
