// The cards of a row: in, out and reading.
#include "client/cards/play_cards.h"

#include <algorithm>

DEFINE_RUNTIME_CLASS(uiPlayCards, GUI);

void uiPlayCards::SetGroupID(BYTE group, bool update) {
    group_ = group;
    for (uiCard* card : cardsOf(*this)) {
        card->SetGroupID(group, false);
    }
    if (update) {
        UpdateAllCards();
    }
}

void uiPlayCards::UpdateAllCards() {
    for (uiCard* card : visibleCards()) {
        card->UpdateCard(true);
    }
    ArrangePositionByCards(true);
}

// In.

size_t uiPlayCards::SetCards(Values values, bool arrange) {
    cardFlag_ = CARD_FLAG::kNormal;
    // An empty hand drops the pending id silently; SetNotifyID would send it.
    if (values.empty()) {
        notifyId_ = 0;
    }
    DeleteAllCards(false);
    const size_t added = AddBackCards(values, false);
    if (arrange) {
        ArrangePositionByCards(true);
    }
    return added;
}

size_t uiPlayCards::AddBackCards(Values values, bool arrange) {
    // The predicate does the adding, and the count is of the cards that were really obtained. With
    // arrange set the layout runs again after each card, so callers with many values pass false
    // and arrange once.
    return static_cast<size_t>(std::ranges::count_if(values, [&](BYTE value) { return AddCard(value, arrange); }));
}

size_t uiPlayCards::AddFrontCards(Values values, bool arrange) {
    const CardList before = cardsOf(*this);
    const size_t added = AddBackCards(values, false);
    // The new cards were appended behind the old ones. Raising the old ones in their own order
    // swaps the two groups: A B and the new C D become C D A B.
    for (uiCard* card : before) {
        card->BringToTop();
    }
    if (arrange) {
        ArrangePositionByCards(false);
    }
    return added;
}

uiCard* uiPlayCards::AddCard(BYTE value, bool arrange) {
    uiCard* card = uiCard::GetOneCard();
    if (card) {
        card->SetGroupID(group_, true);
        card->SetCard(value);
        card->SetCheckedCard(false, true);
        AddCardPtr(card, arrange);
    }
    return card;
}

bool uiPlayCards::AddCardPtr(GUI* widget, bool arrange) {
    if (!TestKindOf_wrap(widget)) {
        return false;
    }
    // Read before the card joins, since GetAddCardPos counts the visible cards and would then
    // count this one too.
    const Point place = GetAddCardPos();
    widget->SetOwner(this);
    AppendChild(widget, place.x, place.y);
    if (arrange) {
        ArrangePositionByCards(false);
    }
    return true;
}

// Out.

uiCard* uiPlayCards::PickCardPtr(BYTE value, bool arrange, bool fromEnd) {
    CardList cards = visibleCards();
    if (cards.empty()) {
        return nullptr;
    }
    if (fromEnd) {
        std::ranges::reverse(cards);
    }
    const auto fit = [value](const uiCard* card) {
        return card->GetCard() != value ? 0 : card->IsCheckedCard() ? 2 : 1;
    };
    // Of equal scores max_element takes the first, which after the reversal is the last in the
    // row. For value 7, a hand of 5, 7 and a selected 7 scores 0, 1, 2 and gives the third card.
    // When nothing matches all score 0, so the first card stands in and is given the value below.
    uiCard* card = *std::ranges::max_element(cards, {}, fit);
    card->SetRealCard(value);
    card->SetCheckedMark(false);
    card->SavePositionMark();
    card->SetAlpha(UINT8_MAX);
    card->ClearPathPoint();
    card->RemoveSelf(FALSE);
    // up_ lists cards by pointer, so it is dropped whole as soon as one of them leaves the row.
    up_ = {};
    if (arrange) {
        ArrangePositionByCards(false);
    }
    return card;
}

size_t uiPlayCards::remove(const CardList& cards, bool arrange) {
    std::ranges::for_each(cards, uiCard::RecycleOneCard);
    if (!cards.empty()) {
        up_ = {};
    }
    if (arrange) {
        ArrangePositionByCards(false);
    }
    return cards.size();
}

