// The general settlement of a hand, in fan points.
#include <numeric>

#include "mahjong/store/mah_data.h"
#include "table/flow/mah_logic.h"
#include "table/judge/s_mah_judge.h"

namespace {

// With 8 points and a multiplier of 2, a waiting winner counts 16 and any other winner 8.
int32_t pointsWithReady(const CMahData& data, Seat winner) {
    return data.get_hu_ftpoint(winner) * (data.iswaiting(winner) ? data.get_twait_mult() : 1);
}

// This is a range test, so it depends on the order of the WinType values: a new type placed
// between kDiscard and kRobbedFlower would count as having a payer.
bool hasPayer(uint8_t winType) {
    return winType >= WinType::kDiscard && winType <= WinType::kRobbedFlower;
}

// Seats that won earlier are out of the hand.
bool stillPays(const CMahData& data, Seat seat, Seat winner) {
    // A seat that won later, or with the same index, was still playing at the time and pays. Of
    // three winners with indexes 1, 2 and 3, the second is paid by the third but not by the first.
    const uint8_t winType = data.get_hu_type(seat);
    return winType == WinType::kNone || winType == WinType::kDrawnHand ||
           data.get_hu_idx(seat) >= data.get_hu_idx(winner);
}

}  // namespace

void CSMahLogic::resultfan(int32_t selfDrawn, int32_t discarder, int32_t bystander, int32_t bankerWins,
                           int32_t bankerPays, int32_t base, const std::string& name) {
    countResponsibility();
    Amounts total = noAmounts();
    for (Seat winner = 0; winner < get_max_player(); ++winner) {
        const uint8_t winType = getmd()->get_hu_type(winner);
        // Each winner gets a fresh tally that is added to the total afterwards, so the
        // responsibility rules below touch this win alone and not the amounts of an earlier one.
        Amounts amounts = noAmounts();
        if (winType == WinType::kOwnDraw) {
            result_self(winner, selfDrawn, bankerWins, bankerPays, base, amounts);
        } else if (hasPayer(winType)) {
            result_discard(winner, discarder, bystander, bankerWins, bankerPays, base, amounts);
        } else if (winType == WinType::kByWaiting) {
            result_hu_wait(winner, selfDrawn, bankerWins, bankerPays, base, amounts);
        }
        // The order counts: resfchengbao first scales what single seats pay, then reschengbao
        // moves the resulting sum onto the responsible seats. The other way round, the multiplier
        // would meet shares that had already been moved. A win by kByWaiting goes through neither.
        if (winType == WinType::kOwnDraw || hasPayer(winType)) {
            resfchengbao(winner, amounts);
            reschengbao(winner, amounts);
        }
        std::transform(total.begin(), total.end(), amounts.begin(), total.begin(), std::plus());
    }
    resultex(total, name);
}

void CSMahLogic::countResponsibility() {
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        getmd()->clearcbseats(seat);
        getmd()->clearfcbseats(seat);
        for (auto later = static_cast<Seat>(seat + 1); later < get_max_player(); ++later) {
            judge_->countchengbao(seat, later);
            judge_->countfchengbao(later, seat);
        }
    }
}

void CSMahLogic::result_self(Seat winner, int32_t selfDrawn, int32_t bankerWins, int32_t bankerPays, int32_t base,
                             Amounts& amounts) {
    const CMahData& data = *getmd();
    amounts = noAmounts();
    if (data.get_hu_type(winner) != WinType::kOwnDraw) {
        return;
    }
    const int32_t unit = base * pointsWithReady(data, winner);
    collect(amounts, winner, [&](Seat seat) {
        if (!stillPays(data, seat, winner)) {
            return 0;
        }
        if (winner == data.getbanker()) {
            return unit * selfDrawn * bankerWins;
        }
        return seat == data.getbanker() ? unit * bankerPays : unit;
    });
}

void CSMahLogic::result_discard(Seat winner, int32_t discarder, int32_t bystander, int32_t bankerWins,
                                int32_t bankerPays, int32_t base, Amounts& amounts) {
    const CMahData& data = *getmd();
    amounts = noAmounts();
    if (!hasPayer(data.get_hu_type(winner))) {
        return;
    }
    const int32_t unit = base * pointsWithReady(data, winner);
    collect(amounts, winner, [&](Seat seat) {
        // With base 1 and 8 points the unit is 8; if discarder is 2 and bystander is 1, the
        // discarding seat's share is 16 and another seat's is 8.
        const int32_t share = unit * (seat == data.getdiscard(winner) ? discarder : bystander);
        // The banker enters once: a winning banker raises all the shares by bankerWins, otherwise
        // bankerPays raises the banker's own share alone. A share of 16 with bankerPays 2 becomes
        // 32.
        if (winner == data.getbanker()) {
            return share * bankerWins;
        }
        return seat == data.getbanker() ? share * bankerPays : share;
    });
}

