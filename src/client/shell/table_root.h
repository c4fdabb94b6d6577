// What a table needs of the game scene's root widget, which holds it: the road to the lobby, and scene changes.
#pragma once

#include <string>

#include "base/types.h"

class TableRoot {
public:
    // Online traffic. The chat text is GB2312.
    virtual void SendPacketClientToServer(uint16_t id, const char* data, uint16_t length) = 0;
    virtual void SendChatMsg(uint8_t kind, uint32_t color, uint32_t brandId, uint32_t numberId,
                             const std::string& text) = 0;

    // The room and its match.
    virtual void ChangeSeat() = 0;
    virtual bool ExitRoom(int32_t code) = 0;
    virtual void ReqCheckTime(int32_t kind, int32_t value) = 0;
    virtual void CalibrationMatchSvrTime() = 0;

    // Offline play.
    virtual void ReqConsoleToOnline() = 0;
    virtual void ReqConsoleResetGame() = 0;

    virtual void EnableAccelerometer() = 0;
    // An EventChildCmd of the table's layout that the game has not consumed.
    virtual void SendChildCommand(const char* record, UINT length) = 0;

protected:
    ~TableRoot() = default;
};
