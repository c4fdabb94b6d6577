// The game's room list: a group's base is a number, a player without the coins a group asks for is pointed at the
// store, a failed act is read by its message kinds, and in a room that seats its players the player sits down.
#pragma once

#include "lobby/services/site.h"

class CSiteEx : public CSite {
public:
    bool UpdateGroupOnline(const TGROUPDATA& group) override;
    void OnBtnGroupNoShowOldPlayer(TGROUPDATA group) override;
    // Any result but 0 hides the loading and shows the text by its message kinds.
    void OnRespPlayerAct(int action, int flag, const std::string& text) override;

    // After a room entry has finished.
    virtual void OnRespEnterRoomFinish(int roomId);
};
