// The game's lobby and its own panels lie whole on the screen, their parts apart and off what stays in sight beside
// them, at every size the lobby is made for; the menu bars span the screen. A panel over a backdrop keeps every touch
// from the lobby under it. With VELMORA_SCREENSHOTS set to a folder, each panel is kept there as a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

#include "app/lobby/ui_main_ex.h"
#include "base/format.h"
#include "gui/core/widget/gui.h"
#include "gui/core/widget/gui_atr.h"
#include "lobby/services/info/activity.h"
#include "lobby/services/site.h"
#include "platform/model/game_data.h"
#include "support/app/app_stage.h"
#include "support/app/online_app.h"
#include "support/common/paths.h"
#include "support/gui/cover.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};

// The offline group's card, which the lobby shows whether or not the player is logged in.
constexpr const char* kOfflineCard = "the offline card";

struct Panel {
    const char* key;  // shown for the look; empty for the lobby as it opens
    std::vector<const char*> parts;
    // What stays in sight beside it, which it must not cover. A panel over a backdrop has nothing beside it.
    std::vector<const char*> beside = {};
};

// The buttons at the edges of the lobby, and the ones between.
const std::vector<const char*> kEdges = {
    "KW_GUI_SELF_SEX", "KW_BTN_ADD_SCORE", "KW_BTN_SET_MAIN", "KW_BTN_REGISTER", "KW_BTN_CHANGE_USER", "KW_BTN_STORE",
    "KW_BTN_BANK",     "KW_RECHARGE_BTN",  "KW_BTN_HELP",     "KW_BTN_ACTIVITY", "KW_BTN_ANNOUNCE",    "KW_BTN_PACKAGE",
    "KW_BTN_SIGNIN",   "KW_BTN_RANK",      "KW_BTN_ACHIEVE",  "KW_BTN_WEB_SIGN"};
const std::vector<const char*> kMiddle = {"KW_BTN_QUICK_START", kOfflineCard};
const std::vector<const char*> kLobby = [] {
    std::vector<const char*> all = kEdges;
    all.insert(all.end(), kMiddle.begin(), kMiddle.end());
    return all;
}();

const Panel kPanels[] = {
    {"", kLobby},
    {"KW_GOSTORE_MSGBOX", {"KW_GOSTORE_MSGBOX"}, kLobby},
    {"KW_GUIDE_CHECK_REG", {"KW_GUIDE_CHECK_REG"}, kLobby},
    {"KW_GUIDE_ACT", {"KW_GUIDE_ACT"}, kLobby},
    // The dialog hint lies under the top bar, above the room groups.
    {"KW_DIALOG", {"KW_DIALOG"}, kLobby},
    // In the middle of the lobby, which a touch outside it closes.
    {"KW_GUI_ANNOUNCE_BACK", {"KW_GUI_ANNOUNCE_BACK"}, kEdges},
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
};

bool overlap(const tagRect& a, const tagRect& b) {
    return a.left < b.left + b.width() && b.left < a.left + a.width() && a.top < b.top + b.height() &&
           b.top < a.top + a.height();
}

std::string keyOf(const std::string& part) {
    return part == kOfflineCard ? AppStage::offlineGroupKey() : part;
}

// What a part shows: the pictures of the widget and its shown descendants, or its own box where it has none.
std::optional<tagRect> coverOfPart(const std::string& part) {
    if (!AppStage::isShown(keyOf(part))) {
        return std::nullopt;
    }
    GUI& widget = AppStage::widget(keyOf(part));
    if (const auto cover = coverOf(widget)) {
        return cover;
    }
    tagRect box;
    widget.GetWorldRectInScale(box);
    return box;
}

