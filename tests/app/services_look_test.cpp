// The panels of the lobby's own services lie whole on the screen, their buttons apart, at every size the lobby is
// made for. Each panel leaves a screenshot in the test's temporary folder.
#include <gtest/gtest.h>

#include "app/lobby/ui_main.h"
#include "base/clock.h"
#include "base/format.h"
#include "gui/core/widget/gui.h"
#include "lobby/services/props/prop_ui.h"
#include "lobby/services/scene_flow.h"
#include "platform/model/game_data.h"
#include "support/app/app_stage.h"
#include "support/gui/cover.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};

// One row of kPanels: how to bring a panel up and which widgets to measure on it. It is an
// aggregate whose last three fields default to null, so a row may stop after its parts, but a row
// that needs only the frame must spell out nullptr for the opener and the preparation before it.
struct Panel {
    int32_t scene;
    // Must not be null, since it is dereferenced in every row. With an opener the key no longer
    // shows the panel, but it still hides it afterwards.
    const char* key;  // shown for the look; empty for the screen as it opens
    // Each part is tested against every other part of the row, so a widget and something lying on
    // it can't share a row. A slash leads to a widget inside a list's item, as in
    // KW_PROP_12/KW_PROP_BTN.
    std::vector<const char*> parts;
    const char* opener = nullptr;  // tapped to show the key, which is otherwise shown directly
    // Runs once the scene is reached and before the panel is opened. Nothing undoes it, so what it
    // sets up also serves the following rows of the same scene.
    void (*prepare)() = nullptr;
    const char* frame = nullptr;  // which the parts lie wholly inside
};

// An NPC at each end of its walk, and a gift bag between.
void placeNpcs() {
    uiRoot& root = AppStage::root();
    tagSize pool;
    tagSize npc;
    // The size of the first NPC also places the second. With a pool 1000 wide and an NPC 120 wide,
    // the three x positions are 0, 880 and 500.
    root.LCCFunc::GetSize("KW_NPC_ANI_POOL", pool);
    root.LCCFunc::GetSize("KW_NPC_ANI_1", npc);
    // The braced list needs one type for all its pairs, hence 0.0f and not 0 beside the float
    // widths.
    for (const auto& [key, x] : {std::pair{"KW_NPC_ANI_1", 0.0f}, std::pair{"KW_NPC_ANI_2", pool.width - npc.width},
                                 std::pair{"KW_NPC_GIFT_BAG_3", pool.width / 2}}) {
        root.LCCFunc::SetStartPos(key, x, pool.height);
        root.LCCFunc::SetRender(key, TRUE);
    }
}

// A package of four props, as the catalogue and the lobby would give them.
void fillPackage() {
    CPropUI& props = *CPropUI::SharePropUI();
    // Both times below are counted from now, so they lie ahead whenever the test runs: 457200
    // seconds (5 days and 7 hours) for prop 12, and 30 days for prop 52.
    const int64_t now = currentSeconds();
    props.SetPropList(
        {{.propId = 12, .kind = PropKind::kJiPaiQi, .name = "记牌器", .description = "对局中显示每种牌的剩余张数"},
         {.propId = 31, .kind = PropKind::kLotteryTicket, .name = "奖券", .description = "可在活动中抽奖"},
         {.propId = 40, .kind = PropKind::kSynthesis, .name = "碎片", .description = "集齐十片合成新衣"},
         {.propId = 52, .kind = PropKind::kClothing, .name = "新衣", .description = "穿上它参加对局"}});
    // The ids become part of the widget keys: KW_PROP_12, KW_PROP_31 and KW_PROP_40 in the tables
    // below exist only while these props are given. Change an id here and the rows must change
    // with it.
    props.UpdateSelfPropUI(
        {{.propId = 12,
          .count = 3,
          .kind = PropKind::kJiPaiQi,
          .name = "记牌器",
          .description = "对局中显示每种牌的剩余张数",
          .expiryTime = now + 5 * 86400 + 7 * 3600},
         {.propId = 31, .count = 1, .kind = PropKind::kLotteryTicket, .name = "奖券", .description = "可在活动中抽奖"},
         {.propId = 40, .kind = PropKind::kSynthesis, .name = "碎片", .description = "集齐十片合成新衣"},
         {.propId = 52,
          .count = 1,
          .kind = PropKind::kClothing,
          .name = "新衣",
          .description = "穿上它参加对局",
          .endTime = now + 30 * 86400}});
}

