/*
 * Reduces the scoring of all winning hands to one number by feeding every reading that the scorer
 * visits into a digest.
 */
#include "support/mahjong/scoring_walk.h"

#include "support/common/digest.h"

namespace {

// The size goes in first to mark where a list ends. Otherwise 12 followed by 3 would digest like 1
// followed by 23.
void addTiles(Digest& digest, const TileList& tiles) {
    digest.number(static_cast<uint8_t>(tiles.size()));
    digest.bytes(tiles.data(), tiles.size());
}

}  // namespace

uint64_t scoringSignature() {
    WinningHandScorer scorer;
    Digest digest;
    scorer.scoreAll([&](int16_t type, const TSEPHAND& split, int16_t total, const FanCounts& fans) {
        // The order and the integer types of these values are part of the signature, so changing
        // either may change it even when the scoring is the same.
        digest.number(type).number(split.type).number(static_cast<uint8_t>(split.combs.size()));
        for (const TCOMB& meld : split.combs) {
            digest.number(meld.kind).number(meld.seat);
            addTiles(digest, meld.held);
            addTiles(digest, meld.represented);
            addTiles(digest, meld.claimed);
        }
        digest.number(total).number(static_cast<uint8_t>(fans.size()));
        for (const TFANCNT& fan : fans) {
            digest.number(fan.id).number(fan.count);
        }
    });
    return digest.value();
}
