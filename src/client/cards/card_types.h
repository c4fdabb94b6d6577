// The layout types "PlayCard", "DragCard" and "CardsList".
#pragma once

#include "client/cards/cards_list.h"
#include "client/cards/play_cards.h"
#include "gui/bindings/registry/control_types.h"

class CPlayCardsCfg : public TypedCfg {
public:
    static constexpr LONG kFixedSpacing = -1;

    LONG popupSpacing = 20;
    UINT colsSpacing = 20;
    // Otherwise a full line is as wide as the parent, less this.
    LONG toScreenSpacing = kFixedSpacing;
    UINT minColsSpacing = 10;
    UINT canColsSpacing = 13;
    LONG lineSpacing = 16;
    UINT lineLimit = 0;
    BYTE flyStyle = SlowStyle::kMove;
    UINT flyRate = uiCard::kDefaultSlowRates;
    UINT maxFlyRate = 30;
    UINT minFlyRate = 3;
    LONG horLayout = uiPlayCards::kAlignCenter;
    LONG verLayout = uiPlayCards::kAlignCenter;
    BOOL checkRect = TRUE;
    BYTE group = 0;
    std::string flyMode = "0";
    BOOL flyReal = TRUE;
    UINT maxColsSpacing = 0;
    UINT widenCols = 4;
    LONG suitSpacing = 4;
    // The key of a "DragCard" that stands earlier in the layout.
    std::string dragGui;

protected:
    void readFields(const FieldReader& read) override;
};

// The remote's focus shows as a card's glow; OK selects that card.
class CCfgPlayCards : public TypedBinding<uiPlayCards, CPlayCardsCfg> {
public:
    bool OnSelfCreated() override;
    void OnUpdateScale() override;
    void OnWillFlyCard() override { SetPos(); }
    void OnAllCardFlyEnd() override { SetPos(); }

    BOOL OnUpdate(FLOAT dt) override;
    void OnKeyDown(UINT key, UINT flags) override;
    LONG OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) override;

protected:
    bool createWidget(GUI* owner) override { return createAs(CreationForm::kZeroSize, owner); }
    void applyAttributes(const AttributeChoice& wanted, const CPlayCardsCfg& record) override;

private:
    void drawFocus(bool shown);

    Size parentSize_;
    size_t focus_ = 0;
};

class CDragCardsCfg : public TypedCfg {
public:
    UINT colsSpacing = 20;
    BYTE group = 0;

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgDragCards : public TypedBinding<uiDragCards, CDragCardsCfg> {
protected:
    bool createWidget(GUI* owner) override { return createAs(CreationForm::kZeroSize, owner); }
    void applyAttributes(const AttributeChoice& wanted, const CDragCardsCfg& record) override;
};

class CCardsListCfg : public CStyleCtrlCfg {
public:
    LONG colsSpacing = 20;
    BYTE group = 0;
    // From line to line. Its x has no effect.
    Point step = {0, 150};
    Point margin = {10, 10};

protected:
    void readFields(const FieldReader& read) override;
};

class CCfgCardsList : public TypedBinding<uiCardsList, CCardsListCfg> {
public:
    bool CreateChildren() override;

protected:
    void applyAttributes(const AttributeChoice& wanted, const CCardsListCfg& record) override;
};
