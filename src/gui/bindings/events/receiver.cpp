#include "gui/bindings/events/receiver.h"

#include <unordered_map>

namespace {

std::unordered_map<UINT, EventHandler>& handlersById() {
    static std::unordered_map<UINT, EventHandler> handlers;
    return handlers;
}

std::function<void(const std::string&)> unknownKeyObserver;

}  // namespace

void registerEventHandlers(std::span<const EventHandler> handlers) {
    for (const EventHandler& handler : handlers) {
        handlersById().insert_or_assign(handler.id, handler);
    }
}

void CCfgUIEvent::observeUnknownKeys(std::function<void(const std::string&)> observer) {
    unknownKeyObserver = std::move(observer);
}

int CCfgUIEvent::Invoke(UINT id, const char* data, UINT length) {
    const auto found = handlersById().find(id);
    if (found == handlersById().end()) {
        return CCfgUI::Invoke(id, data, length);
    }
    const EventHandler& handler = found->second;
    // The interface passes the record as constant, but senders keep theirs writable for the answer.
    return data && length == handler.length ? handler.run(*this, const_cast<char*>(data)) : ClientResult::kFailed;
}

GUI* CCfgUIEvent::GetCfgGui(const std::string& key) {
    GUI* widget = CCfgUI::GetCfgGui(key);
    if (!widget && unknownKeyObserver) {
        unknownKeyObserver(key);
    }
    return widget;
}

GUI* CCfgUIEvent::findWidget(std::string_view key) {
    // Building a widget on demand can send events of its own, so the text is taken out for the call.
    std::string text = std::move(spareKey_);
    text = key;
    GUI* widget = GetCfgGui(text);
    spareKey_ = std::move(text);
    return widget;
}
