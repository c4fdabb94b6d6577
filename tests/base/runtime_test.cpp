#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "base/clock.h"
#include "base/format.h"
#include "base/random.h"
#include "support/common/log_capture.h"

namespace {

TEST(Random, GivesTheValuesOfLrand48) {
    for (const int64_t seed : {int64_t{0}, int64_t{1000000}, int64_t{-7}, int64_t{1} << 40}) {
        RandomStream stream(seed);
        srand48(seed);
        for (int draw = 0; draw < 1000; ++draw) {
            ASSERT_EQ(stream.next(), lrand48()) << seed;
        }
    }
}

TEST(Clock, TicksWrapAndTheirDifferencesStayRight) {
    {
        ManualClock clock(1000000);
        clock.advanceMilliseconds(0xFFFFFFFF);
        const uint32_t before = GetTickCount();
        clock.advanceSeconds(2);
        EXPECT_EQ(GetTickCount() - before, 2000U);
        EXPECT_EQ(currentSeconds(), 1000000 + 4294969);
        EXPECT_EQ(currentCalendar().month, 3);
    }
    EXPECT_GT(currentCalendar().year, 1970);
}

TEST(Log, CutsALongLine) {
    const LogCapture log;
    WriteLog(0, "%s", std::string(20000, 'x').c_str());
    EXPECT_EQ(log.text(), std::string(10239, 'x') + "\n");
}

TEST(LogThreads, LinesOfTwoThreadsStayWhole) {
    const LogCapture log;
    const auto write = [](char letter) {
        for (int line = 0; line < 500; ++line) {
            WriteLog(0, "%s", GetFormatString("%c%c", letter, letter));
        }
    };
    std::thread other(write, 'a');
    write('b');
    other.join();
    EXPECT_EQ(std::ranges::count(log.text(), 'a'), 1000);
    EXPECT_FALSE(log.contains("ab") || log.contains("ba"));
}

}  // namespace
