// The game's help: the packaged pages tell this game as it is played, each tab of the lobby's help panel and of the
// help's own screen shows its own page, and the texts name the currency as the game's other texts do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "mahjong/fan/fan_table.h"
#include "support/app/app_stage.h"
#include "support/common/paths.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string helpPage(int number) {
    return readFile(sourceFolder() + "assets/data/Help/Help" + std::to_string(number) + ".html");
}

// What a rules page must say of this game, and what it must not.
void expectTheRulesOfThisGame(const std::string& text, const std::string& where) {
    for (const char* said :
         {"两人", "六十四张", "两墙", "十三张", "七对", "听", "番", "底分", "加倍", "任务", "逃跑"}) {
        EXPECT_NE(text.find(said), std::string::npos) << where << " does not say " << said;
    }
    for (const char* unsaid : {"四人", "四家", "一百三十六", "花牌"}) {
        EXPECT_EQ(text.find(unsaid), std::string::npos) << where << " says " << unsaid;
    }
}

TEST(HelpPages, TheRulesPageTellsThisGame) {
    const std::string rules = helpPage(1);
    ASSERT_FALSE(rules.empty());
    expectTheRulesOfThisGame(rules, "Help1.html");
}

// Its table of fans, a row for each number of points, holds every fan that the game scores, and no other.
TEST(HelpPages, TheRulesPageListsTheFansOfTheHandbook) {
    std::map<int, std::set<std::string>> listed;
    const std::string rules = helpPage(1);
    const std::regex row("<tr><th>([0-9]+)番</th><td>([^<]*)</td></tr>");
    const std::string separator = "、";
    for (auto match = std::sregex_iterator(rules.begin(), rules.end(), row); match != std::sregex_iterator(); ++match) {
        const std::string names = (*match)[2].str();
        for (size_t start = 0; start <= names.size();) {
            const size_t end = std::min(names.find(separator, start), names.size());
            const std::string name = names.substr(start, end - start);
            EXPECT_TRUE(listed[std::stoi((*match)[1])].insert(name).second) << name << " twice";
            start = end + separator.size();
        }
    }
    std::map<int, std::set<std::string>> scored;
    for (const FanRow& fan : kFans) {
        // Registered, but no counter of this game scores it.
        if (fan.id != Fan::kLowerTiles) {
            scored[fan.points].insert(std::string(fan.name));
        }
    }
    EXPECT_EQ(listed, scored);
}

// Our texts call the money as the game's own texts do: 银子, 开心豆 or 游戏币.
TEST(HelpPages, NoTextOfOursCallsTheMoneyGold) {
    int files = 0;
    for (const char* folder : {"assets/data", "assets/layouts", "assets/art", "assets/sounds"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder() + folder)) {
            if (entry.is_regular_file()) {
                ++files;
                EXPECT_EQ(readFile(entry.path()).find("金币"), std::string::npos) << entry.path();
            }
        }
    }
    EXPECT_GT(files, 20);
    EXPECT_NE(helpPage(3).find("银子"), std::string::npos);
}

constexpr const char* kPages[][2] = {
    {"KW_BTN_HELP_RULE", "KW_HELP_PAGE_RULE"},
    {"KW_BTN_HELP_QUESTION", "KW_HELP_PAGE_QUESTION"},
    {"KW_BTN_HELP_VISION", "KW_HELP_PAGE_VISION"},
};

// Each tab shows its page and no other; the feedback's shows its form in their place. With VELMORA_SCREENSHOTS set to
// a folder, each page is kept there as a picture.
void expectEachTabShowsItsPage(AppStage& app, const std::string& where) {
    for (const auto& [tab, page] : kPages) {
        app.tapWidget(tab);
        app.keepPicture(where + "_" + page);
        for (const auto& [otherTab, other] : kPages) {
            EXPECT_EQ(AppStage::isShown(other), other == page) << other << " under " << tab;
        }
        EXPECT_FALSE(AppStage::isShown("KW_BTN_HELP_SUGGEST_PANEL")) << tab;
        EXPECT_FALSE(AppStage::textOf(page).empty()) << page;
    }
    app.tapWidget("KW_BTN_HELP_SUGGEST_INCLIENT");
    EXPECT_TRUE(AppStage::isShown("KW_BTN_HELP_SUGGEST_PANEL"));
    for (const auto& [tab, page] : kPages) {
        EXPECT_FALSE(AppStage::isShown(page)) << page << " under the form";
    }
    app.tapWidget("KW_BTN_HELP_RULE");
    EXPECT_TRUE(AppStage::isShown("KW_HELP_PAGE_RULE"));
    expectTheRulesOfThisGame(AppStage::textOf("KW_HELP_PAGE_RULE"), "the rules tab");
}

TEST(HelpTabs, EachTabOfTheLobbysPanelShowsItsOwnPage) {
    AppStage app;
    ASSERT_TRUE(app.launch());
    app.tapWidget("KW_BTN_HELP");
    ASSERT_TRUE(AppStage::isShown("KW_GUI_HELP_BACK"));
    EXPECT_TRUE(AppStage::isShown("KW_HELP_PAGE_RULE"));
    expectEachTabShowsItsPage(app, "help_panel");
}

TEST(HelpTabs, TheHelpsScreenSharesThePages) {
    AppStage app;
    ASSERT_TRUE(app.launch());
    ISceneFlow::goScene(SceneId::kLobby, SceneId::kHelp, 0);
    ASSERT_TRUE(app.runUntilScene(SceneId::kHelp));
    EXPECT_TRUE(AppStage::isShown("KW_HELP_PAGE_RULE"));
    expectEachTabShowsItsPage(app, "help_screen");
}

}  // namespace
