// A long seeded run of robot hands, with trust switched on and off at random on both seats, and either player coming
// back to the running hand at random. Every hand must end, keep its 64 tiles at every step, settle to nothing in all,
// and show neither player a hidden tile of the other. VELMORA_LONG_RUN_HANDS sets its length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "support/table/hosted_table.h"
#include "support/table/invariants.h"
#include "table/flow/wire_byte.h"

namespace {

constexpr int kDefaultHands = 5000;
constexpr int kLongestHandTicks = 600;

int handsToPlay() {
    const char* const hands = std::getenv("VELMORA_LONG_RUN_HANDS");
    return hands ? std::atoi(hands) : kDefaultHands;
}

TEST(LongRun, RobotHandsWithTrustSwitchesAndReturnsStaySound) {
    const int hands = handsToPlay();
    HostedTable table({.robots = {true, true}, .seed = 3000000});
    PlayerAudit audits[] = {PlayerAudit(0), PlayerAudit(1)};
    std::mt19937 chance(2026);
    int settled = 0;
    int ticksInHand = 0;
    int trustSwitches = 0;
    int returns = 0;
    table.pressStart();
    while (settled < hands) {
        const uint32_t roll = chance() % 100;
        const Seat seat = static_cast<Seat>(chance() % kSeatCount);
        if (roll < 3) {
            table.send(seat, msgTrust{wireByte(seat), wireByte(static_cast<int32_t>(chance() % 2))});
            ++trustSwitches;
        } else if (roll < 4) {
            table.relink(seat);
            ++returns;
        }
        table.tick();
        ASSERT_EQ(brokenInPlay(table.game()), "") << "hand " << settled;
        bool ended = false;
        for (Seat each = 0; each < kSeatCount; ++each) {
            for (const Inbox::Message& message : std::exchange(table.inbox(each).messages, {})) {
                ASSERT_EQ(audits[each].check(message), "") << "hand " << settled << ", seat " << each;
                if (message.id == TableMsg::kResult && each == 0) {
                    const auto result = decodeMessage<msgResult>(message.body.data(), message.body.size()).value();
                    ASSERT_EQ(result.changes[0] + result.changes[1], 0) << "hand " << settled;
                    ended = true;
                }
            }
        }
        ASSERT_EQ(table.debugLog.find("play stalled"), std::string::npos) << "hand " << settled;
        table.debugLog.clear();
        ASSERT_LT(++ticksInHand, kLongestHandTicks) << "hand " << settled << " does not end";
        if (ended) {
            ++settled;
            ticksInHand = 0;
            table.pressStart();
        }
    }
    EXPECT_GT(trustSwitches, hands);
    EXPECT_GT(returns, hands / 4);
}

}  // namespace
