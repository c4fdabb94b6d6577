/*
 * Checks text from its bytes to its pixels: decoding, breaking into lines, and the labels that
 * draw the result. Decoder and line breaker are compared by value, with no stage. The label tests
 * share a fixture that puts each label at the same corner, then read its content size and search
 * screenshots for areas of a color. Screenshots count y downwards while node positions count it
 * upwards.
 */
#include <gtest/gtest.h>

#include "engine/files/file_system.h"
#include "engine/nodes/draw_node.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/characters.h"
#include "engine/text/system_label.h"
#include "support/common/log_capture.h"
#include "support/common/paths.h"
#include "support/engine/stage.h"
#include "support/engine/text_fixtures.h"

namespace engine {
namespace {

constexpr Color3 kRed = {255, 0, 0};

TEST(Characters, DamagedTextKeepsOneCodeForEachCharacter) {
    EXPECT_EQ(decodeUtf8("aé中"), u"aé中");
    // Continuation bytes with no character before them vanish instead of becoming a replacement.
    EXPECT_EQ(decodeUtf8("\x80\x80z"), u"z");
    // A lead byte and all continuation bytes after it count as one character, so each row gives a
    // single replacement: cut short, overlong, a surrogate, an invalid byte, too many
    // continuations, even an "a" with stray ones. The emoji is valid but needs two UTF-16 codes,
    // which would break the rule of one code each.
    for (const std::string damaged :
         {"\xE4\xB8", "\xC0\x80", "\xED\xA0\x80", "\xFF", "😀", "\xE4\xB8\xAD\xAD\xAD", "a\x80", "a\x80\x80"}) {
        EXPECT_EQ(decodeUtf8(damaged + "z"), u"\uFFFDz");
    }
}

TEST(LineBreaker, BreaksWhereAReaderExpects) {
    const struct {
        std::u16string_view text;
        // Every character is 1 wide here, so this is the number of characters in a line. Zero
        // means no limit, while 0.5 still puts one character on each line.
        float width;
        LineBreak mode;
        // A bar closes each line, so an empty line shows as a bar of its own: a final newline
        // yields one, an empty text yields no line at all.
        std::u16string_view lines;
    } cases[] = {
        {u"one two three", 7, LineBreak::kBetweenWords, u"one two|three|"},
        {u"one two", 5, LineBreak::kAnywhere, u"one t|wo|"},
        {u"one   two", 4, LineBreak::kAnywhere, u"one|two|"},
        {u"mahjong", 3, LineBreak::kBetweenWords, u"mah|jon|g|"},
        {u"碰杠胡，过", 3, LineBreak::kBetweenWords, u"碰杠|胡，过|"},
        {u"胡（番）", 2, LineBreak::kBetweenWords, u"胡|（番|）|"},
        {u"得到88番", 3, LineBreak::kBetweenWords, u"得到|88番|"},
        {u"a\n\nbc\n", 0, LineBreak::kAnywhere, u"a||bc||"},
        {u"ab", 0.5, LineBreak::kAnywhere, u"a|b|"},
        {u"", 3, LineBreak::kAnywhere, u""},
    };
    for (const auto& row : cases) {
        std::u16string joined;
        for (const TextLine& line : breakLines(row.text, row.width, row.mode, [](char16_t) { return 1.0F; })) {
            joined.append(line.codes).push_back(u'|');
        }
        EXPECT_EQ(joined, row.lines);
    }
}

class Labels : public testing::Test {
protected:
    Labels() { files::setFolders(assetsFolder(), folder.path()); }

    template <typename Label>
    Label* atTopLeft(Label* label) {
        // The anchor is the upper left corner, so on the 200 high stage the text starts at {10,
        // 10} of a screenshot, and it stays there when the label changes its size.
        label->setAnchorPoint({0, 1});
        label->setPosition({10, 190});
        return stage.add(label);
    }

