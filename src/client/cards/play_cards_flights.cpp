// Cards that fly from one row to another.
#include <algorithm>

#include "base/clock.h"
#include "base/random.h"
#include "client/cards/play_cards.h"

namespace {

// The fly modes below 8 are three bits, each of which switches something off.
constexpr LONG kChained = 1;
constexpr LONG kStaggered = 2;
constexpr LONG kRandomSpeed = 4;
constexpr LONG kLastBitMode = 7;
// Then come ten group sizes for independent flights, and ten for chained ones.
constexpr LONG kFirstGroupMode = 11;
constexpr LONG kGroupSizes = 10;

// The suits of a flight may be fewer than its values; those left out count as 0.
BYTE entryOrZero(const Cards& list, size_t index) {
    return index < list.size() ? list[index] : 0;
}

}  // namespace

bool uiPlayCards::FlyCards(Flights flights, BYTE mode) {
    if (mode == kUpward) {
        FlyCardsUp(flights);
        return true;
    }
    if (mode != kByFlyMode || flyModes_.empty()) {
        return false;
    }
    // The test for an empty list above also keeps this modulo from dividing by zero.
    const LONG pattern = flyModes_[static_cast<size_t>(clientRandom().next()) % flyModes_.size()];
    // A set bit turns its argument false. Pattern 5 is 4 + 1: random speed and chained flights,
    // while the cards of one flight start together.
    if (pattern >= 0 && pattern <= kLastBitMode) {
        FlyCards07(flights, !(pattern & kRandomSpeed), !(pattern & kStaggered), !(pattern & kChained));
    } else if (pattern >= kFirstGroupMode && pattern < kFirstGroupMode + 2 * kGroupSizes) {
        // Pattern 23 has rank 12, which gives groups of 12 % 10 + 1 = 3, chained because 12 is not
        // below 10. Patterns 8 to 10 and those above 30 are refused.
        const LONG rank = pattern - kFirstGroupMode;
        FlyCards11To30(flights, static_cast<size_t>(rank % kGroupSizes + 1), rank < kGroupSizes);
    } else {
        return false;
    }
    return true;
}

// Moves one card of a flight into its target, where it still stands at its old place in the window.
uiCard* uiPlayCards::handOver(const TFLYCARDDATA& flight, size_t position, bool fixedSpeed) {
    uiCard* card = PickCardPtr(flight.values[position], false, false);
    if (!card) {
        return nullptr;
    }
    uiPlayCards& target = *flight.target;
    // Taken before the group changes, which can change the size of the card. The scale below is
    // old width to new: 120 against 80 gives 1.5.
    const FLOAT oldWidth = card->GetGuiW();
    card->SetGroupID(target.group_, false);
    card->SetSuitID(entryOrZero(flight.suits, position));
    if (target.moveReal_) {
        card->CheckRealCard();
    }
    card->SetCheckedCard(false, true);
    target.AddCardPtr(card, false);

    const UINT range = maxSlowRates_ > minSlowRates_ ? maxSlowRates_ - minSlowRates_ : 1;
    // With bounds 3 and 30 the range is 27 and the result 3 to 29. Bounds that are equal or
    // reversed leave a range of 1, and so the minimum.
    card->SetSlowRates(fixedSpeed ? slowRates_ : minSlowRates_ + static_cast<UINT>(clientRandom().next()) % range);
    card->SetSlowOwner(&target);
    card->SetSlowScale(card->GetGuiW() > 0 ? oldWidth / card->GetGuiW() : 1);
    return card;
}

void uiPlayCards::fade(uiCard& card) const {
    // The style is that of the row on which this is called: the source in flyWith, the target in
    // an upward flight. The path points counted now become the delay of the fade, so flyWith calls
    // this after SetFlyCard and before the layout.
    if (slowStyle_ == SlowStyle::kFadeIn) {
        card.SetAlpha(0);
        card.AutoFaceIn(card.GetSlowRates(), card.CountPathPoint(nullptr));
    } else if (slowStyle_ == SlowStyle::kFadeOut) {
        card.SetAlpha(UINT8_MAX);
        card.AutoFaceOut(card.GetSlowRates(), card.CountPathPoint(nullptr));
    }
}

// The delay is a function of the card's position in its flight, and of the cards of the flights before.
template <typename Delay>
void uiPlayCards::flyWith(Flights flights, bool fixedSpeed, Delay delayOf) {
    size_t earlier = 0;
    for (const TFLYCARDDATA& flight : flights) {
        if (!flight.target) {
            DeleteCards(flight.values, true);
        } else {
            flight.target->cardFlag_ = CARD_FLAG::kNormal;
            for (size_t position = 0; position < flight.values.size(); ++position) {
                if (uiCard* card = handOver(flight, position, fixedSpeed)) {
                    card->SetFlyCard(static_cast<UINT>(delayOf(position, earlier)));
                    fade(*card);
                }
            }
            ArrangePositionByCards(false);
            // The id is stored before the target is laid out, so that it is in place when cards
            // land. An id still pending from an earlier flight is sent by this call.
            flight.target->SetNotifyID(flight.notifyId);
            flight.target->ArrangePositionByCards(false);
        }
        // Counts values, not cards handed over, so a flight that only deletes also holds back the
        // chained ones after it.
        earlier += flight.values.size();
    }
}

void uiPlayCards::FlyCards07(Flights flights, bool fixedSpeed, bool sameStart, bool independent) {
    flyWith(flights, fixedSpeed, [=](size_t position, size_t earlier) {
        // Chained and staggered, a flight that follows one of three cards has the delays 3 + 1 =
        // 4, then 5, 6 and so on.
        return (independent ? 0 : earlier) + (sameStart ? 0 : position + 1);
    });
}

