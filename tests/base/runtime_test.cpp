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
            const auto [first, second] = stream.nextTwo();
            ASSERT_EQ(first, lrand48()) << seed;
            ASSERT_EQ(second, lrand48()) << seed;
        }
    }
}

TEST(Random, ModulusGivesTheRemainder) {
    RandomStream stream(99);
    for (const uint32_t divisor : {1U, 2U, 3U, 7U, 136U, 144U, 1000U, 65537U, 0x7FFFFFFFU, 0x80000001U, 0xFFFFFFFFU}) {
        const Modulus modulus(divisor);
        for (const uint32_t value :
             {0U, 1U, divisor - 1, divisor, divisor + 1, 0x7FFFFFFFU, 0xFFFFFFFEU, 0xFFFFFFFFU}) {
            ASSERT_EQ(modulus.of(value), value % divisor) << value << " by " << divisor;
        }
        for (int draw = 0; draw < 10000; ++draw) {
            const auto value = static_cast<uint32_t>(stream.next()) * 2 + (draw & 1);
            ASSERT_EQ(modulus.of(value), value % divisor) << value << " by " << divisor;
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
