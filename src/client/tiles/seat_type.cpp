/*
 * Ties the layout attributes of a seat's tiles to its widget and moves a remote-control focus over
 * the standing tiles. Attributes are read into the record and applied from it in the same order,
 * those of the place before those of single looks. The focus is one index that runs through the
 * hand row and on into the drawn row. Keys, focus commands and redraws change that index and mark
 * it as moved; RefreshTVFocusMah then turns the mark into a raised tile and a circle. A deal or a
 * sort pauses this, and the mark waits until the pause is over.
 */
#include "client/tiles/seat_type.h"

#include <utility>

#include "gui/bindings/registry/attribute_table.h"

namespace {

using Layout = PlayerMahUI::Layout;

// Both decide the looks of the place, which the rows after them may then change.
constexpr AttributeTable kPlaceAttributes{
    together([](CCfgPlayerMahUI& seat, const CPlayerMahUICfg& record) { seat.SetParam(record.group, record.local); },
             attribute("GroupID", &CPlayerMahUICfg::group), attribute("Local", &CPlayerMahUICfg::local)),
};

// A part of the look of the melds ("C") or the standing tiles ("S") that the layout writes as a BOOL.
template <tagMahParam CPlayerMahUICfg::*param, BYTE tagMahParam::*part>
constexpr auto flagOf = readAs<BOOL>(memberOf<param, part>);

// The attributes of one group share a setter that takes the whole tagMahParam, so the record has
// to hold all its parts, including those the layout did not write.
constexpr AttributeTable kLookAttributes{
    together([](CCfgPlayerMahUI& seat, const CPlayerMahUICfg& record) { seat.SetCombMahParam(record.melds); },
             attribute("CGroupID", memberOf<&CPlayerMahUICfg::melds, &tagMahParam::group>),
             attribute("CGatherID", memberOf<&CPlayerMahUICfg::melds, &tagMahParam::gather>),
             attribute("CVerArr", flagOf<&CPlayerMahUICfg::melds, &tagMahParam::vertical>),
             attribute("CBackOrder", flagOf<&CPlayerMahUICfg::melds, &tagMahParam::reversed>)),
    together([](CCfgPlayerMahUI& seat, const CPlayerMahUICfg& record) { seat.SetStandMahParam(record.standing); },
             attribute("SGroupID", memberOf<&CPlayerMahUICfg::standing, &tagMahParam::group>),
             attribute("SGatherID", memberOf<&CPlayerMahUICfg::standing, &tagMahParam::gather>),
             attribute("SVerArr", flagOf<&CPlayerMahUICfg::standing, &tagMahParam::vertical>),
             attribute("SBackOrder", flagOf<&CPlayerMahUICfg::standing, &tagMahParam::reversed>)),
    attribute("PutEffect", &CPlayerMahUICfg::putEffect, &CCfgPlayerMahUI::SetPutDownEffect),
    attribute("SelEffect", &CPlayerMahUICfg::selectEffect, &CCfgPlayerMahUI::SetSelectEffect),
    // The layout applies on creation and with every update, whatever it changed.
    attribute("SLyingID", memberOf<&CPlayerMahUICfg::layout, &Layout::lyingGather>),
    attribute("GroupSpace", readAs<LONG>(memberOf<&CPlayerMahUICfg::layout, &Layout::groupSpace>)),
    attribute("COffset", memberOf<&CPlayerMahUICfg::layout, &Layout::combOffset>),
    attribute("SOffset", memberOf<&CPlayerMahUICfg::layout, &Layout::standOffset>),
    attribute("FromStyle", memberOf<&CPlayerMahUICfg::layout, &Layout::fromStyle>),
    attribute("FromOffset", memberOf<&CPlayerMahUICfg::layout, &Layout::fromOffset>),
};

}  // namespace

// Attributes.

void CPlayerMahUICfg::takeLooksOfPlace() {
    // A place out of range leaves both looks as they were. The constructor comes through here too,
    // so a record without attributes has the looks of group 1 at the bottom place.
    if (local < Place::kCount) {
        melds = paramOfPlace(group, local, &PlaceLook::melds);
        standing = paramOfPlace(group, local, &PlaceLook::hand);
    }
}

void CPlayerMahUICfg::readFields(const FieldReader& read) {
    kPlaceAttributes.read(read, *this);
    // Must run between the two tables: later it would overwrite looks the layout gives by
    // themselves, and without a place attribute it would reset them for nothing.
    if (read.foundAny()) {
        takeLooksOfPlace();
    }
    kLookAttributes.read(read, *this);
}

void CCfgPlayerMahUI::applyAttributes(const AttributeChoice& wanted, const CPlayerMahUICfg& record) {
    // SetParam decides the looks of the place, so it has to come before the setters that change
    // parts of them.
    kPlaceAttributes.apply(wanted, record, *this);
    kLookAttributes.apply(wanted, record, *this);
    setLayout(record.layout);
}

// The remote.

HandMahUI* CCfgPlayerMahUI::GetTVFoucusHandMahUI() const {
    // Also covers a seat without tiles, as 0 >= 0. With 13 hand tiles and 1 drawn, index 12 is in
    // the hand, 13 in the drawn row and 14 nowhere.
    if (focus_ >= GetStandMahCount()) {
        return nullptr;
    }
    return focus_ < GetHandMahCount() ? GetHandMahUI() : GetDanFangUI();
}

MahUI* CCfgPlayerMahUI::GetTVFocusMahUI() const {
    const HandMahUI* row = GetTVFoucusHandMahUI();
    // The drawn row counts from zero again: behind 13 hand tiles, focus 13 is its tile 0.
    return row ? row->GetMahUI(row == GetHandMahUI() ? focus_ : focus_ - GetHandMahCount()) : nullptr;
}

