// Selecting the cards of a row by tap and rectangle, and dragging them out.
#include <algorithm>
#include <cmath>

#include "client/cards/play_cards.h"
#include "gui/bindings/widgets/widget_tools.h"

namespace {

constexpr UINT kFlyBackFrames = 10;

}  // namespace

// Answers whether the card was selected before the call, also when nothing had to change; no card
// gives false.
bool uiPlayCards::SwitchCheckedCard(uiCard* card, bool checked, bool immediate) {
    if (!card || card->IsCheckedCard() == checked) {
        return card && checked;
    }
    // Taken from the resting place and before the path is cleared, so that a card in mid-glide is
    // moved relative to where it was heading.
    const Point place = card->restPos() + Point(0, static_cast<FLOAT>(checked ? -popupSpacing_ : popupSpacing_));
    card->ClearPathPoint();
    card->SetCheckedCard(checked, immediate);
    if (immediate || slowStyle_ == SlowStyle::kJump || !card->SmartMoveTo(place, slowRates_, false)) {
        card->SetStartPos(place);
    }
    return !checked;
}

size_t uiPlayCards::ClearCheckedCards() {
    const CardList cards = checkedCards(true);
    for (uiCard* card : cards) {
        SwitchCheckedCard(card, false, false);
    }
    return cards.size();
}

// Makes the selection match the values and answers how many of them were found. Visible cards that
// are not wanted go down.
size_t uiPlayCards::SetCheckedCards(Values values) {
    Cards wanted(values.begin(), values.end());
    // Those that are up already come first, so that as few as possible move.
    CardList cards = visibleCards();
    std::stable_partition(cards.begin(), cards.end(), [](const uiCard* card) { return card->IsCheckedCard(); });
    for (uiCard* card : cards) {
        const auto match = std::ranges::find(wanted, card->GetCard());
        SwitchCheckedCard(card, match != wanted.end(), false);
        if (match != wanted.end()) {
            // Each value is used up by one card, so equal values need as many cards. Wanted 5, 5,
            // 9 against a row of 5, 9, 9 lifts one 5 and one 9 and answers 2.
            wanted.erase(match);
        }
    }
    return values.size() - wanted.size();
}

void uiPlayCards::ShowChildrenGlow(bool on) {
    for (uiCard* card : cardsOf(*this)) {
        card->SetCheckedMark(on);
    }
}

void uiPlayCards::SetChildrenCapture(bool capture) {
    if (uiCard* first = GetNextCard(nullptr)) {
        first->SetCapture(capture);
    }
}

// Works in two phases. With a rectangle it stores it and marks the unselected cards it meets,
// changing no selection. With null it ends the gesture: the marks go, and the stored rectangle is
// applied. The answer to null tells whether a selection by rectangle took place.
bool uiPlayCards::SetCheckedRect(const Rect* rect) {
    if (rect) {
        checkRect_ = *rect;
    }
    if (!checkRect_) {
        return false;
    }
    const CardList cards = visibleCards();
    CardList met;
    for (size_t index = 0; index < cards.size(); ++index) {
        // GetCardRect gives the visible strip, so the hidden part of an overlapped card does not
        // count as met.
        const Rect box = GetCardRect(index);
        const bool meets = IntersectRect(nullptr, &box, &*checkRect_);
        cards[index]->SetCheckedMark(rect && meets && !cards[index]->IsCheckedCard());
        if (meets) {
            met.push_back(cards[index]);
        }
    }
    // A rectangle on one card is a tap.
    if (rect || met.size() < 2) {
        return rect != nullptr;
    }
    // One unselected card among those met is enough to select them all; they go down when all were
    // up.
    const bool select = !std::ranges::all_of(met, &uiCard::IsCheckedCard);
    for (uiCard* card : met) {
        SwitchCheckedCard(card, select, false);
    }
    checkRect_.reset();
    return true;
}

// Dragging out.

void uiPlayCards::SetDragCards(uiDragCards* widget) {
    dragCards_ = widget;
    if (widget) {
        widget->BringToTop();
        widget->SetPlayCards(this);
        widget->SetOwner(this);
    }
}

// Needs a touch in progress, as it writes to touch_ unchecked; followTouch calls it during one.
void uiPlayCards::startDrag() {
    // Keeps the next followTouch from starting the drag again.
    touch_->onSelection = false;
    checkRect_.reset();
    ShowChildrenGlow(false);
    if (uiDragCards* dragged = dragCards()) {
        dragged->SetRender(TRUE);
        dragged->SetCards(valuesOf(checkedCards(true)));
        // Puts the middle of the widget's lower edge at the cursor: 100 by 80 at (300, 400) goes
        // to (250, 320). The start position handed on below is read after this.
        dragged->SetWorldPos(GetCursorPos() - Point(dragged->GetGuiW() / 2, dragged->GetGuiH()));
        dragged->SetDragging();
        dragged->SetPosWillFly(dragged->GetStartPos());
    }
}

