/*
 * Builds a card from five stacked child layers, keeps spare cards in one pool for the process, and
 * turns each move into a path with one step per frame. The layers exist only once OnCreate has
 * run. UpdateCard then gives them the pictures of the card's group, and SetCard picks the frame of
 * the face. When a path ends, OnAutoMoveFinish drops the shadow back, reveals a value that was
 * waiting, and only then reports the landing.
 */
#include "client/cards/card.h"

#include <algorithm>

#include "client/cards/play_cards.h"
#include "gui/bindings/widgets/widget_tools.h"

namespace {

// At these steps a mark needs 6 steps of 10 to reach its full alpha of 60, and 12 steps of 5 to
// fade out again.
constexpr BYTE kMarkAlpha = 60;
constexpr LONG kMarkUpStep = 10;
constexpr LONG kMarkDownStep = 5;
constexpr Point kLiftedShadow = {5, 5};
constexpr UINT kDoubleClick = 3;

}  // namespace

DEFINE_RUNTIME_CLASS(uiCard, GUI);

CardList cardsOf(const GUI& parent, bool visibleOnly) {
    CardList cards;
    for (GUI* child : childrenOf(parent)) {
        // Children that are not cards are skipped, so the index in the result need not be the
        // child's index.
        if (uiCard* card = TestKindOf_wrap(child); card && (!visibleOnly || card->IsRender())) {
            cards.push_back(card);
        }
    }
    return cards;
}

std::vector<BYTE> valuesOf(const CardList& cards) {
    std::vector<BYTE> values(cards.size());
    std::ranges::transform(cards, values.begin(), &uiCard::GetCard);
    return values;
}

bool isOnCard(const GUI& parent, const Point& point) {
    return std::ranges::any_of(cardsOf(parent, true),
                               [&point](const uiCard* card) { return card->TestPointIn(point.x, point.y); });
}

// The pool.

// Never destroyed: by then the engine is gone.
CardList& uiCard::m_lpListCards() {
    static auto& cards = *new CardList;
    return cards;
}

uiCard* uiCard::GetOneCard() {
    if (m_lpListCards().empty()) {
        // The smart pointer owns the card until Create succeeds, so a failed creation deletes it
        // and the caller gets null.
        auto card = std::make_unique<uiCard>();
        return card->Create("单牌", 0, 0, nullptr, nullptr) ? card.release() : nullptr;
    }
    // Value, group and checked state are still those of the last use. A caller that needs others
    // must set them.
    uiCard* card = m_lpListCards().back();
    m_lpListCards().pop_back();
    card->SetOwner(nullptr);
    card->SetVisible(TRUE);
    card->SetCapture(TRUE);
    card->SetAlpha(UINT8_MAX);
    return card;
}

void uiCard::RecycleOneCard(GUI* widget) {
    if (uiCard* card = TestKindOf_wrap(widget)) {
        // Whatever is still pending must go before reuse. A real value left here, for example,
        // would replace the new face at the next landing.
        card->ResetHaveRealCard();
        card->ResetHaveSpecialCard();
        card->ClearPathPoint();
        card->ClearPositionMark();
        card->SetSuitID(0);
        // This must detach the card without destroying it, because the pool keeps the pointer.
        card->RemoveSelf(FALSE);
        m_lpListCards().push_back(card);
    }
}

void uiCard::ClearListCards() {
    // The exchange empties the pool before the first delete, so the list never holds a deleted
    // card. Cards in use are not in it and stay alive.
    for (uiCard* card : std::exchange(m_lpListCards(), {})) {
        delete card;
    }
}

// Value and look.

BOOL uiCard::OnCreate(LONG /*w*/, LONG /*h*/) {
    // The layers are made once, and a repeated call only refreshes them. They are added bottom
    // first, so the shadow lies under the face and the glow on top.
    if (!shadow_) {
        shadow_ = addChild<VFX::uiBaseLayer>(*this, "牌面层");
        surface_ = addChild<VFX::uiBaseLayer>(*this, "纸牌层");
        checkMark_ = addChild<VFX::uiSlowLayer>(*this, "选中层");
        overlay_ = addChild<VFX::uiSlowLayer>(*this, "覆盖层");
        glow_ = addChild<VFX::uiSlowLayer>(*this, "光晕层");
        for (GUI* layer : childrenOf(*this)) {
            layer->SetCapture(FALSE);
        }
    }
    UpdateCard(true);
    return TRUE;
}