void CCfgPlayerMahUI::RefreshTVFocusMah() {
    // Returns before the moved mark is used up, so the tile is still raised by the first refresh
    // after the pause.
    if (GetStandMahCount() == 0 || focusPaused_) {
        SetTVCircleFocus(nullptr);
        return;
    }
    if (focus_ >= GetStandMahCount()) {
        // Falls back to the last hand tile, 13 tiles giving 12. The max keeps an empty hand from
        // wrapping below zero; index 0 is then the first drawn tile.
        focus_ = std::max<size_t>(GetHandMahCount(), 1) - 1;
        focusMoved_ = true;
    }
    MahUI* tile = GetTVFocusMahUI();
    if (tile->isFaceDown()) {
        SetTVCircleFocus(nullptr);
        return;
    }
    // Only a move changes the choice. A plain refresh leaves a tile that was lowered or raised by
    // other means as it is.
    if (std::exchange(focusMoved_, false)) {
        HandMahUI* row = GetTVFoucusHandMahUI();
        ClearChosenMah();
        row->SetChooseMahUI(tile, true);
    }
    SetTVCircleFocus(tile);
}

void CCfgPlayerMahUI::moveFocusTo(size_t index) {
    // Marks a move even when the index stays the same, which OnCommand uses to raise the tile
    // again. With the keys off, only the position is remembered.
    focus_ = index;
    focusMoved_ = true;
    if (IsKeyEnable()) {
        RefreshTVFocusMah();
    }
}

void CCfgPlayerMahUI::ClearChosenMah() {
    // With the keys off no tile is kept, so every one is lowered.
    const MahUI* kept = IsKeyEnable() ? GetTVFocusMahUI() : nullptr;
    for (HandMahUI* row : rows()) {
        for (MahUI* tile : TileStrip::Tiles(row->tiles())) {
            if (tile != kept) {
                row->SetChooseMahUI(tile, false);
            }
        }
    }
}

void CCfgPlayerMahUI::SetMahs(ShownMelds& melds, ShownTiles& hand, ShownTiles& drawn, BYTE kind) {
    const bool animated = kind == SeatRedraw::kDeal || kind == SeatRedraw::kSort;
    const size_t total = hand.size() + drawn.size();
    if (animated) {
        // A later redraw of another kind ends the pause, but only if it brings tiles; an empty one
        // leaves it as it was.
        focusPaused_ = true;
    } else if (total > 0) {
        focusPaused_ = false;
    }
    if (IsKeyEnable() && total > 0) {
        if (focus_ >= total) {
            focus_ = std::max<size_t>(hand.size(), 1) - 1;
            focusMoved_ = true;
        }
        // Marks the tile in the incoming lists before the rows are built from them, so a redraw
        // does not drop the raised tile.
        if (!animated) {
            (focus_ < hand.size() ? hand[focus_] : drawn[focus_ - hand.size()]).choose = TRUE;
        }
    }
    PlayerMahUI::SetMahs(melds, hand, drawn, kind);
    UpdateMahUI();
    if (IsKeyEnable()) {
        RefreshTVFocusMah();
    }
}

void CCfgPlayerMahUI::leave(LONG direction) {
    // The keys go off first, since ClearChosenMah would otherwise keep the focused tile raised.
    SetKeyEnable(FALSE);
    ClearChosenMah();
    handKeysBack(direction);
}

void CCfgPlayerMahUI::pressFocusedTile() {
    MahUI* tile = GetTVFocusMahUI();
    // A tile that takes no touch takes no key either.
    if (!tile || !tile->IsCapture() || !IsCapture()) {
        return;
    }
    // The first OK raises the tile, the second one plays it.
    if (tile->IsChoose()) {
        GetTVFoucusHandMahUI()->OutMah(tile, PlayedBy::kRequest);
    } else {
        GetTVFoucusHandMahUI()->SetChooseMahUI(tile, true);
    }
}

void CCfgPlayerMahUI::OnKeyDown(UINT key, UINT /*flags*/) {
    if (!takesKeys()) {
        return;
    }
    const size_t count = GetStandMahCount();
    if (key == KeyCode::kUp || key == KeyCode::kDown) {
        leave(TvDirection::ofKey(key));
    } else if ((key == KeyCode::kLeft || key == KeyCode::kRight) && count > 0) {
        // Wraps at both ends: with 14 tiles, left from 0 gives (0 + 13) % 14 = 13, and right from
        // 13 gives 0. Adding count - 1 avoids a negative step on an unsigned index.
        moveFocusTo((focus_ + (key == KeyCode::kLeft ? count - 1 : 1)) % count);
    } else if (isOkKey(key)) {
        pressFocusedTile();
    }
}

LONG CCfgPlayerMahUI::OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command != Command::kTVKeyFocus) {
        return PlayerMahUI::OnCommand(sender, command, wparam, lparam);
    }
    if (lparam == TvFocus::kLost) {
        leave(TvDirection::kNone);
    } else {
        followTvFocus(lparam);
        moveFocusTo(focus_);
    }
    return 0;
}

LONG CCfgPlayerMahUI::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) {
    const LONG result = TileBinding::OnChildCommand(child, command, wparam, lparam);
    const bool pauseOver = command == Command::kRowStepOver && child == GetHandMahUI() && lparam != 0;
    // The hand row's step can end the pause before the next redraw does; the focus then starts on
    // the last hand tile.
    if (pauseOver && isAnimating() && GetHandMahCount() > 0) {
        focusPaused_ = false;
        moveFocusTo(GetHandMahCount() - 1);
    }
    return result;
}
