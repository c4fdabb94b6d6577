// Where the cards of a row stand, also while the gaps around one of them are widened.
#include <algorithm>

#include "client/cards/play_cards.h"
#include "gui/bindings/widgets/widget_tools.h"

namespace {

// An alignment other than centre or end counts as start and gives 0. A block larger than the
// widget has negative free space, so a centred one sticks out equally on both sides.
FLOAT alignedShift(LONG alignment, FLOAT free) {
    return alignment == uiPlayCards::kAlignCenter ? free / 2 : alignment == uiPlayCards::kAlignEnd ? free : 0;
}

FLOAT times(size_t count, int64_t length) {
    return static_cast<FLOAT>(count) * static_cast<FLOAT>(length);
}

}  // namespace

// Sizes.

UINT uiPlayCards::SetColsSpacing(UINT spacing) {
    // The new base has to be stored first, because CalMaxSize reads it. The answer is the old
    // spacing_, which ResizeByCards may have fitted to the cards, so it can differ from the old
    // base.
    baseSpacing_ = spacing;
    CalMaxSize();
    return std::exchange(spacing_, spacing);
}

UINT uiPlayCards::SetLineLimit(UINT limit) {
    const UINT before = std::exchange(lineLimit_, limit);
    CalMaxSize();
    return before;
}

void uiPlayCards::SetMaxColsSpacing(UINT spacing) {
    // A maximum below the base spacing stores 0 in both fields, and a zero widenSpacing_ makes
    // ArrangeWidenPosition do nothing. The comparison uses the base spacing of this moment, so set
    // that one first.
    maxSpacing_ = widenSpacing_ = spacing < baseSpacing_ ? 0 : spacing;
}

void uiPlayCards::CalMaxSize() {
    if (const std::optional<Size> card = uiCard::GetCardSize(group_); card && lineLimit_ != 0) {
        // With a limit of 5, a base spacing of 20 and cards 60 wide this gives 4 * 20 + 60 = 140.
        // Without a card size or a line limit the former width stays.
        fullLineWidth_ = times(lineLimit_ - 1, baseSpacing_) + card->width;
    }
}

bool uiPlayCards::CalMaxCols(const Size& room, LONG free, UINT& spacing) const {
    const std::optional<Size> card = uiCard::GetCardSize(group_);
    // The first card takes its full width and the others one column each. Room 500, free 20, card
    // 60 and a limit of 8 leave 420 for 7 columns, so the spacing is 60. The division rounds down
    // to keep the line within the room, and spacing stays untouched when the answer is false.
    const LONG width = card ? wholePixels(room.width - static_cast<FLOAT>(free) - card->width) : -1;
    if (width < 0 || lineLimit_ <= 1) {
        return false;
    }
    spacing = static_cast<UINT>(width) / (lineLimit_ - 1);
    return true;
}

// The first line is the short one.
bool uiPlayCards::startsLine(size_t index, size_t count) const {
    // Lines are counted from the end: 7 cards with a limit of 5 start lines at 0 and 2. The test
    // against count comes before the subtraction, which would wrap for a larger index, and keeps
    // index == count from passing as a line start.
    return index == 0 || (lineLimit_ != 0 && index < count && (count - index) % lineLimit_ == 0);
}

// Finds where the suit changes within a line and how much width these gaps add. A change that
// falls on a line start needs no gap, as the line break already parts the suits. Without a line
// limit, no gaps are recorded at all.
void uiPlayCards::CalSuitMaxSize() {
    suits_ = {};
    const CardList cards = GetCardPtrs();
    const std::optional<Size> card = uiCard::GetCardSize(group_);
    if (!card || lineLimit_ == 0 || spacing_ == 0) {
        return;
    }
    // Starts again from the plain width, since the loop can only raise it and would otherwise keep
    // the gaps of earlier cards.
    CalMaxSize();
    FLOAT extra = 0;
    size_t lineStart = 0;
    for (size_t index = 0; index < cards.size(); ++index) {
        if (startsLine(index, cards.size())) {
            extra = 0;
            lineStart = index;
        } else if (cards[index]->GetSuitID() != cards[index - 1]->GetSuitID()) {
            suits_.breaks.insert(index);
            extra += static_cast<FLOAT>(suitSpacing_);
        }
        suits_.widestExtra = std::max(suits_.widestExtra, extra);
        fullLineWidth_ = std::max(fullLineWidth_, times(index - lineStart, baseSpacing_) + card->width + extra);
    }
}

