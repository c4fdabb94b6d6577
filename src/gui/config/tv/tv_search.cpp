// Where the TV focus goes: layers, rows and nearest neighbours.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <tuple>

#include "gui/config/tv/tv_tool.h"

namespace {

// Weight 2315 is layer 2, row 23 and priority 15.
constexpr LONG kWeightsPerLayer = 1000;
constexpr LONG kWeightsPerRow = 100;

LONG layerOf(LONG weight) {
    return weight / kWeightsPerLayer;
}

// The row number keeps the layer in it, 23 for 2315, so widgets of equal row are also of equal
// layer.
LONG rowOf(LONG weight) {
    return weight / kWeightsPerRow;
}

LONG priorityOf(LONG weight) {
    return weight % kWeightsPerRow;
}

bool isSideways(LONG direction) {
    return direction == TvDirection::kLeft || direction == TvDirection::kRight;
}

// A widget's centre as seen along a direction: `ahead` grows in that direction.
struct Bearing {
    int64_t ahead;
    int64_t aside;
};

// Going left from x 300 to x 100 turns `ahead` from -300 into -100, so the widget further left has
// the larger value.
Bearing bearingOf(const GUI& widget, LONG direction) {
    const int64_t x = wholePixels(widget.GetWorldPosX() + widget.GetGuiW() / 2);
    const int64_t y = wholePixels(widget.GetWorldPosY() + widget.GetGuiH() / 2);
    const int64_t sign = direction == TvDirection::kRight || direction == TvDirection::kDown ? 1 : -1;
    return isSideways(direction) ? Bearing{sign * x, y} : Bearing{sign * y, x};
}

}  // namespace

// Keeps the order of registration, which decides ties later. An entry whose widget is gone yields
// null, which isEligible refuses.
template <typename Test>
uiTVTool::Widgets uiTVTool::eligibleWhere(Test weightPasses) const {
    Widgets found;
    for (const Entry& entry : register_) {
        if (weightPasses(entry.weight) && isEligible(entry.widget.get())) {
            found.push_back(entry.widget.get());
        }
    }
    return found;
}

GUI* uiTVTool::lightestOf(const Widgets& widgets) const {
    const auto found = std::min_element(widgets.begin(), widgets.end(),
                                        [this](GUI* a, GUI* b) { return GetTVWeight(a) < GetTVWeight(b); });
    return found != widgets.end() ? *found : nullptr;
}

GUI* uiTVTool::heaviestOf(const Widgets& widgets) const {
    const auto found = std::max_element(widgets.begin(), widgets.end(),
                                        [this](GUI* a, GUI* b) { return GetTVWeight(a) < GetTVWeight(b); });
    return found != widgets.end() ? *found : nullptr;
}

// The heaviest eligible widget is in the highest layer, so its weight names the face. With no
// positive weight eligible, the null widget weighs 0 and the face is layer 0.
void uiTVTool::FindFaceLayerGuis(Widgets& out) const {
    const LONG face = layerOf(GetTVWeight(heaviestOf(eligibleWhere([](LONG weight) { return weight > 0; }))));
    out = eligibleWhere([=](LONG weight) { return layerOf(weight) == face; });
}

GUI* uiTVTool::FindFaceLayerFocus() const {
    Widgets layer;
    FindFaceLayerGuis(layer);
    return FindFocus(layer);
}

// The search starts from null, which has priority 0, so a weight such as 2300 is never chosen. The
// strict comparison keeps the first of equals.
GUI* uiTVTool::FindFocus(const Widgets& widgets) const {
    GUI* best = nullptr;
    for (GUI* widget : widgets) {
        if (priorityOf(GetTVWeight(widget)) > priorityOf(GetTVWeight(best)) && isEligible(widget)) {
            best = widget;
        }
    }
    return best;
}

void uiTVTool::FindMaxTVGuis(const Widgets& widgets, Widgets& out) const {
    const LONG highest = priorityOf(GetTVWeight(FindFocus(widgets)));
    Widgets found;
    // Unregistered widgets also weigh 0, so entryOf keeps them out when the highest priority is 0.
    // The result is gathered apart because findTarget passes one vector as both input and output.
    std::copy_if(widgets.begin(), widgets.end(), std::back_inserter(found), [&](GUI* widget) {
        return entryOf(widget) && priorityOf(GetTVWeight(widget)) == highest && isEligible(widget);
    });
    out = std::move(found);
}

void uiTVTool::FindSameRowGuis(const GUI* widget, Widgets& out) const {
    const LONG row = rowOf(GetTVWeight(widget));
    // A null widget weighs 0 like a real one of row 0, so the test refuses it outright and leaves
    // `out` empty.
    out = eligibleWhere([=](LONG weight) { return widget && rowOf(weight) == row; });
}

