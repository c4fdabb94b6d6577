// Deciding between the seats' answers.
#include <bit>
#include <charconv>

#include "mahjong/store/mah_data.h"
#include "table/flow/mah_logic.h"
#include "table/judge/s_mah_judge.h"

namespace {

namespace Weight {
// The kinds lie far enough apart that the seat weight added to a win, at most the number of seats,
// only ranks wins among themselves. A pass weighs more than 0, so that a window in which everybody
// passes still finds a winner.
constexpr int32_t kPass = 500;
constexpr int32_t kDiscard = 1000;
constexpr int32_t kChow = 2000;
constexpr int32_t kPungOrKong = 3000;
constexpr int32_t kReady = 4000;
constexpr int32_t kWin = 5000;
constexpr int32_t kPerFanPoint = 10;
}  // namespace Weight

}  // namespace

// Power 16 at seat 2 becomes 16'2. Without the mark, power 1 at seat 12 and power 11 at seat 2
// would both read 112.
CSMahLogic::OfferKey::OfferKey(int32_t power, Seat seat) {
    char* const end = text_.data() + text_.size();
    char* next = std::to_chars(text_.data(), end, power).ptr;
    *next++ = '\'';
    length_ = static_cast<size_t>(std::to_chars(next, end, seat).ptr - text_.data());
}

void CSMahLogic::InitConActions() {
    if (!Check()) {
        return;
    }
    // What the previous window left goes first; the new entries, one for each power a seat holds,
    // all start unanswered.
    ClearConActions();
    std::vector<int32_t> powers;
    for (Seat seat = 0; seat < get_max_player(); ++seat) {
        Power(powersOf(seat), powers);
        for (const int32_t power : powers) {
            AddConAction(power, seat, GetConActionWeight(seat, power));
        }
    }
}

void CSMahLogic::ClearConActions() {
    offers_.clear();
    answeredSeats_.clear();
}

// Keeps offers_ in key order, which the binary search in isOnOffer needs. An entry with the same
// key is overwritten, not doubled. The action comes back blank for the caller to fill at once, as
// the next insertion or removal can move it.
CConAction& CSMahLogic::fileOffer(int32_t power, Seat seat, bool answered) {
    OfferKey key(power, seat);
    const auto place = std::ranges::lower_bound(offers_, key, {}, &Offer::key);
    if (place != offers_.end() && place->key == key) {
        *place = {key, {}, answered};
        return place->action;
    }
    return offers_.insert(place, {key, {}, answered})->action;
}

void CSMahLogic::AddConAction(int32_t power, Seat seat, int32_t weight) {
    fileOffer(power, seat, false).SetConAction(power, seat, weight, 0, nullptr, 0);
}

void CSMahLogic::ClearUserConAction(Seat seat) {
    offers_.erase(std::remove_if(offers_.begin(), offers_.end(),
                                 [seat](const Offer& offer) { return offer.action.seat == seat; }),
                  offers_.end());
}

bool CSMahLogic::isAwaitingAnswers() const {
    return Check() && gameStep() == GameStep::kPlayMah && subStep() == SubStep::kWait;
}

bool CSMahLogic::isOnOffer(int32_t power, Seat seat) const {
    return isAwaitingAnswers() && std::ranges::binary_search(offers_, OfferKey(power, seat), {}, &Offer::key);
}

void CSMahLogic::OnConAction(int32_t power, Seat seat, int32_t weight, int16_t id, const char* data, uint32_t length) {
    if (!isOnOffer(power, seat)) {
        return;
    }
    // An answer gives up the seat's other offers: a player who passes with a win on offer no
    // longer holds up the others. Clearing must come first, or it would remove the answer as well.
    ClearUserConAction(seat);
    fileOffer(power, seat, true).SetConAction(power, seat, weight, id, data, length);
    if (const auto place = std::ranges::lower_bound(answeredSeats_, seat);
        place == answeredSeats_.end() || *place != seat) {
        answeredSeats_.insert(place, seat);
    }

    // The best offer decides as soon as it is answered, without waiting for weaker ones. While a
    // pung offered at 3000 is open, a chow answered at 2000 has to wait.
    const Offer* lead = leadingOffer();
    if (lead && lead->answered) {
        // Carrying it out may open the next arbitration, which deletes these entries.
        const CConAction winner = lead->action;
        DoConAction(winner.power, winner.seat, winner.weight, winner.messageId, winner.data.data(),
                    static_cast<uint32_t>(winner.data.size()));
    }
}

