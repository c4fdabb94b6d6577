// The built-in tests of how and when a hand was won.
#include "mahjong/scoring/scored_hand.h"
#include "mahjong/variant/mah_data_ex.h"
#include "mahjong/variant/mah_fan_ex.h"

namespace {

// A hand without declared melds passes too, since none_of holds for an empty list.
bool isConcealed(const ScoredHand& hand) {
    return std::ranges::none_of(hand.declared, isExposed);
}

bool wonOnDiscard(const ScoredHand& hand) {
    return hand.lastState == GameState::kDiscarded;
}

bool isWallExhausted(const CMahData& data) {
    return data.countwalls() <= data.get_drawn_cnt();
}

// Among the seat's unclaimed discards and the melds it shows, which are given.
int copiesShown(const CMahDataEx& data, Seat seat, const MeldList& melds, Tile tile) {
    TileList outs;
    data.getouts(seat, outs);
    const auto& marks = data.cpg_idxs[seat];
    int copies = 0;
    for (size_t i = 0; i < outs.size(); ++i) {
        // A claimed discard also lies in the meld it completed, which is counted below, so
        // counting it here would count one tile twice.
        const TCPGIDXS claimed{static_cast<int16_t>(i), DiscardMark::kClaimed};
        copies += outs[i] == tile && std::ranges::find(marks, claimed) == marks.end();
    }
    for (const TCOMB& meld : melds) {
        // The tiles of a concealed kong do not count as shown.
        if (meld.kind != MeldKind::kConcealedKong) {
            copies += CMahBaseFunc::countmah(meld.held, tile);
        }
    }
    return copies;
}

}  // namespace

bool CMahFanEx::IsZiMo(const ScoredHand& hand) const {
    return hand.lastState == GameState::kDrew;
}

bool CMahFanEx::IsQiangGangHu(const ScoredHand& hand) const {
    return hand.lastState == GameState::kAddedKong;
}

bool CMahFanEx::IsGangShangKaiHua(const ScoredHand& hand) const {
    return IsZiMo(hand) && isKongState(hand.data.getstate(1));
}

bool CMahFanEx::IsMiaoShouHuiChun(const ScoredHand& hand) const {
    return IsZiMo(hand) && isWallExhausted(hand.data);
}

bool CMahFanEx::IsHaiDiLaoYue(const ScoredHand& hand) const {
    return wonOnDiscard(hand) && isWallExhausted(hand.data);
}

// No seat at all may have played a tile, where IsDiHu() and IsRenHu() look only at the winner's
// own plays.
bool CMahFanEx::IsTianHu(const ScoredHand& hand) const {
    return IsZiMo(hand) && hand.data.countkong(hand.seat) == 0 && hand.seat == hand.data.getbanker() &&
           hand.data.count_all_playeds() == 0;
}

bool CMahFanEx::IsDiHu(const ScoredHand& hand) const {
    return IsZiMo(hand) && hand.seat != hand.data.getbanker() && hand.data.countplayeds(hand.seat) == 0;
}

bool CMahFanEx::IsRenHu(const ScoredHand& hand) const {
    return wonOnDiscard(hand) && hand.data.get_just_seat() == hand.data.getbanker() &&
           hand.data.countplayeds(hand.seat) == 0;
}

// Passes any win but a self-draw, so a robbed kong counts as well as a discard.
bool CMahFanEx::IsMenQianQing(const ScoredHand& hand) const {
    return !IsZiMo(hand) && isConcealed(hand);
}

// Rules out two states and does not ask for a self-draw, so another state could pass both this and
// IsMenQianQing(). kWinSteps then keeps only this one, as it excludes kConcealedHand after
// kFullyConcealed.
bool CMahFanEx::IsBuQiuRen(const ScoredHand& hand) const {
    return !wonOnDiscard(hand) && !IsQiangGangHu(hand) && isConcealed(hand);
}

// A fourth meld leaves only the pair to complete.
bool CMahFanEx::IsQuanQiuRen(const ScoredHand& hand) const {
    return wonOnDiscard(hand) && hand.declared.size() > 3 && hand.declaredOfKind(MeldKind::kConcealedKong) == 0;
}

bool CMahFanEx::IsTianTing(const ScoredHand& hand) const {
    return tian_ting[hand.seat] != 0;
}

bool CMahFanEx::IsBaoTing(const ScoredHand& hand) const {
    return hand.data.iswaiting(hand.seat) || hand.data.is_just_waiting(hand.seat);
}

bool CMahFanEx::IsLiZhi(const ScoredHand& hand) const {
    return IsMenQianQing(hand) && IsBaoTing(hand);
}

bool CMahFanEx::IsJueZhangHu(const ScoredHand& hand) const {
    const Tile win = hand.winningTile;
    if (win == TileCode::kNone || win >= hand.storedCounts.size()) {
        return false;
    }
    // Copies stored in the hand count against the total. With four copies to a tile, three shown
    // and none stored give 3 and pass; two shown and one stored give 2 - 1 = 1 and fail.
    int copies = -hand.storedCounts[win];
    const CMahDataEx& data = *getmdx();
    MeldList others;
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        // The scored seat's melds were read for the count already.
        if (seat != hand.seat) {
            data.getcombs(seat, others);
        }
        copies += copiesShown(data, seat, seat == hand.seat ? hand.declared : others, win);
    }
    // The winning discard is not one of the copies shown before it, so it is taken off again: 4
    // counted become 3.
    if (wonOnDiscard(hand) && hand.data.get_just_played() == win) {
        --copies;
    }
    return copies == kCopiesPerTile - 1;
}
