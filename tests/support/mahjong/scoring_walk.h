// Every reading of every winning hand of the game, scored as the judge scores a won discard: the splits of both
// shapes, each through `countfanhu`. The benchmark times this walk and the scoring signature digests it.
#pragma once

#include "support/mahjong/all_hands.h"
#include "support/mahjong/test_rules.h"

class WinningHandScorer {
public:
    static constexpr Seat kSeat = 1;

    WinningHandScorer() : hands_(winningHands()) { rules_.arrangeWin(kSeat, "", "", discard('1')); }

    const TileLists& hands() const { return hands_; }

    // Calls visit(type, split, total, fans) for each reading of each hand, in order.
    template <typename Visit>
    void scoreAll(Visit&& visit) {
        for (const TileList& hand : hands_) {
            rules_.data().sethands(kSeat, TileList(hand.begin(), hand.end() - 1));
            rules_.data().set_just_played(hand.back());
            rules_.fan().hu_mah[kSeat] = hand.back();
            for (const int16_t type : {SplitType::kSetsAndPair, SplitType::kSevenPairs}) {
                rules_.rule().sep_hu_stands(type, hand, {}, splits_);
                for (const TSEPHAND& split : splits_) {
                    const int16_t total = rules_.fan().countfanhu(kSeat, split.combs, fans_);
                    visit(type, split, total, fans_);
                }
            }
        }
    }

private:
    TileLists hands_;
    TestRules rules_;
    SplitList splits_;
    FanCounts fans_;
};

// The signature of that walk: for each hand and shape the number of readings, and for each reading its kinds and
// tiles, its total and its fans.
uint64_t scoringSignature();
