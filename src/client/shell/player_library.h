// The client's record of one player at the table, filled from the table's messages and owned by the table shell.
#pragma once

#include <map>
#include <string>

#include "table/framework/user.h"

class MainWnd;

// The brand id in the upper half, the number id in the lower.
using UserId = uint64_t;
constexpr UserId kNoUser = 0;

constexpr UserId makeUserId(uint32_t brandId, uint32_t numberId) {
    return UserId{brandId} << 32 | numberId;
}
// The user whom a table message names.
template <typename Record>
constexpr UserId userOf(const Record& record) {
    return makeUserId(record.brandId, record.numberId);
}
constexpr uint32_t brandIdOf(UserId user) {
    return static_cast<uint32_t>(user >> 32);
}
constexpr uint32_t numberIdOf(UserId user) {
    return static_cast<uint32_t>(user);
}

// Unlike a table's users, these give their nickname and platform number in UTF-8. Each of the two texts is valid until
// the next call for it, on any player.
class IPLAYER : public IUser {
public:
    virtual std::string GetTitleMoney() const = 0;
    virtual std::string GetTitleScore() const = 0;
    virtual std::string GetTitleExp() const = 0;
    virtual bool IsMale() const = 0;
    virtual bool IsFemale() const = 0;
    virtual tagPlayerState GetPlayState() const = 0;

    // Escapes count as games only for their own proportion.
    virtual int32_t GetRoundCount() const = 0;
    virtual float GetWinPro() const = 0;
    virtual float GetLosePro() const = 0;
    virtual float GetDrawPro() const = 0;
    virtual float GetEscapePro() const = 0;

    virtual void SetPlayTypeScore(int64_t score) = 0;
    virtual void SetGameRich(int64_t wealth) = 0;
    virtual void SetGameScore(int64_t score) = 0;
    virtual void SetGameDou(int64_t beans) = 0;
    virtual void SetGameExp(int32_t experience) = 0;

    UserId userId() const { return makeUserId(getBrandID(), getNumberID()); }
};

class PlayerLibrary final : public IPLAYER {
public:
    // From the highest value that earns a title to that title.
    using Titles = std::map<int64_t, std::string>;
    static inline Titles ms_mapRichTitle;
    static inline Titles ms_mapScoreTitle;
    static inline Titles ms_mapExpTitle;
    // For a value above the whole table.
    static inline std::string ms_strMaxRichTitle;
    static inline std::string ms_strMaxScoreTitle;
    static inline std::string ms_strMaxExpTitle;

    // This game ships no titles, so loading them leaves every one empty.
    static void LoadXml();

    void SetLpGameInterface(const MainWnd* shell) { shell_ = shell; }
    void store(const msgPlayerData& data) { data_ = data; }
    void store(const msgPlayerDataEx& extra) { extra_ = extra; }

    uint32_t getBrandID() const override { return data_.brandId; }
    uint32_t getNumberID() const override { return data_.numberId; }
    const char* getPTNumberID() const override;
    const char* getNickName() const override;
    uint8_t getSex() const override { return data_.sex; }
    bool IsMale() const override;
    bool IsFemale() const override;

    int32_t getVipID() const override { return data_.vipLevel; }
    int64_t getBankRich() const override { return data_.bankRich; }
    int32_t getRight() const override { return data_.rights; }
    int32_t getCharm() const override { return data_.charm; }
    int32_t getContribution() const override { return data_.contribution; }
    int32_t getYuanBao() const override { return data_.yuanBao; }
    uint32_t getFamily() const override { return data_.family; }
    uint16_t getFamilyDatePower() const override { return data_.familyRank; }
    uint32_t getFaceID() const override { return data_.faceId; }

    int64_t getPlayTypeScore() const override { return data_.playTypeScore; }
    int64_t getGameRich() const override { return data_.gameRich; }
    int64_t getGameScore() const override { return data_.gameScore; }
    int64_t getGameDou() const override { return data_.gameDou; }
    int32_t getGameExp() const override { return data_.experience; }
    void SetPlayTypeScore(int64_t score) override { data_.playTypeScore = score; }
    void SetGameRich(int64_t wealth) override { data_.gameRich = wealth; }
    void SetGameScore(int64_t score) override { data_.gameScore = score; }
    void SetGameDou(int64_t beans) override { data_.gameDou = beans; }
    void SetGameExp(int32_t experience) override { data_.experience = experience; }
    std::string GetTitleMoney() const override;
    std::string GetTitleScore() const override;
    std::string GetTitleExp() const override;

    int32_t getWin() const override { return data_.wins; }
    int32_t getLose() const override { return data_.losses; }
    int32_t getDraw() const override { return data_.draws; }
    int32_t getEscape() const override { return data_.escapes; }
    int32_t GetRoundCount() const override { return static_cast<int32_t>(finishedGames()); }
    float GetWinPro() const override;
    float GetLosePro() const override;
    float GetDrawPro() const override;
    float GetEscapePro() const override;

    int16_t getState() const override { return data_.state; }
    int16_t getSeat() const override { return data_.seat; }
    tagPlayerState GetPlayState() const override { return extra_.playState; }
    int32_t isClientEntered() const override { return data_.clientEntered; }
    int32_t getIP() const override { return data_.ip; }
    const char* getIPName() const override { return data_.ipName; }
    uint16_t getNetSpeed() const override { return data_.netSpeed; }
    int32_t getClientType() const override { return data_.clientType; }
    int32_t getHardWareFlag() const override { return data_.hardwareFlag; }
    int32_t getLeftBreakCount() const override { return data_.breaksLeft; }
    uint8_t isRobot() const override { return data_.robot != 0; }
    uint8_t isAnonymity() const override { return data_.anonymous; }

    // What a table never tells its clients.
    int32_t getAttribute(int32_t /*index*/) const override { return 0; }
    const PropList* getCountProps() const override { return &countedProps_; }
    const PropList* getTimeProps() const override { return &timedProps_; }
    int32_t getIntValue(const std::string& /*name*/) const override { return 0; }
    const char* getStrValue(const std::string& /*name*/) const override { return nullptr; }
    int32_t getGameInfo(int32_t /*index*/) const override { return 0; }
    const char* getLuaString() const override { return ""; }

private:
    int64_t finishedGames() const { return int64_t{data_.wins} + data_.losses + data_.draws; }

    PropList countedProps_;
    PropList timedProps_;
    msgPlayerData data_;
    msgPlayerDataEx extra_;
    const MainWnd* shell_ = nullptr;
};
