/*
 * Tests the task panel from the signed list request to the taking of a reward. A click loads the
 * list, its rows show progress and one of three marks, and a tap on a row's take button posts that
 * task's id. A successful take loads the list again, while refusals and unreadable replies keep
 * the tasks already held. The signing helpers are checked directly at the end with fixed values.
 */
#include "lobby/services/web/velmora_task.h"

#include "web_module_test.h"

namespace {

// The ids are out of order on purpose of the row checks: compared as text they sort as "10", "7",
// "9", so row 1 is task 7. The three tasks cover one unfinished, one ready to be taken and one
// already rewarded.
constexpr const char* kTaskList = R"({"code":0,"data":{
  "7":{"desc":"打三局","reward_desc":"100银子","n":3,"num":3,"is_rewarded":0},
  "10":{"desc":"赢一局","reward_desc":"50银子","n":0,"num":1,"is_rewarded":0},
  "9":{"desc":"登录","reward_desc":"10银子","n":1,"num":1,"is_rewarded":1}}})";

class Tasks : public WebModuleTest<CVelmoraTask> {
protected:
    Tasks() {
        stage.writeTemplates(
            itemTemplate("DWzTaskPanel", labels("KW_TEXT_WzTask_DES KW_TEXT_WzTask_REWARD KW_TEXT_WzTask_RETE") +
                                             panels("KW_BTN_WzTask_ING KW_BTN_WzTask_GET KW_BTN_WzTask_FINI")));
        open(panels("KW_GUI_WzTask_BACK KW_BTN_WzTask_CLOSE KW_BTN_TASK") +
             elements("Panel", "KW_WzTask_PANEL", R"(Size="300,300")"));
        data.SetCurrentGroupID(1);
    }

    // Clears the requests after the reply, so that a test counts only what it causes later.
    void load(const std::string& reply) {
        web.answerOnce("/v1/game/tasks", reply);
        click("KW_BTN_TASK");
        ASSERT_TRUE(awaitReplies());
        web.clearRequests();
    }

    // A grid tap carries the row's index and, as a pointer packed into the second parameter, the
    // name of the child that was hit. The name must outlive the call, which string literals do.
    void take(CommandParam index, const char* child = "KW_BTN_WzTask_GET") {
        module->OnUICommand("KW_WzTask_PANEL", Command::kGridItemTap, index, reinterpret_cast<CommandParam>(child));
    }

    // The progress and the one mark shown.
    std::string task(int index) {
        const std::string item = formatText("KW_WzTask_%d/", index);
        std::string marks;
        for (const char* mark : {"ING", "GET", "FINI"}) {
            marks += shown(item + "KW_BTN_WzTask_" + mark) ? mark : "";
        }
        return text(item + "KW_TEXT_WzTask_RETE") + " " + marks;
    }
};

TEST_F(Tasks, TheListIsSignedAndShownInTheOrderOfItsNames) {
    web.answer("/v1/game/tasks", WebReply{.body = kTaskList, .delay = std::chrono::milliseconds(50)});
    click("KW_BTN_TASK");
    EXPECT_EQ(text("KW_LOADING_TIP"), "加载中，请稍候....");
    ASSERT_TRUE(awaitReplies());
    EXPECT_EQ(takeRequest("/v1/game/tasks").query,
              "area_id=1&game_id=301&type=2&numid=1000&app_key=mj-test&_signature=CF987E3B5CB18D22188FB981A8ADAFF9");
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    EXPECT_TRUE(shown("KW_GUI_WzTask_BACK"));
    EXPECT_EQ(task(0), "进度：0/1 ING");
    EXPECT_EQ(task(1), "进度：3/3 GET");
    EXPECT_EQ(task(2), "进度：1/1 FINI");
    EXPECT_EQ(text("KW_WzTask_1/KW_TEXT_WzTask_DES"), "打三局");
    EXPECT_EQ(text("KW_WzTask_1/KW_TEXT_WzTask_REWARD"), "100银子");

    module->OnUICommand("KW_BTN_WzTask_CLOSE", Command::kMouseLButton, PressState::kDown, 0);
    EXPECT_FALSE(shown("KW_GUI_WzTask_BACK"));
}

