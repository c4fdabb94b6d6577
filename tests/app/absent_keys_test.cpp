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
#include "support/app/online_app.h"
#include "support/common/log_capture.h"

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
    {"KW_BTN_ANIMATE KW_BTN_AUTO_SHARE KW_BTN_AUTO_START KW_BTN_LESS_ELEC KW_BTN_LOCAL_LAN KW_BTN_QUAKE_ALARM "
     "KW_CROP_SET_EFFECT KW_CROP_SET_MUSIC KW_GUI_SET_EFFECT KW_GUI_SET_MUSIC KW_SCROLLBAR_EFFECT KW_SCROLLBAR_MUSIC",
     kEveryRoad,
     "the lobby's settings set their switches and volume bars as the lobby is built; it has no settings panel"},
    {"KW_BIND_ERROR_NAME_BACK KW_BIND_ERROR_SMSCODE_BACK KW_BIND_NAME_ENABLE KW_BIND_NAME_ENABLE_ANI "
     "KW_BIND_SMSCODE_ENABLE KW_BIND_SMSCODE_ENABLE_ANI KW_BTN_BIND_FINSH KW_BTN_BIND_NEXT_STEP KW_BTN_BIND_SMSCODE "
     "KW_EDIT_BIND_NAME KW_EDIT_BIND_SMSCODE",
     kEveryRoad,
     "the lobby's mobile binding readies its fields and enables its steps' buttons; its panel is the user centre's"},
    {"KW_GUI_SELF_GAME_COUNT KW_GUI_SELF_ID KW_GUI_SELF_SCORE_EX KW_GUI_SELF_WIN", kEveryRoad,
     "the own profile writes the whole record; the lobby's top bar shows the name, the score and the face alone"},
    {"KW_CROP_LEVEL KW_GUI_LEVEL_LOADING KW_GUI_SELF_EXP KW_GUI_SELF_NICKNAME_EX KW_GUI_SELF_SEX_EX "
     "KW_GUI_SELF_TITLE_EX KW_TEXT_SELF_SEX_M KW_TEXT_SELF_SEX_W",
     kLoggedIn,
     "the game's own profile writes the level, its bar and the player panel's fields once the game data come"},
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
    {"KW_MAIN_ANNOUNCE_BACK_EX", "panels",
     "the lobby's Back key closes this announcement panel first, which this game's lobby does not have"},
    {"CropMedal", "panels", "opening the achievements hides their medal page, which the lobby's panel does not have"},
    {"KW_QUICK_PRODUCT_201/KW_QUICK_PRODUCT_PIC", "screens",
     "a product's picture goes to the lobby's quick recharge too, which the store's screen does not have"},
};

class KeyRoad : public testing::TestWithParam<std::string_view>, public OnlineApp {
public:
    void SetUp() override {
        CCfgUIEvent::observeUnknownKeys([this](const std::string& key) {
            if (listening_) {
                heard.insert(key);
            }
        });
        ASSERT_TRUE(start());
    }
    void TearDown() override { CCfgUIEvent::observeUnknownKeys({}); }

    // Until what the screen asked for has come: the store's pictures take real time.
    void settle() {
        if (sceneId() == SceneId::kStore) {
            ASSERT_TRUE(serveUntil([this] { return api.web.countTo(kProductPicture) > 0; }));
        }
        serveSeconds(1);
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
        serveSeconds(1);
        tapWidget("KW_BTN_START_GAME");
        ASSERT_TRUE(serveUntil([] { return table().isGameStarted(); }));
        serveSeconds(2);
        tapWidget("KW_BTN_TRUST");
        ASSERT_TRUE(serveUntil([] { return !table().isGameStarted(); }));
        serveSeconds(2);
    }
    // By the Back key, and the question that the table may ask on the way.
    void leaveTable() {
        key(engine::Key::kBack);
        serveSeconds(1);
        if (has("MessageClose") && isShown("MessageClose")) {
            tapWidget("MessageClose_OK");
        }
        ASSERT_TRUE(serveUntilScene(SceneId::kLobby));
    }
    void enterStakeGroup() {
        tapWidget(site().GetGroupUIKeyword(kStakeGroup, "KW_GROUP_ITEM"));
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
    {"KW_BTN_ANNOUNCE", "KW_BTN_ANNOUNCE_CLOSE"},
    {"KW_BTN_RANK", "KW_BTN_RANK_CLOSE"},
    {"KW_BTN_ACHIEVE", "KW_BTN_ARCHIVE_CLOSE"},
    {"KW_BTN_SIGNIN", nullptr},
    {"KW_RECHARGE_BTN", nullptr},
    {"KW_BTN_CHANGE_USER", "KW_BTN_LOGIN_CLOSE"},
    {"KW_BTN_REGISTER", "KW_BTN_REGISTER_CLOSE"},
};

void openEachPanel(KeyRoad& road) {
    ASSERT_TRUE(road.logIn());
    for (const Panel& panel : kLobbyPanels) {
        road.tapWidget(panel.button);
        road.serveSeconds(1);
        if (panel.closer) {
            road.tapWidget(panel.closer);
        } else {
            road.key(engine::Key::kBack);
        }
        road.serveSeconds(1);
        EXPECT_EQ(AppStage::sceneId(), SceneId::kLobby) << panel.button;
    }
    // The exit box, and Cancel.
    road.key(engine::Key::kBack);
    road.serveSeconds(1);
    if (!road.boxText().empty()) {
        road.answerBox(false);
    }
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

// The room's table with the store at its side.
void useTheTable(KeyRoad& road) {
    ASSERT_TRUE(road.logIn());
    ASSERT_NO_FATAL_FAILURE(road.enterStakeGroup());
    ASSERT_NO_FATAL_FAILURE(road.playHand());
    road.tapWidget("KW_RECHARGE_BTN");
    road.serveSeconds(2);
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
