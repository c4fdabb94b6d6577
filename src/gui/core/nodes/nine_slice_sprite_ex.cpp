/*
 * Makes one sprite for each frame of a widget's resource, all in one batch node, and fits them to
 * the node's size when it is visited. rebuild creates the slices; visit lays them out while the
 * layout is stale, by stretching them or by covering their bands with cropped tiles. The geometry
 * comes from placeSlices, in the order of slices_. That list and tiles_ hold references of their
 * own besides the batch node.
 */
#include "gui/core/nodes/nine_slice_sprite_ex.h"

#include <algorithm>
#include <cmath>

#include "gui/core/nodes/slice_layout.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

// Sizes come from layout files. A band that would need more sprites than this stays empty.
constexpr float kMaxTilesInBand = 65536;

bool hasSlices(const Animate* animate) {
    return animate && isSliceCount(animate->frames.size());
}

}  // namespace

CNineSliceSpriteEx* CNineSliceSpriteEx::create() {
    return engine::make<CNineSliceSpriteEx>();
}

CNineSliceSpriteEx* CNineSliceSpriteEx::create(GUI* widget) {
    CNineSliceSpriteEx* node = create();
    node->setUserData(widget);
    return node;
}

CNineSliceSpriteEx* CNineSliceSpriteEx::create(GUI* widget, std::string_view resName) {
    return engine::makeInitialised<CNineSliceSpriteEx>(
        [&](CNineSliceSpriteEx& node) { return node.initWithResource(widget, resName); });
}

bool CNineSliceSpriteEx::initWithResource(GUI* widget, std::string_view resName) {
    const CResMgr& resources = *CResMgr::instance();
    const Animate* animate = resources.getAnimate(resName);
    // A count accepted by hasSlices is at least 1, so there is a first frame to ask for its
    // texture.
    engine::Texture* texture = hasSlices(animate) ? resources.getTexture(animate->frames.front().textureName) : nullptr;
    if (!texture) {
        return false;
    }
    GUI* previous = widgetOf(this);
    // The widget has to be attached before the build, because rebuild finds the frames through it.
    // A failed build puts the previous one back.
    setUserData(widget);
    const engine::Rect box{0, 0, animate->size.width, animate->size.height};
    if (!initWithBatchNode(engine::BatchNode::createWithTexture(texture), box)) {
        setUserData(previous);
        return false;
    }
    return true;
}

bool CNineSliceSpriteEx::rebuild(engine::BatchNode* batch, const engine::Rect& rect) {
    const Animate* animate = resource();
    // The frame count is checked before the base class changes anything, and the old slices go
    // only after the base has succeeded. addSprite works on batchNode(), not on the parameter, so
    // the base must come first.
    if (!hasSlices(animate) || !NineSlice::rebuild(batch, rect)) {
        return false;
    }
    releaseSprites();
    slices_.reserve(animate->frames.size());
    batch->reserveChildren(animate->frames.size());
    for (const AniFrame& frame : animate->frames) {
        slices_.emplace_back(addSprite(CNodeToGUI::getRect(frame.rect)));
    }
    return true;
}

void CNineSliceSpriteEx::releaseSprites() {
    slices_.clear();
    tiles_.clear();
}

engine::Size CNineSliceSpriteEx::getMinSize() const {
    return getMinSize(resource());
}

engine::Size CNineSliceSpriteEx::getMinSize(const Animate* animate) const {
    // Without a resource the list stays empty, which has no pattern and gives an empty size. Three
    // horizontal frames 10, 4 and 10 wide and 20 high give 24 by 20; set to vertical, the same
    // frames give 10 by 60.
    SliceSizes sizes;
    if (animate) {
        for (const AniFrame& frame : animate->frames) {
            sizes.push_back({frame.rect.width(), frame.rect.height()});
        }
    }
    return naturalSliceSize({sizes.data(), sizes.size()}, vertical_);
}

void CNineSliceSpriteEx::visit() {
    if (isLayoutStale()) {
        // Ask this once per layout: isFilling records the size it answers for, so a second call at
        // the same size returns false.
        if (isFilling()) {
            updateFillingScaleAndPositions();
        } else {
            leaveFilling();
            updateScaleAndPositions();
        }
        setLayoutStale(false);
    }
    NineSlice::visit();
}

bool CNineSliceSpriteEx::isFilling() {
    const GUI* widget = widgetOf(this);
    if (!widget || !widget->GetAtr()->IsFilling() || contentSize() == lastTiledSize_) {
        return false;
    }
    lastTiledSize_ = contentSize();
    return true;
}

void CNineSliceSpriteEx::updateScaleAndPositions() {
    auto slice = slices_.begin();
    // There is one place for each slice, or none at all for a count without a pattern, so the
    // iterator cannot pass the end. With widths 10, 4 and 10 in a box 100 wide, the middle slice
    // goes to x 10 and is scaled by 80 / 4 = 20.
    for (const SlicePlace& place : places()) {
        engine::Sprite& sprite = **slice++;
        sprite.setPosition({place.band.x, place.band.y});
        sprite.setScaleX(place.scale.x);
        sprite.setScaleY(place.scale.y);
    }
}

