// The widget keys that the game's code names and the shipped layouts lack. Each road of the app is played while every
// lookup of a key that the current screen does not have is heard; what a road hears must be exactly the rows of
// kAbsentKeys that name it. A key added to the code without a widget fails here, and so does a row that has gone stale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "app/lobby/ui_main.h"
#include "app/table/ui_game.h"
#include "client/screen/ui_framework.h"
#include "gui/bindings/events/receiver.h"
#include "lobby/services/site.h"
#include "lobby/services/store/store.h"
#include "support/app/online_app.h"
#include "support/common/log_capture.h"
#include "support/web/feature_replies.h"
#include "support/web/feature_settings.h"

namespace {

// Roads, as the rows name them.
constexpr std::string_view kOffline = "offline";
constexpr std::string_view kOnline = "online";
constexpr std::string_view kPanels = "panels";
constexpr std::string_view kScreens = "screens";
constexpr std::string_view kTable = "table";

struct AbsentKeys {
    // Divided by spaces.
    const char* keys;
    // The roads that hear them, divided by spaces.
    const char* roads;
    const char* reason;
};

constexpr const char* kEveryRoad = "offline online panels screens table";
constexpr const char* kLoggedIn = "online panels screens table";

constexpr AbsentKeys kAbsentKeys[] = {
    {"KW_BTN_DOWNLOAD", kEveryRoad, "the game's lobby shows it as it is built, but nothing handles a press on it"},
    {"KW_BIND_ERROR_NAME_BACK KW_BIND_ERROR_SMSCODE_BACK KW_BIND_NAME_ENABLE KW_BIND_NAME_ENABLE_ANI "
     "KW_BIND_SMSCODE_ENABLE KW_BIND_SMSCODE_ENABLE_ANI KW_BTN_BIND_FINSH KW_BTN_BIND_NEXT_STEP KW_BTN_BIND_SMSCODE "
     "KW_EDIT_BIND_NAME KW_EDIT_BIND_SMSCODE",
     kEveryRoad,
     "the lobby's mobile binding readies its fields and enables its steps' buttons; its panel is the user centre's"},
    {"KW_CROP_LEVEL KW_GUI_LEVEL_LOADING", kLoggedIn,
     "the game's own profile draws the level's bar once the game data come; only the user centre has it"},
    {"KW_GUI_SELF_NICKNAME_EX KW_GUI_SELF_SCORE_EX KW_GUI_SELF_SEX_EX KW_GUI_SELF_TITLE_EX", "screens",
     "the game's own profile fills the lobby's player panel, which the user centre's screen does not have"},
    {"KW_PROP_PANEL KW_PROP_12/KW_PROP_BTN KW_PROP_12/KW_PROP_BTN_TEXT KW_PROP_12/KW_PROP_DESCRIPTION "
     "KW_PROP_12/KW_PROP_NUM_BACK KW_PROP_12/KW_PROP_NUM_TEXT KW_PROP_12/KW_PROP_TITLE",
     kLoggedIn, "the props list asked for at login is drawn on the lobby, whose props are on the package's screen"},
    {"KW_GROUP_3/KW_GROUP_ONLINE_COUNT", kLoggedIn,
     "the count is written into every group's card; the offline one has none"},
    {"KW_ROOM_7/KW_ROOM_ONLINE_CAPTION KW_ROOM_7/KW_ROOM_ONLINE_COUNT KW_ROOM_7/KW_ROOM_ONLINE_MAX_LOGO "
     "KW_ROOM_7/KW_ROOM_ONLINE_NAME KW_ROOM_8/KW_ROOM_ONLINE_CAPTION KW_ROOM_8/KW_ROOM_ONLINE_COUNT "
     "KW_ROOM_8/KW_ROOM_ONLINE_MAX_LOGO KW_ROOM_8/KW_ROOM_ONLINE_NAME",
     "online table",
     "each count reply rewrites the chosen group's rooms, also back from the table, when the closed list has no rows"},
    {"KW_BTN_OPEN_START_GAME KW_GUI_EMOTION_BACK", "offline online table",
     "widgets of the platform's other games, which the common table screen drives when a layout has them"},
    {"KW_GUI_WEBSIGN_BACK", "panels",
     "the lobby's Back key closes the web sign-in's page first; this game opens that page without a panel of its own"},
    {"CropMedal", "panels", "opening the achievements hides their medal page, which the lobby's panel does not have"},
    {"KW_QUICK_PRODUCT_201/KW_QUICK_PRODUCT_PIC", "panels screens table",
     "a product's picture goes to the quick recharge's list too, which the store's screen and the table do not show"},
    {"KW_PRODUCT_201/KW_STORE_PRODUCT_PIC", "panels table",
     "a product's picture goes to the store's list too, which the lobby and the table have not opened"},
    {"KW_GUI_LOGIN_AREAS_BAR KW_GUI_VEL_MORA_LOGO KW_BTN_VEL_MORA KW_BTN_QUOR_BEL KW_BTN_VASK", "panels",
     "the login panel slides in a bar of the platforms' kinds of account, with a button and a logo each; this game's "
     "panel has one kind and no bar"},
};

constexpr const char* kTasks = R"({"code":0,"data":{
  "7":{"desc":"打三局","reward_desc":"100银子","n":1,"num":3,"is_rewarded":0}}})";