void uiCard::SetCard(BYTE value) {
    value_ = value;
    if (surface_) {
        // Frames count from 0 and values from 1: value 1 shows frame 0. Value 0 shows the back,
        // which is frame 54.
        surface_->GoAniFrame(AniIndexByCard(value), TRUE, TRUE);
    }
}

void uiCard::SetGroupID(BYTE group, bool update) {
    group_ = group;
    if (update) {
        UpdateCard(true);
    }
}

bool uiCard::UpdateCard(bool immediate) {
    uiCardProperty look;
    if (!surface_ || !GetCardProperty(group_, look)) {
        return false;
    }
    // Pictures are replaced only when the group differs from the one shown. At first shownGroup_
    // is empty, which differs from every group, so group 0 gets its pictures too.
    if (std::exchange(shownGroup_, group_) != group_) {
        const std::pair<GUI*, const std::string&> pictures[] = {{shadow_, look.ResShadows},
                                                                {surface_, look.ResSurface},
                                                                {checkMark_, look.ResChecked},
                                                                {overlay_, look.ResOverlay},
                                                                {glow_, look.ResGlowBox}};
        for (const auto& [layer, picture] : pictures) {
            // A layer whose picture the group leaves out keeps what it had.
            if (!picture.empty()) {
                replacePicture(*layer, picture);
            }
        }
        // The card takes its size from the face, so this has to follow the replacement. The layers
        // are then centred on the card.
        SetSize(wholePixels(surface_->GetGuiW()), wholePixels(surface_->GetGuiH()));
        for (GUI* layer : childrenOf(*this)) {
            layer->SetReference(this, HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, {});
        }
    }
    SetCard(value_);
    for (VFX::uiSlowLayer* mark : {checkMark_, overlay_}) {
        mark->SetAlphaSlowRange(0, kMarkAlpha);
        mark->SetAlphaStepValue(kMarkUpStep, kMarkDownStep);
    }
    // The selection is applied again to the layers in its present state, while the overlay is
    // always switched off. The glow depends on whether the pointer is on this card.
    SetCheckedCard(checked_, immediate);
    SetCheckedMark(false);
    GetHoverFocus() == this ? SlowShowGlow(immediate) : SlowHideGlow(immediate);
    return true;
}

bool uiCard::CheckRealCard() {
    if (!real_) {
        return false;
    }
    // The real value is cleared before SetSpecialCard runs, which would otherwise store the
    // special face again instead of showing it. With 5 real and 20 special, the value becomes 5,
    // then the face goes to frame 19, and GetCard still gives 5.
    SetCard(*std::exchange(real_, std::nullopt));
    if (special_) {
        SetSpecialCard(value_, *std::exchange(special_, std::nullopt));
    }
    return true;
}

bool uiCard::SetSpecialCard(BYTE value, BYTE special) {
    if (GetRealCard() != value) {
        return false;
    }
    // While a real value waits, the special face waits with it. Otherwise only the picture
    // changes, and value_ stays as it is.
    if (real_) {
        special_ = special;
    } else if (surface_) {
        surface_->GoAniFrame(special - 1, TRUE, TRUE);
    }
    return true;
}

bool uiCard::SetCheckedCard(bool checked, bool immediate) {
    const bool before = std::exchange(checked_, checked);
    // The hook runs even when the state is the same, which is how UpdateCard restores the mark. It
    // reads checked_, so that has to be set first.
    OnCheckedCard(checked, immediate);
    return before;
}

void uiCard::OnCheckedCard(bool /*checked*/, bool immediate) {
    if (checkMark_) {
        checked_ ? checkMark_->SlowShow(immediate) : checkMark_->SlowHide(immediate);
    }
}

