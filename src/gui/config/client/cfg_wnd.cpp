/*
 * Takes the events of a screen and either answers them or passes them on to the container.
 * Creating a screen replaces the previous one, builds below the parent widget and then hands over
 * the shell and the view, so SetParent has to come first. Updates and look-ups work on the screen
 * that the container then holds.
 */
#include "gui/config/client/cfg_wnd.h"

#include <cstddef>

#include "base/text.h"
#include "gui/config/client/events.h"
#include "gui/config/container/cfg_ui.h"

using namespace ClientInterface::EVENT::BASIC;

namespace {

// Passing the record's own size makes the length test succeed, which leaves the null test. The
// data must therefore be at least as long as the record.
template <typename Event>
std::optional<Event> readWholeEvent(const char* data) {
    return readEvent<Event>(data, sizeof(Event));
}

std::string textOf(std::span<const char> field) {
    return std::string(fieldText(field));
}

int resultOf(bool succeeded) {
    return succeeded ? ClientResult::kOk : ClientResult::kFailed;
}

}  // namespace

// A container factory may yield null, so the methods test the container before they use it.
CCfgWnd::CCfgWnd() : container_(CCfgUI::CreateOneCfgUI()) {}

CCfgWnd::~CCfgWnd() {
    CCfgUI::ReleaseOneCfgUI(container_);
}

// The view is kept even while there is no screen to take it; OnEventCreateCfgGui hands it over
// once one is built.
bool CCfgWnd::SetGameView(IGameView* view) {
    view_ = view;
    if (container_) {
        container_->InitGameView(view);
    }
    return true;
}

CBinder* CCfgWnd::GetBinder() {
    return container_ ? container_->GetBinder() : nullptr;
}

int CCfgWnd::Invoke(IClientUnknown* sender, UINT id, const char* data, UINT length) {
    switch (id) {
        case EventId::kLoadRes:
            return OnEventLoadRes(sender, data, length);
        case EventId::kCreateCfgGui:
            return OnEventCreateCfgGui(sender, data, length);
        case EventId::kGetCfgGui:
            return OnEventGetCfgGui(sender, data, length);
        case EventId::kUpdateCfgGui:
            return OnEventUpdateCfgGui(sender, data, length);
        default:
            return container_ ? container_->Invoke(id, data, length) : ClientResult::kFailed;
    }
}

// The scene flow loads the resources; a window has none of its own.
int CCfgWnd::OnEventLoadRes(IClientUnknown* /*sender*/, const char* /*data*/, UINT /*length*/) {
    return ClientResult::kOk;
}

// The sender has to store an IGameShell pointer, because the cast back from void cannot adjust any
// other type.
bool CCfgWnd::learnShell(IClientUnknown* sender) {
    void* shell = nullptr;
    if (!sender || sender->QueryInterface(&shell) != ClientResult::kOk) {
        return false;
    }
    shell_ = static_cast<IGameShell*>(shell);
    return shell_ != nullptr;
}

int CCfgWnd::OnEventCreateCfgGui(IClientUnknown* sender, const char* data, UINT /*length*/) {
    const auto event = readWholeEvent<EventCreateCfgGui>(data);
    if (!event || !learnShell(sender) || !container_) {
        return ClientResult::kFailed;
    }
    container_->ReleaseCfgUI();
    // The order matters: the container refuses a shell or a view until it has a root. A failed
    // build leaves no earlier screen to fall back on.
    return resultOf(container_->CreateCfgUI(textOf(event->file), textOf(event->key), parent_, textOf(event->id)) &&
                    container_->InitShell(shell_) && container_->InitGameView(view_));
}

int CCfgWnd::OnEventUpdateCfgGui(IClientUnknown* sender, const char* data, UINT /*length*/) {
    const auto event = readWholeEvent<EventUpdateCfgGui>(data);
    return resultOf(event && learnShell(sender) && container_ &&
                    container_->UpdateCfgUI(textOf(event->file), textOf(event->key), textOf(event->id)));
}

int CCfgWnd::OnEventGetCfgGui(IClientUnknown* /*sender*/, const char* data, UINT /*length*/) {
    const auto event = readWholeEvent<EventGetCfgGui>(data);
    if (!event) {
        return ClientResult::kFailed;
    }
    const std::string key = textOf(event->key);
    // The container is needed only for a named widget; an empty key is answered with the parent.
    if (!key.empty() && !container_) {
        return ClientResult::kFailed;
    }
    GUI* widget = key.empty() ? parent_ : container_->GetCfgGui(key);
    // The sender's record is writable, although the interface hands it over as constant.
    std::memcpy(const_cast<char*>(data) + offsetof(EventGetCfgGui, widget), &widget, sizeof(GUI*));
    // The widget is written even when it is null, so a failed look-up also clears what the sender
    // had there. An empty key succeeds even without a parent.
    return resultOf(key.empty() || widget);
}
