/*
 * Plays a player at two chained text fields. Taps or direct calls open a recording keyboard, whose
 * input goes to the field in use, and the results are read from the text, the commands sent and
 * screenshots. Confirming passes the keyboard from name to password, while leaving or cancelling
 * ends the input without that step.
 */
#include <gtest/gtest.h>

#include "gui/config/controls/ui_edit_ctrl.h"
#include "gui/config/controls/ui_text_ctrl.h"
#include "gui/core/nodes/edit_box_ex.h"
#include "gui/core/widget/gui_atr.h"
#include "support/engine/text_fixtures.h"
#include "support/gui/gui_stage.h"

namespace {

namespace keyboard = engine::keyboard;

class EditControl : public testing::Test {
protected:
    EditControl() { name->SetNextEditCtrl(password); }

    // Declared before the stage and therefore destroyed after it, so the keyboard host is still
    // there while the fields go.
    RecordingKeyboard host;
    GuiStage stage{300, 200};
    uiEditCtrl* name = stage.addWidget<uiEditCtrl>("name", {10, 10, 210, 50});
    uiEditCtrl* password = stage.addWidget<uiEditCtrl>("password", {10, 60, 210, 100});
};

TEST_F(EditControl, AFormIsFilledFieldAfterField) {
    password->SetEncryption(2);
    stage.tap(20, 20);
    ASSERT_TRUE(host.isShown);
    EXPECT_EQ(host.request.area.y, 10);
    // Unfinished input is replaced by what is typed next, so no "que" remains. Erasing then
    // removes the whole last character, not a single byte.
    keyboard::compose("que");
    keyboard::type("雀神啊");
    keyboard::eraseLast();
    stage.takeCommands();

    keyboard::confirm();
    EXPECT_STREQ(name->GetText(), "雀神");
    // The length counts bytes: two characters of three bytes each.
    EXPECT_EQ(name->GetTextLength(), 6U);
    EXPECT_EQ(stage.takeCommands(), "name:128/0 name:528 password:128/1");
    EXPECT_TRUE(host.isShown && host.request.masked);

    keyboard::replace("secret");
    keyboard::confirm();
    EXPECT_STREQ(password->GetText(), "secret");
    EXPECT_FALSE(host.isShown || password->IsFocus());
}

TEST_F(EditControl, APasswordShowsOnlyItsLengthAndIgnoresFades) {
    password->SetEncryption(TRUE);
    password->SetText("abc");
    const engine::Image masked = stage.screenshot();
    EXPECT_GT(areaOfColor(masked, engine::kWhite).width, 0);

    // Three characters like "abc", although nine bytes instead of three. The picture may not
    // change, not even at zero opacity.
    password->SetText("一二三");
    password->SetAlpha(0, TRUE);
    EXPECT_TRUE(stage.screenshot() == masked);
    password->SetEncryption(FALSE);
    EXPECT_FALSE(stage.screenshot() == masked);
}

TEST_F(EditControl, ALongTextStaysInsideTheField) {
    // Yields 99 zeros and a 1, far more than the field from x = 10 to 210 can show.
    name->Format("%0100d", 1);
    const engine::Rect ink = areaOfColor(stage.screenshot(), engine::kWhite);
    EXPECT_GT(ink.width, 170);
    EXPECT_LE(ink.maxX(), 210);
}

TEST_F(EditControl, AFormattedTextIsCutWhereACharacterEnds) {
    // At most 1023 bytes are kept and 梅 takes three. After 1020 letters it just fits; after 1021
    // it would need 1024, so it is dropped whole.
    const struct {
        std::string text;
        UINT kept;
    } kCases[] = {
        {std::string(1020, 'a') + "梅", 1023},
        {std::string(1021, 'a') + "梅", 1021},
        {std::string(1022, 'a') + "梅梅", 1022},
        {std::string(1023, 'a') + "梅", 1023},
    };
    for (const auto& [text, kept] : kCases) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(name->Format("%s", text.c_str()), kept);
        EXPECT_EQ(std::string_view(name->GetText()), std::string_view(text).substr(0, kept));
    }
}

TEST_F(EditControl, ModeAndLimitBindThePlayer) {
    name->SetLineLimit(3);
    name->AttachWithIME();
    // The line break and the incomplete character are dropped before counting, so three full
    // characters still fit the limit.
    keyboard::replace("\n\xE4\xB8一二三四");
    EXPECT_STREQ(name->GetText(), "一二三");
    name->SetInputMode(EditCtrlInputMode::kNumeric);
    keyboard::replace("-1一x2");
    EXPECT_STREQ(name->GetText(), "12");
    // Text inserted by code passes both the numeric mode and the limit of three: "abc" before "12"
    // makes 5.
    EXPECT_EQ(name->InsertText(0, "abc"), 5U);
}

TEST_F(EditControl, LeavingOrCancellingNeitherConfirmsNorChains) {
    name->AttachWithIME();
    keyboard::type("kept");
    name->DetachWithIME();
    EXPECT_TRUE(host.isShown);
    keyboard::leave();
    name->AttachWithIME();
    // Cancelling restores the text the field held when this input began, whereas leaving, as
    // above, keeps what was typed.
    keyboard::type(" dropped");
    keyboard::cancel();
    EXPECT_STREQ(name->GetText(), "kept");
    // Only the two losses of focus are reported: no confirmation, and no focus for password.
    EXPECT_EQ(stage.takeCommands(), "name:128/0 name:128/0");

    name->SetVisible(FALSE);
    name->AttachWithIME();
    EXPECT_FALSE(host.isShown);
}

TEST_F(EditControl, FieldsMayGoWhileTheyAreInUse) {
    password->AttachWithIME();
    password->RemoveSelf(TRUE);
    stage.step(2);
    EXPECT_FALSE(host.isShown);
    EXPECT_EQ(CEditBoxEx::ms_pNowEdit, nullptr);

    // The field is removed inside its own confirmation, and its successor is already gone, so the
    // keyboard has nowhere to move on to.
    stage.root().onCommand = [](HGUI child, const SentCommand& command) {
        if (command.cmd == Command::kEditReturn) {
            child->RemoveSelf(TRUE);
        }
    };
    name->AttachWithIME();
    keyboard::confirm();
    stage.step(2);
    EXPECT_FALSE(host.isShown);
}

TEST_F(EditControl, CountsAsATextAndRemembersOnlyTheSingleFontSetters) {
    EXPECT_TRUE(name->TestKindOf(uiTextCtrl::GetThisClassInfo()));
    // Setting name and size together leaves the remembered values at their defaults; only the
    // separate setter changes what is read back.
    name->SetFont("Thonburi", 30);
    EXPECT_STREQ(name->GetFontName(), "");
    EXPECT_EQ(name->GetFontSize(), 16);
    name->SetFontSize(30);
    EXPECT_EQ(name->GetFontSize(), 30);
}

}  // namespace
