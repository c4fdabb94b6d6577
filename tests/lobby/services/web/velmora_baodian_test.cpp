/*
 * Drives the handbook panel through its tabs and checks the list behind its pages against the
 * game's fan table. The first test follows one module through closing, opening, choosing and
 * closing again, so each step starts from the state that the last one left. The second needs no
 * module and compares two texts built line by line.
 */
#include "lobby/services/web/velmora_baodian.h"

#include <fstream>
#include <sstream>

#include "mahjong/fan/fan_table.h"
#include "support/common/paths.h"
#include "web_module_test.h"

namespace {

class Handbook : public ModuleTest<CVelmoraBaoDian> {
protected:
    Handbook() {
        stage.writeTemplates(itemTemplate("DBaoDianPanel", panels("KW_GUI_BaoDian")));
        std::string tabs;
        for (const char* tab : kBaoDianTabs) {
            tabs += tab + std::string(" ");
        }
        open(panels("KW_GUI_BaoDian_BACK KW_BTN_BaoDian KW_BTN_BaoDian_CLOSE") +
             elements("PushButton", tabs, R"(Res="Test.Frames" Size="40,40" Radio="1")") +
             elements("PushButton", "KW_BTN_CHAT_TAB", R"(Res="Test.Frames" Size="40,40" Radio="1")") +
             elements("Panel", "KW_BaoDian_PANEL", R"(Size="300,300")"));
    }

    // Sets the check by hand, because the command goes straight to the module without a widget
    // that would set it.
    void choose(const char* tab) {
        bus.SetCheck(tab, 1);
        module->OnUICommand(tab, Command::kRadioClick, 1, 0);
    }
    int page() { return frame("KW_BaoDian_COMMON0/KW_GUI_BaoDian"); }
};

TEST_F(Handbook, TabsChoosePagesAndClosingGoesBackToTheFirst) {
    click("KW_BTN_BaoDian_CLOSE");
    EXPECT_TRUE(bus.GetCheck("KW_BTN_BaoDian_88"));
    click("KW_BTN_BaoDian");
    EXPECT_TRUE(shown("KW_GUI_BaoDian_BACK"));
    EXPECT_EQ(page(), 0);
    choose("KW_BTN_BaoDian_other");
    EXPECT_EQ(page(), 7);
    choose("KW_BTN_BaoDian_16");
    EXPECT_EQ(page(), 5);
    EXPECT_EQ(bus.GetPanelCount("KW_BaoDian_PANEL"), 1);
    // A radio click from a tab outside the handbook reaches the same handler and must leave page 5
    // and the chosen tab alone.
    module->OnUICommand("KW_BTN_CHAT_TAB", Command::kRadioClick, 1, 0);
    EXPECT_EQ(page(), 5);
    EXPECT_EQ(module->chosenTab(), "KW_BTN_BaoDian_16");

    click("KW_BTN_BaoDian_CLOSE");
    EXPECT_FALSE(shown("KW_GUI_BaoDian_BACK"));
    EXPECT_FALSE(bus.GetCheck("KW_BTN_BaoDian_16"));
    EXPECT_TRUE(bus.GetCheck("KW_BTN_BaoDian_88"));
    click("KW_BTN_BaoDian");
    EXPECT_EQ(page(), 0);
}

// The pages are drawn from one list, which must hold every fan that the game scores, on the page of its points.
TEST(HandbookPages, ListTheFanTableByPage) {
    std::ifstream list(sourceFolder() + "assets/art/handbook.txt");
    ASSERT_TRUE(list);
    std::string listed;
    for (std::string line; std::getline(list, line);) {
        listed += line.empty() || line.front() == '#' ? "" : line + "\n";
    }
    std::string expected;
    for (const FanRow& fan : kFans) {
        // Registered, but no counter of this game scores it.
        if (fan.id == Fan::kLowerTiles) {
            continue;
        }
        // Fans of 12 points or more go on a page named by their points: 16 gives "16 name 16",
        // while 8 gives "other name 8".
        const bool ownPage = fan.points >= 12;
        expected += (ownPage ? std::to_string(fan.points) : "other") + " " + std::string(fan.name) + " " +
                    std::to_string(fan.points) + "\n";
    }
    EXPECT_EQ(listed, expected);
    // Fixes the number of fans as well, since list and table could lose the same fan together and
    // still agree.
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 65);
}

}  // namespace
