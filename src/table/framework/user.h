// One user at a table, as its host sees him. A text stays valid until the host changes it.
#pragma once

#include <string>
#include <vector>

#include "table/framework/ref_ptr.h"
#include "table/protocol/framework_messages.h"

class IUser : public RefCount {
public:
    using PropList = std::vector<int32_t>;

    // Identity. The two ids together name a user everywhere in the protocol.
    virtual uint32_t getBrandID() const = 0;
    virtual uint32_t getNumberID() const = 0;
    virtual const char* getPTNumberID() const = 0;
    virtual const char* getNickName() const = 0;  // GB2312
    virtual uint8_t getSex() const = 0;           // '0' or '1'

    // The account.
    virtual int32_t getVipID() const = 0;
    virtual int64_t getBankRich() const = 0;
    virtual int32_t getRight() const = 0;
    virtual int32_t getCharm() const = 0;
    virtual int32_t getContribution() const = 0;
    virtual int32_t getYuanBao() const = 0;  // premium currency
    virtual uint32_t getFamily() const = 0;
    virtual uint16_t getFamilyDatePower() const = 0;  // rank in the family
    virtual uint32_t getFaceID() const = 0;

    // This game.
    virtual int64_t getPlayTypeScore() const = 0;  // what is at stake
    virtual int64_t getGameRich() const = 0;
    virtual int64_t getGameScore() const = 0;
    virtual int64_t getGameDou() const = 0;
    virtual int32_t getGameExp() const = 0;
    virtual int32_t getWin() const = 0;
    virtual int32_t getLose() const = 0;
    virtual int32_t getDraw() const = 0;
    virtual int32_t getEscape() const = 0;

    // At the table.
    virtual int16_t getState() const = 0;         // a UserState
    virtual int16_t getSeat() const = 0;          // of a watcher: the seat he watches
    virtual int32_t isClientEntered() const = 0;  // above 1 counts as entered
    virtual int32_t getIP() const = 0;
    virtual const char* getIPName() const = 0;  // place name, or null
    virtual uint16_t getNetSpeed() const = 0;
    virtual int32_t getClientType() const = 0;
    virtual int32_t getHardWareFlag() const = 0;
    virtual int32_t getLeftBreakCount() const = 0;
    virtual uint8_t isRobot() const = 0;
    virtual uint8_t isAnonymity() const = 0;

    // Offered by hosts; the table logic uses none of these.
    virtual int32_t getAttribute(int32_t index) const = 0;
    virtual const PropList* getCountProps() const = 0;
    virtual const PropList* getTimeProps() const = 0;
    virtual int32_t getIntValue(const std::string& name) const = 0;
    virtual const char* getStrValue(const std::string& name) const = 0;
    virtual int32_t getGameInfo(int32_t index) const = 0;
    virtual const char* getLuaString() const = 0;

    bool isWatcher() const { return getState() == UserState::kWatching; }
    bool isPlayer() const { return getState() != UserState::kAbsent && !isWatcher(); }
    bool hasIds(uint32_t brandId, uint32_t numberId) const {
        return getBrandID() == brandId && getNumberID() == numberId;
    }
    // Both ids as one, the brand id in the upper half.
    int64_t combinedId() const { return static_cast<int64_t>(uint64_t{getBrandID()} << 32 | getNumberID()); }
    // For hints and log lines, which are composed in UTF-8.
    std::string utf8NickName() const;
    // The user as clients are told of him.
    msgPlayerData toPlayerData() const;
};

// Empty stands for nobody where a user is found, and for everybody where a message is addressed.
using UserRef = RefPtr<IUser>;
