// What the sources of LCCFunc share.
#pragma once

#include "base/text.h"
#include "gui/bindings/events/lcc_func.h"
#include "gui/bindings/events/widget_events.h"

// Puts the key into the record and sends it. A key that does not fit would name another widget, and is not sent.
template <typename Event>
bool send(LCCFunc& sender, LCCFunc::Key key, Event&& event) {
    return copyToField(event.key, key) && sender.Invoke(event) == ClientResult::kOk;
}

// Sends a record whose fields after the key are these.
template <typename Event, typename... Fields>
bool sendFields(LCCFunc& sender, LCCFunc::Key key, Fields... fields) {
    return send(sender, key, Event{{}, fields...});
}

// The value that the widget writes back, or the fallback.
template <typename Event>
auto askValue(LCCFunc& sender, LCCFunc::Key key, decltype(Event::value) fallback) {
    Event event;
    if (send(sender, key, event)) {
        fallback = event.value;
    }
    return fallback;
}
