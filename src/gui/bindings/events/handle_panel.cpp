// The handlers of the events for list boxes, scroll bars, panels and dynamic items.

#include "gui/bindings/events/receiver.h"
#include "gui/bindings/events/widget_events.h"
#include "gui/bindings/registry/panel_types.h"
#include "gui/bindings/widgets/list_box.h"
#include "gui/bindings/widgets/scroll_bar.h"

namespace {

using namespace ClientInterface::EVENT::BASIC;

// List boxes and scroll bars.

void OnEventDeleteAllItems(uiListBox& list, const EventDeleteAllItems& /*event*/) {
    list.DeleteAllItems();
}

void OnEventInsertItem(uiListBox& list, const EventInsertItem& event) {
    list.InsertItem(event.text, event.value);
}

void OnEventSetScrollRange(uiScrollBar& bar, const EventSetScrollRange& event) {
    bar.SetScrollRange(event.range, event.page, event.line);
}

// One answer fills all three numbers, so a sender that wants only the page uses this same event.
void OnEventGetScrollRange(uiScrollBar& bar, EventGetScrollRange& event) {
    event.range = bar.GetScrollRange();
    event.page = bar.GetScrollPage();
    event.line = bar.GetScrollLine();
}

void OnEventSetScrollPos(uiScrollBar& bar, const EventSetScrollPos& event) {
    bar.SetScrollPos(event.value);
}

void OnEventGetScrollPos(uiScrollBar& bar, EventGetScrollPos& event) {
    event.value = bar.GetScrollPos();
}

// Panels.

void OnEventGetScrollPosX(uiPanel& panel, EventGetScrollPosX& event) {
    event.value = panel.GetScrollPosX();
}

void OnEventGetScrollPosY(uiPanel& panel, EventGetScrollPosY& event) {
    event.value = panel.GetScrollPosY();
}

void OnEventScrollPanel(uiBrowse& grid, const EventScrollPanel& event) {
    grid.Scroll(event.index, {event.x, event.y});
}

void OnEventPanelGetCount(uiBrowse& grid, EventPanelGetCount& event) {
    event.value = static_cast<int32_t>(grid.GetButtonCount());
}

void OnEventShowPanelDui(uiBrowse& grid, const EventShowPanelDui& event) {
    grid.ShowGuiPriority(textOf(event.text).c_str());
}

// The answer is false only for a count beyond the record's room. A count of 0 passes, and SortGui
// then gets an empty list.
bool OnEventSortPanelDui(uiBrowse& grid, const EventSortPanelDui& event) {
    // This must come before the span is made, which does not check the count and would read past
    // the array. A count equal to the number of slots is still accepted.
    if (event.count > std::size(event.itemKeys)) {
        return false;
    }
    std::vector<std::string> keys;
    for (const auto& key : std::span(event.itemKeys, event.count)) {
        keys.push_back(textOf(key));
    }
    grid.SortGui(keys);
    return true;
}

// A panel of items stacks its items, as appending them does.
void OnEventArrangeGui(uiBrowse& grid, const EventArrangeGui& /*event*/) {
    if (auto* panel = dynamic_cast<CCfgPanel*>(&grid); panel && panel->ArrangeItems()) {
        return;
    }
    // Reached by a grid that is not a CCfgPanel, and by a panel whose ArrangeItems returned false.
    grid.Arrange();
}

// Dynamic items.

void OnEventClearDuis(CCfgPanel& panel, const EventClearDuis& /*event*/) {
    panel.ClearItems();
}

// A CCfgPanel makes the item itself and keeps the value. Under any other widget the receiver makes
// it, and `event.value` is not used. The receiver is the parameter because that second way needs
// it.
bool OnEventAppendDui(CCfgUIEvent& receiver, const EventAppendDui& event) {
    GUI* parent = receiver.find(event.key);
    // An unknown key gives a null parent. Casting null gives null again, here and below, so it
    // ends in false without a separate test.
    if (auto* panel = dynamic_cast<CCfgPanel*>(parent)) {
        return panel->AppendItem(textOf(event.type), textOf(event.itemKey), event.value);
    }
    // A cast across to another base: it succeeds only if the widget's object is also a CBinder.
    // Otherwise there is nothing to append to.
    auto* binding = dynamic_cast<CBinder*>(parent);
    CBinder* item = binding ? receiver.AppendDUI(textOf(event.type), textOf(event.itemKey), binding, nullptr) : nullptr;
    if (item) {
        item->GetGui()->BringToBottom();
    }
    return item != nullptr;
}

// Names no widget: it releases the dynamic items of the whole receiver, where OnEventClearDuis
// empties one panel.
void OnEventClearAllDui(CCfgUIEvent& receiver, const EventClearAllDui& /*event*/) {
    receiver.ReleaseAllDUI();
}

// An event whose handler is missing from this table is not offered by panelEventHandlers, even if
// the function exists.
constexpr EventHandler kHandlers[] = {
    eventHandler<OnEventDeleteAllItems>(), eventHandler<OnEventInsertItem>(),    eventHandler<OnEventSetScrollRange>(),
    eventHandler<OnEventGetScrollRange>(), eventHandler<OnEventSetScrollPos>(),  eventHandler<OnEventGetScrollPos>(),
    eventHandler<OnEventGetScrollPosX>(),  eventHandler<OnEventGetScrollPosY>(), eventHandler<OnEventScrollPanel>(),
    eventHandler<OnEventPanelGetCount>(),  eventHandler<OnEventShowPanelDui>(),  eventHandler<OnEventSortPanelDui>(),
    eventHandler<OnEventArrangeGui>(),     eventHandler<OnEventClearDuis>(),     eventHandler<OnEventAppendDui>(),
    eventHandler<OnEventClearAllDui>(),
};

}  // namespace

// The table is static, so the caller may keep the span.
std::span<const EventHandler> panelEventHandlers() {
    return kHandlers;
}
