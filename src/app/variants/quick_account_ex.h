// The game's guest account module. It behaves as the lobby's own.
#pragma once

#include "lobby/accounts/guest/quick_account.h"

class CQuickAccountEx : public CQuickAccount {
public:
    int ObtainQuickAccount() override { return CQuickAccount::ObtainQuickAccount(); }
    int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override {
        return CQuickAccount::OnRespHttpResult(kind, status, text);
    }
};
