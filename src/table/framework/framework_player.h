// The logic's own record of a seated player. It outlasts the user when he leaves a running game.
#pragma once

#include "table/framework/user.h"

// The value of the table option "FalseName" that hides nicknames.
constexpr int32_t kFalseNamesOn = 1;

// The getters answer from a copy that only UpdatePlayer refreshes, so they may lag behind the live
// user. The play state is kept beside the copy: a refresh leaves it alone, while reset() clears
// both.
class CFrameworkPlayer {
public:
    virtual ~CFrameworkPlayer() = default;

    virtual void reset();
    // A null user leaves the last copy as it is. When the mode is kFalseNamesOn, the real nickname
    // is not kept here, so whoever gets playerData() sees the false one.
    virtual void UpdatePlayer(UserRef user, int32_t falseNameMode);
    // Both numbers must match, since together they identify a user.
    virtual bool ComparePlayer(uint32_t brandId, uint32_t numberId) const;

    // Accepts any change of state. Which change is allowed is decided by the logic before it calls
    // this.
    virtual void SetPlayState(tagPlayerState state) { playState_ = state; }
    virtual tagPlayerState GetPlayState() const { return playState_; }
    // Changes only the copy, and the next UpdatePlayer overwrites it with the user's own value.
    virtual void SetEscapePlayTypeScore(int64_t score) { data_.playTypeScore = score; }

    // The user as he was at the last refresh.
    const msgPlayerData& playerData() const { return data_; }
    // Built anew at each call from the copied ids and the present play state, so it shows a
    // SetPlayState at once, without a refresh.
    msgPlayerDataEx playerDataEx() const { return {data_.brandId, data_.numberId, playState_}; }

    virtual uint32_t getBrandID() const { return data_.brandId; }
    virtual uint32_t getNumberID() const { return data_.numberId; }
    virtual const char* getPTNumberID() const { return data_.platformNumber; }
    // Points into the record itself, so the text changes with the next refresh and must not be
    // used after the record is gone. An empty name keeps the logic from announcing the player.
    virtual const char* getNickName() const { return data_.nickName; }
    virtual uint8_t getSex() const { return data_.sex; }
    virtual int32_t getVipID() const { return data_.vipLevel; }
    virtual int64_t getBankRich() const { return data_.bankRich; }
    virtual int32_t getRight() const { return data_.rights; }
    virtual int32_t getCharm() const { return data_.charm; }
    virtual int32_t getContribution() const { return data_.contribution; }
    virtual int32_t getYuanBao() const { return data_.yuanBao; }
    virtual uint32_t getFamily() const { return data_.family; }
    virtual uint16_t getFamilyDatePower() const { return data_.familyRank; }
    virtual uint32_t getFaceID() const { return data_.faceId; }
    virtual int64_t getPlayTypeScore() const { return data_.playTypeScore; }
    virtual int64_t getGameRich() const { return data_.gameRich; }
    virtual int64_t getGameScore() const { return data_.gameScore; }
    virtual int64_t getGameDou() const { return data_.gameDou; }
    virtual int32_t getGameExp() const { return data_.experience; }
    virtual int32_t getWin() const { return data_.wins; }
    virtual int32_t getLose() const { return data_.losses; }
    virtual int32_t getDraw() const { return data_.draws; }
    virtual int32_t getEscape() const { return data_.escapes; }
    virtual int16_t getState() const { return data_.state; }
    virtual int16_t getSeat() const { return data_.seat; }
    virtual int32_t isClientEntered() const { return data_.clientEntered; }
    virtual int32_t getIP() const { return data_.ip; }
    virtual const char* getIPName() const { return data_.ipName; }
    virtual uint16_t getNetSpeed() const { return data_.netSpeed; }
    virtual int32_t getClientType() const { return data_.clientType; }
    virtual int32_t getHardWareFlag() const { return data_.hardwareFlag; }
    virtual int32_t getLeftBreakCount() const { return data_.breaksLeft; }
    virtual int32_t isRobot() const { return data_.robot; }
    virtual uint8_t isAnonymity() const { return data_.anonymous; }

private:
    msgPlayerData data_;
    tagPlayerState playState_ = tagPlayerState::kNone;
};
