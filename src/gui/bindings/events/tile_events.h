// The events of the tile widgets. Senders cut a list to its record's room; handlers refuse a count beyond it.
#pragma once

#include <span>

#include "gui/bindings/events/tile_display.h"
#include "gui/bindings/events/widget_events.h"

namespace ClientInterface::EVENT::BASIC {

#pragma pack(push, 1)

struct EventTMahs {
    BYTE mah = 0;
    BYTE choose = 0;
    BYTE disable = 0;
    BYTE joker = 0;
};

template <size_t Capacity>
struct EventTileList {
    BYTE count = 0;
    EventTMahs tiles[Capacity] = {};

    bool isValid() const { return count <= Capacity; }
};

constexpr size_t kEventHandCapacity = 22;
using EventHand = EventTileList<kEventHandCapacity>;
using EventRow = EventTileList<160>;

using EventSetClearCombList = KeyEvent<310>;
using EventSetHandMahs = ValueEvent<314, EventHand>;
using EventSetEnableOut = ValueEvent<319, BOOL>;
using EventOutChosenMah = ValueEvent<320, BYTE>;
using EventSetWallMahs = ValueEvent<321, EventRow>;
using EventSetShowingMahs = ValueEvent<323, EventTMahs>;

struct EventSetOutMahs : ValueEvent<311, EventRow> {
    BYTE mode = 0;
};

// What the tiles stand for does not travel.
struct EventSetCombMahs : KeyEvent<315> {
    BYTE kind = 0;
    int16_t from = 0;
    EventHand held;
    EventHand claimed;

    bool isValid() const { return held.isValid() && claimed.isValid(); }
};

// The keys of embedded records stay empty.
struct EventSetPlayerMahs : KeyEvent<316> {
    BYTE meldCount = 0;
    EventSetCombMahs melds[9];
    EventSetHandMahs hand;
    EventSetHandMahs drawn;
    BYTE kind = 0;
};

struct EventSetAddCombListItem : KeyEvent<309> {
    UINT value = 0;
    EventSetCombMahs meld;
};

struct EventRequestPlayerMahsData : KeyEvent<318> {
    UINT answered = 0;
    EventSetHandMahs drawn;
    EventTMahs hand[kEventHandCapacity] = {};
    BYTE handCount = 0;
};

struct EventFlyShowingMahs : KeyEvent<324> {
    char targetKey[kEventKeySize] = {};
    BYTE mode = 0;
};

struct EventSetHintMahsExist : KeyEvent<330> {
    BYTE mah = 0;
    BOOL show = FALSE;
    BYTE area = 0;
};

struct EventSetHintMahsAlready4 : KeyEvent<331> {
    BYTE area = 0;
    BYTE mah = 0;
    int16_t tileIndex = 0;
    int16_t meldIndex = 0;
};

#pragma pack(pop)

static_assert(kHaveLength<153, EventSetHandMahs> && kHaveLength<245, EventSetCombMahs>);
static_assert(kHaveLength<705, EventSetWallMahs> && kHaveLength<706, EventSetOutMahs>);
static_assert(kHaveLength<2577, EventSetPlayerMahs> && kHaveLength<313, EventSetAddCombListItem>);
static_assert(kHaveLength<310, EventRequestPlayerMahsData> && kHaveLength<129, EventFlyShowingMahs>);
static_assert(kHaveLength<67, EventSetHintMahsExist> && kHaveLength<68, EventSetShowingMahs>);
static_assert(kHaveLength<70, EventSetHintMahsAlready4>);

// Appends the first `count` tiles, as far as the array goes.
void ParseEventTMahs(std::span<const EventTMahs> array, BYTE count, ShownTiles& tiles);
// Writes as many tiles as the array holds, and their count.
void ParseMahsTEvent(const ShownTiles& tiles, std::span<EventTMahs> array, BYTE& count);

template <size_t Capacity>
ShownTiles tilesOf(const EventTileList<Capacity>& list) {
    ShownTiles tiles;
    ParseEventTMahs(list.tiles, list.count, tiles);
    return tiles;
}

TCOMB_C meldOf(const EventSetCombMahs& event);

}  // namespace ClientInterface::EVENT::BASIC
