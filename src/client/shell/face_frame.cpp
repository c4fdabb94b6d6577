/*
 * Counts the frames of the suits before the tile's own, then adds its offset within that suit.
 */
#include "client/shell/face_frame.h"

#include "mahjong/tiles/tile.h"

LONG GoAniFrameMah(BYTE tile) {
    LONG firstFrame = 0;
    for (const uint8_t suit : {Suit::kCharacters, Suit::kWinds, Suit::kDragons}) {
        if (tile >= kSuitFirstCode[suit] && tile <= kSuitLastCode[suit]) {
            return firstFrame + tile - kSuitFirstCode[suit];
        }
        // The last tile's rank is its suit's size: 9 for characters.
        firstFrame += rankOf(kSuitLastCode[suit]);
    }
    return 0;
}
