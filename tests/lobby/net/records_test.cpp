/*
 * Checks that version numbers and session ids convert between text and stored form, and that
 * malformed text is refused.
 */
#include <gtest/gtest.h>

#include "lobby/net/records/session_id.h"
#include "lobby/net/records/version_number.h"

namespace {

TEST(VersionNumber, PacksWhatIsADate) {
    // The year sits above nine bits, the month above five, and the day lowest, so this is 5225652.
    constexpr int32_t kPacked = 1 << 22 | 2014 << 9 | 5 << 5 | 20;
    // Empty parts and a fifth number are skipped in packing, but the text is kept as given.
    for (const char* text : {"1.2014.5.20", "1,2014,5,20", "01.2014.05.20", ".1..2014.5.20.7"}) {
        EXPECT_EQ(static_cast<int32_t>(CVerNumber(text)), kPacked) << text;
        EXPECT_EQ(static_cast<std::string>(CVerNumber(text)), text);
    }
    for (const char* text : {"1.2014.5", "3.2014.5.20", "1.1999.5.20", "1.2014.13.20", "1.2014.5.0", "1.9000.5.20"}) {
        EXPECT_FALSE(CVerNumber(text).isValid()) << text;
    }
    EXPECT_EQ(static_cast<std::string>(CVerNumber(kPacked)), "1.2014.5.20");
    // The leading 1 becomes 3, which is refused in text too.
    EXPECT_FALSE(CVerNumber(kPacked | 3 << 22).isValid());
    EXPECT_TRUE(CVerNumber("0.2020.1.1") < CVerNumber("1.2014.5.20"));
}

TEST(SessionId, HasOneTextWithALowerCaseThirdGroup) {
    // The first three groups are stored with their bytes reversed, the last two in reading order.
    const CAgSessionID::Bytes bytes = {0xA4, 0xA3, 0xA2, 0xA1, 0xB2, 0xB1, 0xC2, 0xC1, 0xD1, 0xD2, 1, 2, 3, 4, 5, 0xE6};
    const std::string text = "{A1A2A3A4-B1B2-c1c2-D1D2-0102030405E6}";
    EXPECT_EQ(CAgSessionID(bytes).StrID(), text);
    EXPECT_EQ(CAgSessionID(text).ID(), bytes);
    for (const char* wrong : {"", "{A1A2A3A4-B1B2-c1c2-D1D2-0102030405g6}", "{A1A2A3A-4B1B2-c1c2-D1D2-0102030405E6}"}) {
        EXPECT_EQ(CAgSessionID(wrong).ID(), CAgSessionID::Bytes{}) << wrong;
    }
}

}  // namespace
