// The node of a resizable picture: frames, panels, bars. Its slices are the frames of the widget's resource, all cut
// from the texture of the first, and are stretched or, for a filling widget, repeated. It calls no render hooks.
#pragma once

#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "base/types.h"
#include "engine/nodes/nine_slice.h"
#include "engine/nodes/sprite.h"
#include "gui/core/nodes/widget_node.h"

class GUI;
struct Animate;
struct SlicePlace;

class CNineSliceSpriteEx final : public WidgetNode<engine::NineSlice> {
public:
    // The release pool holds the result, which owns the widget. Without a resource it has no slices yet.
    static CNineSliceSpriteEx* create();
    static CNineSliceSpriteEx* create(GUI* widget);
    // Null when the build fails; the widget is then still the caller's.
    static CNineSliceSpriteEx* create(GUI* widget, std::string_view resName);

    // The widget must already carry the resource name. Takes the resource's size and keeps the child widgets.
    // False, with nothing changed, without a texture or for a frame count other than 1, 2, 3, 4, 8 or 9.
    virtual bool initWithResource(GUI* widget, std::string_view resName);
    // The sprites stay in the batch node until it is cleared.
    void releaseSprites();
    engine::BatchNode* getBatchNode() const { return batchNode(); }

    // The direction of two or three slices. It counts from the next layout.
    void setVertical(BOOL vertical) { vertical_ = vertical; }
    BOOL getVertical() const { return vertical_; }
    // Below this size the slices overlap.
    engine::Size getMinSize() const;
    // The same for the widget's resource, already looked up (null: no slices).
    engine::Size getMinSize(const Animate* animate) const;

    // Lays the slices out first, when the size or the resource has changed.
    void visit() override;
    // True once for each new size of a filling widget.
    bool isFilling();
    void updateScaleAndPositions();
    void updateFillingScaleAndPositions();
    // Repeats a slice over a band; the last column and row show only its top-left part.
    bool fillRect(const engine::Sprite* slice, engine::Point origin, engine::Size size);

protected:
    bool rebuild(engine::BatchNode* batch, const engine::Rect& rect) override;

private:
    // The most slices that a pattern has: they stay beside the node, and their sizes on the stack. A resource with
    // more has no pattern. Tiles may be many.
    static constexpr size_t kMostSlices = 9;
    using Slices = boost::container::small_vector<engine::RefPtr<engine::Sprite>, kMostSlices>;
    using SliceSizes = boost::container::small_vector<engine::Size, kMostSlices>;
    using Sprites = std::vector<engine::RefPtr<engine::Sprite>>;

    const Animate* resource() const;
    std::vector<SlicePlace> places() const;
    engine::Sprite* addSprite(const engine::Rect& textureRect);
    void leaveFilling();
    void removeTiles();

    Slices slices_;
    Sprites tiles_;
    BOOL vertical_ = FALSE;
    engine::Size lastTiledSize_;
};