// Computes the size of a block of cards and answers the column spacing that goes with it; a count
// of 0 stands for the row's own cards. With forSize the widget's size is wanted, so the spacing
// may exceed the maximum; without it, the block as it is drawn.
UINT uiPlayCards::GetSizeByCards(size_t count, bool forSize, Size& size) const {
    const std::optional<Size> card = uiCard::GetCardSize(group_);
    count = count != 0 ? count : cardsOf(*this).size();
    if (!card || count == 0) {
        size = {};
        return card ? spacing_ : 0;
    }
    const size_t perLine = lineLimit_ != 0 ? std::min<size_t>(lineLimit_, count) : count;
    // Rounds up: 7 cards at 5 per line make (7 + 4) / 5 = 2 lines.
    const size_t lines = (count + perLine - 1) / perLine;
    // Counts the suit gaps before the first count cards; a break at count itself lies behind them.
    const auto breaks = static_cast<size_t>(std::distance(suits_.breaks.begin(), suits_.breaks.lower_bound(count)));
    const FLOAT extra = lines > 1 ? suits_.widestExtra : times(breaks, suitSpacing_);

    UINT spacing = spacing_;
    if (IsColsSelfAdaption() && lines > 1) {
        spacing = baseSpacing_;
    } else if (IsColsSelfAdaption() && count == 1) {
        spacing = maxSpacing_;
    } else if (IsColsSelfAdaption()) {
        // Spreads the cards over a full line. A full width of 140, a card of 60 and 3 cards
        // without suit gaps give 80 / 2 = 40 each. A single card was handled above, so the divisor
        // is at least 1. The result can be negative, hence the sign-aware comparison with the
        // unsigned base.
        const LONG spread = wholePixels((fullLineWidth_ - card->width - extra) / static_cast<FLOAT>(count - 1));
        if (std::cmp_greater_equal(spread, baseSpacing_)) {
            spacing = forSize ? static_cast<UINT>(spread) : std::min(static_cast<UINT>(spread), maxSpacing_);
        }
    }
    const bool keepsFullLine = count == 1 && forSize && IsColsSelfAdaption() && lineLimit_ != 0;
    size.width = keepsFullLine ? fullLineWidth_ : extra + card->width + times(perLine - 1, spacing);
    // The popup spacing is the headroom into which selected cards of the first line rise.
    size.height = card->height + times(lines - 1, lineSpacing_) + static_cast<FLOAT>(popupSpacing_);
    return spacing;
}

void uiPlayCards::ResizeByCards(size_t count) {
    // Has to come first: GetSizeByCards reads the suit gaps and the full line width that are
    // refreshed here.
    CalSuitMaxSize();
    Size size;
    const UINT spacing = GetSizeByCards(count, true, size);
    SetSize(size);
    if (IsColsSelfAdaption() && spacing != 0) {
        // The size was computed with the uncapped spread. With a spread of 40 and a maximum of 30
        // the widget stays as wide as a full line while the cards stand 30 apart.
        spacing_ = std::min(spacing, maxSpacing_);
    }
}

// Places.

FLOAT uiPlayCards::columnWidth(size_t index) const {
    // Entry n is the distance from card n to the next one. An empty list means that nothing is
    // widened and every column has the plain spacing.
    return index < widenedColumns_.size() ? widenedColumns_[index] : static_cast<FLOAT>(spacing_);
}

FLOAT uiPlayCards::CallWidthByCols(size_t from, size_t to) const {
    FLOAT width = 0;
    for (size_t index = from; index < to; ++index) {
        width += columnWidth(index);
    }
    return width;
}

