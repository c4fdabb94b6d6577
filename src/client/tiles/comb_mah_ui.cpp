/*
 * Displays one meld and shows where its claimed tile came from, by turning that tile or by a
 * marker. SetComb chooses the turn, reorders the tiles to fit it, creates their widgets and marks
 * the strip dirty; rebuild later sets the looks and then the places. turn_ and comb_ are shared by
 * all these steps. A turn is counted in two ways, by meld order while tiles are created and by
 * shown order afterwards, and the two must not be mixed.
 */
#include "client/tiles/comb_mah_ui.h"

#include "gui/bindings/widgets/widget_tools.h"
#include "mahjong/tiles/codes.h"

namespace {

constexpr size_t kSetSize = 3;
constexpr size_t kKongSize = 4;
constexpr UINT kDropTicks = 20;
constexpr LONG kDropHeight = 100;

// By the meld's own gather and the place that the claimed tile came from. A turned tile is lined up with the far edge
// of the others along the shift's axis.
struct TurnRow {
    BYTE ownGather;
    LONG source;
    // The gather that the turned tile is drawn with, in place of ownGather.
    BYTE gather;
    // The position in the meld's order to which SetComb moves the claimed tile.
    size_t index;
    // The position on the screen. For right and top melds it is 2 - index, for left and bottom
    // melds it equals index.
    size_t slot;
    // Null when the turned tile needs no shift.
    const Axis* shift;
};

using namespace Gather;

// A seat has no row for itself, so a bottom meld whose source is kBottom gets no turned tile.
constexpr TurnRow kTurns[] = {
    {kLeftMelds, Place::kBottom, kBottomDiscards, 2, 2, nullptr},
    {kLeftMelds, Place::kRight, kLeftMelds, 1, 1, nullptr},
    {kLeftMelds, Place::kTop, kBottomDiscards, 0, 0, nullptr},
    {kBottomMelds, Place::kLeft, kBottomFromLeft, 0, 0, &kAxisY},
    {kBottomMelds, Place::kRight, kBottomFromRight, 2, 2, &kAxisY},
    {kBottomMelds, Place::kTop, kBottomMelds, 1, 1, nullptr},
    {kRightMelds, Place::kLeft, kRightMelds, 1, 1, nullptr},
    {kRightMelds, Place::kBottom, kBottomDiscards, 0, 2, &kAxisX},
    {kRightMelds, Place::kTop, kBottomDiscards, 2, 0, &kAxisX},
    {kTopMelds, Place::kLeft, kRightMelds, 2, 0, &kAxisY},
    {kTopMelds, Place::kBottom, kBottomDiscards, 1, 1, nullptr},
    {kTopMelds, Place::kRight, kLeftMelds, 0, 2, &kAxisY},
};

}  // namespace

DEFINE_RUNTIME_CLASS(CombMahUI, GUI);

// The claimed tile.

void CombMahUI::SetFromParam(LONG source) {
    // Reset first, so that the marker style or a pair without a row leaves no old turn behind.
    turn_.reset();
    const auto row = std::ranges::find_if(
        kTurns, [&](const TurnRow& turn) { return turn.ownGather == GetGatherID() && turn.source == source; });
    if (fromStyle_ != FromStyle::kTurned || row == std::end(kTurns)) {
        return;
    }
    turn_ = {row->gather, row->index, row->slot, {}};
    if (const Axis* axis = row->shift) {
        // If the upright tile measures 60 along the axis and the turned one 44, the shift is 16
        // and both end at 60.
        axis->of(turn_->shift) = axis->of(MahUI::tileSize(GetGroupID(), GetGatherID())) -
                                 axis->of(MahUI::tileSize(GetGroupID(), row->gather));
    }
}

// The member pointer selects which counting the position is compared with. In a kong only the
// exact position matches, so the fourth tile is never turned. Other sizes repeat by threes:
// position 5 counts as 2.
bool CombMahUI::isTurned(size_t position, size_t Turn::*counting) const {
    return turn_ && (comb_.mahs.size() == kKongSize ? position : position % kSetSize) == (*turn_).*counting;
}

