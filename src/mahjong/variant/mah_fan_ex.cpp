#include "mahjong/variant/mah_fan_ex.h"

#include "mahjong/variant/mah_data_ex.h"

CMahDataEx* CMahFanEx::getmdx() const {
    return static_cast<CMahDataEx*>(getmd());
}

// Returns true on every path, so the result does not tell whether anything was counted.
bool CMahFanEx::countfan(Seat seat, MeldList& melds, FanCounts& fans, const SplitList& splits) {
    if (splits.empty()) {
        return true;
    }
    FanCounts found;
    int32_t total = 0;
    initvar(seat, splits.front());
    testfan(found, total);
    // A negative total from testfan leaves melds and fans as they were; zero still replaces them.
    if (total >= 0) {
        melds = splits.front().combs;
        fans = std::move(found);
    }
    return true;
}
