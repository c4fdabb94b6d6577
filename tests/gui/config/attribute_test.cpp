/*
 * Checks how attribute text turns into typed values. Most tests hand a table of texts to one
 * helper, which parses each row into a fresh value and compares both the answer and the value
 * written. The last test sends name and text pairs through a whole record instead.
 */
#include <gtest/gtest.h>

#include "gui/config/types/cfg_gui.h"

namespace {

template <typename Value>
struct Case {
    const char* text;
    Value value;
    bool accepted = true;
};

template <typename Value>
void expectParses(Value fallback, std::initializer_list<Case<Value>> cases) {
    for (const Case<Value>& c : cases) {
        // Starts zeroed rather than as the fallback, so a refused row such as {nullptr, 7, false}
        // passes only if the parser itself writes the 7.
        Value out{};
        SCOPED_TRACE(c.text ? c.text : "(absent)");
        EXPECT_EQ(CCfg::Attribute(c.text, out, fallback), c.accepted);
        EXPECT_TRUE(out == c.value);
    }
}

TEST(Attribute, OnlyFourWordsAreFalse) {
    expectParses<BOOL>(7, {{"FALSE", 0}, {"F", 0}, {"0", 0}, {"否", 0}, {"false", 1}, {"", 1}, {nullptr, 7, false}});
}

TEST(Attribute, NumbersAreReadFromTheStartOfTheText) {
    // A byte keeps the low eight bits: 300 - 256 = 44.
    expectParses<BYTE>(7, {{"300", 44}, {"x", 0}});
    expectParses<LONG>(7, {{" -12px", -12}, {nullptr, 7, false}});
    expectParses<UINT>(7, {{"0x10", 0}, {"512", 512}});
    expectParses<float>(7, {{"1.5e1x", 15}, {"", 0}});
    expectParses<char>('d', {{"xy", 'x'}, {"", 'd'}});
    expectParses<tagPoint>({1, 1}, {{"3 , -4", {3, -4}}, {",5", {0, 5}}, {"7", {7, 0}}, {nullptr, {1, 1}, false}});
}

TEST(Attribute, ColoursAreHexadecimalAfterALowerCasePrefix) {
    // The upper-case prefix is not recognised, so "0X10" reads as 0. "abc" yields the fallback yet
    // counts as accepted, unlike the empty text.
    expectParses<ColorValue>(
        7, {{"0xFF888888", 0xFF888888}, {"16", 16}, {"-1", 0xFFFFFFFF}, {"0X10", 0}, {"abc", 7}, {"", 7, false}});
}

TEST(Attribute, KeywordsAreMatchedExactly) {
    using enum HOR_ALIGN;
    expectParses(kRightCenter, {{"CENTER", kCenterLeft},
                                {"居中", kCenterCenter},
                                {"LEFTEX", kLeftRight},
                                {"8", kRightRight},
                                {"center", kRightCenter, false},
                                {"", kRightCenter, false}});
    expectParses(VER_ALIGN::kTopTop, {{"下", VER_ALIGN::kBottomTop}, {"BX", VER_ALIGN::kBottomBottom}});
    expectParses(SIZE_ALIGN::kLeftTop, {{"LB", SIZE_ALIGN::kLeftBottom}, {"L", SIZE_ALIGN::kLeftTop, false}});
    expectParses(TextLayout::kCenter, {{"TOP", TextLayout::kStart}, {"R", TextLayout::kEnd}});
}

TEST(Attribute, AnUpdateReachesTheCommonFieldsOrElseTheTypesOwn) {
    CGUICfg record;
    record.SetFixSize(FALSE);
    EXPECT_TRUE(record.UpdateAttribute("Scale", "2"));
    EXPECT_TRUE(record.UpdateAttribute("Size", "30,40"));
    // The answer does not vouch for the text: an unknown keyword still gives TRUE here, and
    // "Effect" below is stored although its answer is FALSE.
    EXPECT_TRUE(record.UpdateAttribute("HorAlign", "nowhere"));
    EXPECT_FALSE(record.UpdateAttribute("OffsetX", "5"));
    EXPECT_FALSE(record.UpdateAttribute("Effect", "Sound.Tap"));

    EXPECT_EQ(record.GetScaleY(), 2);
    EXPECT_EQ(record.GetSize(), tagSize(30, 40));
    EXPECT_FALSE(record.GetFixSize());
    EXPECT_EQ(record.GetOffsetX(), 0);
    EXPECT_EQ(record.effect, "Sound.Tap");
}

}  // namespace
