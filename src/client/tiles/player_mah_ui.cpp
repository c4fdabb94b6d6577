// The contents of a seat's area, and their layout.
#include "client/tiles/player_mah_ui.h"

#include <utility>

#include "gui/bindings/widgets/widget_tools.h"
#include "mahjong/tiles/codes.h"

DEFINE_RUNTIME_CLASS(PlayerMahUI, GUI);

BOOL PlayerMahUI::OnCreate(LONG /*w*/, LONG /*h*/) {
    // Both rows are made once and kept if the area is created again. They start hidden, and
    // fillRow decides when they show.
    if (!hand_) {
        hand_ = addChild<HandMahUI>(*this, "手牌");
        danFang_ = addChild<HandMahUI>(*this, "单放");
        hand_->SetVisible(FALSE);
        danFang_->SetVisible(FALSE);
    }
    return TRUE;
}

// Contents.

void PlayerMahUI::addMeld(const TCOMB_C& meld) {
    CombMahUI* widget = GetOneCombMahUI(this);
    if (!widget) {
        return;
    }
    AppendChild(widget, 0, 0);
    combs_.push_back(widget);
    widget->setFromStyle(layout_.fromStyle);
    widget->setFromOffset(layout_.fromOffset);
    widget->setPutDownEffect(putDownEffect_);
    widget->SetMahParam(combParam_);
    widget->SetComb(meld);
    // The mark of origin appears only when the meld's from differs from this area's own position.
    widget->ShowFrom(meld.from != local_);
    widget->SetVisible(TRUE);
}

void PlayerMahUI::fillRow(HandMahUI& row, const ShownTiles& tiles) {
    row.SetMahParam(standParam_);
    row.SetMahs(tiles);
    // The drawn row shows only with exactly one tile, the same rule by which GetDanFang answers.
    // The hand shows with any number but zero.
    row.SetVisible(&row == danFang_ ? tiles.size() == 1 : !tiles.empty());
}

void PlayerMahUI::ReSetMahs(const ShownMelds& melds, const ShownTiles& hand, const ShownTiles& drawn) {
    DeleteCombMahs();
    // Pairs come last.
    for (const bool pairs : {false, true}) {
        for (const TCOMB_C& meld : melds) {
            // Each pass keeps the given order, so melds of 3, 2 and 4 tiles end up as 3, 4, 2. An
            // index into combs_ therefore need not match the list that came in.
            if ((meld.mahs.size() == 2) == pairs) {
                addMeld(meld);
            }
        }
    }
    ReSetHandMahs(hand);
    ReSetDanFang(drawn);

    // Whatever lies nearer to the player covers the rest.
    if (local_ < Place::kCount) {
        hand_->BringToTop();
        if (local_ == Place::kRight) {
            // Raising from the last to the first leaves the first meld on top of the others and,
            // since the hand was raised before, above the hand too.
            std::for_each(combs_.rbegin(), combs_.rend(), [](GUI* meld) { meld->BringToTop(); });
        } else {
            danFang_->BringToTop();
        }
    }
}

// Keeps the given order, without moving pairs to the end as ReSetMahs does.
void PlayerMahUI::ReSetCombMahs(const ShownMelds& melds) {
    DeleteCombMahs();
    for (const TCOMB_C& meld : melds) {
        addMeld(meld);
    }
}

void PlayerMahUI::ReSetHandMahs(const ShownTiles& tiles) {
    fillRow(*hand_, tiles);
}

void PlayerMahUI::ReSetDanFang(const ShownTiles& tiles) {
    fillRow(*danFang_, tiles);
}

void PlayerMahUI::DeleteAllMahjongs() {
    DeleteCombMahs();
    DeleteHandMahs();
    DeleteDanFang();
}

void PlayerMahUI::DeleteCombMahs() {
    for (CombMahUI* meld : std::exchange(combs_, {})) {
        RecycleOneCombMahUI(meld);
    }
}

