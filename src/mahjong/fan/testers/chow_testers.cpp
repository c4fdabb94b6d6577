// The testers of chows that share the melds: those that one has used are fixed, and count less for the next.
#include <optional>

#include "mahjong/fan/testers/families.h"
#include "mahjong/fan/testers/split_view.h"

namespace {

// Scores the ways in which the chows of a split hand combine, within one suit and across suits.
// The melds lie in two lists of hand.owner, and several testers move chows from the unfixed list
// to the fixed one as they match them, so an answer depends on which testers were asked before.
// freeChowLeads gives the candidates, scanChows walks them and starts over after a fixing, and the
// tallies become answers through matchesOf or doubledMatches. Questions that must leave no trace
// keep both lists in SavedMelds and put them back.
int fixedChows(const SplitView& hand, int first) {
    return hand.owner.get_chow_cnt(hand.owner.getfixes(), static_cast<Tile>(first));
}

int freeChows(const SplitView& hand, int first) {
    return hand.owner.get_chow_cnt(hand.owner.getunfixes(), static_cast<Tile>(first));
}

// The first tile of each unfixed chow, in order.
TileList freeChowLeads(const SplitView& hand) {
    TileList leads;
    for (const TCOMB& meld : hand.owner.getunfixes()) {
        // Two equal chows put their lead in the list twice. The tallies rely on this: both visits
        // count, and matchesOf halves the sum. The size test drops a chow whose tile list is
        // incomplete.
        if (isChowLike(meld) && meld.represented.size() == kSetSize && freeChows(hand, leadOf(meld)) > 0) {
            leads.push_back(leadOf(meld));
        }
    }
    return leads;
}

// Makes these the fixed melds, and all others the unfixed.
void setFixed(const SplitView& hand, const MeldList& fixed) {
    MeldList rest;
    // The melds are read from the owner as a whole, so one that leaves the fixed list lands in the
    // unfixed list instead of getting lost.
    hand.owner.getcombs(rest);
    CMahBaseFunc::delcombs(rest, fixed);
    hand.owner.setunfixes(rest);
    hand.owner.setfixes(fixed);
}

// Fixes every unfixed chow that begins at one of the tiles.
void fixChows(const SplitView& hand, const TileList& firsts) {
    MeldList fixed = hand.owner.getfixes();
    for (const Tile first : firsts) {
        hand.owner.get_chowcombs(fixed, first);
    }
    setFixed(hand, fixed);
}

// Both lists as they stood, to be put back after a trial.
class SavedMelds {
public:
    explicit SavedMelds(CMahFan& owner) : owner_(owner), fixed_(owner.getfixes()), unfixed_(owner.getunfixes()) {}