TEST_F(Tasks, ATakenRewardIsToldAndTheListReloaded) {
    load(kTaskList);
    // A tap on the description and one on row 3, just past the last of three rows, must both send
    // nothing.
    take(1, "KW_TEXT_WzTask_DES");
    take(3);
    run(3);
    EXPECT_EQ(web.requests().size(), 0U);

    web.answerOnce("/v1/game/tasks/reward", R"({"code":0})");
    web.answerOnce("/v1/game/tasks", kTaskList);
    take(1);
    // Two replies are awaited: that of the reward, and that of the list which the success loads
    // again.
    ASSERT_TRUE(awaitReplies(2));
    const WebRequest reward = takeRequest("/v1/game/tasks/reward");
    EXPECT_EQ(reward.method, "POST");
    // Only the key and the signature travel in the query; the task's fields are in the body.
    EXPECT_EQ(reward.query, "app_key=mj-test&_signature=4BC8EB278FE159BAF2451D610A28A4F1");
    EXPECT_EQ(reward.body, "area_id=1&game_id=301&type=2&numid=1000&task_id=7");
    EXPECT_EQ(box(), "领取成功，请重新登录游戏查看您的银子变化情况！");
    EXPECT_EQ(text("KW_TITLE_HINT"), "");
    answerBox();
}

TEST_F(Tasks, RefusalsAreToldAndKeepTheTasks) {
    load(kTaskList);
    load(R"({"code":3,"message":"服务器维护中"})");
    EXPECT_EQ(box(), "服务器维护中");
    EXPECT_EQ(text("KW_TITLE_HINT"), "任务列表获取失败！");
    answerBox();
    EXPECT_EQ(module->tasks().size(), 3U);

    web.answerOnce("/v1/game/tasks/reward", R"({"code":5,"message":"已领取"})");
    take(1);
    ASSERT_TRUE(awaitReplies());
    EXPECT_EQ(box(), "已领取");
    EXPECT_EQ(text("KW_TITLE_HINT"), "领取失败！");
    // A refused take must not load the list again; load has cleared its own request, so the count
    // starts from 0.
    EXPECT_EQ(web.countTo("/v1/game/tasks"), 0U);
}

TEST_F(Tasks, AnIdThatIsNoNumberIsEncodedButSignedAsItIs) {
    // An id with an ampersand tells the two uses apart: the body carries it as x%26y, while the
    // signature is made over x&y.
    load(R"({"code":0,"data":{"x&y":{"n":1,"num":1}}})");
    web.answerOnce("/v1/game/tasks/reward", R"({"code":5})");
    take(0);
    ASSERT_TRUE(awaitReplies());
    const WebRequest reward = takeRequest("/v1/game/tasks/reward");
    EXPECT_EQ(reward.body, "area_id=1&game_id=301&type=2&numid=1000&task_id=x%26y");
    EXPECT_EQ(reward.field("_signature"), "58F7536BAF3EEAC8893647362F9B8E35");
}

TEST_F(Tasks, ArraysGiveTheirIndexesAndFailuresChangeNothing) {
    // A list in place of an object gives its indexes as ids, "0" and "1". Numbers sent as text
    // count as numbers, so "5" of "5" with a reward flag of "0" is ready to be taken.
    load(R"({"code":0,"data":[{"n":2,"num":5},{"n":"5","num":"5","is_rewarded":"0"}]})");
    EXPECT_EQ(task(0), "进度：2/5 ING");
    EXPECT_EQ(task(1), "进度：5/5 GET");
    EXPECT_EQ(module->tasks()[1].id, "1");
    for (const char* reply : {"<html>", "[]"}) {
        load(reply);
        EXPECT_EQ(module->tasks().size(), 2U) << reply;
    }
    // An unreadable reply does not take the loading display away; it stays until its time runs out
    // and the box reports that.
    EXPECT_TRUE(shown("KW_LOADING_BACK"));
    runAfter(9);
    EXPECT_EQ(box(), "操作超时啦, 客官请稍等再试~");
}

TEST(TaskSigning, UpperCaseTouchesOnlyLetters) {
    // An array and not a pointer to a literal, since the text is changed in place. The three
    // escaped bytes are one UTF-8 character and must stay as they are.
    char text[] = "ab9Z\xE5\xB0\x8Fz";
    char* end = small_to_big(text);
    EXPECT_STREQ(text, "AB9Z\xE5\xB0\x8FZ");
    // The result points at the closing zero, which sizeof counts and the subtraction takes off
    // again.
    EXPECT_EQ(end, text + sizeof text - 1);
    EXPECT_EQ(taskSignature("v1&/game/tasks&GET&", "0f1e2d3c4b5a69788796a5b4c3d2e1f0",
                            {{"area_id", "7"}, {"game_id", "40"}, {"numid", "5021"}, {"type", "2"}}),
              "BE5906515FFCF3246AFD8C04248E1D83");
}

}  // namespace
