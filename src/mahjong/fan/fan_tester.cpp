#include "mahjong/fan/fan_tester.h"

#include "mahjong/fan/mah_fan.h"

CMahData* _IsFanType::getmd() const {
    return owner_ != nullptr ? owner_->getmd() : nullptr;
}

CMahRule* _IsFanType::getmr() const {
    return owner_ != nullptr ? owner_->getmr() : nullptr;
}

Seat _IsFanType::getseat() const {
    return owner_ != nullptr ? owner_->getseat() : Seat{0};
}
