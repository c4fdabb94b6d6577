// The host of the one offline table: it plays the game server's part for the logic, without accounts or rooms.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/game_title.h"
#include "table/framework/logic.h"
#include "table/offline/player.h"

using PlayerRef = RefPtr<CPlayer>;

// Owns the logic and shares the users with whoever else holds a reference to them. The logic calls
// back into this object from inside the calls made to it, so the lists and states must be in order
// before each such call.
class CCTable : public ITable {
public:
    using Delivery = std::function<void(const UserRef& to, uint16_t id, const char* data, uint16_t length)>;

    // The callback takes every message the logic sends and runs inside sendSocketMessage, so it
    // must stay callable for the life of the table.
    explicit CCTable(Delivery delivery) : delivery_(std::move(delivery)) {}

    // The logic.

    // Replaces the logic by this game's, or by the given one. False when there is none.
    bool CreateTable(const std::string& rule);
    bool CreateTable(const std::string& rule, std::unique_ptr<IGameLogic> logic);
    // Drops the logic without telling it that its users leave, and keeps the users in the list.
    // DeleteAllPlayer does the opposite.
    void DestroyTable() { logic_.reset(); }
    void FinishTable() {}
    // Borrowed: the pointer is good until the next CreateTable or DestroyTable, and null when
    // there is no logic.
    IGameLogic* logic() const { return logic_.get(); }
    void OnTimer();
    // Drops a message whose id or length no packet could carry.
    void DealGameMessage(const PlayerRef& player, int32_t id, const char* data, int32_t length);
    // Expects an id and a length that already fit. Without a logic or a player it does nothing.
    void ProcessPackage(const PlayerRef& player, uint16_t id, const char* data, uint16_t length);

    // The users, in order of arrival.

    void InitTable() { users_.clear(); }
    // Tells the logic nothing and does not look for duplicates. From here on the lookups find the
    // user, so his seat should be set first; LogicEnterPlayer then presents him to the logic.
    void addUser(const PlayerRef& player) { users_.push_back(player); }
    // A user whom the logic refuses leaves the table.
    bool LogicEnterPlayer(const PlayerRef& player);
    void AutoStart(const PlayerRef& player);
    // The reason given to the logic depends on the state: kRemoved in the middle of a game,
    // kDismissed otherwise.
    void DeletePlayer(const PlayerRef& player);
    void DeleteAllPlayer();
    // Null when no player has both ids; watchers are left out.
    PlayerRef getRobot(uint32_t brandId, uint32_t numberId) const;
    void SaveRobotsInfo(const TALLY* tallies, int32_t count);

    // What the logic asks of its host.

    int32_t getGameID() override { return 0; }
    const char* getGameName() override { return kGameTitle; }
    int32_t getRoomID() override { return 1; }
    const char* getRoomName() override { return "单机游戏"; }
    int32_t getTableID() override { return 1; }
    const char* getTableName() override { return getRoomName(); }
    int32_t getRoomMode() override { return 0; }
    int32_t getPlayType() override { return 1; }
    int32_t getPlayTypeDesc() override { return 0; }
    bool isTypeScoreLimitAboveZero() override { return false; }
    int16_t getChairs() override;

    // Nothing is trimmed, and a number in quotes reads as 0.
    int32_t getLuaIntValue(const std::string& rule, const std::string& key) override;
    // Takes off one pair of single quotes, when the value both starts and ends with one.
    std::string getLuaStrValue(const std::string& rule, const std::string& key) override;

    // Shares the search of getRobot, so a watcher is not found by his ids.
    UserRef getUser(uint32_t brandId, uint32_t numberId) override { return getRobot(brandId, numberId); }
    UserRef getPlayer(int16_t seat) override;
    int16_t getPlayerCount() override;
    // To visit the players, start with a null user and call until the result is false. The user is
    // moved on at each success and must still be in the list at the next call.
    bool getNextPlayer(UserRef& user) override;
    bool getNextSeeer(UserRef& user) override;

    // The game number is not written, so the caller's variable keeps its value.
    bool reportGameStart(int64_t* gameNumber) override;
    // The logic may be asked to start the next game before this returns, so it must have finished
    // with the old one when it calls.
    bool reportGameEnd(TALLY* tallies, int32_t count) override;
    // True even if the user was not in the list.
    bool reqRemoveUser(UserRef user, int32_t reason, int32_t extra) override;
    bool xChangePlayerSeat(UserRef first, UserRef second) override;
    // Gives 0 whether or not the callback found somebody to deliver to.
    int32_t sendSocketMessage(UserRef user, uint16_t id, const char* data, uint16_t length) override;
    int32_t userFilterChatMsg(UserRef user, const char* text, int32_t length) override;

    // Offline these have nothing to act on, and are granted.

    bool reportPlayerStart(UserRef) override { return true; }
    bool reportPlayerEnd(UserRef, TALLY*) override { return true; }
    bool punishUser(UserRef, TALLY*) override { return true; }
    bool chargeUser(UserRef, int64_t, const char*) override { return true; }
    bool reqEndGameTable(UserRef, int32_t, int32_t) override { return true; }
    bool reqSendGameCommand(UserRef, int32_t, const std::string&, int32_t) override { return true; }
    virtual bool regLuaVariable() { return true; }
    virtual bool reqGetServerMessage() { return true; }
    virtual int32_t getMatchMode() { return 1; }

    // Offline these do not exist.

    std::string getLuaString() override { return {}; }
    int32_t getIntValue(const std::string&) override { return 0; }
    // An empty string and not null, so the result can be read without a test.
    const char* getStrValue(const std::string&) override { return ""; }
    bool saveFP(const char*, int32_t, APPEAL*) override { return false; }
    void writeGameInfo(UserRef, int32_t, const std::string&) override {}
    void debugString(const char*, ...) override {}
    bool keepsDebugLines() const override { return false; }
    // The amount passed by reference is left untouched, so the result has to be looked at first.
    bool calcAward(UserRef, const std::string&, const char*, int64_t&) override { return false; }
    bool canContinueGame(UserRef) override { return false; }
    bool reqChangeToSeeer(UserRef, int32_t, std::string&) override { return false; }
    bool reqChangeToPlayer(UserRef, int32_t, const std::string&, std::string&) override { return false; }
    bool occupySeat(int16_t, bool) override { return false; }
    bool doChangeUserToRobot(UserRef, int32_t) override { return false; }
    bool doCancelUserFromRobot(UserRef) override { return false; }
    int32_t filterWords(char*, int32_t) override { return 0; }
    bool reqDoServerCommnad(UserRef, int32_t, const std::string&, int32_t) override { return false; }
    int32_t callExpandFuction(int32_t, const std::string&, std::string&) override { return 0; }
    virtual bool eliminateMatchRight() { return false; }
    virtual int32_t getGameNeedPlayNum() { return 0; }
    virtual bool reportGameEndEx() { return false; }
    virtual bool doChangeToRobot() { return false; }

private:
    // Defined in the source file, and so usable just there.
    template <typename Wanted>
    bool stepTo(Wanted isWanted, UserRef& user) const;
    // Goes to the logic, not straight to the user, and needs logic_ to be set.
    void offerStart(const PlayerRef& player);

    Delivery delivery_;
    std::vector<PlayerRef> users_;
    // Declared last and therefore destroyed first, while the users and the callback still exist.
    std::unique_ptr<IGameLogic> logic_;
};