// Pass turned only after isTurned has said so, because turn_ is read without a check.
void CombMahUI::giveLook(MahUI& tile, bool turned) const {
    tile.SetGroupID(GetGroupID());
    tile.SetGatherID(turned ? turn_->gather : GetGatherID());
}

// The marker is created once, on first need, and only hidden when the style changes.
void CombMahUI::updateMarker() {
    if (fromStyle_ != FromStyle::kMarker) {
        if (marker_) {
            marker_->SetVisible(FALSE);
        }
        return;
    }
    if (!marker_) {
        marker_ = addPicture(*this, "From", MahUI::GetmahGroupConfig(GetGroupID())->ResCombFrom);
    }
    if (marker_) {
        marker_->BringToTop();
        // The source place is used directly as the frame number.
        marker_->GoAniFrame(comb_.from, TRUE, TRUE);
    }
}

// Has no effect until updateMarker has created the marker. Kinds not listed here hide it even when
// shown is true.
void CombMahUI::ShowFrom(bool shown) {
    const bool claimed = comb_.kind == MeldKind::kChow || comb_.kind == MeldKind::kPung ||
                         comb_.kind == MeldKind::kExposedKong || comb_.kind == MeldKind::kAddedKong;
    if (marker_ && fromStyle_ == FromStyle::kMarker) {
        marker_->SetVisible(shown && claimed);
    }
}

// Contents.

bool CombMahUI::SetComb(const TCOMB_C& meld) {
    if (!gather()) {
        return false;
    }
    // Needed before the swap below, which reads the turn's index.
    SetFromParam(meld.from);
    comb_ = meld;
    ShownTiles& shown = comb_.mahs;
    if (turn_ && turn_->index < shown.size() && !comb_.gotMahs.empty()) {
        const TMAH_C& claimed = comb_.gotMahs.front();
        // Exchanges the claimed tile with the one at the turned position. In a chow 3-4-5 with the
        // 3 claimed and index 2, the order becomes 5-4-3. The claimed copy is written in, so its
        // flags are the ones shown.
        if (const auto found = std::ranges::find(shown, claimed.mah, &TMAH_C::mah); found != shown.end()) {
            *found = shown[turn_->index];
            shown[turn_->index] = claimed;
        }
    }
    DeleteAllMahjongs();
    for (size_t index = 0; index < shown.size(); ++index) {
        MahUI* tile = GetOneMahUI(this);
        if (!tile) {
            // The strip then stays shorter than comb_.mahs, so sizes must be taken from tiles_.
            break;
        }
        // Index 3, the kong's tile on top, is added the same way whatever the tile order.
        const bool stacked = index == kSetSize && isDeclaredKong(comb_.kind);
        addTile(*tile, GetMahOrder() != 0 && !stacked);
        giveLook(*tile, isTurned(index, &Turn::index));
        tile->SetMah(shown[index]);
    }
    updateMarker();
    markDirty();
    return true;
}

bool CombMahUI::SetJoker(const TCOMB_C& meld) {
    if (meld.mahs.size() != tiles_.size()) {
        return false;
    }
    for (size_t index = 0; index < tiles_.size(); ++index) {
        tiles_[index]->SetJoker(meld.mahs[index].joker);
    }
    return true;
}

void CombMahUI::SetSubUIDisable(BYTE code, bool disabled) {
    for (MahUI* tile : tiles_) {
        if (tile->GetMah().mah == code) {
            tile->SetDisable(disabled);
        }
    }
}

MahUI* CombMahUI::GetAlready4(LONG index, BYTE code) const {
    // Where meld order and shown order differ, the index counts from the other end: of three
    // tiles, index 0 reads tiles_[2].
    if (turn_ && turn_->index != turn_->slot && !isDeclaredKong(comb_.kind)) {
        index = static_cast<LONG>(tiles_.size()) - 1 - index;
    }
    MahUI* tile = GetMahUI(static_cast<size_t>(index));
    return tile && tile->GetMah().mah == code ? tile : nullptr;
}

