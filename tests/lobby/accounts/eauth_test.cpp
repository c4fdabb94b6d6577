/*
 * Pushes security challenges into the module as the server would and reads the texts the panel
 * shows for them. Kind 1 is a key, whose number is spelled out as four positions; kind 2 is a
 * card, whose positions are split at the separator into three labels. The splitting helpers are
 * also called directly for their edge cases.
 */
#include "lobby/accounts/security/eauth.h"

#include "account_module_test.h"

namespace {

class SecurityCheck : public ModuleTest<CEauth> {
protected:
    void SetUp() override {
        open(panels("KW_GUI_MIKA_BACK KW_ECARD KW_EKEY KW_EMOBILE") +
             labels("KW_ECARD_TEXT0 KW_ECARD_TEXT1 KW_ECARD_TEXT2 KW_EKEY_TEXT KW_MIKA_TEXT") +
             elements("EditCtrl", "KW_ECARD_PASSWORD0 KW_ECARD_PASSWORD1 KW_ECARD_PASSWORD2 KW_EKEY_PASSWORD",
                      R"(Size="80,30")") +
             R"(<GUI Type="Gui" Key="KW_GUI_MIKA_PANEL" Size="300,200" Offset="100,100"/>)");
    }
    void push(uint8_t kind, const std::string& challenge) {
        module->OnPushReqEauth({.askid = 41, .saskid = 42, .etype = kind, .num = challenge});
    }
};

struct KeyCase {
    const char* challenge;
    const char* shown;
};

// Shorter numbers are filled with zeros on the left to four digits: 735 becomes 0, 7, 3, 5 and 42
// becomes 0, 0, 4, 2.
TEST_F(SecurityCheck, AKeysNumberNamesItsFourPositions) {
    for (const KeyCase& row : {KeyCase{"3917", "第3位、第9位、第1位、第7位"},
                               {"42", "第0位、第0位、第4位、第2位"},
                               {"735", "第0位、第7位、第3位、第5位"}}) {
        push(1, row.challenge);
        EXPECT_EQ(text("KW_EKEY_TEXT"), row.shown);
        EXPECT_TRUE(shown("KW_EKEY"));
    }
}

TEST_F(SecurityCheck, ACardsPositionsAreShownInOrderAndEachNewChallengeReplacesThem) {
    push(2, "B3|F1|H7");
    EXPECT_TRUE(shown("KW_GUI_MIKA_BACK"));
    EXPECT_EQ(text("KW_ECARD_TEXT0") + text("KW_ECARD_TEXT1") + text("KW_ECARD_TEXT2"), "B3F1H7");
    push(2, "A2|C4|E6");
    EXPECT_EQ(text("KW_ECARD_TEXT0") + text("KW_ECARD_TEXT1") + text("KW_ECARD_TEXT2"), "A2C4E6");
    // One position after three must empty the other two labels, or the player would answer with
    // leftovers from the previous card.
    push(2, "D5");
    EXPECT_EQ(text("KW_ECARD_TEXT0") + "," + text("KW_ECARD_TEXT1") + "," + text("KW_ECARD_TEXT2"), "D5,,");

    // Closing sends nothing, and hides the frame once the panel has slid out.
    module->OnUICommand(EauthKey::kCardClose, Command::kButtonClick, 1, 0);
    run(60);
    EXPECT_FALSE(shown("KW_GUI_MIKA_BACK"));
    EXPECT_FALSE(log.contains("RespEAuth"));
}

TEST_F(SecurityCheck, FieldsAreCutAtTheSeparator) {
    std::string field;
    // Fields count from 0. The empty field after a closing separator gives 0, but one past the
    // last gives -1. Text with no separator at all gives 0 for field 1, and a field of 513
    // characters gives -1.
    EXPECT_EQ(CEauth::GetField("ab|cd|", 1, field, '|'), 2);
    EXPECT_EQ(field, "cd");
    EXPECT_EQ(CEauth::GetField("ab|cd|", 2, field, '|'), 0);
    EXPECT_EQ(CEauth::GetField("ab|cd", 2, field, '|'), -1);
    EXPECT_EQ(CEauth::GetField("abc", 1, field, '|'), 0);
    EXPECT_EQ(CEauth::GetField(std::string(513, 'x') + "|y", 0, field, '|'), -1);
    std::vector<std::string> positions{"old"};
    // False does not mean untouched: the old content is gone and the two parts found are in its
    // place, so callers must go by the result before using the list.
    EXPECT_FALSE(CEauth::ParseEAuthNumber("a|b", positions));
    EXPECT_EQ(positions, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