tagRect boxOf(const std::string& key) {
    tagRect box;
    AppStage::widget(keyOf(key)).GetWorldRectInScale(box);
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
        std::vector<std::pair<std::string, tagRect>> shown;
        const auto place = [&](const std::string& part, const tagRect& box) {
            const std::string where = formatText(" at %dx%d", size.width, size.height);
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= size.width && box.bottom <= size.height)
                << part << " " << describe(box) << where;
            for (const auto& [other, otherBox] : shown) {
                EXPECT_FALSE(overlap(box, otherBox))
                    << part << " " << describe(box) << " and " << other << " " << describe(otherBox) << where;
            }
            shown.emplace_back(part, box);
        };
        for (const char* part : panel.parts) {
            EXPECT_TRUE(AppStage::isShown(keyOf(part))) << part << " at " << size.width;
            place(part, boxOf(part));
        }
        for (const char* button : panel.beside) {
            if (const auto cover = coverOfPart(button)) {
                place(button, *cover);
            }
        }
        app.keepPicture(formatText("lobby_%s_%dx%d", *panel.key ? panel.key : "screen", size.width, size.height));
        if (*panel.key) {
            root.LCCFunc::SetRender(panel.key, FALSE);
        }
        root.LCCFunc::SetRender("KW_GUI_HELP_BACK", FALSE);
    }
}

// The NPCs walk on a strip at the foot of the lobby, from one end of its pool to the other, and their gift bags appear
// centred on them: the strip, and an NPC or a bag at either end of it, stay clear of every part of the lobby, so that
// nothing hides them and a touch meant for them reaches them.
TEST_P(LobbyLook, TheNpcsWalkWhereNoPartOfTheLobbyIs) {
    const ScreenSize size = GetParam();
    AppStage app(size.width, size.height);
    ASSERT_TRUE(app.launch());
    app.stepAndDraw();
    uiRoot& root = AppStage::root();
    const std::string where = formatText(" at %dx%d", size.width, size.height);
    std::vector<std::pair<std::string, tagRect>> parts;
    for (const char* part : kLobby) {
        if (const auto cover = coverOfPart(part)) {
            parts.emplace_back(part, *cover);
        }
    }
    ASSERT_EQ(parts.size(), kLobby.size()) << "every part of the lobby is shown" << where;
    const auto clear = [&](const std::string& what, const tagRect& box) {
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= size.width && box.bottom <= size.height)
            << what << " " << describe(box) << where;
        for (const auto& [part, partBox] : parts) {
            EXPECT_FALSE(overlap(box, partBox))
                << what << " " << describe(box) << " and " << part << " " << describe(partBox) << where;
        }
    };

    GUI* const strip = AppStage::widget("KW_NPC_ANI_POOL").GetParent();
    ASSERT_NE(strip, nullptr);
    tagRect stripBox;
    strip->GetWorldRectInScale(stripBox);
    clear("the NPCs' strip", stripBox);

    tagSize pool;
    root.LCCFunc::GetSize("KW_NPC_ANI_POOL", pool);
    ASSERT_GT(pool.width, 0) << where;
    for (int type = 1; type <= 4; ++type) {
        const std::string npc = formatText("KW_NPC_ANI_%d", type);
        const std::string bag = formatText("KW_NPC_GIFT_BAG_%d", type);
        tagSize npcSize;
        tagSize bagSize;
        root.LCCFunc::GetSize(npc, npcSize);
        root.LCCFunc::GetSize(bag, bagSize);
        for (const float x : {0.0f, pool.width - npcSize.width}) {
            const std::string end = x == 0 ? " at the strip's left end" : " at the strip's right end";
            root.LCCFunc::SetStartPos(npc, x, std::trunc(pool.height));
            root.LCCFunc::SetRender(npc, TRUE);
            tagPoint place;
            root.LCCFunc::GetWorldPos(npc, place);
            root.LCCFunc::SetWorldPos(bag, place.x + npcSize.width / 2 - bagSize.width / 2,
                                      place.y + npcSize.height / 2 - bagSize.height / 2);
            root.LCCFunc::SetRender(bag, TRUE);
            app.stepAndDraw();
            clear(npc + end, boxOf(npc));
            clear(bag + end, boxOf(bag));
            root.LCCFunc::SetRender(npc, FALSE);
            root.LCCFunc::SetRender(bag, FALSE);
        }
    }
}

