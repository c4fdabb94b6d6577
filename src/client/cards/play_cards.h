// A hand of playing cards in one or more lines. The player selects cards by a tap or a rectangle and drags them out;
// the gaps widen under the finger; and cards fly from one row to another in several patterns.
#pragma once

#include <span>

#include "client/cards/drag_cards.h"

namespace SlowStyle {

constexpr BYTE kJump = 0;
constexpr BYTE kMove = 1;
constexpr BYTE kFadeIn = 2;  // these two move as well
constexpr BYTE kFadeOut = 3;

}  // namespace SlowStyle

enum class CARD_FLAG : int32_t { kNormal, kUpward };

struct TSORTUPCARDDATA {
    Cards order;  // for each card, its place
    Cards suits;
};

struct TFLYCARDDATA {
    Cards values;
    Cards order;
    Cards suits;
    // Without one the cards are removed.
    uiPlayCards* target = nullptr;
    LONG notifyId = 0;
};

class uiPlayCards : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiPlayCards);

    using Values = std::span<const BYTE>;
    using Flights = std::span<const TFLYCARDDATA>;

    // Any other alignment is the left or the top.
    static constexpr LONG kAlignCenter = 0;
    static constexpr LONG kAlignEnd = 1;
    // What becomes of the dragged cards.
    static constexpr BYTE kFlyBack = 0;
    static constexpr BYTE kVanish = 1;
    // How cards fly.
    static constexpr BYTE kByFlyMode = 0;
    static constexpr BYTE kUpward = 1;

    // Settings. The setters give the value before.

    // How far a selected card stands above the others.
    LONG SetPopupSpacing(LONG value) { return std::exchange(popupSpacing_, value); }
    LONG GetPopupSpacing() const { return popupSpacing_; }
    LONG SetLineSpacing(LONG value) { return std::exchange(lineSpacing_, value); }
    LONG GetLineSpacing() const { return lineSpacing_; }
    LONG SetAlignType(LONG value) { return std::exchange(horAlign_, value); }
    LONG GetAlignType() const { return horAlign_; }
    LONG SetAlignTypeH(LONG value) { return std::exchange(verAlign_, value); }
    LONG GetAlignTypeH() const { return verAlign_; }
    LONG SetWidenSuitSpacing(LONG value) { return std::exchange(suitSpacing_, value); }
    LONG GetWidenSuitSpacing() const { return suitSpacing_; }
    // The narrowest column while widened; also how far a touch moves before it draws a rectangle.
    UINT SetMinColsSpacing(UINT value) { return std::exchange(minSpacing_, value); }
    UINT GetMinColsSpacing() const { return minSpacing_; }
    // Only a row that is no wider spaced than this widens.
    UINT SetCanColsSpacing(UINT value) { return std::exchange(widenLimit_, value); }
    UINT GetCanColsSpacing() const { return widenLimit_; }
    UINT SetWidenColsSpacing(UINT value) { return std::exchange(widenSpacing_, value); }
    UINT GetWidenColsSpacing() const { return widenSpacing_; }
    UINT SetWidenColsCount(UINT value) { return std::exchange(widenCount_, value); }
    UINT GetWidenColsCount() const { return widenCount_; }
    bool SetCheckRect(bool value) { return std::exchange(rectSelection_, value); }
    bool GetCheckRect() const { return rectSelection_; }
    BYTE SetSlowStyle(BYTE value) { return std::exchange(slowStyle_, value); }
    BYTE GetSlowStyle() const { return slowStyle_; }
    // The frames of a move, and the bounds of a random one.
    UINT SetSlowRates(UINT value) { return std::exchange(slowRates_, value); }
    UINT GetSlowRates() const { return slowRates_; }
    UINT SetMinSlowRates(UINT value) { return std::exchange(minSlowRates_, value); }
    UINT GetMinSlowRates() const { return minSlowRates_; }
    UINT SetMaxSlowRates(UINT value) { return std::exchange(maxSlowRates_, value); }
    UINT GetMaxSlowRates() const { return maxSlowRates_; }
    LONG SetUpFlyDelay(LONG value) { return std::exchange(upFlyDelayMs_, value); }
    LONG GetUpFlyDelay() const { return upFlyDelayMs_; }
    // Whether a card that flies here shows its new value at once, or when it lands.
    bool SetMoveReal(bool value) { return std::exchange(moveReal_, value); }
    bool GetMoveReal() const { return moveReal_; }
    CARD_FLAG SetCardFlag(CARD_FLAG value) { return std::exchange(cardFlag_, value); }
    CARD_FLAG GetCardFlag() const { return cardFlag_; }
    UINT SetColsSpacing(UINT spacing);
    UINT GetColsSpacing() const { return spacing_; }
    // Cards a line; 0 is one line.
    UINT SetLineLimit(UINT limit);
    UINT GetLineLimit() const { return lineLimit_; }
    // A short line spreads up to this; less than the column spacing switches that off. Also the widened spacing.
    void SetMaxColsSpacing(UINT spacing);
    bool IsColsSelfAdaption() const { return maxSpacing_ != 0; }
    void SetFlyMode(const std::vector<LONG>& modes) { flyModes_ = modes; }
    const std::vector<LONG>& GetFlyMode() const { return flyModes_; }
    void SetGroupID(BYTE group, bool update);
    void UpdateAllCards();
    void EnabledCurosr(bool enabled) { SetCapture(enabled); }
    bool IsEnabledCurosr() const { return IsCapture(); }

    // Cards in and out. Each gives how many it handled.

    virtual size_t SetCards(Values values, bool arrange);
    size_t AddCards(Values values) { return AddBackCards(values, true); }
    size_t AddBackCards(Values values, bool arrange);
    size_t AddFrontCards(Values values, bool arrange);
    uiCard* AddCard(BYTE value, bool arrange);
    bool AddCardPtr(GUI* widget, bool arrange);
    // Detaches the card that best stands for the value: a selected one that has it, any that has it, any at all.
    uiCard* PickCardPtr(BYTE value, bool arrange, bool fromEnd);
    // For each value that no card has, one goes from the front.
    virtual size_t DeleteCards(Values values, bool arrange);
    size_t DeleteForceCards(Values values, bool arrange) { return DeleteCards(values, arrange); }
    virtual size_t DeleteAllCards(bool arrange) { return remove(cardsOf(*this), arrange); }
    size_t DeleteCheckedCards(bool arrange) { return remove(checkedCards(true), arrange); }
    size_t DeleteFrontCards(size_t count, bool arrange);
    size_t DeleteBackCards(size_t count, bool arrange);
    // Gives up to `count` cards of that value the special face.
    void SetSpecialCards(BYTE value, BYTE special, LONG count);

    // Reading. GetCards appends, and includes hidden cards. The array forms copy as many as fit.

    size_t CountCards() const { return visibleCards().size(); }
    size_t CountCheckedCards() const { return checkedCards(true).size(); }
    size_t GetCards(Cards& values) const;
    size_t GetCheckedCards(Cards& values) const { return (values = valuesOf(checkedCards(true))).size(); }
    // From the first selected card to the last.
    size_t GetCheckedCardsEx(Cards& values) const;
    size_t GetCards(std::span<BYTE> array) const { return TCARDS_ACARDS(valuesOf(cardsOf(*this)), array); }
    size_t GetCheckedCards(std::span<BYTE> array) const { return TCARDS_ACARDS(valuesOf(checkedCards(true)), array); }
    size_t GetCheckedCardsEx(std::span<BYTE> array) const;
    size_t GetUnCheckedCards(std::span<BYTE> array) const {
        return TCARDS_ACARDS(valuesOf(checkedCards(false)), array);
    }
    static size_t TCARDS_ACARDS(const Cards& values, std::span<BYTE> array);
    static void ACARDS_TCARDS(Values array, Cards& values) { values.assign(array.begin(), array.end()); }
    // In flight order during an upward flight.
    CardList GetCardPtrs() const;
    std::optional<size_t> GetCardPtrIndex(const GUI* widget) const;
    // Null asks for the first and for the last.
    uiCard* GetNextCard(GUI* card) const { return neighbour(&GUI::GetNextChild, card); }
    uiCard* GetPrevCard(GUI* card) const { return neighbour(&GUI::GetPrevChild, card); }
    bool HintTestCards(const Point& point) const { return isOnCard(*this, point); }

    // Selection.

    // Gives the state before.
    bool SwitchCheckedCard(uiCard* card, bool checked, bool immediate);
    virtual size_t SetCheckedCards(Values values);
    size_t ClearCheckedCards();
    // Marks the unselected cards that a window rectangle meets; null then applies that.
    bool SetCheckedRect(const Rect* rect);
    void ShowChildrenGlow(bool on);
    // Reaches the first card only.
    void SetChildrenCapture(bool capture);
    void SetDragCards(uiDragCards* widget);
    void CancelDragCards();
    bool FlyDragCards(BYTE mode);

    // Layout. Without a card size nothing happens.

    // A card that moves goes on from the end of its pending path, unless that is replaced.
    void ArrangePositionByCards(bool immediate, bool replacePath = false);
    void ArrangeWidenPosition(const uiCard* card);
    // The block of so many cards, 0 being all; gives their spacing. `forSize` asks for the room that the row keeps.
    UINT GetSizeByCards(size_t count, bool forSize, Size& size) const;
    void ResizeByCards(size_t count);
    void CalMaxSize();
    void CalSuitMaxSize();
    // The spacing at which a full line leaves that much of the width free. False when it cannot.
    bool CalMaxCols(const Size& room, LONG free, UINT& spacing) const;
    // Whole units; the odd ones go to the first or the last columns.
    static std::vector<FLOAT> CalColsByTotalWidth(FLOAT total, size_t columns, bool oddOnesLast);
    FLOAT CallWidthByCols(size_t from, size_t to) const;
    // Where the visible card of that position belongs, and where one more would.
    Point GetCardPos(size_t index) const;
    FLOAT GetCardPosX(size_t index) const { return GetCardPos(index).x; }
    FLOAT GetCardPosY(size_t index) const { return GetCardPos(index).y; }
    Point GetAddCardPos() const { return GetCardPos(CountCards()); }
    // What its neighbours leave to see of it, in the window.
    Rect GetCardRect(size_t index) const;

    // Flights.

    bool FlyCards(Flights flights, BYTE mode);
    bool FlyCards(const TFLYCARDDATA& flight, BYTE mode) { return FlyCards({&flight, 1}, mode); }
    virtual void FlyCards07(Flights flights, bool fixedSpeed, bool sameStart, bool independent);
    virtual void FlyCards11To30(Flights flights, size_t groupSize, bool independent);
    // One card after the other, each making room for itself.
    virtual void FlyCardsUp(Flights flights);
    void InitUpCardSortIndex(const Cards& order);
    void SortUpCards(const TSORTUPCARDDATA& request);
    // The id comes with Command::kAllCardsLanded. One that is still pending is sent now.
    void SetNotifyID(LONG id);
    void SendAllCardFlyEnd(LONG id) { SendChildCommand(Command::kAllCardsLanded, 0, id); }
    virtual void OnWillFlyCard() {}
    virtual void OnAllCardFlyEnd() {}

    BOOL OnUpdate(FLOAT dt) override;
    void OnCursorDown(UINT cursor, FLOAT x, FLOAT y) override;
    void OnCursorUp(UINT cursor, FLOAT x, FLOAT y) override;
    LONG OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    CardList visibleCards() const { return cardsOf(*this, true); }
    void onCardClick(uiCard& card, CommandParam state);

