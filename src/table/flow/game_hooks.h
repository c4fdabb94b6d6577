// What this game's hand flow needs of the table logic that owns it: the game's rules, and its diagnostics.
#pragma once

#include <cstdint>
#include <string>

// The game's keys of the rule string.
struct GameRules {
    // What `serviceMode` can be; any other value charges nothing.
    static constexpr int32_t kFixedCharge = 0;
    static constexpr int32_t kPercentCharge = 1;  // of the base score

    int32_t baseScore = 0;  // what one fan point is worth
    int32_t baseSubScore = 0;
    int32_t maxScore = 0;  // the most that one hand moves

    int32_t serviceMode = kFixedCharge;
    int32_t serviceCharge = 0;
    int32_t vipServiceCharge = 0;
    int32_t servicePercent = 0;
    int32_t vipServicePercent = 0;

    // In base scores, for an escape from an opponent who was not ready.
    int32_t escaperPays = 0;
    int32_t opponentGains = 0;

    int32_t maxDoublings = 0;
    int32_t missionsOn = 0;
    int32_t missionRate = 0;
    int32_t chatOn = 0;
    int32_t godMode = 0;
    std::string payUrl;
    std::string shopUrl;
};

// What ended a pause of play. A client's acknowledgement has the code below its time-out's.
namespace PauseInfo {
constexpr int32_t kDiscard = 2;
constexpr int32_t kDraw = 4;
constexpr int32_t kChow = 6;
constexpr int32_t kPung = 8;
constexpr int32_t kExposedKong = 10;
constexpr int32_t kConcealedKong = 12;
constexpr int32_t kDoubling = 14;

constexpr int32_t acknowledged(int32_t timeOutCode) {
    return timeOutCode - 1;
}
}  // namespace PauseInfo

class GameHooks {
public:
    virtual const GameRules& rules() const = 0;

    // These only write to the table's debug log.
    virtual void TestInitGame() = 0;
    virtual void TestSendInfo(int32_t pauseInfo) = 0;
    virtual void CheckStateInfo(int32_t step) = 0;
    // Play has stalled.
    virtual void CheckBreakInfo() = 0;

protected:
    ~GameHooks() = default;
};
