/*
 * Runs the lobby without a server and checks what it tells the player and what it stores. SetUp
 * launches the app, so each test starts in the lobby, with root() as the lobby's root. A test
 * calls a response handler or service directly, steps the app so that the interface can follow,
 * and then reads widgets, boxes or stored values back by key. Boxes stay open until answered, so
 * boxAfter() closes the one it has read before the next call.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/lobby/ui_main.h"
#include "app/variants/hint_ex.h"
#include "bridge/sys_func.h"
#include "lobby/services/hint.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/app/app_stage.h"
#include "support/common/log_capture.h"

namespace {

class Lobby : public testing::Test, public AppStage {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    // Throws std::bad_cast unless the lobby is the current root.
    static uiMain& lobby() { return dynamic_cast<uiMain&>(root()); }

    // The text of the notice that the call shows, which is then closed.
    std::string boxAfter(const std::function<void()>& call) {
        call();
        stepSeconds(1);
        const std::string text = boxText();
        // Answering is skipped when nothing was shown, so the caller gets an empty text to
        // compare.
        if (!text.empty()) {
            answerBox(true);
        }
        return text;
    }

    LogCapture log;
};

// The dialog hint plays its way in, its text and its way out, each from its first frame, whether or not a hint has
// played before.
TEST_F(Lobby, PlaysTheDialogHintFromItsFirstFrameEachTime) {
    const auto strips = {DialogKey::kIn, DialogKey::kDialog, DialogKey::kOut};
    // An empty text is refused and must leave nothing behind that could upset the first real hint.
    EXPECT_FALSE(root().GetHint()->ShowDialogHint(""));
    for (const char* text : {"连胜三局", "再胜一局"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(root().GetHint()->ShowDialogHint(text));
        std::vector<std::string> order;
        ASSERT_TRUE(runUntil(
            [&] {
                for (const char* strip : strips) {
                    // A strip stays up for many frames. Comparing with the last entry records it
                    // once, so the frame check runs only when it first appears.
                    if (isShown(strip) && (order.empty() || order.back() != strip)) {
                        // Each strip is caught on its first frame.
                        EXPECT_EQ(widget(strip).GetAniFrameFocus(), 0) << strip;
                        order.emplace_back(strip);
                    }
                }
                // Waiting for the way out to vanish keeps its last frames from being seen as part
                // of the next hint.
                return order.size() == 3 && !isShown(DialogKey::kOut);
            },
            10));
        EXPECT_EQ(order, (std::vector<std::string>{DialogKey::kIn, DialogKey::kDialog, DialogKey::kOut}));
        EXPECT_EQ(textOf(DialogKey::kText), text);
    }
}

TEST_F(Lobby, ShowsTheHintsOfAChatLineAndNothingElse) {
    const struct {
        const char* line;
        bool hints;
        const char* hint;
    } kCases[] = {
        {"MLSH|低保已发放||plain", true, "低保已发放"},
        {"OTHER|text||MLSH|second", true, "second"},
        {"plain chat", false, ""},
    };
    const auto hintAfter = [this](const std::function<void()>& call) {
        // The label keeps its last text, so without clearing it a line with no hint would seem to
        // repeat the previous one.
        root().LCCFunc::SetText(DialogKey::kText, "");
        call();
        step();
        return textOf(DialogKey::kText);
    };
    for (const auto& chat : kCases) {
        SCOPED_TRACE(chat.line);
        bool hints = false;
        EXPECT_EQ(hintAfter([&] { hints = lobby().ParseChatMsgToHint(chat.line); }), chat.hint);
        EXPECT_EQ(hints, chat.hints);
    }
    // The packet carries GB 18030 bytes, while the label is compared as UTF-8, so this also covers
    // the conversion on the way in.
    std::string wire;
    SysFunc::UTF_8ToGB_18030_2000("MLSH|低保已发放", wire);
    EXPECT_EQ(hintAfter([&] { lobby().OnPacketChatMsg(0, 0, 0, 0, wire.c_str()); }), "低保已发放");
}

TEST_F(Lobby, TellsWhyASignupOrItsCancellationFailed) {
    const struct {
        int flag;
        bool cancel;
        const char* text;
    } kCases[] = {
        {1, false, "比赛报名未开始(1)."},
        {6, false, "报名时发生错误,请稍后再试"},
        {11, false, "正在游戏中, 可能之前强退的比赛还未结束(11)."},
        {1, true, "您没有报名本场比赛(1)."},
        {2, true, "取消报名时发生错误,请稍后再试"},
        {5, true, "该比赛不允许退赛(5)."},
    };
    for (const auto& refusal : kCases) {
        // Flag 1 stands in both halves of the table with different texts, so the two handlers must
        // not share one list of reasons.
        EXPECT_EQ(boxAfter([&] {
                      if (refusal.cancel) {
                          root().OnRespCancelSignup(refusal.flag, 5, 0, 0, 0, 0);
                      } else {
                          root().OnRespSignup(refusal.flag, 5, 0, 0, 0);
                      }
                  }),
                  refusal.text);
    }
    EXPECT_EQ(sceneId(), SceneId::kLobby);
}

TEST_F(Lobby, KeepsWhereAPlayerLivesAndTheCityOfItsOwnPlayer) {
    TLOBBYPLAYERDATA self;
    self.numid = 123;
    CGameData::shareGameData()->SetSelfData(self);
    root().OnRespUserInfoEx(0, "", "456", "广东", "深圳");
    root().OnRespUserInfoEx(0, "", "123", "浙江", "杭州");
    // Neither reply for 789 may be stored: the first has a nonzero first argument, the second an
    // empty province.
    root().OnRespUserInfoEx(1, "", "789", "江苏", "南京");
    root().OnRespUserInfoEx(0, "", "789", "", "南京");
    EXPECT_EQ(stored::load("USERINFOEX_PRO_CITY_456"), "广东深圳");
    EXPECT_EQ(stored::load("KW_DATA_CUR_CITY_456"), "");
    EXPECT_EQ(stored::load("USERINFOEX_PRO_CITY_123"), "浙江杭州");
    EXPECT_EQ(stored::load("KW_DATA_CUR_CITY_123"), "浙江|杭州");
    EXPECT_EQ(stored::load("USERINFOEX_PRO_CITY_789"), "");
}

}  // namespace
