// What the rule object works out for itself about tiles.
#include "mahjong/rule/mah_rule.h"

namespace {

// Exchanges each place with every later tile that sorts before it. Ties make the result differ from a library
// sort's, and table and client must agree on it: discards are reported by their place in the ordered hand.
template <typename Key>
void exchangeSort(Tile* first, Tile* last, Key key) {
    for (Tile* place = first; place != last; ++place) {
        for (Tile* later = place + 1; later != last; ++later) {
            if (key(*later) < key(*place)) {
                std::iter_swap(place, later);
            }
        }
    }
}

}  // namespace

CMahRule::CMahRule() {
    worker_.init(this);
}

CMahRule::~CMahRule() = default;

// In any of the six suits, read from the tile set at once: every count table asks this of every tile.
bool CMahRule::ismah(Tile tile) const {
    return worker_.isInSet(tile);
}

bool CMahRule::check(Tile tile) const {
    const uint8_t suit = suitOf(tile);
    return suit >= Suit::kCharacters && suit <= Suit::kSpecial && tile >= kSuitFirstCode[suit] &&
           tile <= kSuitLastCode[suit];
}

Tile CMahRule::mahval(Tile tile, const TJOKERDATA& jokerData) const {
    if (jokerData.jokers.empty()) {
        return tile;
    }
    if (isjoker(tile, jokerData)) {
        return TileCode::kJokerValue;
    }
    return isinstd(tile, jokerData) ? jokerData.jokers.front() : tile;
}

bool CMahRule::ordermahs(TileList& hand, const TJOKERDATA& jokerData) const {
    Tile* rest = hand.begin();
    for (const Tile joker : jokerData.jokers) {
        for (Tile* tile = rest; tile != hand.end(); ++tile) {
            if (*tile == joker) {
                std::iter_swap(rest++, tile);
            }
        }
    }
    if (jokerData.jokers.empty() || jokerData.instds.empty()) {
        std::sort(rest, hand.end());
        return true;
    }
    for (const Tile substitute : jokerData.instds) {
        exchangeSort(rest, hand.end(), [&](Tile tile) { return tile == substitute ? jokerData.jokers.back() : tile; });
    }
    return true;
}

bool CMahRule::any(const TileList& tiles, bool (CMahRule::*predicate)(Tile) const) const {
    return std::ranges::any_of(tiles, [&](Tile tile) { return (this->*predicate)(tile); });
}

bool CMahRule::getmahs(uint8_t suit, TileList& out) const {
    switch (suit) {
        case Suit::kCharacters:
            return getwans(out);
        case Suit::kBamboos:
            return gettiaos(out);
        case Suit::kDots:
            return gettongs(out);
        case Suit::kWinds:
            return getfengs(out);
        case Suit::kDragons:
            return getjians(out);
        case Suit::kFlowers:
            return gethuas(out);
        default:
            return get_all_mahs(out);
    }
}