void CSMahLogic::result_hu_wait(Seat winner, int32_t selfDrawn, int32_t bankerWins, int32_t bankerPays, int32_t base,
                                Amounts& amounts) {
    const CMahData& data = *getmd();
    amounts = noAmounts();
    if (data.get_hu_type(winner) != WinType::kByWaiting) {
        return;
    }
    // The ready multiplier is left out here, unlike in the two results above.
    const int32_t unit = base * data.get_hu_ftpoint(winner);
    collect(amounts, winner, [&](Seat seat) {
        // Only seats marked kDrawnHand pay for a win of this type.
        if (data.get_hu_type(seat) != WinType::kDrawnHand) {
            return 0;
        }
        if (winner == data.getbanker()) {
            return unit * selfDrawn * bankerWins;
        }
        return seat == data.getbanker() ? unit * bankerPays : unit;
    });
}

// Responsibility.

void CSMahLogic::reschengbao(Seat winner, Amounts& amounts) {
    SeatList responsible;
    getmd()->getcbseats(winner, responsible);
    // With nobody responsible the amounts stay as they are. The return also guards the division by
    // the number of payers and the call to back() below.
    if (responsible.empty()) {
        return;
    }
    const int32_t won = amounts.at(winner);
    // All but the winner's own amount is pooled, so the sum over the table is the same after the
    // shares are moved.
    const int32_t owed = std::accumulate(amounts.begin(), amounts.end(), 0) - won;
    const auto payers = static_cast<int32_t>(responsible.size());
    amounts.assign(amounts.size(), 0);
    amounts[winner] = won;
    for (const Seat seat : responsible) {
        amounts.at(seat) += owed / payers;
    }
    // Integer division drops the remainder, so the last responsible seat takes it: -25 between two
    // seats gives -12 and -13. Without this line the amounts would no longer add up.
    amounts[responsible.back()] += owed % payers;
}

void CSMahLogic::resfchengbao(Seat winner, Amounts& amounts) {
    SeatList fed;
    getmd()->getfcbseats(winner, fed);
    const int32_t multiplier = getmd()->get_fcb_mult();
    for (const Seat seat : fed) {
        // The winner's amount must change while amounts[seat] still holds its old value. With a
        // multiplier of 2 and a seat at -8, the winner gains (1 - 2) * -8 = 8 and the seat goes to
        // -16, so the sum does not change.
        amounts.at(winner) += (1 - multiplier) * amounts.at(seat);
        amounts[seat] *= multiplier;
    }
}

// Kongs.

void CSMahLogic::resultkong(int32_t unit, const std::string& name) {
    payKongs(&CMahData::countkong, unit, name);
}

void CSMahLogic::resultmkong(int32_t unit, const std::string& name) {
    payKongs(&CMahData::countmkong, unit, name);
}

void CSMahLogic::resultckong(int32_t unit, const std::string& name) {
    payKongs(&CMahData::countckong, unit, name);
}

void CSMahLogic::resulttkong(int32_t unit, const std::string& name) {
    payKongs(&CMahData::counttkong, unit, name);
}

// The four methods above differ only in the counter they pass in. The kongs of all owners go into
// one tally, booked once under one name. The paying seat plays no part in the amount: two kongs at
// a unit of 5 cost 10.
void CSMahLogic::payKongs(uint8_t (CMahData::*count)(Seat) const, int32_t unit, const std::string& name) {
    Amounts amounts = noAmounts();
    for (Seat owner = 0; owner < get_max_player(); ++owner) {
        collect(amounts, owner, [&](Seat) { return unit * (getmd()->*count)(owner); });
    }
    resultex(amounts, name);
}

// Booking.

void CSMahLogic::resultex(const Amounts& amounts, const std::string& name) {
    std::string entry;
    // A tally whose size does not match the table is refused here, before amounts[seat] is read or
    // any score is changed.
    if (!resdata_resstr(name, amounts, entry)) {
        return;
    }
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        getmd()->add_win_lost(seat, amounts[seat]);
    }
    // An empty name still books the scores but leaves no line among the results.
    if (!name.empty()) {
        getmd()->addresult(entry);
    }
}

bool CSMahLogic::resdata_resstr(const std::string& name, const Amounts& amounts, std::string& entry) const {
    entry.clear();
    if (std::ssize(amounts) != get_max_player()) {
        return false;
    }
    entry = name;
    for (size_t seat = 0; seat < amounts.size(); ++seat) {
        // The separator before the first amount differs from the later ones. For 24, -8, -8, -8
        // the entry is the name, kItem, 24, and then kTile before each -8.
        entry += seat == 0 ? Separator::kItem : Separator::kTile;
        entry += std::to_string(amounts[seat]);
    }
    return true;
}
