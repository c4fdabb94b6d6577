// The game's security check: its panels switch in place, without the base's slide.
#pragma once

#include "lobby/accounts/security/eauth.h"

class CEauthEx : public CEauth {
public:
    void ShowEAuthPanel(BOOL show, int panel) override;
};
