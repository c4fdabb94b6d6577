// Where the grid's items lie, and how one is brought into view.
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "gui/bindings/widgets/browse.h"

namespace {

constexpr Size kWindowWithoutParent = {1024, 600};
constexpr FLOAT kMostPagesSearched = 100;

}  // namespace

Size uiBrowse::windowSize() const {
    const GUI* parent = GetParent();
    return parent ? Size(std::trunc(parent->GetGuiW()), std::trunc(parent->GetGuiH())) : kWindowWithoutParent;
}

BOOL uiBrowse::Arrange() {
    std::vector<GUI*> widgets;
    GetGuis(widgets);
    return layOut(widgets);
}

std::vector<Point> uiBrowse::placesOf(const std::vector<GUI*>& widgets) const {
    const Axis& growing = vertical_ ? kAxisY : kAxisX;
    const Axis& filling = otherAxis(growing);
    const Size window = windowSize();
    const FLOAT lastInLine = filling.of(window) - filling.of(widgets.front()->GetSize());
    const LONG page = isPaged() ? wholePixels(growing.of(window)) : 0;

    std::vector<Point> places;
    Point place = margin_;
    FLOAT& line = growing.of(place);
    for (const GUI* widget : widgets) {
        places.push_back(place);
        const FLOAT length = growing.of(widget->GetSize());
        filling.of(place) += filling.of(step_);
        if (filling.of(place) > lastInLine) {
            filling.of(place) = filling.of(margin_);
            line += growing.of(step_);
            const LONG lineEnd = wholePixels(line + growing.of(step_) + length);
            if (page > 0 && wholePixels(line) % page > lineEnd % page) {
                line = static_cast<FLOAT>(lineEnd - lineEnd % page) + growing.of(margin_);
            }
        }
        if (addsItemSize_) {
            line += length;
        }
    }
    return places;
}

BOOL uiBrowse::layOut(const std::vector<GUI*>& widgets) {
    if (widgets.empty()) {
        return FALSE;
    }
    const std::vector<Point> places = placesOf(widgets);
    const Axis& growing = vertical_ ? kAxisY : kAxisX;
    Size size = windowSize();
    const FLOAT page = growing.of(size);
    const FLOAT end = growing.of(places.back()) + growing.of(widgets.back()->GetSize());
    const FLOAT length = std::trunc(std::max(end + (addsItemSize_ ? growing.of(margin_) : 0), page));
    growing.of(size) = isPaged() && page > 0 ? std::ceil(length / page) * page : length;

    // Sizing places the children by their layout, so it comes first.
    SetSize(size);
    for (size_t index = 0; index < widgets.size(); ++index) {
        widgets[index]->SetStartPos(places[index]);
    }
    return TRUE;
}

UINT uiBrowse::GetColCount() const {
    const std::vector<Item>& all = items();
    const auto inLaterColumn = [&](const Item& item) {
        return item.widget->GetStartPosX() != all.front().widget->GetStartPosX();
    };
    return static_cast<UINT>(std::ranges::find_if(all, inLaterColumn) - all.begin());
}

UINT uiBrowse::GetRowCount() const {
    const UINT columnLength = GetColCount();
    return columnLength == 0 ? 0 : GetButtonCount() / columnLength + 1;
}

BOOL uiBrowse::Scroll(UINT index, Point offset) {
    const GUI* item = GetButton(index);
    if (!item) {
        return FALSE;
    }
    Point target = GetStartPos();
    for (const Axis& axis : kAxes) {
        if (scrolls(axis)) {
            const FLOAT centred = (axis.of(windowSize()) - axis.of(item->GetSize())) / 2;
            axis.of(target) = centred - axis.of(item->GetStartPos()) + axis.of(offset);
        }
    }
    scrollTo(target);
    return TRUE;
}

void uiBrowse::ShowGuiPriority(LPCSTR caption) {
    const auto item = std::ranges::find_if(items(), [caption](const Item& entry) {
        return caption && textOrEmpty(entry.widget->GetCaption()) == caption;
    });
    const Axis& axis = scrolls(kAxisX) ? kAxisX : kAxisY;
    const FLOAT page = GetParent() ? axis.of(GetParent()->GetSize()) : 0;
    if (item == items_.end() || !scrolls(axis) || page <= 0) {
        return;
    }
    const FLOAT index = std::floor(axis.of(item->widget->GetStartPos()) / page);
    if (index >= 0 && index < kMostPagesSearched) {
        Point position = GetStartPos();
        axis.of(position) = -index * page;
        SetStartPos(position);
    }
}
