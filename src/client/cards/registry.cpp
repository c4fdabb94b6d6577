// The card widgets' layout types, and the handlers of their events.

#include "client/cards/registry.h"
#include "client/cards/card_types.h"
#include "gui/bindings/events/card_events.h"
#include "gui/bindings/events/receiver.h"
#include "gui/config/types/widget_types.h"

namespace {

using namespace ClientInterface::EVENT::BASIC;

constexpr WidgetType kTypes[] = {
    widgetType<CPlayCardsCfg, CCfgPlayCards>("PlayCard"),
    widgetType<CDragCardsCfg, CCfgDragCards>("DragCard"),
    widgetType<CCardsListCfg, CCfgCardsList>("CardsList"),
};

// What the handlers of flights, sorting and special cards answer when they have acted. Their senders take it for a
// failure, and their callers may rely on that.
constexpr int kTaken = 1;

// Copies the first count entries without a check of its own, so callers test the count with
// isCardCount beforehand.
Cards listOf(const EventCards& cards, int count) {
    return {cards, cards + count};
}

template <UINT Id>
void answer(CardsEvent<Id>& event, const Cards& cards) {
    // The count sent back is what the conversion reports, not the size of the list.
    event.count = static_cast<int16_t>(uiPlayCards::TCARDS_ACARDS(cards, event.cards));
}

// Cards that come from no row simply appear in their target.
void announceArrival(const TFLYCARDDATA& flight) {
    // Needs a target; callers test for one. The end of the flight is announced although nothing
    // flew, so that whoever waits for this notify id can go on, and the layout follows after it.
    flight.target->SendAllCardFlyEnd(flight.notifyId);
    if (auto* binding = dynamic_cast<CBinder*>(flight.target)) {
        binding->Arrange();
    }
}

// A bad count is refused before the row is touched, so the old cards stay.
bool OnEventSetCards(uiPlayCards& row, const EventSetCards& event) {
    if (!isCardCount(event.count)) {
        return false;
    }
    row.SetCards(listOf(event.cards, event.count), true);
    return true;
}

bool OnEventSetCheckedCards(uiPlayCards& row, const EventSetCheckedCards& event) {
    if (!isCardCount(event.count)) {
        return false;
    }
    // The number of values found is not passed on: the answer is true even when some of them are
    // not in the row.
    row.SetCheckedCards(listOf(event.cards, event.count));
    return true;
}

// The event doubles as the reply: the cards are written back into it, which is why it is not const
// here.
void OnEventGetCards(uiPlayCards& row, EventGetCards& event) {
    Cards cards;
    row.GetCards(cards);
    answer(event, cards);
}

void OnEventGetCheckedCards(uiPlayCards& row, EventGetCheckedCards& event) {
    Cards cards;
    row.GetCheckedCards(cards);
    answer(event, cards);
}

void OnEventGetCheckedCardsEx(uiPlayCards& row, EventGetCheckedCardsEx& event) {
    Cards cards;
    row.GetCheckedCardsEx(cards);
    answer(event, cards);
}

// Takes the receiver instead of a row, because the source row may be absent while the target still
// has to get its cards.
int OnEventFlyCards(CCfgUIEvent& receiver, const EventFlyCards& event) {
    if (!isCardCount(event.count)) {
        return ClientResult::kFailed;
    }
    // The three lists run in parallel and share one count. The target may be null, and goes to the
    // source row like that.
    const TFLYCARDDATA flight{listOf(event.cards, event.count), listOf(event.second, event.count),
                              listOf(event.third, event.count), receiver.find<uiPlayCards>(event.targetKey),
                              event.value};
    if (auto* row = receiver.find<uiPlayCards>(event.key)) {
        row->FlyCards(flight, static_cast<BYTE>(event.flag));
    } else if (flight.target) {
        // With no source row there is nothing to fly from, so the target gets the values directly.
        // When both rows are absent the event still counts as taken.
        flight.target->AddCards(flight.values);
        announceArrival(flight);
    }
    return kTaken;
}

// Reads and checks all flights before it starts one, so a single bad count refuses the whole event
// and no row has changed by then.
int OnEventFlyCardsEx(CCfgUIEvent& receiver, const EventFlyCardsEx& event) {
    std::vector<TFLYCARDDATA> flights;
    for (size_t index = 0; index < event.flightCount; ++index) {
        // The arrays hold kEventFlightCapacity flights. An index beyond that is not read but
        // turned into -1, which fails the count check like any bad count.
        const int count = index < kEventFlightCapacity ? event.counts[index] : -1;
        if (!isCardCount(count)) {
            return ClientResult::kFailed;
        }
        flights.push_back({listOf(event.cards[index], count), listOf(event.second[index], count),
                           listOf(event.third[index], count), receiver.find<uiPlayCards>(event.targetKeys[index]),
                           event.values[index]});
    }
    if (auto* row = receiver.find<uiPlayCards>(event.key)) {
        // All flights go over in one call, so the row can treat them as one movement.
        row->FlyCards(flights, static_cast<BYTE>(event.flag));
        return kTaken;
    }
    for (const TFLYCARDDATA& flight : flights) {
        if (flight.target) {
            // The values are set here, whereas OnEventFlyCards adds them to the target.
            flight.target->SetCards(flight.values, true);
            announceArrival(flight);
        }
    }
    return kTaken;
}

int OnEventArrangeCards(uiPlayCards& row, const EventArrangeCards& event) {
    if (!isCardCount(event.count)) {
        return ClientResult::kFailed;
    }
    // Both lists have the event's one count, so entries at the same index belong together.
    row.SortUpCards({listOf(event.cards, event.count), listOf(event.second, event.count)});
    return kTaken;
}

int OnEventFlyDragCards(CCfgUIEvent& receiver, const EventFlyDragCards& event) {
    // A key that names no row is no failure: the answer is the same as after a flight. The same
    // goes for OnEventSetSpecialCards.
    if (auto* row = receiver.find<uiPlayCards>(event.key)) {
        row->FlyDragCards(event.value);
    }
    return kTaken;
}

int OnEventSetSpecialCards(CCfgUIEvent& receiver, const EventSetSpecialCards& event) {
    if (auto* row = receiver.find<uiPlayCards>(event.key)) {
        row->SetSpecialCards(event.first, event.second, event.third);
    }
    return kTaken;
}

void OnEventCardsListClearItem(uiCardsList& list, const EventCardsListClearItem& /*event*/) {
    list.ClearItems();
}

bool OnEventCardsListAppendItem(uiCardsList& list, const EventCardsListAppendItem& event) {
    if (!isCardCount(event.count)) {
        return false;
    }
    // The list gets a copy of the cards, made by listOf, and does not depend on the event's array.
    list.AppendOneItem(listOf(event.cards, event.count), textOf(event.text), event.value);
    return true;
}

// A handler takes effect through its entry here, so a new one has to be added to this table as
// well. Each is given as a template argument, which lets its parameter types decide which event it
// takes and whether it gets a row, a list or the receiver.
constexpr EventHandler kHandlers[] = {
    eventHandler<OnEventSetCards>(),           eventHandler<OnEventSetCheckedCards>(),
    eventHandler<OnEventGetCards>(),           eventHandler<OnEventGetCheckedCards>(),
    eventHandler<OnEventGetCheckedCardsEx>(),  eventHandler<OnEventFlyCards>(),
    eventHandler<OnEventFlyCardsEx>(),         eventHandler<OnEventArrangeCards>(),
    eventHandler<OnEventFlyDragCards>(),       eventHandler<OnEventSetSpecialCards>(),
    eventHandler<OnEventCardsListClearItem>(), eventHandler<OnEventCardsListAppendItem>(),
};

}  // namespace

void registerCardWidgets() {
    // Both tables have static storage, so they outlive this call.
    registerWidgetTypes(kTypes);
    registerEventHandlers(kHandlers);
}
