#include "client/cards/card_types.h"

#include "base/base_func.h"

void CPlayCardsCfg::readFields(const FieldReader& read) {
    read("PopupSpacing", popupSpacing);
    read("ColsSpacing", colsSpacing);
    read("ToScreenSpacing", toScreenSpacing);
    read("MinColsSpacing", minColsSpacing);
    read("CanColsSpacing", canColsSpacing);
    read("LineSpacing", lineSpacing);
    read("LineLimit", lineLimit);
    read("FlyStyle", flyStyle);
    read("FlyRate", flyRate);
    read("MaxFlyRate", maxFlyRate);
    read("MinFlyRate", minFlyRate);
    read("HorLayout", horLayout);
    read("VerLayout", verLayout);
    read("CheckRect", checkRect);
    read("DefGroupID", group);
    read("FlyMode", flyMode);
    read("FlyReal", flyReal);
    read("MaxColsSpacing", maxColsSpacing);
    read("WidenCols", widenCols);
    read("SuitSpacing", suitSpacing);
    read("DragGui", dragGui);
}

void CCfgPlayCards::applyAttributes(const AttributeChoice& wanted, const CPlayCardsCfg& record) {
    if (wanted("DefGroupID")) {
        SetGroupID(record.group, false);
    }
    if (wanted("PopupSpacing")) {
        SetPopupSpacing(record.popupSpacing);
    }
    if (wanted("MinColsSpacing")) {
        SetMinColsSpacing(record.minColsSpacing);
    }
    if (wanted("CanColsSpacing")) {
        SetCanColsSpacing(record.canColsSpacing);
    }
    if (wanted("LineSpacing")) {
        SetLineSpacing(record.lineSpacing);
    }
    if (wanted("LineLimit")) {
        SetLineLimit(record.lineLimit);
    }
    if (wanted("FlyStyle")) {
        SetSlowStyle(record.flyStyle);
    }
    if (wanted("FlyRate")) {
        SetSlowRates(record.flyRate);
    }
    if (wanted("MaxFlyRate")) {
        SetMaxSlowRates(record.maxFlyRate);
    }
    if (wanted("MinFlyRate")) {
        SetMinSlowRates(record.minFlyRate);
    }
    if (wanted("HorLayout")) {
        SetAlignType(record.horLayout);
    }
    if (wanted("VerLayout")) {
        SetAlignTypeH(record.verLayout);
    }
    if (wanted("CheckRect")) {
        SetCheckRect(record.checkRect);
    }
    if (wanted("FlyReal")) {
        SetMoveReal(record.flyReal);
    }
    if (wanted("MaxColsSpacing")) {
        SetMaxColsSpacing(record.maxColsSpacing);
    }
    // After the largest spacing, which a new row thus takes whatever its size.
    if (wanted("ColsSpacing")) {
        SetColsSpacing(record.colsSpacing);
    }
    if (wanted("WidenCols")) {
        SetWidenColsCount(record.widenCols);
    }
    if (wanted("SuitSpacing")) {
        SetWidenSuitSpacing(record.suitSpacing);
    }
    if (wanted("FlyMode")) {
        std::vector<LONG> modes;
        CBaseFunc::stovn(record.flyMode, ",", modes);
        SetFlyMode(modes);
    }
    if (wanted.changed == "DragGui" || wanted.changed == "ToScreenSpacing") {
        OnSelfCreated();
    }
}

bool CCfgPlayCards::OnSelfCreated() {
    parentSize_ = GetParent()->GetSize();
    RegisterUpdateScale();
    OnUpdateScale();
    if (!record()->dragGui.empty()) {
        SetDragCards(dynamic_cast<uiDragCards*>(FindGuiFromRoot(record()->dragGui)));
    }
    return true;
}

void CCfgPlayCards::OnUpdateScale() {
    if (record() && record()->toScreenSpacing != CPlayCardsCfg::kFixedSpacing) {
        UINT spacing = record()->colsSpacing;
        CalMaxCols(parentSize_, record()->toScreenSpacing, spacing);
        SetColsSpacing(spacing);
    }
}

// The remote.

void CCfgPlayCards::drawFocus(bool shown) {
    const CardList cards = visibleCards();
    focus_ = std::min(focus_, std::max<size_t>(cards.size(), 1) - 1);
    for (size_t index = 0; index < cards.size(); ++index) {
        shown&& index == focus_ ? cards[index]->SlowShowGlow(true) : cards[index]->SlowHideGlow(true);
    }
}

// Cards come and go under the focus in many ways, so it is drawn anew with every frame.
BOOL CCfgPlayCards::OnUpdate(FLOAT dt) {
    if (IsKeyEnable()) {
        drawFocus(true);
    }
    return uiPlayCards::OnUpdate(dt);
}

void CCfgPlayCards::OnKeyDown(UINT key, UINT /*flags*/) {
    if (!takesKeys()) {
        return;
    }
    const CardList cards = visibleCards();
    if (key == KeyCode::kUp || key == KeyCode::kDown) {
        drawFocus(false);
        handKeysBack(TvDirection::ofKey(key));
    } else if ((key == KeyCode::kLeft || key == KeyCode::kRight) && !cards.empty()) {
        focus_ = (focus_ + (key == KeyCode::kLeft ? cards.size() - 1 : 1)) % cards.size();
    } else if (isOkKey(key) && focus_ < cards.size()) {
        onCardClick(*cards[focus_], PressState::kClick);
    }
}

LONG CCfgPlayCards::OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command != Command::kTVKeyFocus) {
        return uiPlayCards::OnCommand(sender, command, wparam, lparam);
    }
    if (lparam == TvFocus::kLost) {
        drawFocus(false);
        followTvFocus(lparam);
    } else if (CountCards() > 0) {
        followTvFocus(lparam);
        SetTVCircleFocus(nullptr);
    }
    return 0;
}

// The two smaller types.

void CDragCardsCfg::readFields(const FieldReader& read) {
    read("ColsSpacing", colsSpacing);
    read("DefGroupID", group);
}

void CCfgDragCards::applyAttributes(const AttributeChoice& wanted, const CDragCardsCfg& record) {
    if (wanted("ColsSpacing")) {
        SetColsSpacing(record.colsSpacing);
    }
    if (wanted("DefGroupID")) {
        SetGroupID(record.group, false);
    }
}

void CCardsListCfg::readFields(const FieldReader& read) {
    CStyleCtrlCfg::readFields(read);
    read("ColsSpacing", colsSpacing);
    read("DefGroupID", group);
    read("DisX", step.x);
    read("DisY", step.y);
    read("StartXHor", margin.x);
    read("StartYVer", margin.y);
}

void CCfgCardsList::applyAttributes(const AttributeChoice& wanted, const CCardsListCfg& record) {
    if (wanted("Vertical")) {
        SetVertical(record.vertical);
    }
    SetColsSpacing(record.colsSpacing);
    SetDefGroupID(record.group);
    setLayout(record.margin, record.step.y);
}

bool CCfgCardsList::CreateChildren() {
    const bool created = CBinder::CreateChildren();
    setCloseButton(FindGuiFromChild("KW_CARDS_LIST_CLOSE"));
    SetLPNameText(findChild<uiBMText>("KW_CARDS_LIST_NAME_TEXT"));
    return created;
}
