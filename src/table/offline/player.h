// A user of the offline table: the local player or a robot.
#pragma once

#include "table/framework/user.h"

// Answers what the logic asks of a user from a single record, so whatever the host writes into
// data shows at the next call. The starting values below stand until a stored or a fresh record
// replaces some of them.
class CPlayer : public IUser {
public:
    // The host writes these directly.
    msgPlayerData data{
        .brandId = 1,
        .numberId = 1,
        .nickName = {'t', 'e', 's', 't', 'e', 'r'},
        .playTypeScore = 100,
        .gameRich = 100,
        .gameScore = 100,
        .experience = 100,
        .breaksLeft = 1,
    };
    // When set, LogicEnterPlayer skips the entry test and the offer to start.
    bool relink = false;

    uint32_t getBrandID() const override { return data.brandId; }
    // Starts as 1 and is replaced by loadPlayerRecord. It also forms the storage key, so changing
    // it later would save the statistics under another key.
    uint32_t getNumberID() const override { return data.numberId; }
    const char* getPTNumberID() const override { return data.platformNumber; }
    // Points into data: the text lasts as long as this player and changes when a record is loaded.
    const char* getNickName() const override { return data.nickName; }
    uint8_t getSex() const override { return data.sex; }
    int32_t getVipID() const override { return data.vipLevel; }
    int64_t getBankRich() const override { return data.bankRich; }
    int32_t getRight() const override { return data.rights; }
    int32_t getCharm() const override { return data.charm; }
    int32_t getContribution() const override { return data.contribution; }
    int32_t getYuanBao() const override { return data.yuanBao; }
    uint32_t getFamily() const override { return data.family; }
    uint16_t getFamilyDatePower() const override { return data.familyRank; }
    uint32_t getFaceID() const override { return data.faceId; }
    int64_t getPlayTypeScore() const override { return data.playTypeScore; }
    int64_t getGameRich() const override { return data.gameRich; }
    int64_t getGameScore() const override { return data.gameScore; }
    int64_t getGameDou() const override { return data.gameDou; }
    int32_t getGameExp() const override { return data.experience; }
    // This and the next three counters are raised by countResult after a game and saved with the
    // score.
    int32_t getWin() const override { return data.wins; }
    int32_t getLose() const override { return data.losses; }
    int32_t getDraw() const override { return data.draws; }
    int32_t getEscape() const override { return data.escapes; }
    // The table looks players up by these at every message it sends.
    int16_t getState() const final { return data.state; }
    // Read afresh by each search, so an exchange of seats takes effect at once.
    int16_t getSeat() const final { return data.seat; }
    int32_t isClientEntered() const override { return data.clientEntered; }
    int32_t getIP() const override { return data.ip; }
    // Null, not an empty string, so a caller must test it before reading.
    const char* getIPName() const override { return nullptr; }
    uint16_t getNetSpeed() const override { return data.netSpeed; }
    int32_t getClientType() const override { return data.clientType; }
    int32_t getHardWareFlag() const override { return data.hardwareFlag; }
    int32_t getLeftBreakCount() const override { return data.breaksLeft; }
    // Turns whatever nonzero value is stored into 1.
    uint8_t isRobot() const override { return data.robot != 0; }
    uint8_t isAnonymity() const override { return data.anonymous; }

    // Offline there is no account behind a player.
    int32_t getAttribute(int32_t) const override { return 0; }
    // Both lists are the same empty one, so a caller may walk the result without testing for null.
    // It belongs to this player and must not outlive him.
    const PropList* getCountProps() const override { return &noProps_; }
    const PropList* getTimeProps() const override { return &noProps_; }
    int32_t getIntValue(const std::string&) const override { return 0; }
    // Null here, whereas getLuaString gives an empty string.
    const char* getStrValue(const std::string&) const override { return nullptr; }
    int32_t getGameInfo(int32_t) const override { return 0; }
    const char* getLuaString() const override { return ""; }

private:
    // Stays empty, as it is handed out as const and nothing here adds to it.
    PropList noProps_;
};
