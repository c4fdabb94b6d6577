/*
 * Tests the achievement page, its reward claims and the medal strip against scripted web replies.
 * Opening the page loads one list, which the module splits by type into achievements and daily
 * tasks and draws as items. A tap on an item turns its index back into an id for the claim, and a
 * successful claim loads the list again. The medal strip is a separate module with its own
 * request, started by a tap on the portrait.
 */
#include "lobby/services/web/velmora_archive.h"

#include "gui/config/controls/ui_text_ctrl.h"
#include "web_module_test.h"

namespace {

// The claim request below carries the same sign although it adds uid and listid, so neither of
// these may change it.
constexpr const char* kFeatureQuery = "numid=1000&game=VelmoraMahjong&gameid=301&sign=aa9d7f96c5ef2aa914412333b939a38b";
// Type 2 is an achievement and type 1 a daily task; type 3 belongs to neither, so id 99 must not
// appear. The order within a type is kept, which makes index 1 of the achievements id 32.
constexpr const char* kList = R"({"status":1,"type":"list","data":[
  {"typeid":2,"id":31,"name":"连胜","desc":"连胜三局","progress":"3/3","btnIsClick":1,"medal":102},
  {"typeid":1,"id":8,"name":"对局","desc":"完成五局","progress":"5/5","btnIsClick":1},
  {"typeid":3,"id":99},
  {"typeid":2,"id":32,"name":"大满贯","desc":"","progress":"0/1","btnIsClick":0,"medal":205}]})";

class Achievements : public WebModuleTest<CVelmoraArchive> {
protected:
    Achievements() {
        stage.writeTemplates(
            itemTemplate("DArchiveListPanel", labels("KW_ARCH_TITLE KW_ARCH_DESC KW_ARCH_PROCESS") +
                                                  panels("KW_MEDAL_LOGO KW_ARCH_ING KW_ARCH_TAKE KW_ARCH_FINI")) +
            itemTemplate("DDailyTaskPanel", labels("KW_DailyTask_TITLE KW_DailyTask_DESC KW_DailyTask_PROCESS") +
                                                panels("KW_DailyTask_ING KW_DailyTask_TAKE KW_DailyTask_FINI")));
        open(panels("KW_GUI_ARCHIVE_BACK KW_BTN_ARCHIVE_CLOSE CropArch CropDailyTask CropMedal") +
             labels("KW_BTN_ACH_tips KW_BTN_DailyTask_tips") +
             elements("PushButton", "KW_BTN_ACH KW_BTN_DailyTask", R"(Res="Test.Frames" Size="40,40" Radio="1")") +
             elements("Panel", "KW_ARCHIVE_PANEL KW_DailyTask_PANEL", R"(Size="300,300")"));
    }

    // The reply has to be queued before the click, which sends the request.
    void openWith(const std::string& reply) {
        web.answerOnce("/mobile/activity", reply);
        click("KW_BTN_ACHIEVE");
        ASSERT_TRUE(awaitReplies());
    }

    // The name of the tapped child travels as a pointer inside the command parameter, so the text
    // must live until the call returns; null stands for no child.
    void claim(const char* list, CommandParam index, const char* child) {
        module->OnUICommand(list, Command::kGridItemTap, index, reinterpret_cast<CommandParam>(child));
    }

    // The marks of an item that show: "ING", "TAKE", "FINI".
    std::string marks(const std::string& item, const std::string& prefix) {
        // All visible marks are joined, so a result of "TAKE" also proves that the other two are
        // hidden.
        std::string shownMarks;
        for (const char* mark : {"ING", "TAKE", "FINI"}) {
            shownMarks += shown(item + "/" + prefix + mark) ? mark : "";
        }
        return shownMarks;
    }

    // The mask drops the top byte, so that only the 24 colour bits are compared.
    DWORD colourOf(const std::string& key) { return stage.widget<uiTextCtrl>(key)->GetTextColor() & 0xFFFFFF; }
};