private:
    struct TSUITDATA {
        std::set<size_t> breaks;  // the cards with which a new suit starts
        FLOAT widestExtra = 0;    // of a line
    };

    struct TUPCARDDATA {
        CardList shown;
        CardList sorted;
        Rect block;
        size_t started = 0;
        std::optional<DWORD> lastStart;  // a tick count
    };

    struct Touch {
        Point down;
        GuiLink firstCard;
        bool onSelection = false;
    };

    CardList checkedCards(bool checked) const;
    uiCard* neighbour(HGUI (GUI::*step)(HGUI) const, GUI* card) const;
    size_t remove(const CardList& cards, bool arrange);
    uiDragCards* dragCards() const { return static_cast<uiDragCards*>(dragCards_.get()); }

    bool startsLine(size_t index, size_t count) const;
    FLOAT columnWidth(size_t index) const;
    Rect alignedBlock(size_t count) const;
    Point placeInBlock(size_t index, size_t count, const Point& origin) const;
    void placeCards(const CardList& cards, const Point& origin, bool immediate, bool append);
    std::vector<FLOAT> widenSide(FLOAT total, size_t columns, size_t widened, bool leftSide) const;

    void followTouch();
    void startDrag();
    void onCardEntered(uiCard& card);

    template <typename Delay>
    void flyWith(Flights flights, bool fixedSpeed, Delay delayOf);
    uiCard* handOver(const TFLYCARDDATA& flight, size_t position, bool fixedSpeed);
    void fade(uiCard& card) const;
    void sortUp(const Cards& order);
    void UpCardsAppendPath(size_t index);
    void onCardLanded(const GUI* card);

    LONG popupSpacing_ = 20;
    LONG lineSpacing_ = 16;
    LONG horAlign_ = kAlignCenter;
    LONG verAlign_ = kAlignCenter;
    LONG suitSpacing_ = 4;
    UINT minSpacing_ = 0;
    UINT widenLimit_ = 0;
    UINT widenSpacing_ = 0;
    UINT widenCount_ = 0;
    bool rectSelection_ = false;
    BYTE slowStyle_ = SlowStyle::kMove;
    UINT slowRates_ = uiCard::kDefaultSlowRates;
    UINT minSlowRates_ = 3;
    UINT maxSlowRates_ = 30;
    LONG upFlyDelayMs_ = 240;
    bool moveReal_ = true;
    CARD_FLAG cardFlag_ = CARD_FLAG::kNormal;
    // As configured, and as in use: a short line may be spread.
    UINT baseSpacing_ = 0;
    UINT spacing_ = 20;
    UINT maxSpacing_ = 0;
    UINT lineLimit_ = 0;
    BYTE group_ = 0;
    std::vector<LONG> flyModes_;
    GuiLink dragCards_;

    FLOAT fullLineWidth_ = 0;
    TSUITDATA suits_;
    std::vector<FLOAT> widenedColumns_;
    std::optional<Touch> touch_;
    std::optional<Rect> checkRect_;
    TUPCARDDATA up_;
    size_t flying_ = 0;
    size_t landed_ = 0;
    LONG notifyId_ = 0;
};
