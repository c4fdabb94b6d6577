/*
 * Compares the two text controls, one drawn from a bitmap font and one from system fonts. A shared
 * routine checks the rules that both must keep, and separate tests cover wrapping, shortening,
 * alignment and colours. The fixture writes a font of plain blocks first, so bitmap text can be
 * checked to the pixel, while system text is given some tolerance. The UTF-8 helpers are tested on
 * their own.
 */
#include <gtest/gtest.h>

#include "gui/config/controls/ui_bm_text.h"
#include "gui/config/controls/ui_text_ctrl.h"
#include "gui/core/nodes/bm_text_sprite.h"
#include "gui/core/nodes/ttf_label_ex.h"
#include "gui/core/nodes/utf8.h"
#include "gui/core/widget/gui_atr.h"
#include "support/engine/text_fixtures.h"
#include "support/gui/gui_stage.h"

namespace {

constexpr engine::Color3 kRed = {255, 0, 0};
constexpr engine::Color3 kBlue = {0, 0, 255};

class TextControls : public testing::Test {
protected:
    TextControls() { writeBlockFont(stage.writableFolder() + "Resources/Fonts/"); }

    template <typename Control>
    Control* add(float width, float height) {
        return stage.addWidget<Control>("text", {10, 10, 10 + width, 10 + height});
    }

    engine::Rect areaOf(engine::Color3 color) { return areaOfColor(stage.screenshot(), color); }

    template <typename Control>
    void expectSharedRules() {
        Control* text = add<Control>(0, 0);
        text->SetText("一二三");
        const float threeCharacters = text->GetGuiW();
        EXPECT_EQ(text->SetLineLimit(3), 3U);
        // The limit cuts what is shown, not what is stored: all five characters are counted, yet
        // the width stays that of three.
        EXPECT_EQ(text->SetText("一二三四五", 1), 5U);
        EXPECT_EQ(text->GetGuiW(), threeCharacters);

        // Positions are byte offsets, so 3 lies just after the first character. One beyond the
        // end, such as 999, appends.
        text->InsertText(3, "a");
        EXPECT_EQ(text->InsertText(999, "z"), 7U);
        // Hands the control its own buffer, which must not be overwritten before it has been read.
        text->SetText(text->GetText());
        EXPECT_STREQ(text->GetText(), "一a二三四五z");
        EXPECT_EQ(text->Format("%2000d", 1), 1023U);
        EXPECT_EQ(text->SetText(nullptr), 0U);
        // The call succeeds, but 2 does not switch the ellipsis on.
        EXPECT_TRUE(text->SetEndEllipsis(2));
        EXPECT_FALSE(text->HasEndEllipsis());

        text->SetText("abc");
        EXPECT_EQ(text->GetStartPosX(), 10);
        EXPECT_EQ(text->GetStartPosY(), 10);
        text->SetReference(&stage.root(), HOR_ALIGN::kRightRight, VER_ALIGN::kTopTop, {});
        // The shorter text must move right, so that its right edge stays on the reference's edge.
        text->SetText("a");
        EXPECT_EQ(text->GetStartPosX() + text->GetGuiW(), stage.root().GetGuiW());

        // Creating the control again clears the text and alignment left from before.
        ASSERT_TRUE(text->Create("again", 0, 0, &stage.root(), nullptr));
        stage.step(2);
        EXPECT_STREQ(text->GetText(), "");
        EXPECT_EQ(text->GetHorAlign(), HOR_ALIGN::kLeftLeft);
    }

