// The senders of the card events.

#include "gui/bindings/events/card_events.h"
#include "gui/bindings/events/sending.h"

using namespace ClientInterface::EVENT::BASIC;

namespace {

// Returns how many cards the array took.
int16_t fill(std::span<BYTE> array, const Cards& cards) {
    // An int16_t count picks the first cards_cards overload, the one that copies. The BYTE
    // overload calls back into this function, so changing the type here would make the two call
    // each other without end.
    int16_t count = 0;
    LCCFunc::cards_cards(cards, array, count);
    return count;
}

// The event comes in by value, so a caller can preset its other fields and leave the cards and
// their count to this function. Whatever the event held in those two is overwritten.
template <typename Event>
bool sendCards(LCCFunc& sender, LCCFunc::Key key, const Cards& cards, Event event = {}) {
    event.count = fill(event.cards, cards);
    return send(sender, key, event);
}

// The receiver writes its answer into the record, so the event has to be a writable local. When
// the send fails, the && skips the copy and the caller's cards stay as they were.
template <typename Event>
bool askCards(LCCFunc& sender, LCCFunc::Key key, Cards& cards) {
    Event event;
    return send(sender, key, event) && LCCFunc::cards_cards(event.cards, event.count, cards);
}

}  // namespace

// Cards beyond the end of the array are dropped, and the result is true even then, so a caller has
// to compare count with cards.size() to notice. With 25 cards and an array of 20, count becomes
// 20.
bool LCCFunc::cards_cards(const Cards& cards, std::span<BYTE> array, int16_t& count) {
    count = static_cast<int16_t>(std::min(cards.size(), array.size()));
    std::copy_n(cards.begin(), count, array.begin());
    return true;
}

// The cut to the array's size happens in fill. A hand of more than 255 cards gives false and
// leaves count alone, though the array has been written by then. Past that check the copied number
// is at most 255, so the cast loses nothing.
bool LCCFunc::cards_cards(const Cards& cards, std::span<BYTE> array, BYTE& count) {
    const int16_t copied = fill(array, cards);
    if (cards.size() > UINT8_MAX) {
        return false;
    }
    count = static_cast<BYTE>(copied);
    return true;
}

// The count comes from a record and may be out of range, so it is clamped before it becomes an
// iterator offset. For an array of 20, a count of -1 gives no cards and 300 gives 20. Earlier
// contents of cards are replaced.
bool LCCFunc::cards_cards(std::span<const BYTE> array, int count, Cards& cards) {
    cards.assign(array.begin(), array.begin() + std::clamp(count, 0, static_cast<int>(array.size())));
    return true;
}

bool LCCFunc::SetCards(Key key, const Cards& cards) {
    return sendCards<EventSetCards>(*this, key, cards);
}

bool LCCFunc::GetCards(Key key, Cards& cards) {
    return askCards<EventGetCards>(*this, key, cards);
}

bool LCCFunc::SetCheckedCards(Key key, const Cards& cards) {
    return sendCards<EventSetCheckedCards>(*this, key, cards);
}

bool LCCFunc::GetCheckedCards(Key key, Cards& cards) {
    return askCards<EventGetCheckedCards>(*this, key, cards);
}

bool LCCFunc::GetCheckedCardsEx(Key key, Cards& cards) {
    return askCards<EventGetCheckedCardsEx>(*this, key, cards);
}

bool LCCFunc::FlyCards(Key key, Key target, const Cards& cards, int32_t value) {
    return FlyCards(key, target, cards, value, {}, FALSE);
}

// The main cards and their count are filled in last, by sendCards, on a copy of this event. A
// target key that copyToField refuses stops the event from being sent.
bool LCCFunc::FlyCards(Key key, Key target, const Cards& cards, int32_t value, const Cards& data, BOOL flag) {
    EventFlyCards event;
    fill(event.second, data);
    event.value = value;
    event.flag = flag;
    return copyToField(event.targetKey, target) && sendCards(*this, key, cards, event);
}

// Flights past kEventFlightCapacity are left out, and an empty list still sends an event with a
// flightCount of 0. One refused target key gives up the whole call, so the receiver never sees
// part of the flights.
bool LCCFunc::FlyCards(Key key, const std::vector<CardFlight>& flights) {
    EventFlyCardsEx event;
    event.flightCount = static_cast<BYTE>(std::min(flights.size(), kEventFlightCapacity));
    for (size_t flight = 0; flight < event.flightCount; ++flight) {
        if (!copyToField(event.targetKeys[flight], flights[flight].targetKey)) {
            return false;
        }
        event.counts[flight] = fill(event.cards[flight], flights[flight].cards);
        event.values[flight] = flights[flight].value;
    }
    return send(*this, key, event);
}

bool LCCFunc::FlyDragCards(Key key, BYTE value) {
    return sendFields<EventFlyDragCards>(*this, key, value);
}

// The last value still travels in the record, whatever its name says.
bool LCCFunc::SetSpecialCards(Key key, BYTE first, BYTE second, int16_t third, BYTE unused) {
    return sendFields<EventSetSpecialCards>(*this, key, first, second, third, unused);
}

bool LCCFunc::CardsListClearItem(Key key) {
    return send(*this, key, EventCardsListClearItem{});
}

// The braces fill the record by position, so value depends on the order of its members. The cards
// and their count follow in sendCards.
bool LCCFunc::CardsListAppendItem(Key key, const Cards& cards, Text text, int32_t value) {
    EventCardsListAppendItem event{{}, {}, value};
    copyUtf8ToField(event.text, text);
    return sendCards(*this, key, cards, event);
}