// Also ends a fade, and undoes the hiding that a fade-out ends with.
void uiCard::SetAlpha(BYTE alpha) {
    if (surface_) {
        surface_->StopAction(Command::kFadeFinish);
        surface_->SetVisible(TRUE);
        surface_->SetAlpha(alpha, FALSE);
    }
}

// Moves.

Point uiCard::restPos() const {
    Point end;
    return CountPathPoint(&end) > 0 ? end : GetStartPos();
}

// Each step is the growth of the curve since the step before, so the steps add up to the whole way
// if the curve ends at 1. For 160 pixels in 4 frames, the speeding-up curve gives 10, 30, 50 and
// 70, and the slowing-down one the reverse.
bool uiCard::moveAlong(FLOAT (*curve)(FLOAT), const Point& target, UINT frames, bool append) {
    if (frames == 0) {
        return false;
    }
    if (!append) {
        // This has to come before restPos, which would otherwise measure the way from the end of
        // the dropped path.
        ClearPathPoint();
    }
    const Point way = target - restPos();
    // A card that is there already still lands, a frame later.
    const UINT steps = way == Point() ? 1 : frames;
    FLOAT done = 0;
    for (UINT step = 1; step <= steps; ++step) {
        const FLOAT share = curve(static_cast<FLOAT>(step) / static_cast<FLOAT>(steps)) - done;
        AppendPathPoint(way.x * share, way.y * share);
        done += share;
    }
    return true;
}

bool uiCard::AutoMoveToEx(const Point& target, UINT frames, bool append) {
    return moveAlong([](FLOAT time) { return time; }, target, frames, append);
}

bool uiCard::AutoSpeedUpMoveToEx(const Point& target, UINT frames, bool append) {
    return moveAlong([](FLOAT time) { return time * time; }, target, frames, append);
}

bool uiCard::AutoSlowDownMoveToEx(const Point& target, UINT frames, bool append) {
    return moveAlong([](FLOAT time) { return 1 - (1 - time) * (1 - time); }, target, frames, append);
}

void uiCard::SetFlyCard(UINT delay) {
    shadow_->SetStartPos(kLiftedShadow);
    for (UINT frame = 0; frame < delay; ++frame) {
        // Each empty step costs one frame. Set the move first, since a later one without append
        // clears the path and this delay with it.
        InsertPathPoint(0, 0);
    }
}

void uiCard::SavePositionMark(std::optional<FLOAT> x, std::optional<FLOAT> y) {
    mark_ = {x.value_or(GetWorldPosX()), y.value_or(GetWorldPosY())};
}

void uiCard::ResetPositionMark() {
    if (mark_) {
        // The mark is used up, so a second call does nothing until a new one is saved.
        SetWorldPos(*std::exchange(mark_, std::nullopt));
    }
}

bool uiCard::SetSlowOwner(GUI* row) {
    // Null fails the cast as well. After a failure the former owner stays.
    const bool isRow = dynamic_cast<uiPlayCards*>(row) != nullptr;
    if (isRow) {
        slowOwner_ = row;
    }
    return isRow;
}

void uiCard::OnAutoMoveFinish() {
    shadow_->SetStartPos(0, 0);
    // The value is revealed and the rates are back at their defaults before the command goes out,
    // so its receiver sees the card in its final state.
    CheckRealCard();
    slowRates_ = kDefaultSlowRates;
    slowScale_ = 1;
    SendChildCommand(Command::kCardLanded, 0, 0);
}

// Touches.

void uiCard::OnMouseEnter() {
    SlowShowGlow(true);
    SendChildCommand(Command::kCardEntered, 0, 0);
}

void uiCard::OnMouseLeave() {
    SlowHideGlow(false);
}

void uiCard::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    if (state == PressState::kClick || state == kDoubleClick) {
        OnClickCard(state);
    }
}

void uiCard::OnClickCard(UINT state) {
    // The value sent is the shown one, even while a real value is waiting.
    SendChildCommand(Command::kCardClick, state, value_);
}