// The round and the mission on the right, as a hand shows them, and the recharge's pulse, as low coins start it.
void showTheRound() {
    for (const char* key : {"KW_BASE_SCORE_BACK", "KW_MISSION_PANEL", "KW_RECHARGE_BTN_ANI"}) {
        AppStage::root().LCCFunc::SetRender(key, TRUE);
    }
}

// The order matters. Neighbouring rows of one scene are checked without leaving it, so the second
// and third package rows rely on the props that the first one filled in. They are rows of their
// own because a prop's button lies on its item and would count as overlapping it; there the item
// is the frame instead.
const Panel kPanels[] = {
    {SceneId::kLobby,
     "KW_DEFEND_BOX_OK_ANIM",
     {"KW_BTN_HELP", "KW_BTN_ACTIVITY", "KW_BTN_ANNOUNCE", "KW_BTN_PACKAGE", "KW_DEFEND_BOX_OK", "KW_GUI_SELF_SEX",
      "KW_BTN_SIGNIN", "KW_BTN_RANK", "KW_BTN_ACHIEVE"}},
    {SceneId::kLobby,
     "",
     {"KW_NPC_ANI_1", "KW_NPC_ANI_2", "KW_NPC_GIFT_BAG_3", "KW_BTN_HELP", "KW_BTN_SIGNIN", "KW_BTN_ACHIEVE"},
     nullptr,
     placeNpcs},
    {SceneId::kLobby,
     "KW_GUI_ANNOUNCE_BACK",
     {"KW_BTN_ANNOUNCE_CLOSE", "KW_ANNOUNCE_0/KW_PANEL_BTN", "KW_ANNOUNCE_1/KW_PANEL_BTN",
      "KW_ANNOUNCE_2/KW_PANEL_BTN"},
     "KW_BTN_ANNOUNCE"},
    {SceneId::kLobby,
     "KW_DEFEND_CHECK_NAME_BOX",
     {"KW_DEFEND_CHECK_NAME_TEXT", "KW_DEFEND_CHECK_NUM_TEXT", "KW_DEFEND_CHECK_NAME_BOX_OK",
      "KW_DEFEND_CHECK_NAME_BOX_CANCEL"}},
    {SceneId::kLobby, "KW_DEFEND_BOX_HINT", {"KW_DEFEND_BOX_CANCEL"}},
    {SceneId::kLobby, "KW_DEFEND_STOPGAME_HINT", {"KW_DEFEND_STOPGAME_OK"}},
    {SceneId::kHelp,
     "",
     {"KW_BTN_BACK", "KW_BTN_HELP_RULE", "KW_BTN_HELP_QUESTION", "KW_BTN_HELP_VISION", "KW_BTN_HELP_SUGGEST_INCLIENT"}},
    {SceneId::kHelp,
     "KW_BTN_HELP_SUGGEST_PANEL",
     {"KW_HELP_SUGGEST_CONTENT", "KW_BTN_HELP_SUGGEST_BUG", "KW_BTN_HELP_SUGGEST_SUG", "KW_BTN_HELP_SUGGEST_SUBMIT"}},
    {SceneId::kActivity, "KW_ACT_NOACT_TEXT", {"KW_BTN_BACK", "KW_ACT_NOACT_TEXT"}},
    {SceneId::kPackage,
     "",
     {"KW_BTN_BACK", "KW_PROP_12/KW_PROP_ITEM", "KW_PROP_31/KW_PROP_ITEM", "KW_PROP_40/KW_PROP_ITEM"},
     nullptr,
     fillPackage},
    {SceneId::kPackage,
     "",
     {"KW_PROP_12/KW_PROP_BTN", "KW_PROP_12/KW_PROP_PICTURE"},
     nullptr,
     nullptr,
     "KW_PROP_12/KW_PROP_ITEM"},
    {SceneId::kPackage, "", {"KW_PROP_40/KW_PROP_BTN"}, nullptr, nullptr, "KW_PROP_40/KW_PROP_ITEM"},
    {SceneId::kUserInfo,
     "",
     {"KW_BTN_CHANGE_HEADPORTRAIT", "KW_GUI_SELF_NICKNAME", "KW_TEXT_SELF_SEX_M", "KW_GUI_SELF_SCORE",
      "KW_RECHARGE_BTN", "KW_BTN_USERINFO_BACK"}},
    {SceneId::kSettings,
     "",
     {"KW_BTN_BACK", "KW_SCROLLBAR_MUSIC", "KW_SCROLLBAR_EFFECT", "KW_BTN_AUTO_START", "KW_BTN_LESS_ELEC",
      "KW_BTN_QUAKE_ALARM", "KW_BTN_ANIMATE", "KW_BTN_LOCAL_LAN", "KW_BTN_AUTO_SHARE"}},
    {SceneId::kStore, "", {"KW_BTN_STORE_BACK", "KW_GUI_SELF_SCORE", "KW_STORE_CROP"}},
    {SceneId::kBank,
     "KW_BANK_BACK",
     {"KW_BTN_BACK", "KW_EDIT_WALLET_NUM", "KW_BTN_WALLET_DOWN", "KW_BTN_WALLET_UP", "KW_SCROLLBAR_WALLET",
      "KW_BTN_DEPOSIT", "KW_EDIT_BANK_NUM", "KW_BTN_BANK_DOWN", "KW_BTN_BANK_UP", "KW_SCROLLBAR_BANK",
      "KW_BTN_TAKEOUT"}},
    {SceneId::kOfflineTable,
     "",
     {"KW_RECHARGE_BTN_ANI", "KW_BTN_ADD_SCORE", "KW_BTN_HIDE_TOP_BAR", "KW_BACK_TOP_BAR", "KW_BTN_CHAT",
      "KW_BTN_TRUST", "KW_BASE_SCORE_BACK", "KW_MISSION_PANEL", "KW_BTN_BaoDian"},
     nullptr,
     showTheRound},
    {SceneId::kOfflineTable,
     "KW_STORE_PANEL",
     {"KW_BTN_RECHARGEBOX_CLOSE", "KW_BTN_ADD_SCORE", "KW_RECHARGE_BTN", "KW_BTN_TASK", "KW_BTN_BaoDian"}},
    // Above the start button, and the action buttons of a hand, which it leaves in sight.
    {SceneId::kOfflineTable, "KW_STORE_PANEL", {"KW_STORE_PANEL", "KW_BTN_START_GAME"}},
    {SceneId::kOfflineTable, "KW_SET_BACK", {"KW_BTN_SET", "KW_SCROLLBAR_MUSIC", "KW_BTN_AUTO_SHARE"}},
    {SceneId::kOfflineTable, "KW_GUI_WzTask_BACK", {"KW_BTN_WzTask_CLOSE", "KW_WzTask_PANEL"}},
    {SceneId::kOfflineTable, "KW_GUI_QUICK_RECHARGE_BACK", {"KW_RECHARGE_PIC", "KW_RECHARGE_SURE"}},
    {SceneId::kOfflineTable, "KW_DEFEND_STOPGAME_HINT", {"KW_DEFEND_STOPGAME_OK"}},
    {SceneId::kOfflineTable,
     "KW_GUI_BaoDian_BACK",
     {"KW_BTN_BaoDian_CLOSE", "KW_BTN_BaoDian_88", "KW_BTN_BaoDian_64", "KW_BTN_BaoDian_48", "KW_BTN_BaoDian_32",
      "KW_BTN_BaoDian_24", "KW_BTN_BaoDian_16", "KW_BTN_BaoDian_12", "KW_BTN_BaoDian_other"},
     "KW_BTN_BaoDian"},
    {SceneId::kUserInfo,
     "KW_GUI_CHANGE_HEAD_PORTRAIT",
     {"KW_FACE_MANAGER_PANEL", "KW_BTN_CHANGE_HEADPORTRAIT_CANCEL", "KW_BTN_CHANGE_HEADPORTRAIT_CHANGE"}},
};