Rect uiPlayCards::alignedBlock(size_t count) const {
    Size size;
    // Measures with the capped spacing, so a block can be narrower than the widget that
    // ResizeByCards made, and the alignment then has something to share out.
    GetSizeByCards(count, false, size);
    return {{alignedShift(horAlign_, GetGuiW() - size.width), alignedShift(verAlign_, GetGuiH() - size.height)}, size};
}

// That of an unselected card.
Point uiPlayCards::placeInBlock(size_t index, size_t count, const Point& origin) const {
    // Walks from the first card to the wanted one, because columns may differ in width and suit
    // gaps may lie between. The start is lowered by the popup spacing to leave the headroom.
    Point place = origin + Point(0, static_cast<FLOAT>(popupSpacing_));
    for (size_t next = 1; next <= index; ++next) {
        if (startsLine(next, count)) {
            place = {origin.x, place.y + static_cast<FLOAT>(lineSpacing_)};
        } else {
            place.x += columnWidth(next - 1) + times(suits_.breaks.count(next), suitSpacing_);
        }
    }
    return place;
}

Point uiPlayCards::GetCardPos(size_t index) const {
    const size_t count = CountCards();
    const Rect block = alignedBlock(count);
    return placeInBlock(index, count, {block.left, block.top});
}

Rect uiPlayCards::GetCardRect(size_t index) const {
    const CardList cards = visibleCards();
    if (index >= cards.size()) {
        return {};
    }
    const uiCard& card = *cards[index];
    const Point scale = accumulatedScale(this);
    // Shifts the card's current place by what it still has to go to its resting place, so a
    // gliding card is measured where it will end.
    Rect box = scaledBox(*this, card.GetWorldPos() + (card.restPos() - card.GetStartPos()), card.GetSize());
    if (index + 1 < cards.size() && !startsLine(index + 1, cards.size())) {
        // The next card covers the rest, so just the visible strip counts.
        box.right = box.left + columnWidth(index) * scale.x;
    }
    // Holds for exactly the cards that have a line below them. With 7 cards and a limit of 5 these
    // are 0 and 1, the short first line.
    if (lineLimit_ != 0 && index + lineLimit_ < cards.size()) {
        box.bottom = box.top + static_cast<FLOAT>(lineSpacing_) * scale.y;
    }
    return box;
}

void uiPlayCards::placeCards(const CardList& cards, const Point& origin, bool immediate, bool append) {
    const size_t count = CountCards();
    for (size_t index = 0; index < cards.size(); ++index) {
        uiCard& card = *cards[index];
        // The bool serves as a count of 0 or 1, so a selected card stands one popup spacing
        // higher.
        const Point place = placeInBlock(index, count, origin) - Point(0, times(card.IsCheckedCard(), popupSpacing_));
        // A card that SmartMoveTo does not take on is put in its place at once, like one in an
        // immediate arrangement.
        if (immediate || slowStyle_ == SlowStyle::kJump || !card.SmartMoveTo(place, card.GetSlowRates(), append)) {
            card.CheckRealCard();
            card.ClearPathPoint();
            card.SetStartPos(place);
        }
    }
}

void uiPlayCards::ArrangePositionByCards(bool immediate, bool replacePath) {
    const bool moves = !immediate && slowStyle_ != SlowStyle::kJump;
    CancelDragCards();
    // Old widths belong to the former number of cards, and columnWidth would go on using them.
    widenedColumns_.clear();

    // A new size may move the row, but not the cards that are about to glide.
    const CardList cards = visibleCards();
    for (uiCard* card : cards) {
        card->ResetPositionMark();
        card->SavePositionMark();
    }
    ResizeByCards(0);
    if (moves) {
        OnWillFlyCard();
    }
    std::ranges::for_each(cards, &uiCard::ResetPositionMark);

    // Read after ResizeByCards, as the alignment depends on the new size and spacing.
    const Rect block = alignedBlock(cards.size());
    landed_ = 0;
    if (cardFlag_ == CARD_FLAG::kUpward && !up_.shown.empty()) {
        flying_ = cards.size();
        up_.block = block;
        UpCardsAppendPath(0);
    } else {
        placeCards(cards, {block.left, block.top}, immediate, !replacePath);
        flying_ = static_cast<size_t>(
            std::ranges::count_if(cards, [](uiCard* card) { return card->CountPathPoint(nullptr); }));
    }
    // When no card has a path, no landing will follow, so the notify id is dropped here.
    if (!moves || flying_ == 0) {
        SetNotifyID(0);
    }
}