    TempFolder folder;
    Stage stage{300, 200};
};

TEST_F(Labels, BitmapTextWrapsAndTagsItsCharactersByIndex) {
    BitmapLabel* label = atTopLeft(BitmapLabel::create("ab 一?二", writeBlockFont(folder.path()), 25));
    EXPECT_EQ(label->font().nominalSize(), 20);
    // Each glyph advances by 10, so a width of 25 holds two. The unknown character takes up no
    // room, which leaves "ab" above the other two.
    EXPECT_EQ(label->contentSize(), (Size{20, 40}));
    EXPECT_EQ(label->characterAt(4), nullptr) << "the font has no question mark";

    // Indexes count the characters of the string, including the space and the one without a glyph,
    // so 5 is the last. It stands second in the second line: its cell begins at {20, 30} and its
    // ink one pixel right and two down.
    label->characterAt(5)->setColor(kRed);
    EXPECT_EQ(areaOfColor(stage.screenshot(), kRed), (Rect{21, 32, 8, 16}));

    label->setFontScale(0.5);
    // Sizes are given before the font scale: five glyphs of 10 make 50, drawn 25 wide, which just
    // fits.
    EXPECT_EQ(label->contentSize(), (Size{50, 20})) << "half the size fits twice as much";

    label->setFontScale(1);
    // Set before the string changes, so the opacity must also reach characters made later. White
    // at half opacity over black gives the gray below.
    label->setOpacity(128);
    label->setString("c");
    EXPECT_EQ(label->children().size(), 1U);
    EXPECT_TRUE(isNear(stage.pixel(15, 20), {128, 128, 128}));
}

TEST_F(Labels, BadFontsAreLoggedAndNotRemembered) {
    const LogCapture log;
    EXPECT_EQ(BitmapLabel::create("a", folder.path() + "font.fnt"), nullptr);
    EXPECT_EQ(BitmapLabel::create("a", folder.write("cut.fnt", "info size=\"\npage file")), nullptr);
    EXPECT_EQ(BitmapLabel::create("a", folder.write("bare.fnt", "common lineHeight=9\npage file=no.png")), nullptr);
    EXPECT_TRUE(log.contains("font.fnt") && log.contains("cut.fnt") && log.contains("no.png")) << log.text();
    EXPECT_NE(BitmapLabel::create("a", writeBlockFont(folder.path())), nullptr);
}

TEST_F(Labels, SystemTextWrapsAndAlignsInItsBox) {
    const float line = SystemLabel::measure("胡", 20).height;
    SystemLabel* label = atTopLeft(SystemLabel::create("东南西北中发白", {.fontSize = 20}));
    EXPECT_EQ(label->contentSize(), (Size{140, line}));

    label->setDimensions({70, 0});
    // Seven characters of 20 in a width of 70 make lines of three, three and one. The ink is
    // therefore about 60 wide, not 70.
    EXPECT_EQ(label->contentSize(), (Size{70, 3 * line}));
    EXPECT_NEAR(areaOfColor(stage.screenshot(), kWhite).width, 60, 5);

    label->setDimensions({70, 2.5F * line});
    EXPECT_NEAR(areaOfColor(stage.screenshot(), kWhite).height, 2 * line, 8) << "the third line does not fit";

    label->setDimensions({200, 100});
    label->setHorizontalAlignment(HorizontalAlignment::kRight);
    label->setVerticalAlignment(VerticalAlignment::kBottom);
    // The box runs from {10, 10} to {210, 110} in the screenshot. The tolerance allows for glyphs
    // that do not fill their cells.
    const Rect ink = areaOfColor(stage.screenshot(), kWhite);
    EXPECT_NEAR(ink.maxX(), 210, 5);
    EXPECT_NEAR(ink.maxY(), 110, 5);
}

// A label changed again and again, drawn between some of the changes and not others, looks like a new one.
TEST_F(Labels, SystemTextLaidOutAgainShowsWhatANewLabelShows) {
    const std::string longText = "one two three four five six seven eight nine ten eleven";
    const struct {
        std::string text;
        float fontSize;
        Size box;
        bool drawn;
    } steps[] = {
        {"东南西北中发白", 20, {}, false},
        {"东南西北中发白", 20, {70, 0}, true},
        {"东南西北中发白", 20, {70, 0}, true},
        {longText, 16, {120, 0}, false},
        {longText, 16, {120, 50}, true},
        {"胡", 16, {120, 50}, true},
        {"胡", 24, {120, 50}, false},
        {"a\xE4\xB8 b\nc", 24, {}, true},
        {"", 24, {}, true},
        {"自摸", 18, {}, true},
    };
    SystemLabel* label = atTopLeft(SystemLabel::create("", {.fontSize = 20}));
    for (const auto& step : steps) {
        label->setString(step.text.c_str());
        label->setFontSize(step.fontSize);
        label->setDimensions(step.box);
        SystemLabel* fresh =
            atTopLeft(SystemLabel::create(step.text.c_str(), {.fontSize = step.fontSize, .dimensions = step.box}));
        EXPECT_EQ(label->contentSize(), fresh->contentSize()) << step.text;
        if (step.drawn) {
            // Both labels lie at the same place, so one is hidden while the other is pictured.
            fresh->setVisible(false);
            const Image mine = stage.screenshot();
            fresh->setVisible(true);
            label->setVisible(false);
            EXPECT_TRUE(stage.screenshot() == mine) << step.text;
            label->setVisible(true);
        }
        fresh->removeFromParent();
    }
}

TEST_F(Labels, StrokeSurroundsTheTintedTextAndSurvivesALostContext) {
    // A dot larger than the stage covers the black background, so any black found later is the
    // stroke.
    stage.add(DrawNode::create())->drawDot({150, 100}, 400, {0, 1, 0, 1});
    SystemLabel* label = atTopLeft(SystemLabel::create("国", {.fontSize = 60}));
    label->setColor(kRed);
    EXPECT_EQ(areaOfColor(stage.screenshot(), kBlack), Rect());

    label->enableStroke(2);
    const Image picture = stage.screenshot();
    const Rect text = areaOfColor(picture, kRed);
    const Rect stroke = areaOfColor(picture, kBlack);
    EXPECT_NEAR(stroke.x, text.x - 2, 1);
    EXPECT_NEAR(stroke.maxY(), text.maxY() + 2, 1);

    stage.recreateContext();
    EXPECT_TRUE(stage.screenshot() == picture);
}

TEST_F(Labels, ScaledSystemTextIsAsSharpAsTextOfThatSize) {
    SystemLabel* label = atTopLeft(SystemLabel::create("自摸", {.fontSize = 18}));
    const auto solidPixels = [&] {
        stage.stepAndDraw(2);
        const Image picture = stage.screenshot();
        return std::count_if(picture.pixels.begin(), picture.pixels.end(), [](Color4 pixel) { return pixel.r > 200; });
    };
    const auto unscaled = solidPixels();
    // Without this, two empty pictures would pass as equally sharp.
    ASSERT_GT(unscaled, 20);

    label->setFontSize(24);
    // Draws once at 24, so the label already has a picture of that size when it is scaled. 24 *
    // 0.75 is 18 again.
    solidPixels();
    label->setScale(0.75);
    // Off the pixel grid on purpose: text drawn between pixels would blur and lose solid ones.
    label->setPosition({10.4, 189.5});
    EXPECT_EQ(solidPixels(), unscaled);
}

}  // namespace
}  // namespace engine
