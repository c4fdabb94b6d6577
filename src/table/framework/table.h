// The host of one table, as its logic sees it. The logic reaches users, clients and accounts through nothing else.
#pragma once

#include <string>

#include "table/framework/user.h"

struct APPEAL;  // the host's

// One player's result, at the end of a game or at his escape.
struct TALLY {
    enum class Result : int32_t { kUncounted, kWin, kLoss, kDraw, kEscape };
    static constexpr size_t kMaxRecordLine = 256;

    uint32_t brandId = 0;
    uint32_t numberId = 0;
    Result result = Result::kUncounted;  // as for the opponent of a player who fled
    int64_t scoreChange = 0;
    int64_t serviceCharge = 0;

    // Filled by the game.
    std::string attributes{};  // key=value; pairs
    char recordMarker = 0;
    std::string recordLine{};
    int64_t winLosePoints = 0;
    int64_t subScore = 0;
};

// Why a user is taken off the table.
namespace LeaveReason {
constexpr int32_t kTableClosed = 0;
constexpr int32_t kRemoved = 1;
constexpr int32_t kDismissed = 64;
}  // namespace LeaveReason

class ITable {
public:
    virtual ~ITable() = default;

    // Identity. The names are UTF-8.
    virtual int32_t getGameID() = 0;
    virtual const char* getGameName() = 0;
    virtual int32_t getRoomID() = 0;
    virtual const char* getRoomName() = 0;
    virtual int32_t getTableID() = 0;
    virtual const char* getTableName() = 0;
    virtual int32_t getRoomMode() = 0;
    virtual int32_t getPlayType() = 0;
    virtual int32_t getPlayTypeDesc() = 0;
    virtual bool isTypeScoreLimitAboveZero() = 0;
    virtual int16_t getChairs() = 0;

    // Rule strings and named values. What is absent reads as 0 or empty.
    virtual std::string getLuaString() = 0;
    virtual int32_t getLuaIntValue(const std::string& rule, const std::string& key) = 0;
    virtual std::string getLuaStrValue(const std::string& rule, const std::string& key) = 0;
    virtual int32_t getIntValue(const std::string& name) = 0;
    virtual const char* getStrValue(const std::string& name) = 0;

    // Users. The lookups never find a watcher.
    virtual UserRef getUser(uint32_t brandId, uint32_t numberId) = 0;
    virtual UserRef getPlayer(int16_t seat) = 0;
    virtual int16_t getPlayerCount() = 0;
    // Steps from nobody to the first, and from a user to the next; false at the end.
    virtual bool getNextPlayer(UserRef& user) = 0;
    virtual bool getNextSeeer(UserRef& user) = 0;

    // Reports.
    virtual bool reportPlayerStart(UserRef user) = 0;
    virtual bool reportGameStart(int64_t* gameNumber) = 0;
    virtual bool reportPlayerEnd(UserRef user, TALLY* tally) = 0;
    // Robots may start the next game before this returns.
    virtual bool reportGameEnd(TALLY* tallies, int32_t count) = 0;
    virtual bool saveFP(const char* data, int32_t length, APPEAL* appeal) = 0;
    virtual void writeGameInfo(UserRef user, int32_t index, const std::string& info) = 0;
    [[gnu::format(printf, 2, 3)]] virtual void debugString(const char* format, ...) = 0;
    // False where debug lines go nowhere, so that the logic need not build them.
    virtual bool keepsDebugLines() const { return true; }

    // Accounts.
    virtual bool punishUser(UserRef user, TALLY* tally) = 0;
    virtual bool chargeUser(UserRef user, int64_t amount, const char* reason) = 0;
    virtual bool calcAward(UserRef user, const std::string& award, const char* text, int64_t& amount) = 0;
    virtual bool canContinueGame(UserRef user) = 0;

    // Seating. A removed user is first passed to the logic's onUserWillLeave.
    virtual bool reqRemoveUser(UserRef user, int32_t reason, int32_t extra) = 0;
    virtual bool reqEndGameTable(UserRef user, int32_t reason, int32_t extra) = 0;
    virtual bool reqChangeToSeeer(UserRef user, int32_t seat, std::string& refusal) = 0;
    virtual bool reqChangeToPlayer(UserRef user, int32_t seat, const std::string& text, std::string& refusal) = 0;
    virtual bool occupySeat(int16_t seat, bool occupied) = 0;
    virtual bool xChangePlayerSeat(UserRef first, UserRef second) = 0;
    virtual bool doChangeUserToRobot(UserRef user, int32_t mode) = 0;
    virtual bool doCancelUserFromRobot(UserRef user) = 0;

    // Messages. The client may answer before the send returns.
    virtual int32_t sendSocketMessage(UserRef user, uint16_t id, const char* data, uint16_t length) = 0;
    // The text comes back to the logic as ServerCommand::kMessageBox.
    virtual int32_t userFilterChatMsg(UserRef user, const char* text, int32_t length) = 0;
    virtual int32_t filterWords(char* text, int32_t length) = 0;

    // Commands.
    virtual bool reqSendGameCommand(UserRef user, int32_t command, const std::string& text, int32_t extra) = 0;
    virtual bool reqDoServerCommnad(UserRef user, int32_t command, const std::string& text, int32_t extra) = 0;
    virtual int32_t callExpandFuction(int32_t function, const std::string& input, std::string& output) = 0;
};