TEST_F(Achievements, OpeningShowsTheDailyTasksOfTheList) {
    // Both are made visible first; otherwise the later check that opening hides them would pass
    // without any work done.
    bus.SetRender("CropArch", TRUE);
    bus.SetRender("CropMedal", TRUE);
    openWith(kList);
    EXPECT_EQ(takeRequest("/mobile/activity").query, kFeatureQuery);
    EXPECT_EQ(colourOf("KW_BTN_DailyTask_tips"), 0x09451CU);
    EXPECT_EQ(colourOf("KW_BTN_ACH_tips"), 0x36694CU);
    EXPECT_TRUE(bus.GetCheck("KW_BTN_DailyTask"));
    EXPECT_FALSE(bus.GetCheck("KW_BTN_ACH"));
    EXPECT_TRUE(shown("KW_GUI_ARCHIVE_BACK"));
    EXPECT_FALSE(shown("CropArch") || shown("CropMedal"));
    EXPECT_TRUE(shown("CropDailyTask"));

    EXPECT_EQ(bus.GetPanelCount("KW_ARCHIVE_PANEL"), 2);
    // The frame follows from the medal number: 102 gives 1 and 205 gives 4, the last digit less
    // one.
    EXPECT_EQ(frame("KW_ARCHIVE_COMMON0/KW_MEDAL_LOGO"), 1);
    // The first item may be taken (btnIsClick 1) and the second may not (0), which selects TAKE or
    // ING.
    EXPECT_EQ(marks("KW_ARCHIVE_COMMON0", "KW_ARCH_"), "TAKE");
    EXPECT_EQ(text("KW_ARCHIVE_COMMON0/KW_ARCH_TITLE"), "连胜");
    EXPECT_EQ(frame("KW_ARCHIVE_COMMON1/KW_MEDAL_LOGO"), 4);
    EXPECT_EQ(marks("KW_ARCHIVE_COMMON1", "KW_ARCH_"), "ING");
    EXPECT_EQ(bus.GetPanelCount("KW_DailyTask_PANEL"), 1);
    EXPECT_EQ(marks("KW_DailyTask_COMMON0", "KW_DailyTask_"), "TAKE");
    EXPECT_EQ(text("KW_DailyTask_COMMON0/KW_DailyTask_PROCESS"), "5/5");

    // Changing the tab swaps the visible panel and the highlighted text colour without a new
    // request being waited for.
    module->OnUICommand("KW_BTN_ACH", Command::kRadioClick, 1, 0);
    EXPECT_TRUE(shown("CropArch") && !shown("CropDailyTask"));
    EXPECT_EQ(colourOf("KW_BTN_ACH_tips"), 0x09451CU);
    module->OnUICommand("KW_BTN_ARCHIVE_CLOSE", Command::kMouseLButton, PressState::kUp, 0);
    EXPECT_FALSE(shown("KW_GUI_ARCHIVE_BACK"));
}

TEST_F(Achievements, AClaimShowsTheRewardAndReloadsTheLists) {
    openWith(kList);
    web.clearRequests();
    // None of these three may send: the first hits the title and not the take mark, the second is
    // past the single daily task, the third past the two achievements.
    claim("KW_DailyTask_PANEL", 0, "KW_DailyTask_TITLE");
    claim("KW_DailyTask_PANEL", 1, "KW_DailyTask_TAKE");
    claim("KW_ARCHIVE_PANEL", 2, "KW_ARCH_TITLE");
    run(3);
    EXPECT_EQ(web.requests().size(), 0U);

    web.answerOnce("/mobile/getprize", R"({"status":1})");
    // The list reply is set to stay, because the successful claim fetches the list again; hence
    // the wait for two replies.
    web.answer("/mobile/activity", kList);
    claim("KW_DailyTask_PANEL", 0, "KW_DailyTask_TAKE");
    EXPECT_EQ(text("KW_LOADING_TIP"), "请求中，请稍候....");
    ASSERT_TRUE(awaitReplies(2));
    // Index 0 of the daily tasks is id 8 in the list, and that goes out as listid.
    EXPECT_EQ(takeRequest("/mobile/getprize").query,
              "numid=1000&game=VelmoraMahjong&uid=%E5%B0%8F%E6%98%8E&gameid=301&listid=8&"
              "sign=aa9d7f96c5ef2aa914412333b939a38b");
    EXPECT_EQ(box(), "请查看您的银子变化！");
    EXPECT_EQ(text("KW_TITLE_HINT"), "领取成功");
    answerBox();

    web.answerOnce("/mobile/getprize", R"({"status":0,"info":"奖励已领取"})");
    // The achievement list claims without a child name, unlike the daily tasks, which need the tap
    // on their take mark. Index 1 gives id 32.
    claim("KW_ARCHIVE_PANEL", 1, nullptr);
    // A refused claim does not reload, so a single reply is awaited and the ids stay as they were.
    ASSERT_TRUE(awaitReplies());
    EXPECT_EQ(takeRequest("/mobile/getprize").field("listid"), "32");
    EXPECT_EQ(box(), "奖励已领取");
    EXPECT_EQ(text("KW_TITLE_HINT"), "领取错误");
    EXPECT_EQ(module->achievementIds(), (std::vector<int32_t>{31, 32}));
}

