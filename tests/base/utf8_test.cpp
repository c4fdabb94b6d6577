#include "base/utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, EveryLengthSurvivesTheRoundTrip) {
    const std::string text = "aé中🀄";
    EXPECT_TRUE(isValidUtf8(text));
    EXPECT_EQ(utf8ToUtf16(text), u"aé中🀄");
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
}

TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
    // A stray trail, a cut character, an overlong form, a surrogate, and a code beyond the last.
    for (const std::string text : {"\x80", "\xE4\xB8", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(isValidUtf8(text));
        EXPECT_EQ(utf8ToUtf16(text + "a"), std::u16string(text.size(), u'\uFFFD') + u"a");
    }
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83C, u'a', 0xDC04}), "\uFFFDa\uFFFD");
}
