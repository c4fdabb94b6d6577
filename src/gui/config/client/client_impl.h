// The game view that CreateClientInterfaceEx makes: a reference count around one window.
#pragma once

#include "gui/config/client/cfg_wnd.h"

class ClientImpl final : public IGameView {
public:
    int QueryInterface(void** out) override;
    // The last one deletes the view, its window and its container. The widgets stay with their parent.
    int Release() override;
    int AddRef() override { return ++references_; }
    bool Create(void* parent) override;
    int Invoke(IClientUnknown* sender, UINT id, const char* data, UINT length) override;

private:
    ~ClientImpl() = default;

    int32_t references_ = 0;
    CCfgWnd window_;
};