// The pavilion of the lobby's backdrop, in the pixels of its picture of 1280 by 720: where the art places it, and its
// reach about that point, from the tips of its eaves to the foot of its platform.
std::optional<tagRect> pavilionInBackdrop() {
    std::ifstream file(sourceFolder() + "assets/art/lobby.svg");
    const std::string art((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t backdrop = art.find("id=\"lobbyLandscape\"");
    std::smatch place;
    const std::regex placed(R"re(href="#pavilion" transform="translate\(([0-9.]+) ([0-9.]+)\)")re");
    if (backdrop == std::string::npos ||
        !std::regex_search(art.begin() + static_cast<std::ptrdiff_t>(backdrop), art.end(), place, placed)) {
        return std::nullopt;
    }
    const float x = std::stof(place[1]);
    const float y = std::stof(place[2]);
    return tagRect(x - 62, y - 118, x + 62, y + 12);
}

// Once the player is logged in, the lobby shows a card for each room group, offline and online: two of them lie whole
// on the screen with room to spare at its right, off the title and the buttons around them, and need no scroll arrow.
// The backdrop's pavilion stands in sight among them.
TEST_P(LobbyLook, TwoRoomCardsAndTheBackdropsPavilionLieInSightOnceLoggedIn) {
    constexpr float kMargin = 12;
    const ScreenSize size = GetParam();
    const std::string where = formatText(" at %dx%d", size.width, size.height);
    OnlineApp app(size.width, size.height);
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.logIn());
    app.stepSeconds(1);
    app.stepAndDraw();
    CSite& site = dynamic_cast<uiMain&>(AppStage::root()).site();
    std::vector<std::pair<std::string, tagRect>> parts;
    for (const int32_t group : {OnlineLobby::kStakeGroup, OnlineLobby::kOfflineGroup}) {
        const std::string card = site.GetGroupUIKeyword(group, "KW_GROUP_ITEM");
        ASSERT_TRUE(AppStage::isShown(card)) << card << where;
        const auto cover = coverOf(AppStage::widget(card));
        ASSERT_TRUE(cover) << card << where;
        EXPECT_TRUE(cover->left >= kMargin && cover->top >= 0 && cover->right <= size.width - kMargin &&
                    cover->bottom <= size.height)
            << card << " " << describe(*cover) << where;
        parts.emplace_back(card, *cover);
    }
    for (const char* part : kEdges) {
        if (const auto cover = coverOfPart(part)) {
            parts.emplace_back(part, *cover);
        }
    }
    for (const char* part : {"KW_TITLE", "KW_BTN_QUICK_START"}) {
        parts.emplace_back(part, *coverOfPart(part));
    }
    for (size_t card = 0; card < 2; ++card) {
        for (size_t other = card + 1; other < parts.size(); ++other) {
            EXPECT_FALSE(overlap(parts[card].second, parts[other].second))
                << parts[card].first << " " << describe(parts[card].second) << " and " << parts[other].first << " "
                << describe(parts[other].second) << where;
        }
    }
    EXPECT_FALSE(AppStage::isShown("KW_GROUP_PANEL_RIGHT")) << where;

    const auto drawn = pavilionInBackdrop();
    ASSERT_TRUE(drawn) << "the backdrop shows no pavilion";
    const tagRect backdrop = boxOf("KW_BACKDROP");
    const float scale = backdrop.width() / 1280;
    const tagRect pavilion(backdrop.left + drawn->left * scale, backdrop.top + drawn->top * scale,
                           backdrop.left + drawn->right * scale, backdrop.top + drawn->bottom * scale);
    EXPECT_TRUE(pavilion.left >= 0 && pavilion.top >= 0 && pavilion.right <= size.width &&
                pavilion.bottom <= size.height)
        << "the pavilion " << describe(pavilion) << where;
    for (const auto& [part, box] : parts) {
        EXPECT_FALSE(overlap(pavilion, box))
            << "the pavilion " << describe(pavilion) << " and " << part << " " << describe(box) << where;
    }
    app.keepPicture(formatText("lobby_logged_in_%dx%d", size.width, size.height));
}

// The lobby's buttons, which a panel over a backdrop must keep from every touch: those of the lobby as it opens, and
// the play-time limit's button in the top bar with its pointer, which come with the login.
const std::vector<const char*> kPlayTimeButtons = {"KW_DEFEND_BOX_OK", "KW_DEFEND_BOX_OK_ANIM"};
const std::vector<const char*>& lobbyButtons() {
    static const std::vector<const char*> all = [] {
        std::vector<const char*> buttons = kLobby;
        buttons.insert(buttons.end(), kPlayTimeButtons.begin(), kPlayTimeButtons.end());
        return buttons;
    }();
    return all;
}

// The panels that lie over a backdrop: the lobby under them is dimmed, and no button of it takes a touch. The lobby's
// services, then the account panels, the web features' and the play-time limit's.
constexpr const char* kModalPanels[] = {
    "KW_SET_BACK",         "KW_GUI_HELP_BACK", "KW_GUI_ACTIVITY_BACK", "KW_RECHARGE_BOX", "KW_GUI_STORE_HINT_BACK",
    "KW_GUI_USEINFO_BACK", "KW_EXIT",          "KW_FIRSTAWARD",        "KW_MSG",
};
constexpr const char* kModalAccountPanels[] = {
    "KW_GUI_LOGIN_BACK",  "KW_GUI_FILL_UP_BACK",      "KW_GUI_MIKA_BACK",        "KW_REGISTER_PANCEL",
    "KW_RP_PANCEL",       "KW_SIGNIN_PANEL_BACK",     "KW_GUI_RANK_BACK",        "KW_GUI_ARCHIVE_BACK",
    "KW_DEFEND_BOX_HINT", "KW_DEFEND_CHECK_NAME_BOX", "KW_DEFEND_STOPGAME_HINT",
};

// The widget that a press at the middle of the box goes to; the touch then ends outside the window, so nothing is
// clicked.
GUI* firstUnder(AppStage& app, const tagRect& box) {
    CGAtr::ms_lpDown = nullptr;
    app.press(box.left + box.width() / 2, box.top + box.height() / 2);
    GUI* const pressed = CGAtr::ms_lpDown;
    app.lift(-1, -1);
    return pressed;
}

TEST_P(LobbyLook, APanelOverItsBackdropTakesEveryTouchOfTheLobby) {
    const ScreenSize size = GetParam();
    AppStage app(size.width, size.height);
    ASSERT_TRUE(app.launch());
    uiRoot& root = AppStage::root();
    for (const char* button : kPlayTimeButtons) {
        root.LCCFunc::SetRender(button, TRUE);
    }
    std::vector<const char*> panels(std::begin(kModalPanels), std::end(kModalPanels));
    panels.insert(panels.end(), std::begin(kModalAccountPanels), std::end(kModalAccountPanels));
    for (const char* panel : panels) {
        for (const char* button : lobbyButtons()) {
            root.LCCFunc::SetRender(panel, TRUE);
            app.stepAndDraw();
            GUI* const pressed = firstUnder(app, boxOf(button));
            GUI& own = AppStage::widget(panel);
            EXPECT_TRUE(pressed == &own || (pressed && pressed->TestAncestorOf(&own)))
                << button << " takes a touch under " << panel << " at " << size.width << "x" << size.height << ": "
                << (pressed ? pressed->GetKey() : "nothing");
        }
        root.LCCFunc::SetRender(panel, FALSE);
        app.stepAndDraw();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LobbyLook,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{960, 640}, ScreenSize{1024, 768},
                                         ScreenSize{800, 480}));

}  // namespace
