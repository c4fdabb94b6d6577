// The game's lobby and its own panels lie whole on the screen, their parts apart, at every size the lobby is made for;
// the menu bars span the screen. Each panel leaves a screenshot in the test's temporary folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/lobby/ui_main_ex.h"
#include "base/format.h"
#include "gui/core/widget/gui.h"
#include "lobby/services/info/activity.h"
#include "platform/model/game_data.h"
#include "support/app/app_stage.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};

struct Panel {
    const char* key;  // shown for the look; empty for the lobby as it opens
    std::vector<const char*> parts;
};

const Panel kPanels[] = {
    {"",
     {"KW_GUI_SELF_SEX", "KW_BTN_ADD_SCORE", "KW_BTN_SET_MAIN", "KW_BTN_REGISTER", "KW_BTN_CHANGE_USER",
      "KW_BTN_QUICK_START", "KW_BTN_STORE", "KW_BTN_BANK", "KW_RECHARGE_BTN", "KW_BTN_HELP", "KW_BTN_ACTIVITY",
      "KW_BTN_ANNOUNCE", "KW_BTN_PACKAGE", "KW_BTN_SIGNIN", "KW_BTN_RANK", "KW_BTN_ACHIEVE", "KW_BTN_WEB_SIGN"}},
    {"KW_GOSTORE_MSGBOX", {"KW_GOSTORE_MSGBOX", "KW_BTN_ADD_SCORE", "KW_BTN_SET_MAIN", "KW_GUI_SELF_SEX"}},
    {"KW_GUIDE_CHECK_REG", {"KW_GUIDE_CHECK_REG", "KW_BTN_REGISTER", "KW_BTN_SET_MAIN", "KW_BTN_CHANGE_USER"}},
    {"KW_GUIDE_ACT", {"KW_GUIDE_ACT", "KW_BTN_ACTIVITY", "KW_BTN_HELP", "KW_BTN_ANNOUNCE"}},
    {"KW_GUI_HELP_BACK",
     {"KW_BTN_HELP_CLOSE", "KW_BTN_HELP_RULE", "KW_BTN_HELP_QUESTION", "KW_BTN_HELP_VISION",
      "KW_BTN_HELP_SUGGEST_INCLIENT"}},
    {"KW_BTN_HELP_SUGGEST_PANEL",
     {"KW_BTN_HELP_SUGGEST_INCLIENT", "KW_HELP_SUGGEST_CONTENT", "KW_BTN_HELP_SUGGEST_BUG", "KW_BTN_HELP_SUGGEST_SUG",
      "KW_BTN_HELP_SUGGEST_SUBMIT"}},
    {"KW_GUI_ACTIVITY_BACK",
     {"KW_BTN_ACTIVITY_CLOSE", "KW_ACTIVITY_0/KW_ACT_LOGO", "KW_ACTIVITY_0/KW_ACT_NAME_TEXT",
      "KW_ACTIVITY_0/KW_ACT_TIME_TEXT", "KW_ACTIVITY_1/KW_ACT_LOGO"}},
    {"KW_SET_BACK",
     {"KW_BTN_SET_CLOSE", "KW_SCROLLBAR_MUSIC", "KW_SCROLLBAR_EFFECT", "KW_BTN_AUTO_START", "KW_BTN_LESS_ELEC",
      "KW_BTN_QUAKE_ALARM", "KW_BTN_ANIMATE", "KW_BTN_LOCAL_LAN", "KW_BTN_AUTO_SHARE"}},
    {"KW_RECHARGE_BOX", {"KW_BTN_RECHARGEBOX_CLOSE"}},
    {"KW_GUI_STORE_HINT_BACK", {"KW_LOADING_ANI_STORE", "KW_TEXT_STORE_HINT"}},
    {"KW_GUI_USEINFO_BACK",
     {"KW_BTN_USEINFO_CLOSE", "KW_GUI_SELF_SEX_EX", "KW_GUI_SELF_NICKNAME_EX", "KW_GUI_SELF_TITLE_EX",
      "KW_GUI_SELF_SCORE_EX", "KW_GUI_SELF_ID", "KW_GUI_SELF_GAME_COUNT", "KW_GUI_SELF_WIN", "KW_ID", "KW_PASSWORD"}},
    {"KW_EXIT", {"KW_EXIT_CANCEL", "KW_EXIT_OK"}},
    {"KW_FIRSTAWARD", {"KW_AWARD_OK"}},
    {"KW_MSG", {"KW_MSG_CLOSE"}},
    {"KW_DIALOG", {"KW_DIALOG_TEXT"}},
};