    // Restoring is a call and not the destructor's work, because isStraightWithDoubleChow keeps
    // the fixings of its trial when it succeeds.
    void restore() const {
        owner_.setfixes(fixed_);
        owner_.setunfixes(unfixed_);
    }

private:
    CMahFan& owner_;
    MeldList fixed_;
    MeldList unfixed_;
};

int askWithoutFixing(const SplitView& hand, int32_t id) {
    const SavedMelds saved(hand.owner);
    // The tester asked may fix chows while it counts, which would change what the asking tester
    // sees next.
    const int answer = hand.ask(id);
    saved.restore();
    return answer;
}

// Offers each unfixed chow to `visit`, and begins again whenever that fixed some. A visit may give the answer.
std::optional<int> scanChows(const SplitView& hand, const std::function<std::optional<int>(Tile)>& visit) {
    TileList leads = freeChowLeads(hand);
    for (size_t next = 0; next < leads.size();) {
        const size_t unfixedBefore = hand.owner.getunfixes().size();
        if (const std::optional<int> answer = visit(leads[next++])) {
            return answer;
        }
        // A shorter unfixed list is the sign that the visit fixed something. The old leads may
        // then name chows that are no longer free, so the list is made anew. A visit that fixes
        // nothing just moves on, which lets the loop end.
        if (hand.owner.getunfixes().size() < unfixedBefore) {
            leads = freeChowLeads(hand);
            next = 0;
        }
    }
    return std::nullopt;
}

// Two unfixed chows that match are each counted, one that matches a fixed chow only once.
int matchesOf(int tally) {
    // Two free chows that match give 2, so 1 match; one free chow beside a fixed one gives 1,
    // which stays 1.
    return tally % 2 == 0 ? tally / 2 : tally;
}

// Two kinds of chow, one of them doubled or both, settle the answer.
std::optional<int> doubledMatches(int first, int second) {
    // Counts of 2 and 1 give 1, and 2 and 2 give 2. With 1 and 1 there is no answer yet, and the
    // caller keeps its own tally.
    if (std::max(first, second) == 2 && std::min(first, second) > 0) {
        return std::min(first, second);
    }
    return std::nullopt;
}

// The fourth chow beside a pure straight scores once: as a double chow where it is one.
bool isStraightWithDoubleChow(const SplitView& hand) {
    // A straight fixes three chows, which leaves two of five melds: the fourth chow and the pair.
    if (hand.owner.getunfixes().size() != 2) {
        return false;
    }
    const SavedMelds saved(hand.owner);
    // Both patterns are asked afresh with nothing fixed. For 123 456 789 and another 123, the
    // straight fixes one 123 and the double chow then matches the other. On success these new
    // fixings stay, so the fourth chow is used up for later testers; otherwise the old lists
    // return.
    setFixed(hand, {});
    const int straight = hand.ask(Fan::kPureStraight);
    const int doubled = hand.ask(Fan::kDoubleChow);
    if (straight == 1 && doubled == 1) {
        return true;
    }
    saved.restore();
    return false;
}

// The same rank in the other two number suits.
std::array<Tile, 2> twinsOf(Tile tile) {
    const int suit = suitOf(tile);
    return {makeTile(suit == Suit::kCharacters ? Suit::kBamboos : Suit::kCharacters, rankOf(tile)),
            makeTile(suit == Suit::kDots ? Suit::kBamboos : Suit::kDots, rankOf(tile))};
}

struct _IsFanTypeYiSeSanTongShun : Tester<Fan::kTripleChow> {
    int count(const SplitView& hand) const override {
        for (const Tile first : freeChowLeads(hand)) {
            // Exactly three: four equal chows are not this pattern. fixChows then takes all three
            // at once.
            if (freeChows(hand, first) == 3) {
                fixChows(hand, {first});
                return 1;
            }
        }
        return 0;
    }
};

struct _IsFanTypeQingLong : Tester<Fan::kPureStraight> {
    int count(const SplitView& hand) const override {
        for (const Tile first : freeChowLeads(hand)) {
            if (rankOf(first) != 1 || freeChows(hand, first + 3) == 0 || freeChows(hand, first + 6) == 0) {
                continue;
            }
            // Without hand.full the straight is still reported, but the melds stay as they were.
            if (hand.full) {
                MeldList fixed = hand.owner.getfixes();
                for (const int offset : {0, 3, 6}) {
                    hand.owner.get_chowcombs(fixed, first + offset, 0);
                }
                setFixed(hand, fixed);
            }
            return 1;
        }
        return 0;
    }
};

struct _IsFanTypeYiBanGao : Tester<Fan::kDoubleChow> {
    int count(const SplitView& hand) const override {
        int tally = 0;
        scanChows(hand, [&](Tile first) {
            const int fixed = fixedChows(hand, first);
            const int free = freeChows(hand, first);
            // Two equal free chows are visited twice and give a tally of 2, with nothing fixed.
            // One that equals a fixed chow is counted once and fixed at once, so the restarted
            // scan does not meet it again.
            if (fixed == 0 && free == 2) {
                ++tally;
            } else if (fixed == 1 && free == 1) {
                ++tally;
                fixChows(hand, {first});
            }
            return std::nullopt;
        });
        // Two double chows score as one.
        return tally == 4 ? 1 : matchesOf(tally);
    }
};

// One step of the search for six connected tiles, at the chow that begins with `low`.
std::optional<int> connectChows(const SplitView& hand, Tile low, int& tally) {
    const Tile middle = low + 3;
    const Tile high = low + 6;
    const bool fixedBelow = rankOf(low) > 3 && fixedChows(hand, low - 3) > 0;
    const bool fixedLow = fixedChows(hand, low) > 0;
    const bool fixedMiddle = fixedChows(hand, middle) > 0;
    // A chow can begin at low + 6 only if low has rank 1, and at low - 3 only if low is above rank
    // 3. The rank tests keep these lookups inside the suit.
    const bool fixedHigh = rankOf(low) == 1 && fixedChows(hand, high) > 0;
    const int freeLow = freeChows(hand, low);
    const int freeMiddle = freeChows(hand, middle);
    const int freeHigh = rankOf(low) == 1 ? freeChows(hand, high) : 0;

    if (!fixedBelow && !fixedLow && !fixedMiddle && !fixedHigh) {
        if (freeHigh > 0 || freeMiddle == 0) {
            return std::nullopt;
        }
        // With 123 twice and 456 once the answer is 1, and it ends the scan. With one of each, the
        // tally grows by 1 and both are fixed, so that a further chow can connect to them.
        const std::optional<int> answer = doubledMatches(freeLow, freeMiddle);
        if (!answer) {
            tally += freeLow == 1 && freeMiddle == 1;
            fixChows(hand, {low, middle});
        }
        return answer;
    }

    TileList used;
    const auto use = [&](Tile first, int free, bool besideFixed) {
        if (free > 0 && besideFixed) {
            used.push_back(first);
            tally += free;
        }
    };
    // The flags were read before this step fixes anything, so chows used here do not serve as
    // fixed neighbours for one another. With 456 fixed and 123 free, low is used beside the fixed
    // middle and adds 1.
    use(low, freeLow, fixedMiddle || fixedBelow);
    use(middle, freeMiddle, fixedHigh || fixedLow);
    use(high, freeHigh, fixedMiddle);
    fixChows(hand, used);
    return std::nullopt;
}

struct _IsFanTypeLianLiu : Tester<Fan::kShortStraight> {
    int count(const SplitView& hand) const override {
        if (isStraightWithDoubleChow(hand)) {
            return 0;
        }
        int tally = 0;
        const std::optional<int> answer = scanChows(hand, [&](Tile low) { return connectChows(hand, low, tally); });
        // An answer from doubledMatches replaces the tally. The tally needs no halving, because
        // the chows it counts are fixed in the same step.
        return answer.value_or(tally);
    }
};

struct _IsFanTypeLaoShaoFu : Tester<Fan::kTwoTerminalChows> {
    int count(const SplitView& hand) const override {
        if (isStraightWithDoubleChow(hand)) {
            return 0;
        }
        int tally = 0;
        for (const Tile first : freeChowLeads(hand)) {
            if (rankOf(first) != 1 && rankOf(first) != kLastChowRank) {
                continue;
            }
            // Both ends are looked up whichever of them led here. Nothing is fixed in this loop,
            // so a free 123 and 789 are met from both sides: the tally is 2 and matchesOf makes it
            // 1.
            const Tile low = makeTile(suitOf(first), 1);
            const Tile high = makeTile(suitOf(first), kLastChowRank);
            const bool fixedLow = fixedChows(hand, low) > 0;
            const bool fixedHigh = fixedChows(hand, high) > 0;
            const int freeLow = freeChows(hand, low);
            const int freeHigh = freeChows(hand, high);
            if (fixedLow || fixedHigh) {
                tally += (fixedHigh ? freeLow : 0) + (fixedLow ? freeHigh : 0);
            } else if (const std::optional<int> answer = doubledMatches(freeLow, freeHigh)) {
                return *answer;
            } else {
                tally += freeLow == 1 && freeHigh == 1;
            }
        }
        return matchesOf(tally);
    }
};

struct _IsFanTypeSanSeShuangLongHui : Tester<76> {
    int count(const SplitView& hand) const override {
        const auto head =
            std::ranges::find_if(hand.melds, [&](const TCOMB& meld) { return isPair(meld) && isFive(leadOf(meld)); });
        // Two suits with a free 123 and 789 each give a tally of 4, hence the answer 2.
        if (head == hand.melds.end() || askWithoutFixing(hand, Fan::kTwoTerminalChows) != 2) {
            return 0;
        }
        for (int suit = Suit::kCharacters; suit <= Suit::kDots; ++suit) {
            // 123 123 789 789 in one suit also answers 2. Asking for a meld from rank 1 in both
            // suits other than the pair's rules that out.
            if (suit != suitOf(leadOf(*head)) &&
                !hand.anyMeld([&](const TCOMB& meld) { return leadOf(meld) == makeTile(suit, 1); })) {
                return 0;
            }
        }
        return 1;
    }
};

// Melds that were fixed before come free again.
struct _IsFanTypeSanSeSanTongShun : Tester<87> {
    int count(const SplitView& hand) const override {
        for (const TCOMB& meld : hand.owner.getunfixes()) {
            const auto twins = twinsOf(leadOf(meld));
            const TileList firsts = {leadOf(meld), twins[0], twins[1]};
            if (allTiles(firsts, [&](Tile tile) { return freeChows(hand, tile) > 0; })) {
                // The list starts empty instead of from getfixes, which is what frees the melds
                // fixed earlier.
                MeldList fixed;
                for (const Tile first : firsts) {
                    hand.owner.get_chowcombs(fixed, first, 0);
                }
                setFixed(hand, fixed);
                return 1;
            }
        }
        return 0;
    }
};

// One step of the search for the same chow in two suits.
std::optional<int> matchTwinChows(const SplitView& hand, Tile first, int& tally) {
    const auto twins = twinsOf(first);
    const std::array fixedTwins = {fixedChows(hand, twins[0]), fixedChows(hand, twins[1])};
    const std::array freeTwins = {freeChows(hand, twins[0]), freeChows(hand, twins[1])};
    const auto either = [](const std::array<int, 2>& counts, int wanted) {
        return counts[0] == wanted || counts[1] == wanted;
    };
    const int free = freeChows(hand, first);

    if (fixedTwins[0] > 0 || fixedTwins[1] > 0) {
        // Both copies already have a fixed pair of twins, so the answer is 1 at once. In the other
        // cases the chow is fixed and its free copies are added.
        if (free == 2 && either(fixedTwins, 2)) {
            return 1;
        }
        fixChows(hand, {first});
        tally += free;
    } else if (free <= 2 && either(freeTwins, 2)) {
        // The twin is there twice, so the copies of this chow decide: one gives 1, two give 2.
        return free;
    } else if (free <= 2 && either(freeTwins, 1)) {
        // Chows 123 and 456 in each of two suits would be tallied four times here and score 2.
        // They already make two short straights, so the answer is held at 1; two pairs of terminal
        // chows are treated alike.
        if (free == 2 || askWithoutFixing(hand, Fan::kShortStraight) == 2 ||
            askWithoutFixing(hand, Fan::kTwoTerminalChows) == 2) {
            return 1;
        }
        ++tally;
    }
    return std::nullopt;
}

struct _IsFanTypeXiXiangFeng : Tester<109> {
    int count(const SplitView& hand) const override {
        int tally = 0;
        const std::optional<int> answer =
            scanChows(hand, [&](Tile first) { return matchTwinChows(hand, first, tally); });
        // An answer from the scan is already a number of matches; only the tally has to be halved.
        return answer.value_or(matchesOf(tally));
    }
};

}  // namespace

std::span<const TesterRow> chowTesters() {
    return testerRows<_IsFanTypeYiSeSanTongShun, _IsFanTypeQingLong, _IsFanTypeSanSeShuangLongHui,
                      _IsFanTypeSanSeSanTongShun, _IsFanTypeYiBanGao, _IsFanTypeXiXiangFeng, _IsFanTypeLianLiu,
                      _IsFanTypeLaoShaoFu>();
}