void CombMahUI::ShowAlready4(LONG index, BYTE code, bool on) {
    if (MahUI* tile = GetAlready4(index, code)) {
        tile->SetHintAlready4(on);
    }
}

// Layout.

void CombMahUI::rebuild() {
    for (size_t index = 0; index < tiles_.size(); ++index) {
        // By slot, because tiles_ is now in shown order. The look comes before the arranging,
        // which measures each tile's step and size.
        giveLook(*tiles_[index], isTurned(index, &Turn::slot));
        tiles_[index]->UpdateMahUI();
    }
    UpdateShadow();
    ArrangeMahjongPosition();
}

void CombMahUI::SetFromStartPos(size_t index, const Point& place) {
    tiles_[index]->SetStartPos(isTurned(index, &Turn::slot) ? place + turn_->shift + fromOffset_ : place);
}

void CombMahUI::ArrangeMahjongPosition() {
    if (!gather() || tiles_.empty()) {
        return;
    }
    const Axis& axis = GetMahParam().axis();
    const size_t count = tiles_.size();
    // Stacking needs a full base row of three to lie on.
    const bool stacks = (isDeclaredKong(comb_.kind) || comb_.kind == MeldKind::kSplitKong) && count >= kSetSize;

    // Each tile steps by its own gather, so that a turned one takes its own room.
    std::vector<Point> places(stacks ? kSetSize : count);
    for (size_t index = 1; index < places.size(); ++index) {
        axis.of(places[index]) = axis.of(places[index - 1]) + axis.of(tiles_[index - 1]->step());
    }
    Size size = gather()->tileSize();
    // The last base tile counts with its full size, not its step, so that it is not cut off.
    axis.of(size) = axis.of(places.back()) + axis.of(tiles_[places.size() - 1]->GetSize());
    if (stacks) {
        // Integer division: a kong of four adds (4 + 1) / 3 - 1 = 0 along x, but (4 - 1) / 3 = 1
        // overlap along the other axis.
        const size_t extra = axis.isX() ? gather()->MahDisHeight * ((count + 1) / kSetSize - 1)
                                        : gather()->MahDisOverlap * ((count - 1) / kSetSize);
        size.height += static_cast<FLOAT>(extra);
    }
    resize(size);

    for (size_t index = 0; index < count; ++index) {
        if (index < places.size()) {
            SetFromStartPos(index, places[index]);
        } else {
            // Index 3 to 5 lie one overlap up, index 6 to 8 two. A kong's fourth tile goes over
            // places[1], the middle; in larger stacks index 4 lies over places[1] and index 5 over
            // places[2].
            const size_t lift = gather()->MahDisOverlap * (index / kSetSize);
            const Point below = places[count == kKongSize ? 1 : index % kSetSize];
            tiles_[index]->SetStartPos(below.x, below.y - static_cast<FLOAT>(lift));
        }
    }
    // Last, because the marker takes its place from the claimed tile's final one.
    if (const MahUI* claimed = marker_ && !comb_.gotMahs.empty() ? GetOneExist(comb_.gotMahs.front().mah) : nullptr) {
        marker_->SetStartPos(claimed->GetStartPos() + gather()->FromOffset);
    }
}

void CombMahUI::FlyMahs() {
    if (marker_ && marker_->IsVisible()) {
        // Read before the marker is lifted by kDropHeight, as the slide has to end here.
        const Point place = marker_->GetStartPos();
        marker_->SetAlpha(0, FALSE);
        marker_->AutoFaceIn(kDropTicks, 0, FALSE, TRUE, 0);
        marker_->SetOffsetVert(-kDropHeight);
        marker_->AutoSlowDownMoveTo(place.x, place.y, kDropTicks, 0, 0);
    }
    for (MahUI* tile : tiles_) {
        tile->FlyMah(kDropTicks, kDropHeight, MahUI::kFadeIn, 0);
    }
    playSound(putDownEffect_);
}

LONG CombMahUI::OnChildCommand(HGUI /*child*/, UINT command, CommandParam wparam, CommandParam lparam) {
    // Passed on unchanged, so that the owner hears from the meld and not from a single tile.
    SendChildCommand(command, wparam, lparam);
    return 0;
}
