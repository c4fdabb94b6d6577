// Raising a tile of a row, and playing it by a tap or a drag.
#include <cmath>

#include "client/tiles/hand_mah_ui.h"
#include "gui/bindings/widgets/widget_tools.h"
#include "gui/core/widget/gui_link.h"

namespace {

constexpr UINT kSlideTicks = 10;
// A dragged tile floats this many of its heights above the finger.
constexpr FLOAT kFloatHeights = 1.5F;

// One finger drags at a time.
struct {
    // Set once the finger has moved far enough, cleared on release.
    bool started = false;
    Point press;
    // The sibling above the tile before it came to the top.
    GuiLink next;
} drag;

}  // namespace

// Switching on makes no tile draggable by itself; press does that for the tile it raises.
void HandMahUI::SetEnableOut(bool enabled) {
    enableOut_ = enabled;
    if (!enabled) {
        for (MahUI* tile : tiles_) {
            tile->SetDragDrop(FALSE);
        }
    }
}

// True means that the play was reported to the owner. The tile is not removed here.
bool HandMahUI::OutMah(MahUI* tile, BYTE playedBy) {
    if (!tile || !enableOut_) {
        return false;
    }
    tile->SetDragDrop(FALSE);
    SendChildCommand(Command::kTilePlayed, playedBy, tile->GetMah().mah);
    return true;
}

void HandMahUI::SetChooseMahUI(MahUI* tile, bool chosen) {
    size_t index = 0;
    // A tile already in the wanted state is left alone, so kTileChosen is sent only for a real
    // change.
    if (!gather() || !GetMahUIIndex(tile, index) || tile->IsChoose() == chosen) {
        return;
    }
    tile->StopAction();
    tile->SetChoose(chosen);
    // Asked after SetChoose, so that it is the place for the new state.
    const Point place = placeOf(index);
    if (chosen) {
        // Kept as the place to which an unfinished drag returns.
        raised_ = place;
    } else {
        tile->SetDragDrop(FALSE);
    }
    tile->AutoSlowDownMoveTo(place.x, place.y, kSlideTicks, 0);
    SendChildCommand(Command::kTileChosen, chosen, tile->GetMah().mah);
}

// An empty request leaves the present choice alone. Tiles raised here send no kTileChosen, but
// those lowered first do.
bool HandMahUI::SetChosenMah(const ShownTiles& tiles) {
    if (tiles.empty()) {
        return false;
    }
    ClearChosenMah();
    ShownTiles wanted = tiles;
    for (MahUI* tile : tiles_) {
        tile->SetChoose(_erase(wanted, tile->GetMah().mah));
    }
    ArrangeMahjongPosition();
    return true;
}

bool HandMahUI::GetChosenMah(ShownTiles& tiles) const {
    tiles = GetMahs();
    std::erase_if(tiles, [](const TMAH_C& tile) { return !tile.choose; });
    return !tiles.empty();
}

MahUI* HandMahUI::GetChosenMahUI() const {
    const auto found = std::ranges::find_if(tiles_, &MahUI::IsChoose);
    return found != tiles_.end() ? *found : nullptr;
}

size_t HandMahUI::ClearChosenMah() {
    Tiles chosen;
    // Gathered first, because each lowering sends a command to the owner while the loop runs.
    collect([](const MahUI& tile) { return tile.IsChoose(); }, chosen);
    for (MahUI* tile : chosen) {
        SetChooseMahUI(tile, false);
    }
    return chosen.size();
}

// The first tap raises a tile and lowers any other; a second tap on it plays it.
void HandMahUI::press(MahUI& tile) {
    playSound(selectEffect_);
    if (tile.IsChoose()) {
        OutMah(&tile, PlayedBy::kSecondTap);
        return;
    }
    ClearChosenMah();
    SetChooseMahUI(&tile, true);
    drag.press = GetCursorPos();
    tile.SetDragDrop(enableOut_);
}

// Only the height counts: every point level with or below the widget's top is inside, however far
// to the side.
bool HandMahUI::CompareIntersect(const Point& point, const GUI* widget) {
    Rect box;
    return widget && point.y >= widget->GetWorldRectInScale(box).top;
}

void HandMahUI::OnChildDragTest(HGUI child, Point* proposed, const Point& /*current*/) {
    if (!child || child != GetChosenMahUI() || !gather()) {
        return;
    }
    const FLOAT height = gather()->tileSize().height;
    const Point moved = GetCursorPos() - drag.press;
    // The larger of the two distances must exceed half a tile: at height 80, 40.9 is cut to 40 and
    // does not start a drag, 41 does.
    if (!drag.started && std::trunc(std::max(std::abs(moved.x), std::abs(moved.y))) > height / 2) {
        drag.started = true;
        // Must be read before BringToTop changes the order of the siblings.
        drag.next = GetNextChild(child);
        GetChosenMahUI()->StopAction();
        child->BringToTop();
    }
    if (drag.started) {
        // At height 80 the tile is held 120 above the finger; x stays as proposed.
        proposed->y = GetCursorPosY() - kFloatHeights * height;
    }
}

void HandMahUI::OnChildDragging(HGUI child) {
    // Until the drag has started, small movements are undone and the tile stays at its raised
    // place.
    if (child && child == GetChosenMahUI() && !drag.started) {
        child->SetStartPos(raised_);
    }
}

void HandMahUI::OnCursorDown(UINT /*cursor*/, FLOAT x, FLOAT y) {
    if (!TestPointIn(x, y)) {
        ClearChosenMah();
    }
    // Forgotten on each new press, so that a plain tap does not reorder the siblings on release.
    drag.next = {};
}

// Letting go above the parent's top plays the tile; anywhere else OutMah is not even tried and the
// tile slides back.
void HandMahUI::OnCursorUp(UINT /*cursor*/, FLOAT x, FLOAT y) {
    drag.started = false;
    MahUI* tile = GetChosenMahUI();
    if (!tile || !GetParent() || tile->IsDisable()) {
        return;
    }
    // Also when playing was switched off under a dragged tile, which must not stay where it was let go.
    if (CompareIntersect({x, y}, GetParent()) || !OutMah(tile, PlayedBy::kDrag)) {
        slideBack(*tile);
    }
}

void HandMahUI::slideBack(MahUI& tile) {
    tile.AutoSlowDownMoveTo(raised_.x, raised_.y, kSlideTicks, 0);
    // If the remembered sibling is gone or has left this row, the tile keeps its present order.
    if (!drag.next || drag.next->GetParent() != this) {
        return;
    }
    // Puts the tile back beside the sibling that now precedes drag.next, unless it is already
    // there.
    if (GUI* below = GetPrevChild(drag.next.get()); below && below != &tile) {
        tile.BringToPre(below);
    }
}
