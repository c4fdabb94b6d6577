// The game's help: a lobby panel with four tabs, the rules, the questions, the game's version and the feedback form.
// The chosen tab's label is coloured and its page shown beside the tabs; the base's own page and its web area are not
// used.
#pragma once

#include "lobby/services/info/help.h"

class CHelpEx : public CHelp {
public:
    void InitHelp() override {}
    int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) override;
    int ShowHelp(BOOL /*show*/) override { return 1; }

private:
    void selectTab(Key tab);
};