bool overlap(const tagRect& a, const tagRect& b) {
    return a.left < b.left + b.width() && b.left < a.left + a.width() && a.top < b.top + b.height() &&
           b.top < a.top + a.height();
}

tagRect boxOf(const char* key) {
    tagRect box;
    AppStage::widget(key).GetWorldRectInScale(box);
    return box;
}

void listTwoActivities() {
    TACTIVITYDATA first{};
    TACTIVITYDATA second{};
    std::strcpy(first.name, "春季赛");
    std::strcpy(first.time, "3月1日-3月31日");
    std::strcpy(second.name, "周末双倍积分");
    CGameData::shareGameData()->SetActivityInfo({first, second});
}

class LobbyLook : public testing::TestWithParam<ScreenSize> {};

TEST_P(LobbyLook, ThePanelsFitTheScreenAndTheBarsSpanIt) {
    const ScreenSize size = GetParam();
    AppStage app(size.width, size.height);
    ASSERT_TRUE(app.launch());
    listTwoActivities();
    for (const char* bar : {"KW_MAIN_MENU_UP", "KW_MAIN_MENU_DOWN"}) {
        app.stepAndDraw();
        const tagRect box = boxOf(bar);
        EXPECT_NEAR(box.left, 0, 1) << bar << " at " << size.width;
        EXPECT_NEAR(box.width(), size.width, 1) << bar << " at " << size.width;
    }
    for (const Panel& panel : kPanels) {
        uiRoot& root = AppStage::root();
        if (std::strcmp(panel.key, "KW_GUI_ACTIVITY_BACK") == 0) {
            dynamic_cast<uiMainEx&>(root).activity()->InitActivePanel();
        } else if (std::strcmp(panel.key, "KW_BTN_HELP_SUGGEST_PANEL") == 0) {
            root.LCCFunc::SetRender("KW_GUI_HELP_BACK", TRUE);
        }
        if (*panel.key) {
            root.LCCFunc::SetRender(panel.key, TRUE);
        }
        app.stepAndDraw();
        std::vector<tagRect> boxes;
        for (const char* part : panel.parts) {
            const tagRect box = boxOf(part);
            EXPECT_TRUE(AppStage::isShown(part)) << part << " at " << size.width;
            EXPECT_GE(box.left, 0) << part << " at " << size.width;
            EXPECT_GE(box.top, 0) << part << " at " << size.width;
            EXPECT_LE(box.left + box.width(), size.width) << part << " at " << size.width;
            EXPECT_LE(box.top + box.height(), size.height) << part << " at " << size.width;
            for (const tagRect& other : boxes) {
                EXPECT_FALSE(overlap(box, other)) << part << " at " << size.width << ": " << box.left << "," << box.top
                                                  << " " << box.width() << "x" << box.height() << " and " << other.left
                                                  << "," << other.top << " " << other.width() << "x" << other.height();
            }
            boxes.push_back(box);
        }
        app.saveScreenshot(testing::TempDir() + formatText("lobby_%s_%dx%d.png", *panel.key ? panel.key : "screen",
                                                           size.width, size.height));
        if (*panel.key) {
            root.LCCFunc::SetRender(panel.key, FALSE);
        }
        root.LCCFunc::SetRender("KW_GUI_HELP_BACK", FALSE);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LobbyLook,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{960, 640}, ScreenSize{1024, 768},
                                         ScreenSize{800, 480}));

}  // namespace
