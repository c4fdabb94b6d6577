// The contents of a row, and their layout.
#include "client/tiles/hand_mah_ui.h"

DEFINE_RUNTIME_CLASS(HandMahUI, GUI);

size_t HandMahUI::SetMahs(std::span<const TMAH_C> tiles) {
    DeleteAllMahjongs();
    // The widgets of a running flight now stand for other tiles.
    flyLast_ = nullptr;
    jokers_.clear();
    // A jokers' flight cut short has left the row without input, and its final step is what gives
    // that back.
    if (jokerStep_ != JokerStep::kNone) {
        FlyJokerMah(JokerStep::kDone);
    }
    markDirty();
    return AddMahs(tiles);
}

size_t HandMahUI::AddMahs(std::span<const TMAH_C> tiles) {
    size_t added = 0;
    for (const TMAH_C& tile : tiles) {
        added += AddOneMah(tile);
    }
    return added;
}

bool HandMahUI::AddOneMah(const TMAH_C& tile) {
    MahUI* widget = GetOneMahUI(this);
    // A null widget is refused there, so a failed GetOneMahUI ends as false and adds nothing to
    // the count.
    if (!AddOneMahUI(widget)) {
        return false;
    }
    // The look must be known before SetMah, which picks the pictures' frames by it and treats a
    // face-down tile of the player's own hand differently.
    widget->SetGroupID(GetGroupID());
    widget->SetGatherID(GetGatherID());
    widget->SetMah(tile);
    widget->SetVisible(TRUE);
    return true;
}

bool HandMahUI::AddOneMahUI(MahUI* tile) {
    if (tile) {
        addTile(*tile, GetMahOrder() != 0);
    }
    return tile != nullptr;
}

ShownTiles HandMahUI::GetMahs() const {
    ShownTiles shown;
    for (const MahUI* tile : tiles_) {
        shown.push_back(tile->GetMah());
    }
    return shown;
}

void HandMahUI::GetMahs(std::vector<BYTE>& codes) const {
    codes.clear();
    for (const MahUI* tile : tiles_) {
        codes.push_back(tile->GetMah().mah);
    }
}

void HandMahUI::GetMahs(std::span<BYTE> array, BYTE& count) const {
    std::vector<BYTE> codes;
    GetMahs(codes);
    copyToArray(codes, array, count);
}

bool HandMahUI::GetMahUIIndex(const MahUI* tile, size_t& index) const {
    const auto found = std::ranges::find(tiles_, tile);
    // The index is 0 both for the first tile and for one not found; only the result tells them
    // apart.
    index = found != tiles_.end() ? static_cast<size_t>(found - tiles_.begin()) : 0;
    return found != tiles_.end();
}

void HandMahUI::collect(TileTest wanted, Tiles& list) const {
    list = tiles_;
    std::erase_if(list, [wanted](const MahUI* tile) { return !wanted(*tile); });
}

void HandMahUI::collect(TileTest wanted, std::map<size_t, MahUI*>& byIndex) const {
    byIndex.clear();
    for (size_t index = 0; index < tiles_.size(); ++index) {
        if (wanted(*tiles_[index])) {
            // The key is the place in the whole row: if only the second and fifth tiles match, the
            // keys are 1 and 4.
            byIndex[index] = tiles_[index];
        }
    }
}

void HandMahUI::collect(TileTest wanted, std::span<MahUI*> array, BYTE& count) const {
    Tiles list;
    collect(wanted, list);
    copyToArray(list, array, count);
}

bool HandMahUI::SetDisable(const ShownTiles& tiles) {
    // Flags go by position, so a list of another length changes nothing at all.
    if (tiles.size() != tiles_.size()) {
        return false;
    }
    for (size_t index = 0; index < tiles.size(); ++index) {
        tiles_[index]->SetDisable(tiles[index].disable);
    }
    return true;
}

size_t HandMahUI::ClearDisabledMahs() {
    Tiles disabled;
    GetDisabledMahUIs(disabled);
    for (MahUI* tile : disabled) {
        tile->SetDisable(FALSE);
    }
    return disabled.size();
}

// Layout.

// A horizontal row keeps room above itself for a raised tile.
Point HandMahUI::placeOf(size_t index) const {
    // Needs a known gather, which the callers here test first. The index may equal the size of the
    // row, which gives the place after the last tile. With a step of 40 and a rise of 18, index 3
    // of a horizontal row stands at (120, 18), and at (120, 0) when chosen. In a column a chosen
    // tile goes above its normal place by the rise.
    const Axis& axis = GetMahParam().axis();
    const FLOAT rise = gather()->PopOffset.y;
    Point place(0, axis.isX() ? rise : 0);
    axis.of(place) += axis.of(gather()->step()) * static_cast<FLOAT>(index);
    if (index < tiles_.size() && tiles_[index]->IsChoose()) {
        place.y -= rise;
    }
    return place;
}

Point HandMahUI::GetAddMahPos() const {
    return GetWorldPos() + (gather() && !tiles_.empty() ? placeOf(tiles_.size()) : Point());
}

void HandMahUI::ArrangeMahjongPosition() {
    // A move still running would carry its tile on to the old goal after the new places are set.
    StopMahMoving();
    if (!gather()) {
        return;
    }
    const Axis& axis = GetMahParam().axis();
    Size size = gather()->tileSize();
    // An empty row takes the size of one tile plus the rise, whatever its direction.
    if (axis.isX() || tiles_.empty()) {
        size.height += gather()->PopOffset.y;
    }
    if (tiles_.empty()) {
        SetSize(size);
        return;
    }
    // Tiles may overlap, so only the last counts in full: 13 tiles of width 44 at a step of 40
    // need 44 + 12 * 40 = 524.
    axis.of(size) += axis.of(gather()->step()) * static_cast<FLOAT>(tiles_.size() - 1);
    resize(size);
    for (size_t index = 0; index < tiles_.size(); ++index) {
        tiles_[index]->SetStartPos(placeOf(index));
        if (tiles_[index]->IsChoose()) {
            // Kept up to date here because the raised place moves with the tile's index and the
            // step.
            raised_ = placeOf(index);
        }
    }
}

void HandMahUI::rebuild() {
    // Tiles whose ids stay the same are not marked as changed, so their UpdateMahUI has nothing to
    // do unless a change was already waiting.
    for (MahUI* tile : tiles_) {
        tile->SetGroupID(GetGroupID());
        tile->SetGatherID(GetGatherID());
        tile->UpdateMahUI();
    }
    if (!tiles_.empty()) {
        UpdateShadow();
    }
    // Comes last, after the tiles have their new look, and also stops flights that are under way.
    ArrangeMahjongPosition();
}
