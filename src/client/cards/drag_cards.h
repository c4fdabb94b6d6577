// One line of cards that follows the finger when the selected cards are dragged out of a row, and flies back when
// they are let go too low. The lines of a uiCardsList are of this class too.
#pragma once

#include "client/cards/card.h"
#include "gui/bindings/events/lcc_func.h"

class uiPlayCards;

class uiDragCards : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiDragCards);

    // Cards left over from a longer line stay, hidden; GetCards appends those too. Both give a count.
    size_t SetCards(const Cards& values);
    size_t GetCards(Cards& values) const;
    void ArrangePositionByCards();
    bool HintTestCards(const Point& point) const { return isOnCard(*this, point); }

    void SetGroupID(BYTE group, bool update);
    UINT SetColsSpacing(UINT spacing) { return std::exchange(spacing_, spacing); }
    UINT GetColsSpacing() const { return spacing_; }
    void SetPlayCards(uiPlayCards* row);
    uiPlayCards* GetPlayCards() const;

    // The way back.

    void SetPosWillFly(const Point& position) { home_ = position; }
    Point GetPosWillFly() const { return home_; }
    // False while it moves already.
    bool FlyCards(UINT frames);
    using GUI::AutoFaceIn;
    using GUI::AutoFaceOut;
    void AutoFaceIn(UINT frames, UINT delay);
    void AutoFaceOut(UINT frames, UINT delay);

    void OnDragDrop() override;

private:
    GuiLink row_;
    Point home_;
    BYTE group_ = 0;
    UINT spacing_ = 20;
};