class KeyRoad : public testing::TestWithParam<std::string_view>, public OnlineApp {
public:
    void SetUp() override {
        CCfgUIEvent::observeUnknownKeys([this](const std::string& key) {
            if (listening_) {
                heard.insert(key);
            }
        });
        // The platform's web features too, with a rank, the daily sign-in and the group's tasks.
        ASSERT_TRUE(start(webSettingsEntries(api.root())));
        api.web.answer("/mobile/rank", kRankReply);
        api.web.answer("/apps/widget/mobile_comm_signup/index.php", kSignupReply);
        api.web.answer("/v1/game/tasks", kTasks);
    }
    void TearDown() override { CCfgUIEvent::observeUnknownKeys({}); }

    // Until what the screen asked for has come: the products' pictures and the lists behind a loading take real time,
    // and a touch on the loading is lost.
    void settle() {
        ASSERT_TRUE(serveUntil([this] { return !(has("KW_LOADING_BACK") && isShown("KW_LOADING_BACK")); }));
        ASSERT_TRUE(awaitWeb(api.web, api.web.requests().size()));
        // A list of products, once its reply is handled, has started its pictures. Each comes on a thread of its own,
        // and goes to each list of products that the screen has.
        ASSERT_TRUE(serveUntil([] { return CStore::ShareStore()->runningDownloads() == 0; }));
        ASSERT_TRUE(serveUntil([] { return hasComeIn(); }));
    }

    // Whether the screen has the widget; the test's own question is not heard.
    bool has(const std::string& key) {
        listening_ = false;
        const bool found = root().GetCfgGui(key) != nullptr;
        listening_ = true;
        return found;
    }

    // A hand from its start to its result, with the table playing for the player.
    void playHand() {
        ASSERT_TRUE(serveUntil([] { return hasComeIn() && isShown("KW_BTN_START_GAME"); }));
        tapWidget("KW_BTN_START_GAME");
        ASSERT_TRUE(
            serveUntil([] { return table().isGameStarted() && isShown("KW_BTN_TRUST") && isEnabled("KW_BTN_TRUST"); }));
        tapWidget("KW_BTN_TRUST");
        ASSERT_TRUE(serveUntil([] { return !table().isGameStarted(); }));
        // The result offers the next hand.
        ASSERT_TRUE(serveUntil([this] { return has("KW_BTN_START_GAME") && isShown("KW_BTN_START_GAME"); }));
    }
    // By the Back key, and the question that the table may ask on the way.
    void leaveTable() {
        key(engine::Key::kBack);
        step();
        if (has("MessageClose") && isShown("MessageClose")) {
            tapWidget("MessageClose_OK");
        }
        ASSERT_TRUE(serveUntilScene(SceneId::kLobby));
    }
    void enterStakeGroup() {
        tapWidget(site().GetGroupUIKeyword(OnlineLobby::kStakeGroup, "KW_GROUP_ITEM"));
        ASSERT_TRUE(serveUntil([] { return sceneId() == SceneId::kOnlineTable && table().selfPlayer(); }));
    }

