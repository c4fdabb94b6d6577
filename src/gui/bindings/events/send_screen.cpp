// The senders that concern a screen and its layout records.

#include "gui/bindings/events/sending.h"

using namespace ClientInterface::EVENT::BASIC;

namespace {

// The screen is the key the event is sent to, while file and id travel inside the record. If
// either is refused, nothing is sent.
template <typename Event>
bool sendLayoutEvent(LCCFunc& sender, LCCFunc::Text file, LCCFunc::Key screen, LCCFunc::Text id) {
    Event event;
    return copyToField(event.file, file) && copyToField(event.id, id) && send(sender, screen, event);
}

}  // namespace

// Stores the pointers without taking ownership, so both objects must outlive their use here.
void LCCFunc::SetShellView(IGameShell* shell, IGameView* view) {
    shell_ = shell;
    view_ = view;
}

// Needs both the view and the shell, and reports kFailed if either is missing. Receivers may write
// their answer into the record, so it must point to writable memory despite the const.
int LCCFunc::invoke(UINT id, const char* record, UINT length) {
    IGameView* view = GetGameView();
    IGameShell* shell = GetGameShell();
    return view && shell ? view->Invoke(shell, id, record, length) : ClientResult::kFailed;
}

bool LCCFunc::CreateCfgGui(Text file, Key screen, Text id) {
    return sendLayoutEvent<EventCreateCfgGui>(*this, file, screen, id);
}

bool LCCFunc::UpdateCfgGui(Text file, Key screen, Text id) {
    return sendLayoutEvent<EventUpdateCfgGui>(*this, file, screen, id);
}

// The answer is a pointer in the record. Callers must expect nullptr when the event fails.
GUI* LCCFunc::GetCfgGui(Key key) {
    EventGetCfgGui event;
    return send(*this, key, event) ? event.widget : nullptr;
}

bool LCCFunc::ArrangeCfgGui(Key key) {
    return send(*this, key, EventArrange{});
}

// Takes no key and returns the result code itself, not a bool.
int LCCFunc::StartCfgAni(BOOL show) {
    EventStartCfgAni event{show};
    return Invoke(event);
}

bool LCCFunc::SetTVKeyFocus(Key key) {
    return send(*this, key, EventSetTVKeyFocus{});
}

bool LCCFunc::UpdateSelf(Key key, Text name, Text value, BOOL arrange) {
    EventUpdateSelf event{{}, arrange};
    copyUtf8ToField(event.value, value);
    return copyToField(event.name, name) && send(*this, key, event);
}

// The || skips the send when the name is refused. In both failure cases value stays unchanged.
bool LCCFunc::GetSelfAttribute(Key key, Text name, std::string& value) {
    EventGetSelfAttribute event;
    if (!copyToField(event.name, name) || !send(*this, key, event)) {
        return false;
    }
    value = fieldText(event.value);
    return true;
}

bool LCCFunc::SetButtonCfgRender(Key key, BOOL render, BOOL unused) {
    return sendFields<EventSetCfgRender>(*this, key, render, unused);
}