// Strict comparisons let boxes touch: with one from 0 to 100 and the next starting at 100, 100 <
// 100 is false and they count as apart.
bool overlap(const tagRect& a, const tagRect& b) {
    return a.left < b.left + b.width() && b.left < a.left + a.width() && a.top < b.top + b.height() &&
           b.top < a.top + a.height();
}

// Carries only the screen size. Each test builds its own AppStage from it, so no screen state
// passes through the fixture.
class ServicesLook : public testing::TestWithParam<ScreenSize> {};

TEST_P(ServicesLook, ThePanelsFitTheScreen) {
    const ScreenSize size = GetParam();
    AppStage app(size.width, size.height);
    ASSERT_TRUE(app.launch());
    // Three notices parted by "|,,|", one for each of KW_ANNOUNCE_0 to KW_ANNOUNCE_2 in the
    // announcement row. The last has no "#", so a notice without a separate title is laid out too.
    CGameData::shareGameData()->SetAnnounceMSG(
        "v1:维护通知#今晚22:00至23:00停服维护;届时将无法登录游戏，请提前安排&运营团队|,,|周末双倍积分#本周六、"
        "周日全天对局积分翻倍|,,|新版本已上线，欢迎体验");
    // The cast throws unless the lobby's screen is current, so this has to come before the walk
    // through the panels.
    dynamic_cast<uiMain&>(AppStage::root()).ObtainAnnounce();
    for (const Panel& panel : kPanels) {
        // Every sub-screen is reached from the lobby.
        for (const int32_t next : {SceneId::kLobby, panel.scene}) {
            // From help to the activities this moves twice, by way of the lobby; from the lobby
            // only once. If the panel's scene is already in front it moves not at all, which keeps
            // what earlier rows prepared.
            if (AppStage::sceneId() != next && AppStage::sceneId() != panel.scene) {
                ISceneFlow::goScene(AppStage::sceneId(), next, 0);
                ASSERT_TRUE(app.runUntilScene(next)) << next;
            }
        }
        // Fetched anew for each row, after the moves, because the root belongs to the screen in
        // front.
        uiRoot& root = AppStage::root();
        if (panel.prepare) {
            panel.prepare();
        }
        if (panel.opener) {
            app.tapWidget(panel.opener);
        } else if (*panel.key) {
            root.LCCFunc::SetRender(panel.key, TRUE);
        }
        // The first row measures this button, so it has to be shown whatever the login state made
        // of it.
        root.LCCFunc::SetRender("KW_DEFEND_BOX_OK", TRUE);
        // A frame passes between the changes above and the measuring, so the boxes are those of a
        // drawn screen.
        app.stepAndDraw();
        std::vector<tagRect> boxes;
        for (const char* part : panel.parts) {
            tagRect box;
            AppStage::widget(part).GetWorldRectInScale(box);
            // Expectations, not assertions: one run reports every part that sticks out, and still
            // keeps the picture. A box that ends exactly at the screen's edge passes.
            EXPECT_GE(box.left, 0) << part << " at " << size.width;
            EXPECT_GE(box.top, 0) << part << " at " << size.width;
            EXPECT_LE(box.left + box.width(), size.width) << part << " at " << size.width;
            EXPECT_LE(box.top + box.height(), size.height) << part << " at " << size.width;
            if (panel.frame) {
                tagRect frame;
                AppStage::widget(panel.frame).GetWorldRectInScale(frame);
                // Edges may coincide with the frame's.
                EXPECT_TRUE(box.left >= frame.left && box.top >= frame.top && box.right <= frame.right &&
                            box.bottom <= frame.bottom)
                    << part << " " << describe(box) << " outside " << panel.frame << " " << describe(frame) << " at "
                    << size.width << "x" << size.height;
            }
            // Comparing only with the boxes already collected tests each pair once: the bank's 11
            // parts make 55 pairs.
            for (const tagRect& other : boxes) {
                EXPECT_FALSE(overlap(box, other)) << part << " " << describe(box) << " and " << describe(other)
                                                  << " at " << size.width << "x" << size.height;
            }
            boxes.push_back(box);
        }
        app.keepPicture(
            formatText("look_%d_%s_%dx%d", panel.scene, *panel.key ? panel.key : "screen", size.width, size.height));
        // Otherwise the panel would still cover the screen for the next row of the same scene.
        if (*panel.key) {
            root.LCCFunc::SetRender(panel.key, FALSE);
        }
    }
}

