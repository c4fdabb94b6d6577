/*
 * Keeps a row of tile widgets over one shadow: the vector holds the order in which tiles are
 * counted, the child list the order in which they are drawn. Adding a tile only marks the strip,
 * so look and place follow with the next rebuild. Removed tiles go to a pool.
 */
#include "client/tiles/tile_strip.h"

#include <utility>

#include "gui/bindings/widgets/widget_tools.h"
#include "gui/config/controls/ui_style_ctrl.h"

BOOL TileStrip::OnCreate(LONG /*w*/, LONG /*h*/) {
    // A pooled strip comes here again with every attach.
    if (!shadow_) {
        shadow_ = addChild<uiStyleCtrl>(*this, "阴影", 1);
        shadow_->SetCapture(FALSE);
    }
    return TRUE;
}

void TileStrip::addTile(MahUI& tile, bool atFront) {
    AppendChild(&tile, 0, 0);
    tiles_.insert(atFront ? tiles_.begin() : tiles_.end(), &tile);
    if (atFront) {
        // The tile sinks first and the shadow after it; the other way round the shadow would lie
        // over the tile.
        tile.BringToBottom();
        shadow_->BringToBottom();
    }
    markDirty();
}

size_t TileStrip::DeleteAllMahjongs() {
    const size_t count = tiles_.size();
    for (MahUI* tile : tiles_) {
        RecycleOneMahUI(tile);
    }
    tiles_.clear();
    ShowShadow(false);
    return count;
}

// Clears motion, scale and dragging before the tile is used again. tiles_ is not touched, so the
// caller must drop its pointer.
void TileStrip::RecycleOneMahUI(MahUI* tile) {
    tile->StopAction();
    tile->SetScale(1);
    tile->SetDragDrop(FALSE);
    pool_.put(tile);
}

void TileStrip::SetSubUICapture(bool capture) {
    for (MahUI* tile : tiles_) {
        tile->SetCapture(capture);
    }
}

void TileStrip::ShowExist(BYTE code, bool on) {
    for (MahUI* tile : tiles_) {
        if (tile->GetMah().mah == code) {
            tile->SetHintExist(on);
        }
    }
}

MahUI* TileStrip::GetOneExist(BYTE code) const {
    const auto found = std::ranges::find(tiles_, code, [](const MahUI* tile) { return tile->GetMah().mah; });
    return found != tiles_.end() ? *found : nullptr;
}

void TileStrip::ShowShadow(bool shown) {
    if (shadow_) {
        shadow_->SetVisible(shown);
    }
}

void TileStrip::UpdateShadow() {
    if (gather() && shadow_) {
        replacePicture(*shadow_, gather()->ResShadow);
        ShowShadow(true);
    }
}

void TileStrip::resize(const Size& size) {
    SetSize(size);
    if (shadow_) {
        // Offsets of (-4, -4) and (6, 8) give a margin of (10, 12): a strip of 200 by 80 gets a
        // shadow of 210 by 92.
        const Point margin = gather()->ShadowEndOffset - gather()->ShadowStartOffset;
        shadow_->SetSize(Size(size.width + margin.x, size.height + margin.y));
        shadow_->SetStartPos(gather()->ShadowStartOffset);
    }
}
