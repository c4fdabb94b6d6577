#include "gui/editor/util/editor_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gui/editor/util/frames.h"
#include "support/common/paths.h"

namespace {

TEST(EditorText, FormattersWriteTheKeyframeTexts) {
    EXPECT_STREQ(FormatPointF2(12.5F, 3), "12.50,3.00");
    EXPECT_STREQ(FormatPointF1(0.5F, 0.5F), "0.5,0.5");
    EXPECT_STREQ(FormatByte(255), "255");
    EXPECT_STREQ(FormatByte(300), "44");
    EXPECT_STREQ(FormatWhole(89.6F), "90");
    EXPECT_STREQ(FormatInt(-3), "-3");
    EXPECT_STREQ(FormatColor(0xFF00FF), "16711935");
}

TEST(EditorText, TrimmingDropsOnlyZerosAfterThePoint) {
    const std::pair<const char*, const char*> kCases[] = {
        {"12.50", "12.5"}, {"3.000", "3"}, {"0.00", "0"},  {"-0.10", "-0.1"},
        {"100", "100"},    {"0", "0"},     {"10.0", "10"}, {"2.05", "2.05"},
    };
    for (const auto& [text, trimmed] : kCases) {
        std::string number = text;
        EXPECT_TRUE(TrimNumber(number));
        EXPECT_EQ(number, trimmed) << text;
    }
    std::string empty;
    EXPECT_FALSE(TrimNumber(empty));
}

TEST(EditorText, TheScanListsEveryFileBelowTheFolderByItsBareName) {
    const TempFolder folder;
    folder.write("Resources/a.png", "a");
    folder.write("Resources/ui/b.png", "b");
    folder.write("Resources/ui/deeper/c.xml", "c");
    std::vector<std::string> names;
    ScanPictures(folder.path() + "missing", 0, names);
    EXPECT_TRUE(names.empty());

    ScanPictures(folder.path() + "Resources", 0, names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b.png", "c.xml"}));
}

TEST(EditorText, SecondsBecomeTheNearestFrame) {
    // k/60 in float times 60 falls just short of k for many k; truncation would lose those frames.
    for (UINT frame = 0; frame <= 150; ++frame) {
        EXPECT_EQ(FrameOfSeconds(static_cast<float>(frame) / 60.0F), frame);
    }
    EXPECT_EQ(FrameOfSeconds(29.0F / 60.0F), 29U);
    EXPECT_EQ(FrameOfSeconds(-1), 0U);
}

}  // namespace
