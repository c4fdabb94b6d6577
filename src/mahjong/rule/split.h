// The readings of a hand: as trees while they are searched for, as flat lists of melds once they are found.
#pragma once

#include "mahjong/tiles/records.h"

// One reading: melds that use every concealed tile exactly once.
struct TSEPHAND {
    int16_t type = 0;  // a SplitType
    MeldList combs{};

    void reset() { *this = {}; }
};

// A meld, and each way to go on after it.
struct TSEPTREE {
    TCOMB comb{};
    std::vector<TSEPTREE> children{};

    void reset() { *this = {}; }
};

using SplitTrees = std::vector<TSEPTREE>;

// All readings of one type.
struct TSEPFOREST {
    int16_t type = 0;
    SplitTrees trees{};

    void reset() { *this = {}; }
};

using SplitList = std::vector<TSEPHAND>;
using SplitForests = std::vector<TSEPFOREST>;