    GuiStage stage{300, 200};
};

TEST(Utf8, CountsCharactersAndSurvivesStrayBytes) {
    // The characters take 1, 3 and 1 bytes, so two of them end at offset 4. Asking for nine stops
    // at the end, 5.
    EXPECT_EQ(GetUTF8CharOffset("a中b", 2), 4U);
    EXPECT_EQ(GetUTF8CharOffset("a中b", 9), 5U);
    EXPECT_EQ(GetUTF8FirstCharLength("中b"), 3U);
    EXPECT_EQ(GetUTF8LastCharLength("a中b", 4), 3U);
    // A length beyond the end of the text gives 0, and so do continuation bytes without a leading
    // byte.
    EXPECT_EQ(GetUTF8LastCharLength("a", 2), 0U);
    EXPECT_EQ(GetUTF8LastCharLength("\x80\x80", 2), 0U);
}

TEST_F(TextControls, BothLimitInsertFormatAndKeepTheirPlace) {
    expectSharedRules<uiBMText>();
    expectSharedRules<uiTextCtrl>();
}

TEST_F(TextControls, BitmapTextWrapsOrEndsInAnEllipsis) {
    auto* text = add<uiBMText>(100, 0);
    text->SetText("a\n一二三四五一二三四五一二");
    // Ten characters of width 10 fill a line, so "a", ten and two make three lines of 20.
    EXPECT_EQ(text->GetGuiH(), 60);

    // Three full stops are 15 wide, so two characters of 8 give way.
    text->SetEndEllipsis(TRUE);
    text->SetText(text->GetText());
    const CBMFontLabelEx& label = *nodeAs<CBMTextSprite>(*text)->getBMFont();
    EXPECT_EQ(label.contentSize(), (engine::Size{8 * 10 + 3 * 6, 40}));

    text->SetDimensions({12, 0});
    EXPECT_EQ(label.contentSize().width, 10 + 3 * 6) << "the only character stays";
}

TEST_F(TextControls, BitmapTextLiesInItsBoxAtItsFontSize) {
    auto* text = add<uiBMText>(200, 0);
    // The text is 40 wide in a box of 200, which leaves 160 free: shifts of 0, 80 and 160. The ink
    // begins 2 further in, at 12, 92 and 172.
    for (const auto& [layout, left] :
         {std::pair{TextLayout::kStart, 12}, {TextLayout::kCenter, 92}, {TextLayout::kEnd, 172}}) {
        text->SetHorzLayout(layout);
        text->SetFontSize(40);
        text->SetText("ab");
        EXPECT_EQ(areaOf(engine::kWhite), (engine::Rect{static_cast<float>(left), 14, 36, 32}));
    }
    // Tries each size up to 99, since a rounding slip would show at only some of them.
    for (LONG size = 1; size < 100; ++size) {
        text->SetFontSize(size);
        EXPECT_EQ(text->GetFontSize(), size);
    }
}

TEST_F(TextControls, BitmapTextTakesOutlinesAndColours) {
    auto* text = add<uiBMText>(0, 0);
    text->SetText("一二");
    text->SetBorderColor(0xFF0000FF);
    text->SetBorderStyle(kBorderShadow);
    // The glyphs cover x from 11 to 29 and y from 12 to 28. A shadow moves that area by one pixel
    // right and down, while the outline widens it by one on each side.
    EXPECT_EQ(areaOf(kBlue), (engine::Rect{12, 13, 18, 16}));
    text->SetBorderStyle(99);
    text->SetBorderStyle(0);
    EXPECT_EQ(areaOf(kBlue), (engine::Rect{10, 11, 20, 18}));

    text->SetCharColor(1, 0xFFFF0000);
    // The text has only the indexes 0 and 1, so this call changes nothing and reading the colour
    // back gives 0.
    text->SetCharColor(2, 0xFFFF0000);
    EXPECT_EQ(areaOf(kRed), (engine::Rect{21, 12, 8, 16}));
    EXPECT_EQ(text->GetCharColor(2), 0U);

    text->SetGray(TRUE);
    text->SetTextColor(0xFFFF0000);
    // Red turns into the grey of its brightness: 0.299 * 255 is about 76.
    EXPECT_TRUE(isNear(stage.pixel(15, 20), {76, 76, 76}, 0));
    text->SetGray(FALSE);
    // The colour comes back without its alpha byte.
    EXPECT_EQ(text->GetTextColor(), 0xFF0000U);

    text->SetAlpha(0, FALSE);
    EXPECT_EQ(areaOf(kBlue), engine::Rect());
}

TEST_F(TextControls, SystemTextEndsInAnEllipsisThatFits) {
    auto* text = add<uiTextCtrl>(100, 0);
    text->SetText("清一色对对和杠上开花");
    const float twoLines = text->GetGuiH();
    text->SetEndEllipsis(TRUE);
    text->SetText(text->GetText());
    EXPECT_EQ(text->GetGuiH(), twoLines / 2);

    const auto shortened = [&](std::string words) {
        nodeAs<CTTFLabelEx>(*text)->calcStringOmit(words);
        return words;
    };
    EXPECT_EQ(shortened("清一色对对和"), "清一色对对和");
    // Six characters fit into 100. With a seventh, only five stay, to make room for the stops.
    EXPECT_EQ(shortened("清一色对对和杠"), "清一色对对...");
    text->SetDimensions({5, 0});
    // When not even the stops fit, they still remain alone, whereas bitmap text keeps one
    // character before them.
    EXPECT_EQ(shortened("\x80\x80清一色"), "...");
}

TEST_F(TextControls, SystemTextBeginsCentredAndKeepsAFixedBox) {
    EXPECT_EQ(add<uiTextCtrl>(0, 40)->GetDimensions().height, 0);

    auto* text = add<uiTextCtrl>(200, 100);
    text->SetFontSize(40);
    EXPECT_EQ(text->SetTextColor(0xFFFF0000), static_cast<DWORD>(TRUE));
    text->SetText("国");
    EXPECT_EQ(text->GetGuiH(), 100);
    EXPECT_EQ(text->GetVertLayout(), TextLayout::kStart);
    // At size 40 the centred character starts near 10 + (200 - 40) / 2 = 90, plus a small margin.
    // Aligned to the start, the same margin gives about 14.
    EXPECT_NEAR(areaOf(kRed).x, 94, 4);
    text->SetHorzLayout(TextLayout::kStart);
    EXPECT_NEAR(areaOf(kRed).x, 14, 4);
}

TEST_F(TextControls, ANodeOfAnotherKindAnswersNeutrally) {
    auto* text = new uiBMText();
    char missing[] = "Fonts/missing.fnt";
    EXPECT_FALSE(text->Create("text", 0, 0, nullptr, missing));
    // Calls the base class's version to give the control a plain node. The text methods then find
    // no text node and must answer with zero or null.
    text->GUI::Create("text", 5, 5, nullptr, nullptr);
    EXPECT_EQ(text->SetText("a"), 0U);
    EXPECT_EQ(text->GetText(), nullptr);
    EXPECT_EQ(text->SetTextColor(0xFFFFFF), 0U);
    EXPECT_FALSE(text->SetEndEllipsis(TRUE));
}

}  // namespace