TEST_F(Achievements, BadListRepliesAreToldOrEmptyTheLists) {
    openWith(R"({"status":0,"info":"维护中"})");
    EXPECT_EQ(box(), "维护中");
    EXPECT_EQ(text("KW_TITLE_HINT"), "成就加载错误");
    answerBox();
    // A good list is loaded first, so that the next reply has something to empty.
    openWith(kList);
    openWith(R"({"status":1,"type":"other","data":[{"typeid":2,"id":1}]})");
    EXPECT_TRUE(module->achievementIds().empty() && module->dailyTasks().empty());
    // The data is gone but the two drawn items stay in the panel, so the item count does not tell
    // how many achievements are held.
    EXPECT_EQ(bus.GetPanelCount("KW_ARCHIVE_PANEL"), 2);
    for (const char* reply : {"<html>", R"({"status":"x","type":["list"],"data":{"typeid":2}})",
                              R"({"status":1,"type":"list","data":[1,"a",{"typeid":"2","id":"7","medal":[]}]})"}) {
        openWith(reply);
        EXPECT_FALSE(shown("KW_LOADING_BACK")) << reply;
    }
    // In the last reply the number and the text in the list are skipped, while "2" and "7" are
    // accepted as numbers; the wrong medal type does not cost the entry.
    EXPECT_EQ(module->achievementIds(), std::vector<int32_t>{7});
}

class Medals : public WebModuleTest<CVelmoraMadel> {
protected:
    Medals() {
        stage.writeTemplates(itemTemplate("DGodPanel", panels("KW_God_LOGO")));
        open(panels("CropGod KW_God_LOGO_BACK CropArch CropMedal") + labels("KW_GOD_TEXT") +
             elements("Panel", "KW_GOD_PANEL", R"(Size="300,60")"));
    }

    void tapPortrait(const std::string& reply) {
        web.answerOnce("/mobile/medal", reply);
        module->OnUICommand("KW_GUI_SELF_SEX", Command::kMouseLButton, PressState::kClick, 0);
        ASSERT_TRUE(awaitReplies());
    }
};

TEST_F(Medals, ThePortraitLoadsTheMedalsHeld) {
    bus.SetRender("CropArch", TRUE);
    // Pressing down is not yet a tap; the request waits for the click.
    module->OnUICommand("KW_GUI_SELF_SEX", Command::kMouseLButton, PressState::kDown, 0);
    run(3);
    EXPECT_EQ(web.requests().size(), 0U);

    tapPortrait(R"({"data":[{"groupid":301},{"groupid":1104}]})");
    EXPECT_EQ(takeRequest("/mobile/medal").query, kFeatureQuery);
    EXPECT_FALSE(shown("CropArch"));
    // Group 301 gives frame 0 and 1104 gives frame 3, by the same last digit rule as the
    // achievement logos.
    EXPECT_EQ(frame("KW_GOD_COMMON0/KW_God_LOGO"), 0);
    EXPECT_EQ(frame("KW_GOD_COMMON1/KW_God_LOGO"), 3);
    EXPECT_TRUE(shown("CropGod") && shown("KW_God_LOGO_BACK"));
    EXPECT_FALSE(shown("KW_GOD_TEXT"));

    tapPortrait(R"({"data":[]})");
    EXPECT_EQ(text("KW_GOD_TEXT"), "您没有获得任何勋章，请前往成就奖励中领取勋章！");
    EXPECT_TRUE(shown("KW_GOD_TEXT"));
    EXPECT_FALSE(shown("CropGod"));
    // An empty list changes the display to the hint but leaves the groups loaded before in place.
    EXPECT_EQ(module->groups(), (std::vector<int32_t>{301, 1104}));
}

TEST_F(Medals, WithoutGroupsTheStripSaysSo) {
    module->OnRespMadel("");
    // This hint differs from the one for a reply with an empty list: here it is about the current
    // category.
    EXPECT_EQ(text("KW_GOD_TEXT"), "当前类别下没有获得任何勋章，请前往成就奖励领取勋章！");
    EXPECT_TRUE(shown("KW_GOD_TEXT") && shown("KW_God_LOGO_BACK"));
    EXPECT_FALSE(shown("CropGod"));
    EXPECT_EQ(medalFrame(203), 2);
    // A number ending in 0 has no frame and yields -1.
    EXPECT_EQ(medalFrame(100), -1);
}

}  // namespace
