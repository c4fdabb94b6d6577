/*
 * Makes the reference-counted game view and forwards its events to the window inside it. A new
 * view starts at zero and gets its first reference from the creating function. Create must run
 * before a screen is built, as it supplies the parent widget.
 */
#include "gui/config/client/client_impl.h"

#include <new>

int CreateClientInterfaceEx(IGameView** out) {
    if (!out) {
        return ClientResult::kNullArgument;
    }
    IGameView* view = new (std::nothrow) ClientImpl;
    if (!view) {
        return ClientResult::kNoObject;
    }
    view->AddRef();
    *out = view;
    return ClientResult::kOk;
}

int ClientImpl::QueryInterface(void** out) {
    if (!out) {
        return ClientResult::kNullArgument;
    }
    AddRef();
    *out = static_cast<IGameView*>(this);
    return ClientResult::kOk;
}

int ClientImpl::Release() {
    // The count is copied because the member is gone after the delete.
    const int remaining = --references_;
    if (remaining == 0) {
        delete this;
    }
    return remaining;
}

bool ClientImpl::Create(void* parent) {
    if (!parent) {
        return false;
    }
    window_.SetParent(static_cast<GUI*>(parent));
    return window_.SetGameView(this);
}

int ClientImpl::Invoke(IClientUnknown* sender, UINT id, const char* data, UINT length) {
    return window_.Invoke(sender, id, data, length);
}