const CSMahLogic::Offer* CSMahLogic::leadingOffer() const {
    const Offer* lead = nullptr;
    int32_t leadWeight = 0;
    for (const Offer& offer : offers_) {
        const int32_t weight = offer.action.weight;
        // On equal weight an open offer displaces an answered one, so a tie waits until the tied
        // seats have answered; then the first in key order stays ahead. An answered offer of
        // weight 0 cannot lead.
        if (weight > leadWeight || (weight == leadWeight && !offer.answered)) {
            lead = &offer;
            leadWeight = weight;
        }
    }
    return lead;
}

void CSMahLogic::DoConAction(int32_t power, Seat seat, int32_t /*weight*/, int16_t id, const char* data,
                             uint32_t length) {
    // Cleared before the test below, so that the time-out loops that watch it stop even when the
    // step has already moved on.
    SetWaitingConAction(false);
    if (!isAwaitingAnswers()) {
        return;
    }
    SetWaitConAction(power, seat, id, data, length);
    for (Seat each = 0; each < get_max_player(); ++each) {
        getmd()->set_act_power(each, Power::kNone);
    }
    // Last, since ending the wait may open the next window, whose powers the loop above would
    // wipe.
    StopSubStep(SubStep::kWait);
}

// The wait action.

void CSMahLogic::ResetWaitConAction() {
    if (Check()) {
        record_.ResetWaitConAction();
    }
}

void CSMahLogic::SetWaitConAction(int32_t power, Seat seat, int16_t id, const char* data, uint32_t length) {
    if (Check()) {
        record_.SetWaitConAction(power, seat, id, data, length);
    }
}

void CSMahLogic::GetWaitConAction(int32_t& power, Seat& seat, int16_t& id, const char*& data, uint32_t& length) const {
    if (Check()) {
        record_.GetWaitConAction(power, seat, id, data, length);
    }
}

// Weights.

void CSMahLogic::Power(int32_t mask, std::vector<int32_t>& powers) const {
    powers.clear();
    // From the lowest bit up, visiting only those that are set.
    for (auto rest = static_cast<uint32_t>(mask); rest != 0; rest &= rest - 1) {
        // Mask 13 gives 1, 4 and 8.
        powers.push_back(static_cast<int32_t>(uint32_t{1} << std::countr_zero(rest)));
    }
}

int32_t CSMahLogic::GetConActionWeight(Seat seat, int32_t power) const {
    if (!Check()) {
        return 0;
    }
    switch (power) {
        case Power::kPass:
            return Weight::kPass;
        case Power::kDiscard:
        case Power::kReplace:
            return Weight::kDiscard;
        case Power::kChow:
            return Weight::kChow;
        case Power::kPung:
        case Power::kExposedKong:
        case Power::kConcealedKong:
        case Power::kAddedKong:
            return Weight::kPungOrKong;
        case Power::kReadyT:
        case Power::kReadyC:
        case Power::kReadyP:
            return Weight::kReady;
        case Power::kWin:
            return Weight::kWin + GetSeatWeight(seat);
        default:
            return 0;
    }
}

// Highest for the turn seat, falling in the order of play.
int32_t CSMahLogic::GetSeatWeight(Seat seat) const {
    const int32_t seats = get_max_player();
    // With four seats and seat 2 on turn, seats 2, 3, 0 and 1 get 4, 3, 2 and 1. Adding the seat
    // count before subtracting keeps the remainder from going negative.
    return Check() ? seats - (seat + seats - getmd()->get_who_play()) % seats : 0;
}

int32_t CSMahLogic::GetFanWeight(Seat seat) const {
    return Check() ? Weight::kPerFanPoint * judge_->count_fan_point(seat) : 0;
}