void PlayerMahUI::RecycleOneCombMahUI(CombMahUI* meld) {
    meld->DeleteAllMahjongs();
    // The pool serves every caller of GetOneCombMahUI, so a widget goes back without tiles and
    // without its mark of origin.
    meld->ShowFrom(false);
    pool_.put(meld);
}

// Leaves the argument untouched when it returns false.
bool PlayerMahUI::GetDanFang(TMAH_C& tile) const {
    if (GetDanFangCount() == 1) {
        tile = danFang_->GetMahUI(0)->GetMah();
    }
    return GetDanFangCount() == 1;
}

ShownTiles PlayerMahUI::GetStandMahs() const {
    ShownTiles tiles = GetHandMahs();
    if (TMAH_C drawn; GetDanFang(drawn)) {
        tiles.push_back(drawn);
    }
    return tiles;
}

ShownTiles PlayerMahUI::GetChosenMahs() const {
    ShownTiles tiles = GetStandMahs();
    std::erase_if(tiles, [](const TMAH_C& tile) { return !tile.choose; });
    return tiles;
}

// Marks and hints.

void PlayerMahUI::ClearChosenMah() {
    hand_->ClearChosenMah();
    danFang_->ClearChosenMah();
}

void PlayerMahUI::ClearDisabledMahs() {
    hand_->ClearDisabledMahs();
    danFang_->ClearDisabledMahs();
}

void PlayerMahUI::SetSubUICapture(bool capture) {
    hand_->SetCapture(capture);
    danFang_->SetCapture(capture);
}

void PlayerMahUI::ShowAlready4(LONG meldIndex, LONG tileIndex, BYTE code, bool on) {
    // Runs a pending redraw first; otherwise OnUpdate would run it after the hint is set.
    UpdateMahUI();
    if (MahUI* tile = GetAlready4(meldIndex, tileIndex, code)) {
        tile->SetHintAlready4(on);
    }
}

MahUI* PlayerMahUI::GetAlready4(LONG meldIndex, LONG tileIndex, BYTE code) const {
    // A negative index becomes a very large one in the cast, and GetCombMahUI answers null.
    const CombMahUI* meld = GetCombMahUI(static_cast<size_t>(meldIndex));
    return meld ? meld->GetAlready4(tileIndex, code) : nullptr;
}

void PlayerMahUI::ShowExist(BYTE code, bool on) {
    for (CombMahUI* meld : combs_) {
        meld->ShowExist(code, on);
    }
}

MahUI* PlayerMahUI::GetOneExist(BYTE code) const {
    for (const CombMahUI* meld : combs_) {
        if (MahUI* tile = meld->GetOneExist(code)) {
            return tile;
        }
    }
    return nullptr;
}

void PlayerMahUI::ShowShadow(bool shown) {
    for (CombMahUI* meld : combs_) {
        meld->ShowShadow(shown);
    }
}

// The look.

void PlayerMahUI::SetParam(BYTE group, BYTE local) {
    // Only the group and the position are compared, so a gather or direction changed through the
    // single setters survives a repeated call with the same arguments.
    if (group == combParam_.group && group == standParam_.group && local == local_) {
        return;
    }
    local_ = local;
    // A position out of range keeps the former looks, and ArrangeMahjongPosition then does
    // nothing.
    if (local < Place::kCount) {
        combParam_ = paramOfPlace(group, local, &PlaceLook::melds);
        standParam_ = paramOfPlace(group, local, &PlaceLook::hand);
    }
    dirty_ = true;
}

void PlayerMahUI::SetSelectEffect(const std::string& name) {
    selectEffect_ = name;
    // Goes straight to the two rows, so it needs OnCreate to have run.
    for (HandMahUI* row : rows()) {
        row->setSelectEffect(name);
    }
}

void PlayerMahUI::SetPutDownEffect(const std::string& name) {
    putDownEffect_ = name;
    // Only the rows are told here. Melds receive the name in addMeld, so those already on show
    // keep the one they were given.
    for (HandMahUI* row : rows()) {
        row->setPutDownEffect(name);
    }
}

