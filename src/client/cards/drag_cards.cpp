/*
 * Keeps a line of evenly spaced cards as child widgets that can be dragged and sent back to a
 * stored point. SetCards reuses the cards already there, hides the surplus and ends in the layout,
 * which sizes the line by its visible cards. On release the line either tells its row that the
 * cards were dropped or asks the row to take them back. FlyCards heads for home_, so SetPosWillFly
 * has to come before it.
 */
#include "client/cards/drag_cards.h"

#include "client/cards/play_cards.h"

DEFINE_RUNTIME_CLASS(uiDragCards, GUI);

size_t uiDragCards::SetCards(const Cards& values) {
    CardList cards = cardsOf(*this);
    while (cards.size() < values.size()) {
        uiCard* card = uiCard::GetOneCard();
        if (!card) {
            break;
        }
        AppendChild(card, 0, 0);
        card->SetGroupID(group_, true);
        card->SetCheckedCard(false, true);
        card->SetCapture(FALSE);
        cards.push_back(card);
    }
    for (size_t index = 0; index < cards.size(); ++index) {
        cards[index]->SetVisible(index < values.size());
        if (index < values.size()) {
            cards[index]->SetAlpha(UINT8_MAX);
            cards[index]->SetCard(values[index]);
        }
    }
    ArrangePositionByCards();
    return values.size();
}

size_t uiDragCards::GetCards(Cards& values) const {
    const Cards own = valuesOf(cardsOf(*this));
    values.insert(values.end(), own.begin(), own.end());
    return own.size();
}

void uiDragCards::ArrangePositionByCards() {
    const std::optional<Size> card = uiCard::GetCardSize(group_);
    if (!card) {
        return;
    }
    const CardList cards = cardsOf(*this, true);
    const auto spacing = static_cast<FLOAT>(spacing_);
    // Each card but the last shows only the spacing: five cards 100 wide at spacing 20 give 4 * 20
    // + 100 = 180. The cast comes before the subtraction because a size_t of zero would wrap.
    SetSize(Size((static_cast<FLOAT>(cards.size()) - 1) * spacing + card->width, card->height));
    for (size_t index = 0; index < cards.size(); ++index) {
        cards[index]->SetStartPos(static_cast<FLOAT>(index) * spacing, 0);
    }
}

void uiDragCards::SetGroupID(BYTE group, bool update) {
    group_ = group;
    for (uiCard* card : cardsOf(*this)) {
        card->SetGroupID(group, update);
    }
}

void uiDragCards::SetPlayCards(uiPlayCards* row) {
    row_ = row;
}

uiPlayCards* uiDragCards::GetPlayCards() const {
    return static_cast<uiPlayCards*>(row_.get());
}

void uiDragCards::AutoFaceIn(UINT frames, UINT delay) {
    for (uiCard* card : cardsOf(*this)) {
        card->AutoFaceIn(frames, delay);
    }
    // The five arguments select the overload of GUI, which treats the line itself; the loop above
    // has treated its cards.
    AutoFaceIn(frames, delay, FALSE, TRUE, 0);
}

void uiDragCards::AutoFaceOut(UINT frames, UINT delay) {
    for (uiCard* card : cardsOf(*this)) {
        card->AutoFaceOut(frames, delay);
    }
    AutoFaceOut(frames, delay, FALSE, TRUE, 0);
}

bool uiDragCards::FlyCards(UINT frames) {
    if (!GetParent() || IsAutoMoving()) {
        return false;
    }
    // Both get the same frames and no delay, so that the move and the fade run side by side.
    AutoMoveTo(home_.x, home_.y, frames, 0, 0);
    AutoFaceOut(frames, 0);
    return true;
}

void uiDragCards::OnDragDrop() {
    uiPlayCards* row = GetPlayCards();
    // The cursor decides, not the place of the line: it must be above the top edge of the row as
    // scaled in the window.
    if (Rect box; row && GetCursorPosY() < row->GetWorldRectInScale(box).top) {
        row->SendChildCommand(Command::kCardsDropped, 0, 0);
    } else if (row) {
        row->FlyDragCards(uiPlayCards::kFlyBack);
    }
}
