// The game's announcements: any touch of the panel's backdrop closes it.
#pragma once

#include "lobby/services/info/announce.h"

class CAnnounceEx : public CAnnounce {
public:
    int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) override;
};