// ArrangePositionByCards calls this too, so rearranging the row ends a drag. The touch itself goes
// on, but can no longer turn into a drag by leaving the row.
void uiPlayCards::CancelDragCards() {
    if (touch_) {
        touch_->onSelection = false;
    }
    if (dragCards_ && dragCards_->IsDragging()) {
        dragCards_->CancelDragging();
        dragCards_->SetRender(FALSE);
    }
}

bool uiPlayCards::FlyDragCards(BYTE mode) {
    if (dragCards() && mode == kFlyBack) {
        dragCards()->FlyCards(kFlyBackFrames);
    } else if (dragCards() && mode == kVanish) {
        dragCards()->SetRender(FALSE);
    }
    // Tells whether there is a drag widget, even when the mode asked for nothing.
    return dragCards() != nullptr;
}

// The touch.

void uiPlayCards::OnCursorDown(UINT /*cursor*/, FLOAT x, FLOAT y) {
    if (rectSelection_ && HintTestCards({x, y})) {
        // The first card is still open; onCardEntered fills it in. The position comes from
        // GetCursorPos because followTouch compares it with that again.
        touch_ = Touch{.down = GetCursorPos(), .firstCard = {}};
        checkRect_.reset();
    }
}

void uiPlayCards::onCardEntered(uiCard& card) {
    if (!touch_) {
        return;
    }
    // The first card entered anchors the rectangle. If it is selected already, leaving the cards
    // will drag the selection out.
    if (!touch_->firstCard) {
        touch_->firstCard = &card;
        touch_->onSelection = card.IsCheckedCard();
    }
    ArrangeWidenPosition(&card);
}

// Expects a touch in progress. Leaving the cards from a selected one starts a drag; otherwise a
// long enough sideways movement draws the rectangle.
void uiPlayCards::followTouch() {
    const Point cursor = GetCursorPos();
    if (touch_->onSelection && !HintTestCards(cursor)) {
        startDrag();
        return;
    }
    const uiCard* first = TestKindOf_wrap(touch_->firstCard.get());
    // Small movements still count as a tap. The threshold follows the scale: a minimum spacing of
    // 10 at scale 2 asks for 20.
    const bool farEnough =
        std::abs(cursor.x - touch_->down.x) >= static_cast<FLOAT>(minSpacing_) * accumulatedScale(this).x;
    if (first && farEnough && !(dragCards_ && dragCards_->IsDragging())) {
        // One unit inside the left edge of the first card's resting place, so the rectangle
        // includes that card whichever way the cursor goes.
        const FLOAT anchor = first->GetWorldPosX() + first->restPos().x - first->GetStartPosX() + 1;
        Rect rect = VFX::RectangleByLineSegment(cursor, {anchor, touch_->down.y});
        // A straight movement would give a rectangle without width or height, which meets no card.
        rect.right = std::max(rect.right, rect.left + 1);
        rect.bottom = std::max(rect.bottom, rect.top + 1);
        SetCheckedRect(&rect);
    }
}

void uiPlayCards::OnCursorUp(UINT /*cursor*/, FLOAT /*x*/, FLOAT /*y*/) {
    // Ends the touch before anything else, so it is over whatever the tests below say. The order
    // of these matters: SetCheckedRect changes the selection and must not run for a drag or
    // without a touch.
    const bool wasTouched = std::exchange(touch_, std::nullopt).has_value();
    if (wasTouched && !(dragCards_ && dragCards_->IsDragging()) && SetCheckedRect(nullptr)) {
        SendChildCommand(Command::kCardsRectChosen, 0, 0);
    }
}

void uiPlayCards::onCardClick(uiCard& card, CommandParam state) {
    // Read first, because it is sent after another command whose receiver may have changed the
    // card.
    const BYTE value = card.GetCard();
    // Other press states, and a card without a position in the row, skip the switch but are still
    // reported below.
    if (const std::optional<size_t> position = state == PressState::kClick ? GetCardPtrIndex(&card) : std::nullopt) {
        SwitchCheckedCard(&card, !card.IsCheckedCard(), false);
        SendChildCommand(Command::kCardClick, static_cast<CommandParam>(*position), card.IsCheckedCard());
    }
    SendChildCommand(Command::kMouseLButton, state, value);
}

LONG uiPlayCards::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) {
    uiCard* card = TestKindOf_wrap(child);
    if (!card) {
        return 0;
    }
    if (command == Command::kCardLanded) {
        onCardLanded(card);
    } else if (command == Command::kCardEntered) {
        onCardEntered(*card);
    } else if (command == Command::kCardClick) {
        onCardClick(*card, wparam);
    } else if (command == Command::kMouseRButton) {
        SendChildCommand(command, wparam, lparam);
    }
    // Answers 0 for handled and ignored commands alike.
    return 0;
}
