/*
 * Shows discards as lines, each of them a HandMahUI row from a pool. Tiles enter through append,
 * which fills the last row up to lineLimit_ and then opens another, while tiles_ keeps the same
 * tiles as one flat list. A change of place or contents only marks the area dirty; rebuild hands
 * the look to the rows and then lays them out. The place set by SetLocal decides the direction of
 * the lines and the side on which new ones appear.
 */
#include "client/tiles/out_mah_ui.h"

#include <utility>

DEFINE_RUNTIME_CLASS(OutMahUI, GUI);

void OutMahUI::SetLocal(int16_t place) {
    if (std::exchange(local_, place) == place) {
        return;
    }
    // A place out of range keeps the former look, and ArrangeMahjongPosition then leaves the rows
    // where they are.
    if (place >= 0 && place < Place::kCount) {
        SetMahParam(paramOfPlace(GetGroupID(), static_cast<BYTE>(place), &PlaceLook::discards));
    }
    markDirty();
}

// Contents.

void OutMahUI::SetMahs(const ShownTiles& tiles, BYTE mode) {
    if (mode == DiscardRedraw::kClear) {
        // Modes are compared by order: those below kClear refill the area, and values above it
        // change nothing.
        DeleteAllMahjongs();
    } else if (mode < DiscardRedraw::kClear) {
        ReSetMahs(tiles);
        if (mode == DiscardRedraw::kAtOnce) {
            UpdateMahUI();
        }
    }
}

void OutMahUI::ReSetMahs(const ShownTiles& tiles) {
    // The list may be this area's own.
    const ShownTiles played = tiles;
    DeleteAllMahjongs();
    for (const TMAH_C& tile : played) {
        append(tile);
    }
}

bool OutMahUI::append(const TMAH_C& tile) {
    // With a limit of 10, the 11th tile finds 10 in the last row and opens a second one.
    if (rows_.empty() || rows_.back()->GetMahCount() >= lineLimit_) {
        HandMahUI* row = GetOneHandMahUI(this);
        if (!row) {
            // The tile is not recorded either, so tiles_ does not count a tile that has no line.
            return false;
        }
        AppendChild(row, 0, 0);
        row->SetMahParam(GetMahParam());
        row->SetRender(TRUE);
        rows_.push_back(row);
    }
    tiles_.push_back(tile);
    markDirty();
    return rows_.back()->AddOneMah(tile);
}

bool OutMahUI::AddOneMah(const TMAH_C& tile) {
    return !rows_.empty() && append(tile);
}

void OutMahUI::AddMahs(const ShownTiles& tiles) {
    for (const TMAH_C& tile : tiles) {
        if (!AddOneMah(tile)) {
            return;
        }
    }
}

void OutMahUI::DeleteAllMahjongs() {
    // rows_ is already empty when the first row goes back, so it does not list a row that the pool
    // may hand out again.
    for (HandMahUI* row : std::exchange(rows_, {})) {
        RecycleOneHandMahUI(row);
    }
    tiles_.clear();
}

void OutMahUI::RecycleOneHandMahUI(HandMahUI* row) {
    row->DeleteAllMahjongs();
    pool_.put(row);
}

MahUI* OutMahUI::tileInRow(const HandMahUI& row, size_t position) {
    // Positions count in the order of play, and a reversed row holds its widgets the other way
    // round: in a reversed row of 4, position 0 is widget 3.
    return row.GetMahUI(row.GetMahOrder() != 0 ? row.GetMahCount() - 1 - position : position);
}

MahUI* OutMahUI::tileAt(size_t index) const {
    for (const HandMahUI* row : rows_) {
        if (index < row->GetMahCount()) {
            return tileInRow(*row, index);
        }
        // With rows of 10 and 3 tiles, index 12 becomes 2 in the second row. GetLastMah passes a
        // wrapped index for an empty area, which is harmless here because there are no rows to
        // search.
        index -= row->GetMahCount();
    }
    return nullptr;
}

// Hints.

void OutMahUI::ShowExist(BYTE code, bool on) {
    for (HandMahUI* row : rows_) {
        row->ShowExist(code, on);
    }
}

MahUI* OutMahUI::GetOneExist(BYTE code) const {
    const auto row = std::ranges::find_if(rows_, [code](const HandMahUI* line) { return line->GetOneExist(code); });
    return row != rows_.end() ? (*row)->GetOneExist(code) : nullptr;
}

void OutMahUI::ShowAlready4(LONG index, BYTE code, bool on) {
    // A negative index becomes a very large one in the cast, and tileAt finds nothing for it.
    MahUI* tile = tileAt(static_cast<size_t>(index));
    if (tile && tile->GetMah().mah == code) {
        // A tile's first look would wipe the tint.
        UpdateMahUI();
        tile->SetHintAlready4(on);
    }
}

MahUI* OutMahUI::GetAlready4(LONG index, BYTE code) const {
    MahUI* tile = rows_.empty() || index < 0 ? nullptr : tileInRow(*rows_.back(), static_cast<size_t>(index));
    return tile && tile->GetMah().mah == code ? tile : nullptr;
}

void OutMahUI::SetSubUICapture(bool capture) {
    for (HandMahUI* row : rows_) {
        row->SetCapture(capture);
    }
}

void OutMahUI::SetSubUIEnableOut(bool enabled) {
    for (HandMahUI* row : rows_) {
        row->SetEnableOut(enabled);
    }
}

// Layout.

void OutMahUI::rebuild() {
    for (HandMahUI* row : rows_) {
        row->SetMahParam(GetMahParam());
        row->UpdateMahUI();
    }
    // Comes after the rows are updated, because the layout reads their sizes.
    ArrangeMahjongPosition();
}

void OutMahUI::ArrangeMahjongPosition() {
    if (rows_.empty() || !gather() || local_ < 0 || local_ >= Place::kCount) {
        return;
    }
    const Axis& along = local_ == Place::kBottom || local_ == Place::kTop ? kAxisX : kAxisY;
    const Axis& across = otherAxis(along);
    const bool growsBackwards = local_ == Place::kBottom || local_ == Place::kRight;
    const bool fromFarEnd = local_ >= Place::kRight;
    const Point step = gather()->step();
    const FLOAT lift = along.isX() ? kRowLift : 0;
    const size_t last = rows_.size() - 1;

    Size size;
    // The length is that of a full line even while the rows are short: with a limit of 10, nine
    // steps and one tile.
    along.of(size) = static_cast<FLOAT>(lineLimit_ - 1) * along.of(step) + along.of(gather()->tileSize());
    across.of(size) = static_cast<FLOAT>(last) * across.of(step) + across.of(rows_.front()->GetSize()) - lift;
    Point corner = GetStartPos();
    if (growsBackwards) {
        // Keeps the far edge in place while lines are added. If the area grows from 100 to 140
        // across, its corner moves by -40. The old size is needed here, so this must come before
        // SetSize.
        across.of(corner) += across.of(GetSize()) - across.of(size);
    }
    SetSize(size);
    SetStartPos(corner);

    for (size_t line = 0; line <= last; ++line) {
        HandMahUI* row = rows_[growsBackwards ? last - line : line];
        Point place;
        along.of(place) = fromFarEnd ? along.of(size) - along.of(row->GetSize()) : 0;
        across.of(place) = static_cast<FLOAT>(line) * across.of(step) - lift;
        row->SetStartPos(place);
        // Rows are raised line by line, so where two overlap, the later line covers the earlier
        // one.
        row->BringToTop();
    }
}

LONG OutMahUI::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) {
    if (child) {
        SendChildCommand(command, wparam, lparam);
    }
    return 0;
}