    static CSite& site() { return dynamic_cast<uiMain&>(root()).site(); }
    static uiFramework& table() { return *dynamic_cast<uiGame&>(root()).getFramework(0); }

    std::set<std::string> heard;
    LogCapture log;

private:
    bool listening_ = true;
};

// The offline table, from the lobby through a hand and back, without a link.
void playOffline(KeyRoad& road) {
    road.tapWidget(road.offlineGroupKey());
    ASSERT_TRUE(road.serveUntilScene(SceneId::kOfflineTable));
    ASSERT_NO_FATAL_FAILURE(road.playHand());
    ASSERT_NO_FATAL_FAILURE(road.leaveTable());
}

// Logged in, to the room's table, through a hand and back.
void playOnline(KeyRoad& road) {
    ASSERT_TRUE(road.logIn());
    ASSERT_NO_FATAL_FAILURE(road.enterStakeGroup());
    ASSERT_NO_FATAL_FAILURE(road.playHand());
    ASSERT_NO_FATAL_FAILURE(road.leaveTable());
}

// A panel of the lobby: the button that opens it, and the one that closes it, or none for the Back key.
struct Panel {
    const char* button;
    const char* closer;
};
constexpr Panel kLobbyPanels[] = {
    {"KW_BTN_SET_MAIN", "KW_BTN_SET_CLOSE"},
    {"KW_BTN_HELP", "KW_BTN_HELP_CLOSE"},
    {"KW_BTN_ACTIVITY", "KW_BTN_ACTIVITY_CLOSE"},
    {"KW_BTN_ANNOUNCE", "KW_BTN_ANNOUNCE_CLOSE"},
    {"KW_BTN_RANK", "KW_BTN_RANK_CLOSE"},
    {"KW_BTN_ACHIEVE", "KW_BTN_ARCHIVE_CLOSE"},
    {"KW_BTN_SIGNIN", nullptr},
    {"KW_BTN_WEB_SIGN", nullptr},
    {"KW_GUI_SELF_SEX", "KW_BTN_USEINFO_CLOSE"},
    {"KW_RECHARGE_BTN", "KW_BTN_RECHARGEBOX_CLOSE"},
    {"KW_BTN_ADD_SCORE", nullptr},
    {"KW_BTN_CHANGE_USER", "KW_BTN_LOGIN_CLOSE"},
    {"KW_BTN_REGISTER", "KW_BTN_REGISTER_CLOSE"},
};

void openEachPanel(KeyRoad& road) {
    ASSERT_TRUE(road.logIn());
    for (const Panel& panel : kLobbyPanels) {
        road.tapWidget(panel.button);
        ASSERT_NO_FATAL_FAILURE(road.settle()) << panel.button;
        if (panel.closer) {
            road.tapWidget(panel.closer);
        } else {
            road.key(engine::Key::kBack);
        }
        road.serveSeconds(1);
        EXPECT_EQ(AppStage::sceneId(), SceneId::kLobby) << panel.button;
        EXPECT_EQ(road.boxText(), "") << panel.button;
    }
    // The exit box, and Cancel.
    road.key(engine::Key::kBack);
    ASSERT_TRUE(road.serveUntil([] { return AppStage::isShown("KW_EXIT"); }));
    road.tapWidget("KW_EXIT_CANCEL");
    EXPECT_TRUE(road.serveUntil([] { return !AppStage::isShown("KW_EXIT"); }));
    EXPECT_FALSE(AppStage::hasEnded());
}

// Each screen of the lobby's services, opened by the flow and left by its back button and by the Back key.
struct SubScreen {
    int32_t scene;
    const char* back;
};
constexpr SubScreen kSubScreens[] = {
    {SceneId::kHelp, "KW_BTN_BACK"},
    {SceneId::kActivity, "KW_BTN_BACK"},
    {SceneId::kStore, "KW_BTN_STORE_BACK"},
    {SceneId::kPackage, "KW_BTN_BACK"},
    {SceneId::kUserInfo, "KW_BTN_USERINFO_BACK"},
    {SceneId::kBank, "KW_BTN_BACK"},
};