// Widening.

std::vector<FLOAT> uiPlayCards::CalColsByTotalWidth(FLOAT total, size_t columns, bool oddOnesLast) {
    if (columns <= 1) {
        return std::vector<FLOAT>(columns, total);
    }
    const auto units = static_cast<size_t>(std::max(wholePixels(total), 0));
    std::vector<FLOAT> widths(columns, times(units / columns, 1));
    // Hands out the pixels that the division leaves. 103 over 4 columns gives 25 each and 3 over:
    // 26, 26, 26, 25, or 25, 26, 26, 26 with oddOnesLast.
    for (size_t odd = 0; odd < units % columns; ++odd) {
        widths[oddOnesLast ? columns - 1 - odd : odd] += 1;
    }
    return widths;
}

// The columns on one side of the card keep their total: the near ones grow at the cost of the far ones.
std::vector<FLOAT> uiPlayCards::widenSide(FLOAT total, size_t columns, size_t widened, bool leftSide) const {
    if (columns <= widened || times(columns, minSpacing_) >= total) {
        return CalColsByTotalWidth(total, columns, leftSide);
    }
    // The far columns keep at least the minimum spacing. A total of 200 over 10 columns, 3 of them
    // widened to 40, with a minimum of 10: min(200 - 70, 120) = 120 for the near ones, and 80
    // remain for the other 7.
    const FLOAT nearTotal = std::min(total - times(columns - widened, minSpacing_), times(widened, widenSpacing_));
    std::vector<FLOAT> widths = CalColsByTotalWidth(total - nearTotal, columns - widened, leftSide);
    const std::vector<FLOAT> near = CalColsByTotalWidth(nearTotal, widened, leftSide);
    widths.insert(leftSide ? widths.end() : widths.begin(), near.begin(), near.end());
    return widths;
}

void uiPlayCards::ArrangeWidenPosition(const uiCard* card) {
    const CardList cards = visibleCards();
    const size_t count = cards.size();
    const auto index = static_cast<size_t>(std::ranges::find(cards, card) - cards.begin());
    const bool widens = widenSpacing_ != 0 && widenCount_ != 0 && widenCount_ < count && widenLimit_ >= spacing_;
    // An index equal to count means that the card is not among the visible ones. Rows in flight or
    // of several lines are left alone.
    if (index == count || !widens || flying_ != 0 || (lineLimit_ != 0 && count > lineLimit_)) {
        return;
    }
    size_t before = widenCount_ / 2;
    // An even count leans by one column towards the longer side.
    if (widenCount_ % 2 == 0) {
        // With 4 widened columns and 10 cards, card 2 gets 1 on its left and 3 on its right; card
        // 7 gets 3 and 1.
        before = index < count / 2 ? before - 1 : before + 1;
    }
    std::vector<FLOAT> columns = widenSide(CallWidthByCols(0, index), index, before, true);
    const std::vector<FLOAT> right =
        widenSide(CallWidthByCols(index, count - 1), count - 1 - index, widenCount_ - before, false);
    columns.insert(columns.end(), right.begin(), right.end());
    // Assigned once both sides are done, since CallWidthByCols reads the present widths through
    // this field.
    widenedColumns_ = columns;

    const Rect block = alignedBlock(count);
    placeCards(cards, {block.left, block.top}, false, false);
}
