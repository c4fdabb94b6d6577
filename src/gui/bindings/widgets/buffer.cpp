#include "gui/bindings/widgets/buffer.h"

#include <utility>

#include "gui/bindings/widgets/widget_tools.h"
#include "gui/config/controls/ui_style_ctrl.h"

namespace {

// The row along one axis.
struct Run {
    FLOAT gap = 0;
    FLOAT position = 0;
    FLOAT length = 0;

    // Gives the child's position.
    FLOAT add(FLOAT childLength) {
        const FLOAT step = gap != 0 ? gap + childLength : 0;
        length += length == 0 ? childLength : step;
        return std::exchange(position, position + step);
    }

    LONG wholeLength() const { return wholePixels(length) != 0 ? wholePixels(length) : 1; }
};

}  // namespace

DEFINE_RUNTIME_CLASS(uiBuffer, GUI);

bool uiBuffer::Arrange() {
    if (gap_ == Point()) {
        return false;
    }
    Run across{gap_.x};
    Run down{gap_.y};
    std::vector<std::pair<GUI*, Point>> places;
    for (GUI* child : childrenOf(*this)) {
        if (child->IsRender() && !dynamic_cast<uiStyleCtrl*>(child)) {
            places.emplace_back(child, Point(across.add(child->GetGuiW()), down.add(child->GetGuiH())));
        }
    }
    // Sizing places the children by their layout, so it comes first.
    SetSize(across.wholeLength(), down.wholeLength());
    for (const auto& [child, place] : places) {
        child->SetStartPos(place);
    }
    return true;
}

BOOL uiBuffer::OnUpdate(FLOAT dt) {
    if (std::exchange(dirty_, false) && !Arrange()) {
        for (GUI* child : childrenOf(*this)) {
            if (child->IsRender() && child != lastShown_.get()) {
                child->SetRender(FALSE);
            }
        }
    }
    return GUI::OnUpdate(dt);
}

void uiBuffer::OnChildShow(HGUI child, BOOL visible) {
    dirty_ = true;
    if (visible) {
        lastShown_ = child;
    }
}