void uiPlayCards::FlyCards11To30(Flights flights, size_t groupSize, bool independent) {
    flyWith(flights, true, [=](size_t position, size_t earlier) {
        // Rounds the position down to the start of its group: in groups of 3, positions 0 to 2
        // wait 0 and positions 3 to 5 wait 2 * 3 = 6. The maximum keeps a group size of zero from
        // dividing.
        return 2 * (position - position % std::max<size_t>(groupSize, 1) + (independent ? 0 : earlier));
    });
}

// Upward flights.

void uiPlayCards::FlyCardsUp(Flights flights) {
    for (const TFLYCARDDATA& flight : flights) {
        if (!flight.target) {
            DeleteCards(flight.values, true);
            continue;
        }
        for (size_t position = 0; position < flight.values.size(); ++position) {
            handOver(flight, position, true);
        }
        ArrangePositionByCards(true);
        flight.target->cardFlag_ = CARD_FLAG::kUpward;
        // Runs after the whole flight is handed over, because the sorting takes the visible cards
        // as it finds them.
        flight.target->InitUpCardSortIndex(flight.order);
        flight.target->SetNotifyID(flight.notifyId);
        flight.target->ArrangePositionByCards(false);
    }
}

// An order that does not name every card leaves them as they stand.
void uiPlayCards::sortUp(const Cards& order) {
    up_ = {};
    up_.shown = up_.sorted = visibleCards();
    if (order.size() == up_.shown.size()) {
        std::ranges::stable_sort(up_.sorted, {}, [&](const uiCard* card) {
            // The entry of a card is its place, not the other way round: for A B C, the order 2 0
            // 1 gives B C A.
            return order[static_cast<size_t>(std::ranges::find(up_.shown, card) - up_.shown.begin())];
        });
    }
}

void uiPlayCards::SortUpCards(const TSORTUPCARDDATA& request) {
    const CardList cards = cardsOf(*this);
    for (size_t index = 0; index < std::min(cards.size(), request.suits.size()); ++index) {
        cards[index]->SetSuitID(request.suits[index]);
    }
    sortUp(request.order);
}

void uiPlayCards::InitUpCardSortIndex(const Cards& order) {
    sortUp(order);
    // Going backwards and sending each card to the bottom leaves the children in sorted order.
    // up_.shown keeps the former order, in which the cards start.
    std::for_each(up_.sorted.rbegin(), up_.sorted.rend(), [this](uiCard* card) {
        card->SetAlpha(slowStyle_ == SlowStyle::kFadeIn ? 0 : UINT8_MAX);
        card->BringToBottom();
    });
}

// Starts one card and lays out again all that have started, so that they make room for it.
void uiPlayCards::UpCardsAppendPath(size_t index) {
    up_.started = index + 1;
    // Stays empty when no card is left, which stops OnUpdate from calling again.
    up_.lastStart.reset();
    if (index >= up_.shown.size()) {
        return;
    }
    up_.lastStart = GetTickCount();
    fade(*up_.shown[index]);
    CardList started = up_.sorted;
    const auto waiting = std::span(up_.shown).subspan(index + 1);
    // Keeps the sorted order but leaves out the waiting cards: with A B C shown, B C A sorted and
    // index 1, C still waits and B A are placed.
    std::erase_if(started, [waiting](const uiCard* card) { return std::ranges::count(waiting, card) != 0; });

    Size size;
    GetSizeByCards(started.size(), false, size);
    // Centres the started cards in the block: 300 wide with cards taking 180 leaves 60 on the
    // left.
    const Point inset((up_.block.width() - size.width) / 2, (up_.block.height() - size.height) / 2);
    placeCards(started, Point(up_.block.left, up_.block.top) + inset, false, false);

    const bool isLast = waiting.empty();
    SendChildCommand(Command::kCardStartsUp, static_cast<CommandParam>(index), notifyId_);
    // A jump reports its end as the last card starts. With flying_ at 0, a later landing of that
    // card does not report it again.
    if (isLast && slowStyle_ == SlowStyle::kJump) {
        flying_ = 0;
        SetNotifyID(0);
    }
}

BOOL uiPlayCards::OnUpdate(FLOAT dt) {
    // The unsigned difference holds even when the tick count wraps. The comparison respects signs,
    // so a negative delay lets the next card start on the next update.
    if (up_.lastStart && std::cmp_greater(GetTickCount() - *up_.lastStart, upFlyDelayMs_)) {
        UpCardsAppendPath(up_.started);
    }
    if (touch_) {
        followTouch();
    }
    return GUI::OnUpdate(dt);
}

// Landing.

void uiPlayCards::SetNotifyID(LONG id) {
    // Zero means no id, so passing 0 only reports the end. The member is cleared before the
    // message goes out, so an owner that calls back in here does not get the same id twice.
    if (const LONG pending = std::exchange(notifyId_, 0)) {
        SendAllCardFlyEnd(pending);
    }
    notifyId_ = id;
}

void uiPlayCards::onCardLanded(const GUI* card) {
    SendChildCommand(Command::kCardLanded, 0, static_cast<CommandParam>(landed_));
    const bool upward = cardFlag_ == CARD_FLAG::kUpward && !up_.shown.empty();
    // An upward flight ends with the landing of the last card to start, and landed_ is not raised.
    // Otherwise landings are counted: of four flying cards, the fourth makes 4 >= 4.
    if (upward ? flying_ != 0 && card == up_.shown.back() : ++landed_ >= flying_) {
        flying_ = 0;
        SetNotifyID(0);
        OnAllCardFlyEnd();
    }
}