// Buttons drawn smaller than their pictures: a press and its end leave each as large as it was.
struct ScaledButton {
    int32_t scene;
    const char* key;
    // Needed where the button exists only once there is data, as with a prop's button in the
    // package.
    void (*prepare)() = nullptr;
};

const ScaledButton kScaledButtons[] = {
    {SceneId::kOfflineTable, "KW_RECHARGE_BTN"},
    {SceneId::kPackage, "KW_PROP_12/KW_PROP_BTN", fillPackage},
    {SceneId::kUserInfo, "KW_BTN_CHANGE_HEADPORTRAIT"},
};

TEST_P(ServicesLook, AButtonDrawnSmallerStaysSoAfterAPress) {
    const ScreenSize size = GetParam();
    AppStage app(size.width, size.height);
    ASSERT_TRUE(app.launch());
    for (const ScaledButton& button : kScaledButtons) {
        // Each round starts in the lobby, where the end of the previous one leaves the app.
        ISceneFlow::goScene(AppStage::sceneId(), button.scene, 0);
        ASSERT_TRUE(app.runUntilScene(button.scene)) << button.scene;
        if (button.prepare) {
            button.prepare();
        }
        // The layout has to settle first, or the box before the press would not be comparable with
        // the one after it.
        app.stepAndDraw();
        tagRect before;
        AppStage::widget(button.key).GetWorldRectInScale(before);
        // Ended outside the window, so that nothing is clicked.
        app.press(before.left + before.width() / 2, before.top + before.height() / 2);
        // Half a second for the press to show its effect, and the same again after the lift for
        // the button to return.
        app.stepSeconds(0.5);
        app.lift(-1, -1);
        app.stepSeconds(0.5);
        tagRect after;
        AppStage::widget(button.key).GetWorldRectInScale(after);
        // Compared as text, so that a failure prints both boxes; a button that has moved fails as
        // well as one that has grown.
        EXPECT_EQ(describe(after), describe(before)) << button.key << " at " << size.width << "x" << size.height;
        ISceneFlow::goScene(button.scene, SceneId::kLobby, 0);
        ASSERT_TRUE(app.runUntilScene(SceneId::kLobby));
    }
}

// Both tests run at each of the four sizes, whose shapes range from 4:3 (1024x768) to 16:9
// (1280x720). Another size needs only another entry here.
INSTANTIATE_TEST_SUITE_P(Sizes, ServicesLook,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{960, 640}, ScreenSize{1024, 768},
                                         ScreenSize{800, 480}));

}  // namespace
