// The logic of one table, as its host drives it from one thread. Except for the two tests, the results are 0.
#pragma once

#include <string>

#include "table/framework/table.h"

// Each comes with a text of key=value; pairs.
namespace ServerCommand {
constexpr int32_t kStart = 0;        // press start for the user
constexpr int32_t kEndGame = 1;      // "message"
constexpr int32_t kShowButtons = 3;  // "startbtn", "matchbtn"
constexpr int32_t kNotice = 4;       // "message"
constexpr int32_t kMessageBox = 7;   // the fields of a msgMessageBox
}  // namespace ServerCommand

class IGameLogic {
public:
    virtual ~IGameLogic() = default;

    // Comes first. The table outlives the logic.
    virtual int32_t onCreate(ITable* table, const std::string& rule) = 0;
    virtual int32_t onDestory() = 0;
    virtual int32_t onReset(const std::string& rule) = 0;

    // Non-zero admits the user.
    virtual int32_t onTestPlayerEnter(UserRef user, int16_t seat, bool relink, std::string& refusal) = 0;
    virtual int32_t onTestSeeerEnter(UserRef user, int16_t seat, std::string& refusal) = 0;

    // With relink he returns to a game in progress.
    virtual int32_t onUserEntered(UserRef user, bool relink) = 0;
    virtual int32_t onUserEnterFailed(UserRef /*user*/) { return 0; }
    virtual int32_t onUpdateUserInfo(UserRef user, int32_t what) = 0;
    // His connection broke, and he has so many seconds to return.
    virtual int32_t onUserWireBreak(UserRef /*user*/, int32_t /*seconds*/) { return 0; }
    virtual int32_t onUserWillLeave(UserRef user, int32_t reason, int32_t extra) = 0;

    virtual int32_t onReciveGameCommand(UserRef user, int32_t command, const std::string& text) = 0;
    virtual int32_t onReciveServerCommand(UserRef user, int32_t command, const std::string& text) = 0;
    virtual int32_t onSocketMessage(UserRef user, uint16_t id, const char* data, uint16_t length) = 0;
    // About once a second.
    virtual void OnTimer() = 0;
};
