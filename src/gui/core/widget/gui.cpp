// A widget's class, flags, names and commands.
#include "gui/core/widget/gui.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "base/log.h"
#include "gui/core/widget/gui_atr.h"

DEFINE_RUNTIME_CLASS(GUI, GUI);

namespace {

// Classes are matched by name, not by the address of their info. A null on either side matches
// nothing.
bool haveSameName(const RuntimeClassInfo* a, const RuntimeClassInfo* b) {
    return a && b && std::strcmp(a->GetClassName(), b->GetClassName()) == 0;
}

}  // namespace

// The record's memory is part of the widget, so only its destructor runs; a delete would free
// memory that was never allocated on its own.
void GUI::DestroyInPlace::operator()(CGAtr* record) const {
    record->~CGAtr();
}

GUI::GUI() : m_lpAtr(new (atrRoom_) CGAtr()) {
    // CGAtr is only declared in the header, so its size can first be checked here. When the record
    // outgrows the room, the build stops until kAtrBytes is raised.
    static_assert(sizeof(CGAtr) <= sizeof(atrRoom_) && alignof(CGAtr) <= alignof(std::max_align_t),
                  "the widget sets aside too little room for its record");
    m_lpAtr->SetGui(this);
    declareUpdateHook(*this);
}

// The node is still there only when the widget is deleted directly. Its actions would keep it alive.
GUI::~GUI() {
    // The node is fetched before the record lets go of the widget, so that its activity can still
    // be stopped afterwards.
    const CGAtr::NodeHold node = GetNode();
    m_lpAtr->RemoveGui();
    if (node) {
        node->stopActivity();
    }
}

engine::Node* GUI::GetNode() const {
    return m_lpAtr->GetNode();
}

// The default argument is evaluated at the call, so a bare requireNode() in SetKeyEnable logs
// "GUI::SetKeyEnable".
engine::Node& GUI::requireNode(LPCSTR operation) const {
    engine::Node* node = m_lpAtr->GetNode();
    if (!node) {
        WriteLog(0, "GUI/Source/GUI: GUI::%s: assertion \"m_lpAtr->GetNode()\" failed", operation);
        std::abort();
    }
    return *node;
}

// With C derived from B and B from GUI, each with its own class info, a C answers TRUE for C and B
// but FALSE for GUI.
BOOL GUI::TestKindOf(const RuntimeClassInfo* info) const {
    return TestClassInfo(info) || haveSameName(GetRuntimeClassInfo()->GetBaseClassInfo(), info);
}

BOOL GUI::TestClassInfo(const RuntimeClassInfo* info) const {
    return haveSameName(GetRuntimeClassInfo(), info);
}

// The flag is stored before the hook runs, so OnCapture already sees the new state. It runs even
// when nothing changed.
BOOL GUI::SetCapture(BOOL capture) {
    m_lpAtr->SetCapture(capture);
    OnCapture(capture);
    return TRUE;
}

BOOL GUI::IsCapture() const {
    return m_lpAtr->IsCapture();
}

BOOL GUI::SetFilling(BOOL filling) {
    m_lpAtr->SetFilling(filling);
    return FALSE;
}

BOOL GUI::IsFilling() const {
    return m_lpAtr->IsFilling();
}

BOOL GUI::SetNotifyInVisible(BOOL notify) {
    m_lpAtr->SetNotifyInVisible(notify);
    return TRUE;
}

BOOL GUI::IsNotifyInVisible() const {
    return m_lpAtr->IsNotifyInVisible();
}

// Unlike the flags above, this one needs the node, so calling it before creation stops the
// program.
void GUI::SetKeyEnable(BOOL enable) {
    requireNode();
    m_lpAtr->SetKeyEnable(enable);
}

BOOL GUI::IsKeyEnable() {
    requireNode();
    return m_lpAtr->IsKeyEnable();
}

LPCSTR GUI::SetCaption(LPCSTR caption) {
    m_lpAtr->SetCaption(caption);
    return GetCaption();
}

LPCSTR GUI::GetCaption() const {
    return m_lpAtr->GetCaption();
}

LPCSTR GUI::SetKey(LPCSTR key) {
    m_lpAtr->SetKey(key);
    return GetKey();
}

LPCSTR GUI::GetKey() const {
    return m_lpAtr->GetKey();
}

// Answers the value just stored, not the previous one.
LONG GUI::SetUserData(LONG data) {
    m_lpAtr->SetUserData(data);
    return data;
}

LONG GUI::GetUserData() const {
    return m_lpAtr->GetUserData();
}

// The answer is the handler's own, so a handler that returns 1 looks the same as a missing owner.
// The widget is not touched after the handler returns, which matters because the handler may
// remove it.
LONG GUI::SendChildCommand(UINT cmd, CommandParam wparam, CommandParam lparam) {
    const HGUI owner = GetOwner();
    return owner ? owner->OnChildCommand(this, cmd, wparam, lparam) : kCommandUndelivered;
}

// The owner is not told which widget sent the event, so the event or its parameters must say so.
LONG GUI::SendNotifyEvent(UINT event, CommandParam wparam, CommandParam lparam) {
    const HGUI owner = GetOwner();
    return owner ? owner->OnNotifyEvent(event, wparam, lparam) : kCommandUndelivered;
}

LONG GUI::SendCommand(HGUI target, UINT cmd, CommandParam wparam, CommandParam lparam) {
    return target ? target->OnCommand(this, cmd, wparam, lparam) : kCommandUndelivered;
}

// Nothing is queued: the target's OnCommand runs inside this call, so a handler that posts back to
// its sender nests.
LONG GUI::PostCommand(HGUI target, UINT cmd, CommandParam wparam, CommandParam lparam) {
    return SendCommand(target, cmd, wparam, lparam);
}
