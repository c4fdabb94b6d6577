#include "bridge/msg_box_invoke.h"

#include <map>

#include "base/log.h"
#include "bridge/java_methods.h"
#include "bridge/java_texts.h"
#include "engine/core/main_thread.h"

namespace {

constexpr const char* kDefaultButton = "确定";

// GL thread only. Never destroyed: singletons release themselves while the process ends.
std::map<int, MsgBoxListern*>& listeners() {
    static auto* const byNotifyId = new std::map<int, MsgBoxListern*>;
    return *byNotifyId;
}

}  // namespace

void MsgBoxInvoke::SysMessageBox(const char* title, const char* text, MsgBoxListern* listener, const char* buttons,
                                 int notifyId) {
    AttachListener(listener, notifyId);
    java::kSysMessageBox(java::text(title), java::text(text), textOrEmpty(buttons).empty() ? kDefaultButton : buttons,
                         notifyId);
}

void MsgBoxInvoke::AttachListener(MsgBoxListern* listener, int notifyId) {
    listeners()[notifyId] = listener;
}

void MsgBoxInvoke::ReleaseListener(MsgBoxListern* listener) {
    for (auto& [notifyId, attached] : listeners()) {
        if (attached == listener) {
            attached = nullptr;
        }
    }
}

void MsgBoxInvoke::ButtonClickReturn(int notifyId, int buttonIndex) {
    WriteLog(0, "nNotifyID=%d,nIndex=%d", notifyId, buttonIndex);
    engine::postToMainThread([notifyId, buttonIndex] {
        const auto found = listeners().find(notifyId);
        if (found != listeners().end() && found->second) {
            found->second->OnMessageBoxNotify(notifyId, buttonIndex);
        }
    });
}
