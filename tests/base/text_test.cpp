/*
 * Runs the text helpers at their edges: splitting and joining lists, number conversion, fixed-size
 * fields, character sets and formatting. Many checks go there and back, or start from a stale
 * output, to show that old content is replaced. The cutting tests share one rule: a text that is
 * too long loses its last character whole, never a part of its bytes.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "base/base_func.h"
#include "base/charset.h"
#include "base/format.h"

namespace {

TEST(BaseFunc, SplitsAtWholeSeparatorsAndJoinsBack) {
    // An empty text splits into no fields, while a separator alone gives two empty ones. With "||"
    // a single "|" is ordinary text, so "a|b||c" has two fields.
    const struct {
        const char* text;
        const char* separator;
        CBaseFunc::Texts texts;
    } kCases[] = {
        {"a''b", "'", {"a", "", "b"}},  {"a'", "'", {"a", ""}}, {"'", "'", {"", ""}},
        {"a|b||c", "||", {"a|b", "c"}}, {"a|", "||", {"a|"}},   {"", "'", {}},
    };
    for (const auto& each : kCases) {
        CBaseFunc::Texts texts = {"stale"};
        CBaseFunc::stovs(each.text, each.separator, texts);
        EXPECT_EQ(texts, each.texts) << each.text;
        std::string joined = "stale";
        CBaseFunc::vstos(texts, each.separator, joined);
        EXPECT_EQ(joined, each.text);
    }
}

TEST(BaseFunc, ATextCanCarryItsOwnSeparator) {
    CBaseFunc::Texts texts;
    CBaseFunc::md_stovs("|a|b", texts);
    // The first character of a text names its separator. An empty text names none and leaves the
    // list as it was, which the join below shows; "|" alone empties it.
    CBaseFunc::md_stovs("", texts);
    std::string text;
    CBaseFunc::md_vstos(texts, "/", text);
    EXPECT_EQ(text, "/a/b");
    CBaseFunc::md_stovs("|", texts);
    EXPECT_TRUE(texts.empty());
}

TEST(BaseFunc, NumbersTakeTheWidthOfTheirList) {
    std::vector<uint8_t> numbers = {9};
    // "x" has no digits and gives 0. The blank before 258 is skipped and the "z" ends the number.
    // In eight bits 258 becomes 2 and -1 becomes 255.
    CBaseFunc::stovn("17'x' 258z'-1", "'", numbers);
    std::string text;
    CBaseFunc::vntos(numbers, ",", text);
    EXPECT_EQ(text, "17,0,2,255");
    // The unsigned value is written as a signed 32-bit number, whereas ston below stops at the
    // ends of that range instead of wrapping.
    EXPECT_EQ(CBaseFunc::ntos(0xFFFFFFFFU), "-1");
    EXPECT_EQ(CBaseFunc::ston("99999999999999999999999"), INT32_MAX);
    EXPECT_EQ(CBaseFunc::ston("-99999999999"), INT32_MIN);
}

TEST(BaseFunc, ReplaceNeverRescansItsOwnOutput) {
    std::string text = "aXbX";
    // The replacement contains the pattern, so a search that started again inside its own output
    // would never end. The text is changed in place, as the next call shows.
    EXPECT_EQ(CBaseFunc::replace(text, "X", "XX"), "aXXbXX");
    EXPECT_EQ(CBaseFunc::replace(text, "", "?"), "aXXbXX");
}

TEST(BaseFunc, CopiesStayInsideTheArray) {
    uint8_t array[2] = {};
    int16_t count = 0;
    std::vector<uint8_t> list = {1, 2, 3};
    // The array takes two of the three numbers, and count is set to the 2 that were copied. A
    // negative count, further down, reads as an empty list.
    CBaseFunc::vct_arr(list, array, count);
    CBaseFunc::arr_vct(array, count, list);
    EXPECT_EQ(list, (std::vector<uint8_t>{1, 2}));
    CBaseFunc::arr_vct(array, int16_t{-1}, list);
    EXPECT_TRUE(list.empty());
}

TEST(Text, FieldsAreCutBetweenCharacters) {
    char field[6];
    // Six bytes hold five and the closing zero. "麻将" needs six and a zero, so one character stays
    // and false reports the cut.
    EXPECT_FALSE(copyUtf8ToField(field, "麻将"));
    EXPECT_EQ(fieldText(field), "麻");
    // In GB2312 a character here takes two bytes. The fifth byte would be half of "麻", so four are
    // kept.
    EXPECT_FALSE(copyGb2312ToField(field, utf8ToGb2312("二人麻将")));
    EXPECT_EQ(gb2312ToUtf8(fieldText(field)), "二人");
    EXPECT_TRUE(copyUtf8ToField(field, "ab麻"));
    // Without a closing zero the array's size ends the text.
    const char unterminated[] = {'a', 'b'};
    EXPECT_EQ(fieldText(unterminated), "ab");
}

// A cut at each position across characters of one to four bytes keeps every whole character before it.
TEST(Text, CutsEndOnACharactersEnd) {
    struct CutCase {
        std::string_view text;
        // Ascending, and starting with 0 for a cut before the first character.
        std::vector<size_t> ends;  // where a character ends
    };
    const CutCase kCases[] = {
        {.text = "a\u00e9b", .ends = {0, 1, 3, 4}},
        {.text = "a麻b", .ends = {0, 1, 4, 5}},
        {.text = "a\U0001F004b", .ends = {0, 1, 5, 6}},
        {.text = "\U0001F004\U0001F004", .ends = {0, 4, 8}},
        {.text = "麻\u00e9\U0001F004", .ends = {0, 3, 5, 9}},
        // Bytes that are no character are cut where they stand.
        {.text = "\x80\x80\x80\x80\x80\x80", .ends = {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const CutCase& cut : kCases) {
        // Runs one past the text's size, where the whole text must come back.
        for (size_t most = 0; most <= cut.text.size() + 1; ++most) {
            size_t expected = 0;
            for (const size_t end : cut.ends) {
                // Keeps the largest end that isn't above the limit. For "a麻b" and a limit of 3
                // that is 1, so only "a" is left.
                expected = end <= most ? end : expected;
            }
            EXPECT_EQ(cutUtf8(cut.text, most), cut.text.substr(0, expected)) << cut.text << " at " << most;
        }
    }
}

TEST(Charset, WhatDoesNotConvertOrFitIsEmpty) {
    EXPECT_EQ(utf8ToGb2312("a中"), "a\xD6\xD0");
    // "發" is a traditional character that GB2312 lacks. The whole result is empty, including the
    // "a" that would convert.
    EXPECT_EQ(utf8ToGb2312("a發"), "");
    EXPECT_EQ(gb2312ToUtf8("a\xD6"), "");
    // An input of 2048 bytes is converted; one byte more is refused, not cut.
    EXPECT_EQ(gb2312ToUtf8(std::string(2048, 'a')).size(), 2048U);
    EXPECT_EQ(gb2312ToUtf8(std::string(2049, 'a')), "");
}

TEST(Format, IsBoundedAndTakesItsOwnResultAsAnArgument) {
    // The inner result must stay intact while the outer call reads it, so the two calls can't
    // share one buffer.
    EXPECT_STREQ(GetFormatString("<%s>", GetFormatString("%d", 42)), "<42>");
    const std::string longText(20000, 'x');
    EXPECT_EQ(std::string(GetFormatString("%s", longText.c_str())).size(), 16383U);
    // formatText has no such bound and returns the whole text.
    EXPECT_EQ(formatText("%s", longText.c_str()), longText);
    for (const size_t length : {511U, 512U, 513U}) {
        const std::string text(length, 'y');
        EXPECT_EQ(formatText("%s", text.c_str()), text);
    }
    EXPECT_EQ(formatText("%s", ""), "");
}

// However a long text falls on the buffer's end, the cut leaves no part of a character.
TEST(Format, CutsALongTextBetweenCharacters) {
    constexpr size_t kBound = 16383;
    for (const std::string_view character : {"\u00e9", "麻", "\U0001F004"}) {
        for (size_t shift = 0; shift <= character.size(); ++shift) {
            const std::string text = std::string(kBound - shift, 'x') + std::string(character) + "y";
            // The bound itself is reached only when the character fits completely; otherwise the
            // text ends where the character began.
            const size_t kept = shift == character.size() ? kBound : kBound - shift;
            EXPECT_EQ(GetFormatString("%s", text.c_str()), text.substr(0, kept)) << character << " " << shift;
        }
    }
}

}  // namespace
