/*
 * Copies tiles field by field between the vectors of the client logic and the arrays of the event
 * records, without going past the array in either direction.
 */
#include "gui/bindings/events/tile_events.h"

namespace ClientInterface::EVENT::BASIC {

void ParseEventTMahs(std::span<const EventTMahs> array, BYTE count, ShownTiles& tiles) {
    const std::span<const EventTMahs> given = array.first(std::min<size_t>(count, array.size()));
    tiles.reserve(tiles.size() + given.size());
    for (const EventTMahs& tile : given) {
        tiles.push_back({.mah = tile.mah, .choose = tile.choose, .disable = tile.disable, .joker = tile.joker});
    }
}

void ParseMahsTEvent(const ShownTiles& tiles, std::span<EventTMahs> array, BYTE& count) {
    // The cap keeps the cast exact: 300 tiles for 300 places give 255, not 44.
    count = static_cast<BYTE>(std::min({tiles.size(), array.size(), size_t{UINT8_MAX}}));
    for (size_t place = 0; place < count; ++place) {
        const TMAH_C& tile = tiles[place];
        array[place] = {tile.mah, tile.choose, tile.disable, tile.joker};
    }
}

TCOMB_C meldOf(const EventSetCombMahs& event) {
    const ShownTiles held = tilesOf(event.held);
    // Only the held tiles travelled, so here they stand for themselves.
    return {.mahs = held, .realMahs = held, .gotMahs = tilesOf(event.claimed), .from = event.from, .kind = event.kind};
}

}  // namespace ClientInterface::EVENT::BASIC
