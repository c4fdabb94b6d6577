/*
 * Compares random numbers, clock and log with results that can be worked out independently: the C
 * library's generator, the % operator, and exact log text. ManualClock replaces the time while it
 * lives, and LogCapture collects what WriteLog puts out. The log tests rely on both, because the
 * limit on repeated lines is counted by the minute and the counts appear only with a later line.
 */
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
    // srand48 uses only the low 32 bits of its seed, so 1 << 40 must give the same sequence as 0.
    for (const int64_t seed : {int64_t{0}, int64_t{1000000}, int64_t{-7}, int64_t{1} << 40}) {
        RandomStream stream(seed);
        srand48(seed);
        for (int draw = 0; draw < 1000; ++draw) {
            ASSERT_EQ(stream.next(), lrand48()) << seed;
            // A pair must use up two draws in order, or the stream falls out of step with lrand48
            // from here on.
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
        // The values sit around the divisor and the ends of the range. For the divisor 0xFFFFFFFF,
        // divisor + 1 wraps to 0.
        for (const uint32_t value :
             {0U, 1U, divisor - 1, divisor, divisor + 1, 0x7FFFFFFFU, 0xFFFFFFFEU, 0xFFFFFFFFU}) {
            ASSERT_EQ(modulus.of(value), value % divisor) << value << " by " << divisor;
        }
        for (int draw = 0; draw < 10000; ++draw) {
            // next() yields 31 bits. Doubling it and adding the draw's lowest bit spreads the
            // values over all 32 bits, at most 0xFFFFFFFF, without overflow.
            const auto value = static_cast<uint32_t>(stream.next()) * 2 + (draw & 1);
            ASSERT_EQ(modulus.of(value), value % divisor) << value << " by " << divisor;
        }
    }
}

TEST(Clock, TicksWrapAndTheirDifferencesStayRight) {
    {
        ManualClock clock(1000000);
        // One millisecond short of a full turn of the 32-bit counter. From 0xFFFFFFFF, two more
        // seconds would lead to 1999, and the unsigned difference is still 2000.
        clock.advanceMilliseconds(0xFFFFFFFF);
        const uint32_t before = GetTickCount();
        clock.advanceSeconds(2);
        EXPECT_EQ(GetTickCount() - before, 2000U);
        // The advances add up to 4294969.295 seconds, of which the whole seconds count.
        EXPECT_EQ(currentSeconds(), 1000000 + 4294969);
        // 5294969 seconds are a little over 61 days after 1 January 1970, which is early March.
        // Months count from 1.
        EXPECT_EQ(currentCalendar().month, 3);
    }
    // The manual clock is gone with its scope, so this reads the real date.
    EXPECT_GT(currentCalendar().year, 1970);
}

TEST(Log, CutsALongLine) {
    const LogCapture log;
    WriteLog(0, "%s", std::string(20000, 'x').c_str());
    EXPECT_EQ(log.text(), std::string(10239, 'x') + "\n");
}

TEST(Log, CutsALongLineBetweenCharacters) {
    constexpr size_t kBound = 10239;
    for (const std::string_view character : {"\u00e9", "麻", "\U0001F004"}) {
        // The shift is how many bytes of the character fit before the bound. With "麻" and a shift
        // of 2, two of its three bytes would fit, so it goes entirely and 10237 letters stay. With
        // a shift of 3 it fits, and only the "y" is cut.
        for (size_t shift = 0; shift <= character.size(); ++shift) {
            const LogCapture log;
            const std::string text = std::string(kBound - shift, 'x') + std::string(character) + "y";
            WriteLog(0, "%s", text.c_str());
            const size_t kept = shift == character.size() ? kBound : kBound - shift;
            EXPECT_EQ(log.text(), text.substr(0, kept) + "\n") << character << " " << shift;
        }
    }
}

// A flood of packets from a server, one line each: a minute writes a thousand lines of a kind, and the first line of
// the next minute comes after the count of the rest. Texts without end make kinds without end, which share one count.
TEST(Log, LinesOfOneKindAreWrittenAThousandAMinuteAndTheRestCounted) {
    ManualClock clock;
    const LogCapture log;
    for (int packet = 0; packet < 5000; ++packet) {
        WriteLog(0, "PushReadyPacket Success");
        // The numbers differ from line to line, yet the lines count as one kind; the count below
        // quotes the first of them.
        WriteLog(0, "Receive << nXYID=%d nAppId=0 nHeadSize=%d", 40000 + packet, packet % 300);
    }
    WriteLog(0, "Link closed");
    clock.advanceSeconds(60);
    WriteLog(0, "Linked again");
    const std::string kExpectedEnd =
        "Link closed\n"
        "Left out 4000 more lines like: PushReadyPacket Success\n"
        "Left out 4000 more lines like: Receive << nXYID=40000 nAppId=0 nHeadSize=0\n"
        "Linked again\n";
    // A thousand lines of each kind, then "Link closed", two counts and "Linked again".
    EXPECT_EQ(std::ranges::count(log.text(), '\n'), 2000 + 4);
    EXPECT_TRUE(log.text().ends_with(kExpectedEnd)) << log.text().substr(log.text().size() - 300);

    clock.advanceSeconds(60);
    // The texts run a to z, then za to zz, then zza and so on. They hold no digits and never
    // repeat, so each line is a kind of its own.
    std::string text = "a";
    for (int kind = 0; kind < 3000; ++kind) {
        WriteLog(0, "chat %s", text.c_str());
        if (text.back() == 'z') {
            text += 'a';
        } else {
            ++text.back();
        }
    }
    clock.advanceSeconds(60);
    WriteLog(0, "Linked again");
    EXPECT_TRUE(log.text().ends_with("Left out 976 more lines of other kinds\nLinked again\n"));

    // The count's example is cut between characters.
    const std::string chat = std::string(159, 'a') + "麻将";
    // One line above the limit. In the quoted example "麻" would take bytes 160 to 162 and doesn't
    // fit, so the 159 letters remain.
    for (int line = 0; line < 1001; ++line) {
        WriteLog(0, "%s", chat.c_str());
    }
    clock.advanceSeconds(60);
    WriteLog(0, "Linked again");
    EXPECT_TRUE(log.text().ends_with("Left out 1 more lines like: " + std::string(159, 'a') + "\nLinked again\n"));
}

TEST(LogThreads, LinesOfTwoThreadsStayWhole) {
    const LogCapture log;
    const auto write = [](char letter) {
        for (int line = 0; line < 500; ++line) {
            // 500 lines a thread stay below the limit of a thousand. The formatted text must
            // belong to its thread until it is written, or the letters would mix.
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
