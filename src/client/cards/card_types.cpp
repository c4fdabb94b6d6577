/*
 * Connects three card widgets with their layout records. One attribute table per type ties each
 * attribute name to a record field, and mostly to the setter that passes it on; readFields fills
 * the record through it, and applyAttributes hands the record to the widget. Settings that need
 * the parent or another widget wait for OnSelfCreated. The card row also follows a remote: keys
 * move an index over the visible cards, and the glow is drawn from that index.
 */
#include "client/cards/card_types.h"

#include "base/base_func.h"
#include "gui/bindings/registry/attribute_table.h"

namespace {

// All three types have these.
constexpr const char* kColsSpacing = "ColsSpacing";
constexpr const char* kDefGroupID = "DefGroupID";

// It is generic because the row and the drag line are unrelated types that share the form of
// SetGroupID.
constexpr auto setGroup = [](auto& cards, BYTE group) { cards.SetGroupID(group, false); };

// Reading and applying share this table, so a new attribute needs one entry here besides its field
// in the record.
constexpr AttributeTable kPlayCardsAttributes{
    attribute(kDefGroupID, &CPlayCardsCfg::group, setGroup),
    attribute("PopupSpacing", &CPlayCardsCfg::popupSpacing, &CCfgPlayCards::SetPopupSpacing),
    attribute("MinColsSpacing", &CPlayCardsCfg::minColsSpacing, &CCfgPlayCards::SetMinColsSpacing),
    attribute("CanColsSpacing", &CPlayCardsCfg::canColsSpacing, &CCfgPlayCards::SetCanColsSpacing),
    attribute("LineSpacing", &CPlayCardsCfg::lineSpacing, &CCfgPlayCards::SetLineSpacing),
    attribute("LineLimit", &CPlayCardsCfg::lineLimit, &CCfgPlayCards::SetLineLimit),
    attribute("FlyStyle", &CPlayCardsCfg::flyStyle, &CCfgPlayCards::SetSlowStyle),
    attribute("FlyRate", &CPlayCardsCfg::flyRate, &CCfgPlayCards::SetSlowRates),
    attribute("MaxFlyRate", &CPlayCardsCfg::maxFlyRate, &CCfgPlayCards::SetMaxSlowRates),
    attribute("MinFlyRate", &CPlayCardsCfg::minFlyRate, &CCfgPlayCards::SetMinSlowRates),
    attribute("HorLayout", &CPlayCardsCfg::horLayout, &CCfgPlayCards::SetAlignType),
    attribute("VerLayout", &CPlayCardsCfg::verLayout, &CCfgPlayCards::SetAlignTypeH),
    attribute("CheckRect", &CPlayCardsCfg::checkRect, &CCfgPlayCards::SetCheckRect),
    attribute("FlyReal", &CPlayCardsCfg::flyReal, &CCfgPlayCards::SetMoveReal),
    attribute("MaxColsSpacing", &CPlayCardsCfg::maxColsSpacing, &CCfgPlayCards::SetMaxColsSpacing),
    // After the largest spacing, which a new row thus takes whatever its size.
    attribute(kColsSpacing, &CPlayCardsCfg::colsSpacing, &CCfgPlayCards::SetColsSpacing),
    attribute("WidenCols", &CPlayCardsCfg::widenCols, &CCfgPlayCards::SetWidenColsCount),
    attribute("SuitSpacing", &CPlayCardsCfg::suitSpacing, &CCfgPlayCards::SetWidenSuitSpacing),
    attribute("FlyMode", &CPlayCardsCfg::flyMode,
              [](CCfgPlayCards& cards, const std::string& text) {
                  std::vector<LONG> modes;
                  // The text is a list separated by commas: "0,2" stands for the modes 0 and 2.
                  CBaseFunc::stovn(text, ",", modes);
                  cards.SetFlyMode(modes);
              }),
    // A new widget takes these in OnSelfCreated, which an update of either runs again.
    together([](CCfgPlayCards& cards, const CPlayCardsCfg& /*record*/) { cards.OnSelfCreated(); },
             attribute("DragGui", &CPlayCardsCfg::dragGui, nullptr, Applied::kOnUpdate),
             attribute("ToScreenSpacing", &CPlayCardsCfg::toScreenSpacing, nullptr, Applied::kOnUpdate)),
};

constexpr AttributeTable kDragCardsAttributes{
    attribute(kColsSpacing, &CDragCardsCfg::colsSpacing, &CCfgDragCards::SetColsSpacing),
    attribute(kDefGroupID, &CDragCardsCfg::group, setGroup),
};

// The spacing, group and layout apply on creation and with every update, whatever it changed.
constexpr auto kCardsListAttributes =
    kStyleCtrlAttributes + AttributeTable{
                               attribute(kColsSpacing, &CCardsListCfg::colsSpacing),
                               attribute(kDefGroupID, &CCardsListCfg::group),
                               attribute("DisX", memberOf<&CCardsListCfg::step, &Point::x>),
                               attribute("DisY", memberOf<&CCardsListCfg::step, &Point::y>),
                               attribute("StartXHor", memberOf<&CCardsListCfg::margin, &Point::x>),
                               attribute("StartYVer", memberOf<&CCardsListCfg::margin, &Point::y>),
                           };

}  // namespace

