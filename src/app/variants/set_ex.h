// The game's settings: the lobby's own button opens the panel, and any touch of its backdrop or its close button
// closes it.
#pragma once

#include "lobby/services/set.h"

class CSetEx : public CSet {
public:
    int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) override;
};
