// The events of the card widgets. Senders cut a list to its record's room; handlers refuse a count beyond it.
#pragma once

#include "gui/bindings/events/widget_events.h"

namespace ClientInterface::EVENT::BASIC {

// The room is part of the record's length: a change here shifts each field that follows a card
// array and breaks the asserts at the end.
constexpr size_t kEventCardCapacity = 324;
constexpr size_t kEventFlightCapacity = 8;

// Both ends count: 0 is an empty list and 324 a full one. The counts travel signed, so a negative
// one has to be refused before it serves as a length.
constexpr bool isCardCount(int count) {
    return count >= 0 && count <= static_cast<int>(kEventCardCapacity);
}

#pragma pack(push, 1)

using EventCards = BYTE[kEventCardCapacity];

// The id alone tells these lists apart; the layout is the same. Only the first `count` bytes of
// `cards` hold cards.
template <UINT Id>
struct CardsEvent : KeyEvent<Id> {
    int16_t count = 0;
    EventCards cards = {};
};

using EventSetCards = CardsEvent<220>;
using EventGetCards = CardsEvent<221>;
using EventSetCheckedCards = CardsEvent<222>;
using EventGetCheckedCards = CardsEvent<223>;
using EventGetCheckedCardsEx = CardsEvent<224>;
using EventFlyDragCards = ValueEvent<228, BYTE>;
using EventCardsListClearItem = KeyEvent<230>;

// The three lists share the count.
struct EventFlyCards : KeyEvent<225> {
    char targetKey[kEventKeySize] = {};
    int16_t count = 0;
    EventCards cards = {};
    EventCards second = {};
    EventCards third = {};
    int32_t value = 0;
    BOOL flag = FALSE;
};

// Parallel arrays: flight i takes entry i of each, and its three lists have the one `counts[i]`.
struct EventFlyCardsEx : KeyEvent<226> {
    BYTE flightCount = 0;
    char targetKeys[kEventFlightCapacity][kEventKeySize] = {};
    int16_t counts[kEventFlightCapacity] = {};
    EventCards cards[kEventFlightCapacity] = {};
    EventCards second[kEventFlightCapacity] = {};
    EventCards third[kEventFlightCapacity] = {};
    int32_t values[kEventFlightCapacity] = {};
    BOOL flag = FALSE;
};

// `second` has no count of its own.
struct EventArrangeCards : CardsEvent<227> {
    EventCards second = {};
};

struct EventSetSpecialCards : KeyEvent<229> {
    BYTE first = 0;
    BYTE second = 0;
    int16_t third = 0;
    BYTE unused = 0;
};

struct EventCardsListAppendItem : CardsEvent<231> {
    char text[kEventKeySize] = {};
    int32_t value = 0;
};

#pragma pack(pop)

// The sums hold only while packed: 64 for the key, 2 for the count and 324 cards make 390.
static_assert(kHaveLength<390, EventSetCards> && kHaveLength<1107, EventFlyCards>);
static_assert(kHaveLength<8402, EventFlyCardsEx> && kHaveLength<714, EventArrangeCards>);
static_assert(kHaveLength<69, EventSetSpecialCards> && kHaveLength<458, EventCardsListAppendItem>);

}  // namespace ClientInterface::EVENT::BASIC