void openEachScreen(KeyRoad& road) {
    ASSERT_TRUE(road.logIn());
    for (const auto& [scene, back] : kSubScreens) {
        for (const bool byKey : {false, true}) {
            ISceneFlow::goScene(SceneId::kLobby, scene, 0);
            ASSERT_TRUE(road.serveUntilScene(scene)) << scene;
            road.settle();
            if (byKey) {
                road.key(engine::Key::kBack);
            } else {
                road.tapWidget(back);
            }
            ASSERT_TRUE(road.serveUntilScene(SceneId::kLobby)) << scene;
        }
    }
}

// The room's table with its services: the group's tasks, the handbook of fans and the quick recharge.
struct TablePanel {
    const char* button;
    const char* shown;
    const char* closer;
};
constexpr TablePanel kTablePanels[] = {
    {"KW_BTN_TASK", "KW_GUI_WzTask_BACK", "KW_BTN_WzTask_CLOSE"},
    {"KW_BTN_BaoDian", "KW_GUI_BaoDian_BACK", "KW_BTN_BaoDian_CLOSE"},
    {"KW_RECHARGE_BTN", "KW_GUI_QUICK_RECHARGE_BACK", nullptr},
};

void useTheTable(KeyRoad& road) {
    ASSERT_TRUE(road.logIn());
    ASSERT_NO_FATAL_FAILURE(road.enterStakeGroup());
    ASSERT_TRUE(road.serveUntil([] { return AppStage::hasComeIn() && AppStage::isShown("KW_BTN_TASK"); }));
    for (const auto& [button, shown, closer] : kTablePanels) {
        road.tapWidget(button);
        EXPECT_TRUE(road.serveUntil([shown] { return AppStage::isShown(shown); })) << button;
        ASSERT_NO_FATAL_FAILURE(road.settle());
        if (closer) {
            road.tapWidget(closer);
        } else {
            road.tap(4, 4);
        }
        EXPECT_TRUE(road.serveUntil([shown] { return !AppStage::isShown(shown); })) << button;
    }
    ASSERT_NO_FATAL_FAILURE(road.playHand());
    ASSERT_NO_FATAL_FAILURE(road.leaveTable());
}

void playRoad(std::string_view name, KeyRoad& road) {
    const std::pair<std::string_view, void (*)(KeyRoad&)> kRoads[] = {
        {kOffline, playOffline},    {kOnline, playOnline}, {kPanels, openEachPanel},
        {kScreens, openEachScreen}, {kTable, useTheTable},
    };
    for (const auto& [roadName, play] : kRoads) {
        if (roadName == name) {
            play(road);
        }
    }
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const size_t space = text.find(' ');
        found.push_back(text.substr(0, space));
        text = space == std::string_view::npos ? "" : text.substr(space + 1);
    }
    return found;
}

// The keys of the one set that the other lacks, each followed by a space.
std::string without(const std::set<std::string>& some, const std::set<std::string>& others) {
    std::string text;
    for (const std::string& key : some) {
        if (!others.contains(key)) {
            text += key + " ";
        }
    }
    return text;
}

TEST_P(KeyRoad, HearsOnlyTheListedKeys) {
    ASSERT_NO_FATAL_FAILURE(playRoad(GetParam(), *this));
    std::set<std::string> listed;
    for (const AbsentKeys& row : kAbsentKeys) {
        if (std::ranges::count(words(row.roads), GetParam()) > 0) {
            for (const std::string_view key : words(row.keys)) {
                listed.emplace(key);
            }
        }
    }
    EXPECT_EQ(without(heard, listed), "") << "named by the code, missing from the layouts, and not listed";
    EXPECT_EQ(without(listed, heard), "") << "listed, but no longer named on this road";
    if (std::getenv("VELMORA_PRINT_HEARD_KEYS")) {
        for (const std::string& key : heard) {
            std::printf("%s %s\n", key.c_str(), std::string(GetParam()).c_str());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, KeyRoad, testing::Values(kOffline, kOnline, kPanels, kScreens, kTable),
                         [](const auto& road) { return std::string(road.param); });

}  // namespace
