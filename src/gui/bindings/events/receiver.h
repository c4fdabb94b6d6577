// The receiving end of the event bus: a window's container that also knows the widgets' events.
//
// A handler is a plain function, and its parameters say what it handles:
//
//     void OnEventKillClock(uiClock& clock, const EventKillClock& event);
//     constexpr EventHandler kHandlers[] = {eventHandler<OnEventKillClock>(), ...};
//
// It runs when the record has its exact length and its key names a widget of that class. One whose first parameter is
// the CCfgUIEvent finds its widgets itself. It returns nothing, whether it succeeded, or the answer itself; one that
// takes its record without const writes its answer there.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>

#include "base/text.h"
#include "gui/config/client/client_interface.h"
#include "gui/config/container/cfg_ui.h"
#include "gui/core/widget/gui.h"

class CCfgUIEvent : public CCfgUI {
public:
    int Invoke(UINT id, const char* data, UINT length) override;
    GUI* GetCfgGui(const std::string& key) override;

    // The widget that a record's key field names, if it is of that class.
    template <typename Widget = GUI>
    Widget* find(std::span<const char> key) {
        return dynamic_cast<Widget*>(findWidget(fieldText(key)));
    }

    // An event for a key that no layout has fails silently. This lets a check of the layouts hear of each.
    static void observeUnknownKeys(std::function<void(const std::string& key)> observer);

private:
    GUI* findWidget(std::string_view key);

    // Keeps its capacity, so that a lookup allocates nothing.
    std::string spareKey_;
};

// The game's container. Every window has one.
class CCfgUIEx : public CCfgUIEvent {};

struct EventHandler {
    UINT id;
    UINT length;
    int (*run)(CCfgUIEvent& receiver, char* record);
};

// An id that is known already takes the new handler.
void registerEventHandlers(std::span<const EventHandler> handlers);

namespace event_detail {

template <typename Result, typename Target, typename Event>
int run(Result (*handle)(Target&, Event&), CCfgUIEvent& receiver, char* record) {
    Event& event = *reinterpret_cast<Event*>(record);
    Target* target = nullptr;
    if constexpr (std::is_same_v<Target, CCfgUIEvent>) {
        target = &receiver;
    } else if (!(target = receiver.find<Target>(event.key))) {
        return ClientResult::kFailed;
    }
    if constexpr (std::is_void_v<Result>) {
        handle(*target, event);
        return ClientResult::kOk;
    } else if constexpr (std::is_same_v<Result, bool>) {
        return handle(*target, event) ? ClientResult::kOk : ClientResult::kFailed;
    } else {
        return handle(*target, event);
    }
}

template <typename Result, typename Target, typename Event>
Event eventOf(Result (*handle)(Target&, Event&));

}  // namespace event_detail

template <auto Handle>
constexpr EventHandler eventHandler() {
    using Event = decltype(event_detail::eventOf(Handle));
    return {Event::kId, sizeof(Event),
            [](CCfgUIEvent& receiver, char* record) { return event_detail::run(Handle, receiver, record); }};
}

// A text field of a record, which a careless sender may have left without its terminator.
inline std::string textOf(std::span<const char> field) {
    return std::string(fieldText(field));
}

// The handlers of this folder.
std::span<const EventHandler> genericEventHandlers();
std::span<const EventHandler> controlEventHandlers();
std::span<const EventHandler> panelEventHandlers();