void uiTVTool::FindUpRowGuis(const GUI* widget, Widgets& out, bool wrap) const {
    const LONG own = GetTVWeight(widget);
    // The heaviest weight in the smaller rows lies in the nearest of them: from 2315, with 2210
    // and 2105 eligible, 2210 gives row 22.
    const GUI* above = heaviestOf(eligibleWhere(
        [=](LONG weight) { return widget && layerOf(weight) == layerOf(own) && rowOf(weight) < rowOf(own); }));
    if (widget && !above && wrap) {
        FindMaxRowGuis(out);
    } else {
        FindSameRowGuis(above, out);
    }
}

void uiTVTool::FindDownRowGuis(const GUI* widget, Widgets& out, bool wrap) const {
    const LONG own = GetTVWeight(widget);
    // Here the lightest is in the nearest row: from 2115, with 2250, 2210 and 2301 eligible, 2210
    // gives row 22.
    const GUI* below = lightestOf(eligibleWhere(
        [=](LONG weight) { return widget && layerOf(weight) == layerOf(own) && rowOf(weight) > rowOf(own); }));
    if (widget && !below && wrap) {
        FindMinRowGuis(out);
    } else {
        FindSameRowGuis(below, out);
    }
}

void uiTVTool::FindMinRowGuis(Widgets& out) const {
    FindFaceLayerGuis(out);
    // The argument is worked out from the face layer before the call overwrites `out`.
    FindSameRowGuis(lightestOf(out), out);
}

void uiTVTool::FindMaxRowGuis(Widgets& out) const {
    FindFaceLayerGuis(out);
    FindSameRowGuis(heaviestOf(out), out);
}

GUI* uiTVTool::findNear(LONG direction, const GUI* reference, const Widgets& widgets, bool wrap) const {
    if (!reference) {
        return nullptr;
    }
    const Bearing origin = bearingOf(*reference, direction);
    GUI* best = nullptr;
    std::tuple<bool, int64_t, int64_t> bestRank;
    for (GUI* widget : widgets) {
        // The focused widget is skipped, or wrapping in a row of one would return it as its own
        // neighbour.
        if (!widget || widget == GetKeyFocusGui()) {
            continue;
        }
        const Bearing bearing = bearingOf(*widget, direction);
        // Going right from 300, centres at 400 and 500 rank before 50 and 100, since false sorts
        // before true. So 400 wins, and with neither in front, wrapping gives 50. A centre level
        // with the origin counts as behind.
        const bool behind = bearing.ahead <= origin.ahead;
        // Least far ahead is the nearest of those in front, and the farthest of those behind.
        const std::tuple rank(behind, bearing.ahead, std::abs(bearing.aside - origin.aside));
        if ((wrap || !behind) && (!best || rank < bestRank)) {
            best = widget;
            bestRank = rank;
        }
    }
    return best;
}

GUI* uiTVTool::FindLeftNearGui(const GUI* reference, const Widgets& widgets, bool wrap) const {
    return findNear(TvDirection::kLeft, reference, widgets, wrap);
}

GUI* uiTVTool::FindRightNearGui(const GUI* reference, const Widgets& widgets, bool wrap) const {
    return findNear(TvDirection::kRight, reference, widgets, wrap);
}

GUI* uiTVTool::FindUpNearGui(const GUI* reference, const Widgets& widgets, bool wrap) const {
    return findNear(TvDirection::kUp, reference, widgets, wrap);
}

GUI* uiTVTool::FindDownNearGui(const GUI* reference, const Widgets& widgets, bool wrap) const {
    return findNear(TvDirection::kDown, reference, widgets, wrap);
}

GUI* uiTVTool::findTarget(LONG direction) const {
    const GUI* focused = GetKeyFocusGui();
    if (!focused) {
        return nullptr;
    }
    // The row comes from the key focus, but distances are measured from the ring's widget when
    // there is one.
    const GUI* reference = circleFocus_ ? GetCircleFocusGui() : focused;
    Widgets row;
    FindSameRowGuis(focused, row);
    // Up and down first try the focused widget's own row without wrapping, as widgets of one row
    // may stand at different heights.
    GUI* inRow = findNear(direction, reference, row, isSideways(direction));
    if (inRow || isSideways(direction)) {
        return inRow;
    }
    if (direction == TvDirection::kUp) {
        FindUpRowGuis(focused, row, true);
    } else {
        FindDownRowGuis(focused, row, true);
    }
    FindMaxTVGuis(row, row);
    // Rows are ordered by weight, not by place, so wrapping lets the next row be reached even
    // where it lies on the other side.
    return findNear(direction, reference, row, true);
}

GUI* uiTVTool::FindLeftGui() const {
    return findTarget(TvDirection::kLeft);
}

GUI* uiTVTool::FindRightGui() const {
    return findTarget(TvDirection::kRight);
}

GUI* uiTVTool::FindUpGui() const {
    return findTarget(TvDirection::kUp);
}

GUI* uiTVTool::FindDownGui() const {
    return findTarget(TvDirection::kDown);
}
