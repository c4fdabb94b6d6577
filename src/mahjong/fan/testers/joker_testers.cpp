// The testers of jokers and flowers.
#include "mahjong/fan/testers/families.h"
#include "mahjong/fan/testers/split_view.h"

namespace {

// Scores jokers and flowers from what the game data holds for a seat, and from the way jokers sit
// in the melds. Patterns build on each other through hand.ask: the joker head is the base, the
// floated count needs it, and the exact counts and the kong variants read one or both. Some
// testers answer yes or no, while others return the number of jokers or flowers itself.
int jokersHeld(const SplitView& hand) {
    return hand.data.get_stand_jokers_cnt(hand.owner.getseat());
}

int flowers(const SplitView& hand) {
    return hand.data.countflowers(hand.owner.getseat());
}

struct _IsFanTypeCaiShenHui : Tester<19> {
    int count(const SplitView& hand) const override { return hand.drew() && hand.isType(SplitType::kJokerGathering); }
};

struct _IsFanTypeSanJinDao : Tester<21> {
    // Three or more, whereas the tester for exactly three fails on a fourth joker. With three
    // jokers both answer 1.
    int count(const SplitView& hand) const override { return jokersHeld(hand) >= 3; }
};

template <int32_t Id, int Count>
struct JokersHeld : Tester<Id> {
    // The test is for equality, so at most one of the four testers below holds for a hand, and
    // with four jokers none does.
    int count(const SplitView& hand) const override { return jokersHeld(hand) == Count; }
};

struct _IsFanTypeLingCaiShen : JokersHeld<48, 0> {};

struct _IsFanTypeYiCaiShen : JokersHeld<49, 1> {};

struct _IsFanTypeErCaiShen : JokersHeld<50, 2> {};

struct _IsFanTypeSanCaiShen : JokersHeld<51, 3> {};

// Every joker plays its own face.
struct _IsFanTypeCaiShenGuiWei : Tester<47> {
    int count(const SplitView& hand) const override {
        // Without the first test a hand with no joker would pass. A joker that stands for another
        // tile is missing from the represented ones: of three held tiles just two are common, and
        // the meld fails.
        return jokersHeld(hand) > 0 && hand.allMelds([&](const TCOMB& meld) {
            TileList common;
            intermahs(meld.held, meld.represented, common);
            return common.size() == meld.held.size();
        });
    }
};

// The drawn tile made the pair with a joker.
struct _IsFanTypeBaoTou : Tester<Fan::kJokerHead> {
    int count(const SplitView& hand) const override {
        return hand.drew() && hand.anyMeld([&](const TCOMB& meld) {
            TileList rest = meld.held;
            // The drawn tile is taken out of a copy, and what is left must be a joker. Drawing a
            // joker to a plain tile fails, since the plain tile remains; drawing one to another
            // joker passes. The empty test must come before front().
            return (isPair(meld) || meld.kind == MeldKind::kJokerPair) && delmah(rest, hand.data.get_just_took()) &&
                   !rest.empty() && hand.data.isjoker(rest.front());
        });
    }
};

struct _IsFanTypeCaiPiao : Tester<Fan::kJokersFloated> {
    int count(const SplitView& hand) const override {
        TileList floated;
        hand.data.get_played_jokers(hand.seat, floated);
        // Jokers that were played count for nothing unless the win is on a joker head.
        return hand.ask(Fan::kJokerHead, true) ? static_cast<int>(floated.size()) : 0;
    }
};

template <int32_t Id, int Count>
struct JokersFloated : Tester<Id> {
    // The count comes from the tester above, so these need the joker head too.
    int count(const SplitView& hand) const override { return hand.ask(Fan::kJokersFloated, true) == Count; }
};

struct _IsFanTypeYiCaiPiao : JokersFloated<54, 1> {};

struct _IsFanTypeErCaiPiao : JokersFloated<55, 2> {};

struct _IsFanTypeSanCaiPiao : JokersFloated<56, 3> {};

struct _IsFanTypeSiCaiPiao : JokersFloated<57, 4> {};

struct _IsFanTypeGangBao : Tester<60> {
    int count(const SplitView& hand) const override {
        // Both patterns must hold for the same win: the kong replacement and the joker head.
        return hand.ask(Fan::kKongReplacement, true) && hand.ask(Fan::kJokerHead, true);
    }
};

// The kong came before the jokers, each of which took one round of four draws and four discards.
struct _IsFanTypeGangPiao : Tester<61> {
    int count(const SplitView& hand) const override {
        constexpr int kStepsPerRound = 2 * kDefaultSeatCount;
        const int floated = hand.ask(Fan::kJokersFloated, true);
        // A round is 8 steps, so with two floated jokers the state looked up is 8 * 2 + 1 = 17.
        // Without floated jokers the result is 0 even if a kong is found.
        return isKongState(hand.data.getstate(kStepsPerRound * floated + 1)) ? floated : 0;
    }
};

struct _IsFanTypePiaoGang : Tester<62> {
    int count(const SplitView& hand) const override {
        // Here the kong is looked for at state 1, whatever the number of floated jokers, so it
        // comes after them and not before.
        return isKongState(hand.data.getstate(1)) ? hand.ask(Fan::kJokersFloated, true) : 0;
    }
};

struct _IsFanTypeHuaPai : Tester<22> {
    // The answer is the number of flowers, not just yes or no.
    int count(const SplitView& hand) const override { return flowers(hand); }
};

struct _IsFanTypeWuHuaGuo : Tester<38> {
    int count(const SplitView& hand) const override { return flowers(hand) == 0; }
};

struct _IsFanTypeXiaoGangKai : Tester<40> {
    int count(const SplitView& hand) const override {
        // The draw must follow directly on a replacement, and the flower test requires at least
        // one flower for the seat.
        return hand.drew() && hand.data.getstate(1) == GameState::kReplaced && flowers(hand) > 0;
    }
};

template <int32_t Id, int Count>
struct FlowersHeld : Tester<Id> {
    // Exactly this many: a third flower makes both testers below answer 0.
    int count(const SplitView& hand) const override { return hand.data.countflowers(hand.seat) == Count; }
};

struct _IsFanTypeMingHua : FlowersHeld<170, 1> {};

struct _IsFanTypeAnHua : FlowersHeld<171, 2> {};

}  // namespace

std::span<const TesterRow> jokerTesters() {
    return testerRows<_IsFanTypeCaiShenHui, _IsFanTypeSanJinDao, _IsFanTypeHuaPai, _IsFanTypeWuHuaGuo,
                      _IsFanTypeXiaoGangKai, _IsFanTypeCaiShenGuiWei, _IsFanTypeLingCaiShen, _IsFanTypeYiCaiShen,
                      _IsFanTypeErCaiShen, _IsFanTypeSanCaiShen, _IsFanTypeYiCaiPiao, _IsFanTypeErCaiPiao,
                      _IsFanTypeSanCaiPiao, _IsFanTypeSiCaiPiao, _IsFanTypeCaiPiao, _IsFanTypeBaoTou, _IsFanTypeGangBao,
                      _IsFanTypeGangPiao, _IsFanTypePiaoGang, _IsFanTypeMingHua, _IsFanTypeAnHua>();
}
