// This game's settlement in fan points: one winner, paid by the one other seat, with no regard to the banker.
#include "table/flow/mah_logic_ex.h"

#include "mahjong/store/mah_data.h"
#include "table/judge/s_mah_judge_ex.h"

// Both settlement paths take their unit from here: the judge's multipliedPoints is applied to the
// fan points stored for the winner.
int32_t CSMahLogicEx::fanScore(Seat winner) const {
    return getmjx()->multipliedPoints(winner, getmd()->get_hu_ftpoint(winner));
}

void CSMahLogicEx::resultfan(int32_t selfDrawn, int32_t discarder, int32_t bystander, int32_t bankerWins,
                             int32_t bankerPays, int32_t base, const std::string& name) {
    const Seat winner = getmd()->get_hu_seat(1);
    Amounts amounts;
    // Every win type but an own draw goes to result_discard, which collects for just a discard or
    // a robbed kong and otherwise leaves noAmounts().
    if (getmd()->get_hu_type(winner) == WinType::kOwnDraw) {
        result_self(winner, selfDrawn, bankerWins, bankerPays, base, amounts);
    } else {
        result_discard(winner, discarder, bystander, bankerWins, bankerPays, base, amounts);
    }
    resultex(amounts, name);
}

void CSMahLogicEx::result_self(Seat winner, int32_t selfDrawn, int32_t /*bankerWins*/, int32_t /*bankerPays*/,
                               int32_t /*base*/, Amounts& amounts) {
    amounts = noAmounts();
    if (getmd()->get_hu_type(winner) == WinType::kOwnDraw) {
        // The amount does not depend on the seat asked about: with selfDrawn at 2 and a fan score
        // of 8 it is 16.
        collect(amounts, winner, [&](Seat) { return selfDrawn * fanScore(winner); });
    }
}

void CSMahLogicEx::result_discard(Seat winner, int32_t /*discarder*/, int32_t /*bystander*/, int32_t /*bankerWins*/,
                                  int32_t /*bankerPays*/, int32_t /*base*/, Amounts& amounts) {
    amounts = noAmounts();
    const uint8_t winType = getmd()->get_hu_type(winner);
    if (winType == WinType::kDiscard || winType == WinType::kRobbedKong) {
        // Only the seat recorded as the winner's discarder owes the fan score, and any other seat
        // asked about owes 0. A robbed kong is charged through the same getdiscard seat.
        collect(amounts, winner, [&](Seat seat) { return seat == getmd()->getdiscard(winner) ? fanScore(winner) : 0; });
    }
}