void CNineSliceSpriteEx::updateFillingScaleAndPositions() {
    if (slices_.empty()) {
        return;
    }
    // Must come before the new tiles: it drops the old ones and shows the slices that the last
    // pass hid.
    removeTiles();
    auto slice = slices_.begin();
    for (const SlicePlace& place : places()) {
        engine::Sprite& sprite = **slice++;
        sprite.setPosition({place.band.x, place.band.y});
        // Corners are shown as they are. Any other slice serves only as the source of its tiles
        // and is hidden behind them.
        if (!place.isCorner) {
            fillRect(&sprite, sprite.position(), place.band.size());
            sprite.setVisible(false);
        }
    }
}

// Once the widget has stopped filling, its tiles would go on showing the old size.
void CNineSliceSpriteEx::leaveFilling() {
    const GUI* widget = widgetOf(this);
    if (widget && !widget->IsFilling() && !tiles_.empty()) {
        removeTiles();
        // Forgetting the size lets a widget that starts filling again at the same size be tiled
        // anew.
        lastTiledSize_ = {};
    }
}

// Clearing the batch node whole is cheaper than taking its many tiles out one by one.
void CNineSliceSpriteEx::removeTiles() {
    tiles_.clear();
    batchNode()->removeAllChildren();
    // The slices were taken out with the tiles but live on through the references in slices_, so
    // they can be added again.
    for (engine::Sprite* slice : slices_) {
        slice->setVisible(true);
        batchNode()->addChild(slice);
    }
}

bool CNineSliceSpriteEx::fillRect(const engine::Sprite* slice, engine::Point origin, engine::Size size) {
    if (!slice || !batchNode()) {
        return false;
    }
    const engine::Rect source = slice->textureRect();
    // A band has a negative length when the box is smaller than its two ends, such as 15 - 10 - 10
    // = -5. Nothing is drawn then, and that counts as success. Written as a negation, the test
    // also catches NaN.
    if (!(source.width > 0 && source.height > 0 && size.width > 0 && size.height > 0)) {
        return true;
    }
    const float columns = std::ceil(size.width / source.width);
    const float rows = std::ceil(size.height / source.height);
    // Checked while still a float, since a huge product would not fit the int used below. NaN
    // fails this test too.
    if (!(columns * rows <= kMaxTilesInBand)) {
        return false;
    }
    // A 32 by 16 slice over a band of 100 by 20 needs 4 columns and 2 rows. Index 7 is row 1,
    // column 3: x is 96 and y is 16, so the tile is cropped to 4 by 4. Its height offset is 16, or
    // 20 - 16 - 4 = 0 when vertical.
    for (int index = 0; index < static_cast<int>(columns * rows); ++index) {
        const int row = index / static_cast<int>(columns);
        const int column = index % static_cast<int>(columns);
        const float x = static_cast<float>(column) * source.width;
        const float y = static_cast<float>(row) * source.height;
        const float width = std::min(source.width, size.width - x);
        const float height = std::min(source.height, size.height - y);
        engine::Sprite* tile = tiles_.emplace_back(addSprite({source.x, source.y, width, height}));
        // Vertical rows run down from the band's top, the others up from its bottom.
        tile->setPosition(origin + engine::Point{x, vertical_ ? size.height - y - height : y});
    }
    return true;
}

const Animate* CNineSliceSpriteEx::resource() const {
    const GUI* widget = widgetOf(this);
    // Looked up by the widget's current resource name at each call, so no pointer to the resource
    // is kept here.
    return widget ? CResMgr::instance()->getAnimate(widget->GetAtr()->GetResName()) : nullptr;
}

std::vector<SlicePlace> CNineSliceSpriteEx::places() const {
    SliceSizes sizes;
    for (const engine::Sprite* slice : slices_) {
        // The size in the texture, not the stretched one, so repeated layouts do not build on each
        // other's scale.
        sizes.push_back(slice->textureRect().size());
    }
    return placeSlices({sizes.data(), sizes.size()}, vertical_, contentSize());
}

engine::Sprite* CNineSliceSpriteEx::addSprite(const engine::Rect& textureRect) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(batchNode()->texture(), textureRect);
    // With the anchor at the lower left corner, the start of a band can serve directly as the
    // sprite's position.
    sprite->setAnchorPoint({0, 0});
    // A new sprite is white and opaque, as most slices stay.
    if (const engine::Color3 color = getColor(); sprite->getColor() != color) {
        sprite->setColor(color);
    }
    if (const uint8_t opacity = getOpacity(); sprite->getOpacity() != opacity) {
        sprite->setOpacity(opacity);
    }
    batchNode()->addChild(sprite);
    return sprite;
}
