// The senders of the tile events.

#include "gui/bindings/events/sending.h"
#include "gui/bindings/events/tile_events.h"

using namespace ClientInterface::EVENT::BASIC;

namespace {

// The array's own extent is the room, so surplus tiles are cut. The result is dropped: for no
// tiles the list keeps its count, which is 0 only in a fresh record.
template <size_t Capacity>
void fill(EventTileList<Capacity>& list, const ShownTiles& tiles) {
    LCCFunc::MahsToEventTMahs(tiles, list.tiles, list.count);
}

void fill(EventSetCombMahs& event, const TCOMB_C& meld) {
    // Resets the whole record, key and both lists included. Without that, an empty `mahs` or
    // `gotMahs` would leave the count of an earlier fill in place.
    event = {{}, meld.kind, meld.from};
    fill(event.held, meld.mahs);
    fill(event.claimed, meld.gotMahs);
}

// `Event` is named by the caller, or deduced from a record that already holds its other fields, as
// in SetOutMahs.
template <typename Event>
bool sendTiles(LCCFunc& sender, LCCFunc::Key key, const ShownTiles& tiles, Event event = {}) {
    fill(event.value, tiles);
    return send(sender, key, event);
}

}  // namespace

// False means that there was nothing to write, and then `array` and `count` are untouched.
bool LCCFunc::MahsToEventTMahs(const ShownTiles& tiles, std::span<EventTMahs> array, BYTE& count) {
    if (!tiles.empty()) {
        ParseMahsTEvent(tiles, array, count);
    }
    return !tiles.empty();
}

bool LCCFunc::CombCSToEventTCombMahs(const ShownMelds& melds, std::span<EventSetCombMahs> array, BYTE& count) {
    if (melds.empty()) {
        return false;
    }
    // With nine places, twelve melds give a count of 9 and the last three are left out.
    count = static_cast<BYTE>(std::min(melds.size(), array.size()));
    for (size_t meld = 0; meld < count; ++meld) {
        fill(array[meld], melds[meld]);
    }
    return true;
}

bool LCCFunc::EventTMahsToMahs(std::span<const EventTMahs> array, BYTE count, ShownTiles& tiles) {
    ParseEventTMahs(array, count, tiles);
    return true;
}

bool LCCFunc::SetPlayerMahs(Key key, const ShownMelds& melds, const ShownTiles& hand, const ShownTiles& drawn,
                            BYTE kind) {
    // The record starts zeroed, so without melds, hand or drawn tiles the counts stay 0.
    EventSetPlayerMahs event;
    CombCSToEventTCombMahs(melds, event.melds, event.meldCount);
    fill(event.hand.value, hand);
    fill(event.drawn.value, drawn);
    event.kind = kind;
    return send(*this, key, event);
}

bool LCCFunc::RequestPlayerMahsData(Key key, EventRequestPlayerMahsData& answer) {
    // The record goes by reference, so the caller finds in `answer` what is written back.
    return send(*this, key, answer);
}

bool LCCFunc::SetHandMahs(Key key, const ShownTiles& tiles) {
    return sendTiles<EventSetHandMahs>(*this, key, tiles);
}

bool LCCFunc::SetOutMahs(Key key, const ShownTiles& tiles, BYTE mode) {
    return sendTiles(*this, key, tiles, EventSetOutMahs{{}, mode});
}

bool LCCFunc::SetMahWalls(Key key, const ShownTiles& places) {
    return sendTiles<EventSetWallMahs>(*this, key, places);
}

bool LCCFunc::SetShowingMah(Key key, const TMAH_C& tile) {
    return sendFields<EventSetShowingMahs>(*this, key, EventTMahs{tile.mah, tile.choose, tile.disable, tile.joker});
}

bool LCCFunc::FlyShowingMah(Key key, Key target, BYTE mode) {
    EventFlyShowingMahs event{{}, {}, mode};
    // The target key is checked first; if either key does not fit, nothing is sent.
    return copyToField(event.targetKey, target) && send(*this, key, event);
}

bool LCCFunc::SetClearCombList(Key key) {
    return send(*this, key, EventSetClearCombList{});
}

bool LCCFunc::SetAddCombListItem(Key key, const TCOMB_C& meld, UINT value) {
    EventSetAddCombListItem event{{}, value};
    fill(event.meld, meld);
    return send(*this, key, event);
}

bool LCCFunc::SetHintMahExist(Key key, BYTE mah, BOOL show, BYTE area) {
    return sendFields<EventSetHintMahsExist>(*this, key, mah, show, area);
}

bool LCCFunc::SetHintMahAlready4(Key key, const ALREADY4DATA& place, BYTE /*unused*/) {
    // The order is that of the record, not of ALREADY4DATA; `local` does not travel.
    return sendFields<EventSetHintMahsAlready4>(*this, key, place.area, place.mah, place.tileIndex, place.meldIndex);
}

bool LCCFunc::SetEnableOut(Key key, BOOL enable) {
    return sendFields<EventSetEnableOut>(*this, key, enable ? TRUE : FALSE);
}

bool LCCFunc::OutChosenMahs(Key key) {
    return send(*this, key, EventOutChosenMah{});
}
