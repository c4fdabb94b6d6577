/*
 * Checks the small conversion helpers on their own, without a stage: rectangle tests, float to
 * pixel conversion, reading points from text, UTF-8 detection and colour packing. Most of the
 * cases are edge values, such as null pointers, infinities and broken byte sequences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "gui/core/widget/geometry_text.h"
#include "gui/core/widget/gui_helpers.h"
#include "gui/core/widget/node_to_gui.h"

TEST(GuiHelpers, RectanglesThatTouchOverlap) {
    const Rect square(0, 0, 10, 10);
    const Rect touching(10, 0, 20, 10);
    const Rect apart(11, 0, 20, 10);
    // Has no width, so it overlaps nothing even though it lies inside the square.
    const Rect line(5, 5, 5, 9);
    Rect common;
    EXPECT_TRUE(IntersectRect(&common, &square, &touching));
    EXPECT_FALSE(IntersectRect(&common, &square, &apart));
    EXPECT_FALSE(IntersectRect(&common, &square, &line));
    EXPECT_FALSE(IntersectRect(&common, &square, nullptr));
    // Still the result of the first call: the shared edge as a rectangle of zero width. The failed
    // calls leave the output untouched.
    EXPECT_EQ(common, Rect(10, 0, 10, 10));
    EXPECT_TRUE(EqualRect(nullptr, nullptr));
    EXPECT_FALSE(EqualRect(&touching, &apart));
}

TEST(GuiHelpers, WholePixelsCutTowardZeroAndStopAtTheLimits) {
    const struct {
        FLOAT value;
        LONG pixels;
    } kCases[] = {
        {1.9F, 1},
        {-1.9F, -1},
        {0, 0},
        {1e20F, INT32_MAX},
        {-1e20F, INT32_MIN},
        {HUGE_VALF, INT32_MAX},
        {-HUGE_VALF, INT32_MIN},
        {NAN, 0},
    };
    for (const auto& row : kCases) {
        EXPECT_EQ(wholePixels(row.value), row.pixels) << row.value;
    }
}

TEST(GuiHelpers, PointsAreReadLeniently) {
    const struct {
        LPCSTR text;
        Point point;
    } kCases[] = {
        {" 1.5 , -2", {1.5, -2}}, {",5", {0, 5}},      {"7", {7, 0}},         {"", {0, 0}},       {nullptr, {0, 0}},
        {"+3px,4e1,9", {3, 40}},  {"nan,inf", {0, 0}}, {"1e99,0x10", {0, 0}}, {"a,.5", {0, 0.5}},
    };
    for (const auto& row : kCases) {
        EXPECT_EQ(Point(PointStruct(row.text)), row.point) << (row.text ? row.text : "null");
    }
}

TEST(GuiHelpers, RecognisesNonAsciiUtf8) {
    const struct {
        LPCSTR text;
        int maxChars;
        bool expected;
    } kCases[] = {
        {"plain", -1, false},    {"a麻将", -1, true},       {"\xE9\xBA", -1, false}, {"\xBA", -1, false},
        {"\xC3\x41", -1, false}, {"\xC3\xA9\xBA", 1, true}, {"ab麻", 2, false},
    };
    for (const auto& row : kCases) {
        EXPECT_EQ(IsWordsUTF8(row.text, static_cast<int>(std::strlen(row.text)), row.maxChars), row.expected)
            << row.text;
    }
}

TEST(GuiHelpers, ColoursKeepTheirChannels) {
    // The bytes are alpha, red, green, blue from the top; the three-channel colour drops the
    // alpha, while the float form keeps it both ways.
    EXPECT_EQ(CNodeToGUI::getColor(DWORD{0x80FF4001}), (engine::Color3{0xFF, 0x40, 0x01}));
    EXPECT_EQ(CNodeToGUI::getColor(engine::Color3{1, 2, 3}), 0x010203U);
    EXPECT_EQ(CNodeToGUI::getColor4f(CNodeToGUI::getColor4f(DWORD{0x80FF4001})), 0x80FF4001U);
    EXPECT_EQ(CNodeToGUI::getBlendFactor(5), engine::BlendFactor::kOneMinusSrcAlpha);
    EXPECT_EQ(CNodeToGUI::getBlendFactor(11), engine::BlendFactor::kZero);
}
