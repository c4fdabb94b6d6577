// The grid's item list, and taps on its items.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "gui/bindings/widgets/browse.h"

namespace {

// A drag of more pixels than this is no tap.
constexpr FLOAT kTapSlack = 4;

auto isEntryOf(const GUI* widget) {
    return [widget](const auto& entry) { return entry.widget.get() == widget; };
}

}  // namespace

DEFINE_RUNTIME_CLASS(uiBrowse, uiPanel);

std::vector<uiBrowse::Item>& uiBrowse::items() const {
    std::erase_if(items_, isEntryOf(nullptr));
    return items_;
}

void uiBrowse::InsertGui(GUI* widget) {
    InsertGuiVector(widget);
    Arrange();
}

void uiBrowse::InsertGui(GUI* widget, LONG index) {
    InsertGuiVector(widget, index);
    Arrange();
}

void uiBrowse::EraseGui(GUI* widget) {
    EraseGuiVector(widget);
    Arrange();
}

void uiBrowse::InsertGuiVector(GUI* widget) {
    items_.push_back({widget, {}});
}

void uiBrowse::InsertGuiVector(GUI* widget, LONG index) {
    if (index >= 0 && static_cast<UINT>(index) < GetButtonCount()) {
        items_.insert(items_.begin() + index + 1, {widget, {}});
    }
}

void uiBrowse::EraseGuiVector(GUI* widget) {
    if (const auto item = std::ranges::find_if(items_, isEntryOf(widget)); item != items_.end()) {
        items_.erase(item);
    }
    std::erase_if(keys_, isEntryOf(widget));
}

void uiBrowse::ClearGuiVector() {
    items_.clear();
    keys_.clear();
}

void uiBrowse::InsertGuiKey(GUI* widget, LPCSTR key) {
    std::erase_if(keys_, isEntryOf(nullptr));
    if (key && std::ranges::none_of(keys_, isEntryOf(widget))) {
        keys_.push_back({widget, key});
    }
}

void uiBrowse::GetGuis(std::vector<GUI*>& widgets) const {
    widgets.clear();
    for (const Item& item : items()) {
        widgets.push_back(item.widget.get());
    }
}

GUI* uiBrowse::GetButton(UINT index) const {
    return index < GetButtonCount() ? items_[index].widget.get() : nullptr;
}

void uiBrowse::SortGui(const std::vector<std::string>& captions) {
    std::vector<GUI*> widgets;
    for (const std::string& caption : captions) {
        if (const LONG index = FindGuiWithCaption(caption.c_str()); index >= 0) {
            widgets.push_back(items_[index].widget.get());
        }
    }
    SortGui(widgets);
}

void uiBrowse::SortGui(const std::vector<GUI*>& widgets) {
    items_.clear();
    for (GUI* widget : widgets) {
        InsertGuiVector(widget);
    }
    Arrange();
}

// Searching.

template <typename Test>
LONG uiBrowse::findLast(Test matches) const {
    auto index = static_cast<LONG>(GetButtonCount());
    while (--index >= 0 && !matches(*items_[index].widget.get())) {
    }
    return index;
}

LONG uiBrowse::FindGuiWithKey(LPCSTR key) const {
    return findLast([key](const GUI& item) { return key && textOrEmpty(item.GetKey()) == key; });
}

LONG uiBrowse::FindGuiWithCaption(LPCSTR caption) const {
    return findLast([caption](const GUI& item) { return caption && textOrEmpty(item.GetCaption()) == caption; });
}

LONG uiBrowse::FindGuiInPoint(Point point, Point* local) const {
    Rect box;
    const LONG index = findLast([&](const GUI& item) {
        item.GetWorldRectInScale(box);
        return item.IsRender() && point.x > box.left && point.x < box.right && point.y > box.top &&
               point.y < box.bottom;
    });
    if (index >= 0 && local) {
        *local = point - Point(box.left, box.top);
    }
    return index;
}

// Taps.

uiBrowse::Tap uiBrowse::tapOn(const GUI& item) const {
    const auto entry = std::ranges::find_if(keys_, isEntryOf(&item));
    return {item.GetUserData(), entry != keys_.end() ? std::optional(entry->key) : std::nullopt};
}

void uiBrowse::report(const Tap& tap) {
    SendChildCommand(Command::kGridItemTap, tap.value, tap.key ? reinterpret_cast<CommandParam>(tap.key->c_str()) : 0);
}

void uiBrowse::OnMouseLButton(FLOAT x, FLOAT y, UINT state) {
    if (state == PressState::kDown) {
        Point local;
        pressed_ = GetButton(static_cast<UINT>(FindGuiInPoint(GetCursorPos(), &local)));
        pressStart_ = GetStartPos();
        if (pressed_) {
            pressed_->OnMouseLButton(local.x, local.y, PressState::kDown);
        }
    } else if (state == PressState::kUp && finishTap()) {
        return;
    }
    uiPanel::OnMouseLButton(x, y, state);
}

bool uiBrowse::finishTap() {
    Point local;
    const LONG index = FindGuiInPoint(GetCursorPos(), &local);
    GUI* item = GetButton(static_cast<UINT>(index));
    if (!item || item != pressed_.get()) {
        return false;
    }
    const Tap tap = tapOn(*item);
    item->OnMouseLButton(local.x, local.y, PressState::kUp);
    item->OnMouseLeave();
    OnChildCommand(item, Command::kMouseLButton, PressState::kClick, index);
    report(tap);
    return true;
}

void uiBrowse::cancelPress() {
    if (const GuiLink item = std::exchange(pressed_, {})) {
        item->OnMouseLeave();
    }
}

void uiBrowse::OnDragTest(Point* proposed, const Point& current) {
    const Point moved = GetStartPos() - pressStart_;
    if (std::max(std::abs(moved.x), std::abs(moved.y)) > kTapSlack) {
        cancelPress();
    }
    uiPanel::OnDragTest(proposed, current);
}

void uiBrowse::OnMouseLeave() {
    uiPanel::OnMouseLeave();
    cancelPress();
}
