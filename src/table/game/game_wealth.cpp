// Service charges, and the rules that keep a hand within what its players own.
#include <algorithm>

#include "table/game/game_logic.h"

namespace {

// Works out service charges and trims a hand's changes to what the players own. The spans hold one
// entry for each seat, in the same order, and are changed in place. Throughout, the charge is
// taken from a player's wealth first, and what is left bounds his loss or gain.
constexpr int64_t kPercent = 100;

// Lowers the charge to what he owns, and returns what he has left.
int64_t payCharge(int64_t wealth, int64_t& charge) {
    // Wealth of 100 and a charge of 30 leave 70; wealth of 20 cuts the charge to 20 and leaves 0.
    // Negative wealth counts as 0.
    charge = std::min(charge, std::max<int64_t>(wealth, 0));
    return std::max<int64_t>(wealth, 0) - charge;
}

}  // namespace

CGameLogic::SeatScores CGameLogic::wealthOfSeats() const {
    SeatScores wealth{};
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        if (const CLogicPlayer* player = GetLogicPlayer(seat)) {
            wealth[seat] = std::max<int64_t>(player->getPlayTypeScore(), 0);
        }
    }
    return wealth;
}

int64_t CGameLogic::serviceChargeOf(const CLogicPlayer& player) const {
    const bool vip = player.getVipID() >= 1;
    switch (rules_.serviceMode) {
        case GameRules::kFixedCharge:
            return vip ? rules_.vipServiceCharge : rules_.serviceCharge;
        case GameRules::kPercentCharge:
            // Rounds down, so 5 percent of a base of 1000 is 50 and of a base of 10 is 0.
            return int64_t{rules_.baseScore} * (vip ? rules_.vipServicePercent : rules_.servicePercent) / kPercent;
        default:
            return 0;
    }
}

bool CGameLogic::DealServicePay(Scores changes, std::span<const int64_t> charges) {
    if (!GetTable()->isTypeScoreLimitAboveZero()) {
        return false;
    }
    std::transform(changes.begin(), changes.end(), charges.begin(), changes.begin(), std::minus());
    return true;
}

bool CGameLogic::DealWealthNotEnough(std::span<const int64_t> wealth, Scores changes, Scores charges) {
    int64_t paid = 0;
    int64_t won = 0;
    for (size_t seat = 0; seat < changes.size(); ++seat) {
        if (changes[seat] < 0) {
            // payCharge runs first and lowers the charge, and the loss may then use up just the
            // remainder.
            changes[seat] = std::max(changes[seat], -payCharge(wealth[seat], charges[seat]));
            paid -= changes[seat];
        } else {
            won += changes[seat];
        }
    }
    if (paid >= won) {
        return false;
    }
    for (size_t seat = 0; seat < changes.size(); ++seat) {
        if (changes[seat] > 0) {
            // won is above zero here, as it exceeds paid. Wins of 600 and 300 against 500 paid
            // become 333 and 166; rounding down keeps their sum within what was paid.
            changes[seat] = changes[seat] * paid / won;
            // A winner may meet the charge from his winnings, too.
            payCharge(wealth[seat] + changes[seat], charges[seat]);
        }
    }
    return true;
}

bool CGameLogic::DealWealthYiXiaoBoDa(std::span<const int64_t> wealth, Scores changes, Scores charges) {
    int64_t excess = 0;
    for (size_t seat = 0; seat < changes.size(); ++seat) {
        const int64_t left = payCharge(wealth[seat], charges[seat]);
        // With wealth of 500 and a charge of 20, a win of 900 is cut to 480, and 420 goes back to
        // the losers.
        if (changes[seat] > left) {
            excess += changes[seat] - left;
            changes[seat] = left;
        }
    }
    DealWealthYiXiaoBoDa(changes, excess);
    return excess > 0;
}

// Shares the excess equally among the losers, without turning a loss into a gain. Losses of 100
// and 500 with 300 to return become 0 and 350, and the 50 too many bring the second to 300. An
// overshoot means that some loser reached zero, so each further call has fewer losers and the
// recursion ends. Remainders of the division are dropped.
void CGameLogic::DealWealthYiXiaoBoDa(Scores changes, int64_t excess) {
    const auto losers = std::count_if(changes.begin(), changes.end(), [](int64_t change) { return change < 0; });
    if (excess <= 0 || losers == 0) {
        return;
    }
    int64_t overshoot = 0;
    for (int64_t& change : changes) {
        if (change < 0) {
            change += excess / losers;
            overshoot += std::max<int64_t>(change, 0);
            change = std::min<int64_t>(change, 0);
        }
    }
    DealWealthYiXiaoBoDa(changes, overshoot);
}
