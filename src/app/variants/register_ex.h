// The game's registration: a touch beside the panel closes it, the tabs colour their notes, and the nickname step
// hides the tabs and is reported.
#pragma once

#include "lobby/accounts/register/register.h"

class CRegisterEx : public CRegister {
public:
    int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) override;
    void ShowRegisterPancel(BOOL show) override;

private:
    void colourTips(const char* selected, const char* plain);
};

class CPersonalizedRegistEx : public CPersonalizedRegist {
public:
    void ShowPersionRegistSubPancel(int step) override;
};

class CMobilePhoneRegistEx : public CMobilePhoneRegist {
public:
    void ShowMobilePhoneRegistSubPancel(int step) override;
};