void PlayerMahUI::UpdateMahUI() {
    // However many setters ran since the last redraw, they cost one update.
    if (std::exchange(dirty_, false)) {
        updateNow();
    }
}

void PlayerMahUI::updateNow() {
    // Callers may come here directly, without UpdateMahUI; clearing the mark keeps the next
    // OnUpdate from doing the work again.
    dirty_ = false;
    for (CombMahUI* meld : combs_) {
        meld->SetMahParam(combParam_);
        meld->UpdateMahUI();
    }
    for (HandMahUI* row : rows()) {
        row->SetMahParam(standParam_);
        row->UpdateMahUI();
    }
    // The layout reads the sizes of melds and rows, so it follows their updates. OnArrange comes
    // last, when an override finds everything in its final place.
    ArrangeMahjongPosition();
    OnArrange();
}

// So that the area does not shift with every draw and discard.
bool PlayerMahUI::keepsRoomForDrawnTile() const {
    // With tiles in the hand, room is kept. Without them, the count below matters only for the
    // bottom seat after a kUnlessAnimating redraw; in other cases no room is kept.
    if (GetHandMahCount() > 0 || local_ != Place::kBottom || updateKind_ != SeatRedraw::kUnlessAnimating) {
        return GetHandMahCount() > 0;
    }
    // The hand lies open, as melds. A complete one has two tiles more than a multiple of three.
    size_t loose = 0;
    for (const CombMahUI* widget : combs_) {
        TCOMB_C meld;
        widget->GetComb(meld);
        // Other kinds of meld do not enter the sum. The second test is a range, so it depends on
        // the order of the MeldKind values.
        if (meld.kind == MeldKind::kPair || (meld.kind >= MeldKind::kJokerPair && meld.kind <= MeldKind::kSingle)) {
            loose += meld.mahs.size();
        }
    }
    // Five loose tiles leave 2, so no room is kept; four leave 1, so there is room for the tile to
    // come.
    return loose % 3 != 2;
}

void PlayerMahUI::ArrangeMahjongPosition() {
    if (local_ >= Place::kCount) {
        return;
    }
    std::vector<GUI*> parts(combs_.begin(), combs_.end());
    if (GetHandMahCount() > 0) {
        parts.push_back(hand_);
    }
    if (GetDanFangCount() > 0 || keepsRoomForDrawnTile()) {
        parts.push_back(danFang_);
    }
    const bool fromFarEnd = local_ >= Place::kRight;
    if (fromFarEnd) {
        // The parts were listed as melds, hand, drawn tile. For these seats the drawn tile comes
        // first along the axis instead.
        std::ranges::reverse(parts);
    }

    const Axis& axis = local_ == Place::kLeft || local_ == Place::kRight ? kAxisY : kAxisX;
    std::vector<Point> places;
    FLOAT length = 0;
    for (const GUI* part : parts) {
        // Offsets shift a part without adding to the length. Apart from them, with groupSpace 6, a
        // meld of 90 and a hand of 200 start at 0 and 96, and the drawn tile at 302. No gap
        // follows the drawn tile when it comes last.
        places.push_back(part == hand_ || part == danFang_ ? layout_.standOffset : layout_.combOffset);
        axis.of(places.back()) += length;
        length += axis.of(part->GetSize()) + (part == danFang_ && !fromFarEnd ? 0 : layout_.groupSpace);
    }
    // Across the axis the area takes the size of the hand's row, whichever parts are shown.
    Size size = hand_->GetSize();
    axis.of(size) = length;
    SetSize(size);
    for (size_t index = 0; index < parts.size(); ++index) {
        parts[index]->SetStartPos(places[index]);
    }
}

BOOL PlayerMahUI::OnUpdate(FLOAT /*dt*/) {
    UpdateMahUI();
    return TRUE;
}

// A tile that is dragged must pass over the other row.
void PlayerMahUI::OnCursorDown(UINT /*cursor*/, FLOAT x, FLOAT y) {
    for (HandMahUI* row : rows()) {
        if (local_ == Place::kBottom && row->TestPointIn(x, y)) {
            row->BringToTop();
            return;
        }
    }
}