size_t uiPlayCards::DeleteCards(Values values, bool arrange) {
    CardList staying = cardsOf(*this);
    CardList going;
    for (const BYTE value : values) {
        if (const auto card = std::ranges::find(staying, value, &uiCard::GetCard); card != staying.end()) {
            going.push_back(*card);
            // A matched card leaves the list, so a value that is named twice takes two cards.
            staying.erase(card);
        }
    }
    // What remains here goes as well, one card for each value without a match. With the hand 3 4 5
    // 6 and the values 5 9, the 5 is matched, 2 - 1 = 1 is left over, and the 3 goes too.
    staying.resize(std::min(staying.size(), values.size() - going.size()));
    going.insert(going.end(), staying.begin(), staying.end());
    return remove(going, arrange);
}

size_t uiPlayCards::DeleteFrontCards(size_t count, bool arrange) {
    CardList cards = cardsOf(*this);
    cards.resize(std::min(count, cards.size()));
    return remove(cards, arrange);
}

size_t uiPlayCards::DeleteBackCards(size_t count, bool arrange) {
    const CardList cards = cardsOf(*this);
    return remove({cards.end() - static_cast<ptrdiff_t>(std::min(count, cards.size())), cards.end()}, arrange);
}

void uiPlayCards::SetSpecialCards(BYTE value, BYTE special, LONG count) {
    for (uiCard* card : cardsOf(*this)) {
        // Falls by one for each card that reports success. At zero the left operand is false, so
        // the remaining cards are not touched.
        count -= count > 0 && card->SetSpecialCard(value, special);
    }
}

// Reading.

CardList uiPlayCards::checkedCards(bool checked) const {
    CardList cards = visibleCards();
    std::erase_if(cards, [checked](const uiCard* card) { return card->IsCheckedCard() != checked; });
    return cards;
}

size_t uiPlayCards::GetCards(Cards& values) const {
    const Cards own = valuesOf(cardsOf(*this));
    values.insert(values.end(), own.begin(), own.end());
    return own.size();
}

size_t uiPlayCards::GetCheckedCardsEx(Cards& values) const {
    CardList cards = visibleCards();
    // Cuts the unselected cards off the front, and the loop cuts them off the back: with b and d
    // selected, a b c d e becomes b c d. Without a selection find_if gives the end and the list is
    // empty.
    cards.erase(cards.begin(), std::ranges::find_if(cards, &uiCard::IsCheckedCard));
    while (!cards.empty() && !cards.back()->IsCheckedCard()) {
        cards.pop_back();
    }
    values = valuesOf(cards);
    return values.size();
}

size_t uiPlayCards::GetCheckedCardsEx(std::span<BYTE> array) const {
    Cards values;
    GetCheckedCardsEx(values);
    return TCARDS_ACARDS(values, array);
}

size_t uiPlayCards::TCARDS_ACARDS(const Cards& values, std::span<BYTE> array) {
    const size_t count = std::min(values.size(), array.size());
    std::copy_n(values.begin(), count, array.begin());
    return count;
}

CardList uiPlayCards::GetCardPtrs() const {
    // A removal clears up_, and the order of the children then serves even while the flag still
    // says upward.
    return cardFlag_ == CARD_FLAG::kUpward && !up_.sorted.empty() ? up_.sorted : cardsOf(*this);
}

std::optional<size_t> uiPlayCards::GetCardPtrIndex(const GUI* widget) const {
    const CardList cards = GetCardPtrs();
    const auto found = std::ranges::find(cards, widget);
    return found != cards.end() ? std::optional(static_cast<size_t>(found - cards.begin())) : std::nullopt;
}

uiCard* uiPlayCards::neighbour(HGUI (GUI::*step)(HGUI) const, GUI* card) const {
    // The step comes before the test, because a null card is a valid start. Children that are not
    // cards are passed over.
    do {
        card = (this->*step)(card);
    } while (card && !TestKindOf_wrap(card));
    return TestKindOf_wrap(card);
}