void CPlayCardsCfg::readFields(const FieldReader& read) {
    kPlayCardsAttributes.read(read, *this);
}

void CCfgPlayCards::applyAttributes(const AttributeChoice& wanted, const CPlayCardsCfg& record) {
    kPlayCardsAttributes.apply(wanted, record, *this);
}

bool CCfgPlayCards::OnSelfCreated() {
    // The size must be stored before OnUpdateScale, which computes the spacing from it. It is
    // taken only here, so a parent that changes its size later is not noticed until this runs
    // again.
    parentSize_ = GetParent()->GetSize();
    RegisterUpdateScale();
    OnUpdateScale();
    if (!record()->dragGui.empty()) {
        // A widget of another type becomes null in the cast, and the row is then given null.
        SetDragCards(dynamic_cast<uiDragCards*>(FindGuiFromRoot(record()->dragGui)));
    }
    return true;
}

void CCfgPlayCards::OnUpdateScale() {
    // Without a record, or with the fixed spacing, the row keeps the spacing that the table gave
    // it.
    if (record() && record()->toScreenSpacing != CPlayCardsCfg::kFixedSpacing) {
        // Each run starts from the configured spacing and not from the last result, so repeated
        // scale updates do not build on one another.
        UINT spacing = record()->colsSpacing;
        CalMaxCols(parentSize_, record()->toScreenSpacing, spacing);
        SetColsSpacing(spacing);
    }
}

// The remote.

void CCfgPlayCards::drawFocus(bool shown) {
    const CardList cards = visibleCards();
    // Keeps the focus on an existing card. With 5 cards left, a focus of 6 becomes 4. With none,
    // the inner maximum makes it 0 instead of letting the unsigned subtraction wrap.
    focus_ = std::min(focus_, std::max<size_t>(cards.size(), 1) - 1);
    for (size_t index = 0; index < cards.size(); ++index) {
        // Every card but the focused one loses its glow, and with shown false all of them do.
        shown&& index == focus_ ? cards[index]->SlowShowGlow(true) : cards[index]->SlowHideGlow(true);
    }
}

// Cards come and go under the focus in many ways, so it is drawn anew with every frame.
BOOL CCfgPlayCards::OnUpdate(FLOAT dt) {
    // Without the keys the glow is left alone here, so the one that follows the pointer can show.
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
        // Up and down leave the row, so the glow is cleared before the keys are given back.
        drawFocus(false);
        handKeysBack(TvDirection::ofKey(key));
    } else if ((key == KeyCode::kLeft || key == KeyCode::kRight) && !cards.empty()) {
        // The focus runs in a circle. With 5 cards, left from 0 gives (0 + 4) % 5 = 4, and right
        // from 4 gives 5 % 5 = 0. Adding the count less one avoids an unsigned value below zero,
        // and the check for an empty row avoids a division by zero.
        focus_ = (focus_ + (key == KeyCode::kLeft ? cards.size() - 1 : 1)) % cards.size();
    } else if (isOkKey(key) && focus_ < cards.size()) {
        // Cards may have gone since the focus was last drawn, hence the bounds check. It also
        // covers an empty row. The choice then takes the same route as a click on the card.
        onCardClick(*cards[focus_], PressState::kClick);
    }
}

LONG CCfgPlayCards::OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command != Command::kTVKeyFocus) {
        return uiPlayCards::OnCommand(sender, command, wparam, lparam);
    }
    // Losing the focus clears the glow at once, as the next frame may no longer draw it. A row
    // without cards ignores the offer of the focus, since it has nothing to select.
    if (lparam == TvFocus::kLost) {
        drawFocus(false);
        followTvFocus(lparam);
    } else if (CountCards() > 0) {
        followTvFocus(lparam);
        // The glow of the card marks the focus here, so the circle gets no target.
        SetTVCircleFocus(nullptr);
    }
    return 0;
}

// The two smaller types.

void CDragCardsCfg::readFields(const FieldReader& read) {
    kDragCardsAttributes.read(read, *this);
}

void CCfgDragCards::applyAttributes(const AttributeChoice& wanted, const CDragCardsCfg& record) {
    kDragCardsAttributes.apply(wanted, record, *this);
}

void CCardsListCfg::readFields(const FieldReader& read) {
    kCardsListAttributes.read(read, *this);
}

void CCfgCardsList::applyAttributes(const AttributeChoice& wanted, const CCardsListCfg& record) {
    kCardsListAttributes.apply(wanted, record, *this);
    // The table has no setters for these fields, so they are passed on by hand. Lines already in
    // the list keep their spacing and group, and the new margin and step show at the next
    // arrangement.
    SetColsSpacing(record.colsSpacing);
    SetDefGroupID(record.group);
    setLayout(record.margin, record.step.y);
}

bool CCfgCardsList::CreateChildren() {
    // The children must exist before they can be looked up. A missing button or name text does not
    // change the result, which is that of the base class alone.
    const bool created = CBinder::CreateChildren();
    setCloseButton(FindGuiFromChild("KW_CARDS_LIST_CLOSE"));
    SetLPNameText(findChild<uiBMText>("KW_CARDS_LIST_NAME_TEXT"));
    return created;
}
