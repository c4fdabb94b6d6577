// The table at each size of screen that the game is made for, at the moments of a hand that a player looks at longest
// and with each of its panels open: what is shown lies on the screen, and no two of its parts cover each other. With
// VELMORA_SCREENSHOTS set to a folder, each moment is kept there as a picture.
//
// A panel that a new layout adds is one more row of kPanels: how it opens, its parts, and what stays visible beside it.
#include <cstdlib>
#include <map>
#include <optional>

#include "base/format.h"
#include "client/logic/playing.h"
#include "support/gui/cover.h"

namespace {

struct Screen {
    int width;
    int height;
};

class TableLook : public PlayedTable, public testing::WithParamInterface<Screen> {
protected:
    TableLook() : PlayedTable(false, GetParam().width, GetParam().height) {}
    void SetUp() override { openOffline(); }

    // Of these parts, those that are shown lie on the screen and apart from each other.
    void expectApart(const Texts& keys) {
        std::vector<std::pair<std::string, Rect>> shown;
        for (const std::string& key : keys) {
            if (const auto cover = isShown(key) ? coverOf(*widget(key)) : std::nullopt) {
                shown.emplace_back(key, *cover);
            }
        }
        const Rect screen(0, 0, static_cast<FLOAT>(GetParam().width), static_cast<FLOAT>(GetParam().height));
        for (size_t first = 0; first < shown.size(); ++first) {
            const auto& [key, box] = shown[first];
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= screen.right && box.bottom <= screen.bottom)
                << key << " " << describe(box);
            for (size_t second = first + 1; second < shown.size(); ++second) {
                const auto& [otherKey, other] = shown[second];
                EXPECT_FALSE(IntersectRect(nullptr, &box, &other))
                    << key << " " << describe(box) << " and " << otherKey << " " << describe(other);
            }
        }
    }

    // Opens a panel of kPanels, and checks it against what stays beside it.
    void expectPanelApart(const struct Panel& panel, const Texts& alsoBeside);

    // Each of the signs that is shown lies wholly under one of the parts, or apart from all of them.
    void expectWhollyUnderOrApart(const Texts& signs, const Texts& parts) {
        for (const std::string& sign : signs) {
            const auto box = isShown(sign) ? coverOf(*widget(sign)) : std::nullopt;
            for (const std::string& part : parts) {
                const auto cover = isShown(part) ? coverOf(*widget(part)) : std::nullopt;
                if (box && cover && IntersectRect(nullptr, &*box, &*cover)) {
                    EXPECT_TRUE(box->left >= cover->left && box->top >= cover->top && box->right <= cover->right &&
                                box->bottom <= cover->bottom)
                        << sign << " " << describe(*box) << " peeps out from under " << part << " " << describe(*cover);
                }
            }
        }
    }

    void photograph(const std::string& moment) {
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            saveScreenshot(formatText("%s/%dx%d-%s.png", folder, GetParam().width, GetParam().height, moment.c_str()));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(At, TableLook,
                         testing::Values(Screen{1280, 720}, Screen{960, 640}, Screen{1024, 768}, Screen{800, 480}),
                         [](const auto& info) { return formatText("%dx%d", info.param.width, info.param.height); });

const std::vector<std::string> kAroundTheHand = {"KW_PLAYER_MAH_1",     "KW_WALL_MAH_1",    "KW_OUT_MAH_1",
                                                 "KW_ACT_PANEL",        "KW_COMB_LIST",     "KW_WAIT_PANEL",
                                                 "KW_CAN_HU_FAN_PANEL", "KW_PLAYER_FACE_1", "KW_BTN_TRUST"};

// The corners of the table, which stay in sight whatever panel is open, and the start button.
const std::vector<std::string> kFurniture = {
    "KW_BTN_START_GAME", "KW_PLAYER_FACE_0",   "KW_PLAYER_FACE_1", "KW_BACKLOGIN", "KW_BTN_HIDE_TOP_BAR",
    "KW_BACK_TOP_BAR",   "KW_BASE_SCORE_BACK", "KW_BTN_CHAT",      "KW_BTN_TRUST", "KW_BTN_BaoDian",
    "KW_BTN_TASK",       "KW_RECHARGE_BTN",    "KW_BTN_ADD_SCORE"};
// Signs that a panel may hide, but only wholly: half a sign peeping out from under a panel looks broken.
const std::vector<std::string> kStamps = {"KW_PLAYER_READY_0", "KW_PLAYER_READY_1"};

struct Panel {
    const char* name;
    // Tapped in turn to open the panel; a key with none shows its parts directly, as a match would.
    std::vector<std::string> taps;
    std::vector<std::string> parts;
    // Beside the furniture.
    std::vector<std::string> beside;
    // What the moment hides of the furniture: a match is continued in place of a new start.
    std::vector<std::string> hidden = {};
    // Only between hands.
    bool betweenHands = false;
};

const Panel kPanels[] = {
    {"settings", {"KW_BTN_SET"}, {"KW_SET_BACK"}, {"KW_MISSION_PANEL"}},
    {"robot", {"KW_BTN_ROBOT"}, {"KW_ROBOT_PANEL"}, {"KW_MISSION_PANEL"}},
    {"exit-menu", {"KW_BTN_EXIT_MENU"}, {"KW_BUFFER_EXIT_BTNS"}, {"KW_MISSION_PANEL"}},
    {"phrases", {"KW_BTN_CHAT"}, {"KW_GUI_CHAT_BACK"}, {}},
    {"emotions", {"KW_BTN_CHAT", "KW_CHAT_PANEL_BTN_EMOTION"}, {"KW_GUI_CHAT_BACK"}, {}},
    {"chat", {"KW_BTN_CHAT", "KW_CHAT_PANEL_BTN_HISTORY"}, {"KW_GUI_CHAT_BACK"}, {}},
    {"match",
     {},
     {"KW_MATCH_PRIZE_POOL", "KW_MATCH_MATCH_END_TIME_PANCEL", "KW_MATCH_RANK_TITLE"},
     {"KW_MISSION_PANEL"}},
    {"match-prize", {}, {"KW_MATCH_PRIZE_POOL", "KW_MATCH_PRIZE_GIVING_TIME_%d"}, {"KW_MISSION_PANEL"}},
    {"match-rest",
     {},
     {"KW_MATCH_ZQMATCH_REST_TIME_PANCEL", "KW_MATCH_CONTINUE_PANCEL", "KW_MATCH_BTN_CONTINUE"},
     {"KW_MISSION_PANEL"},
     {"KW_BTN_START_GAME"},
     true},
    {"match-wait", {}, {"KW_MATCH_WAIT_START_PANCEL"}, {"KW_MISSION_PANEL"}},
    {"match-end", {}, {"KW_MATCH_WAIT_END_PANCEL"}, {"KW_MISSION_PANEL"}},
    {"match-start", {}, {"KW_MATCH_WAIT_START"}, {"KW_MISSION_PANEL"}},
    {"tasks", {}, {"KW_GUI_WzTask_BACK"}, {}},
};

void TableLook::expectPanelApart(const Panel& panel, const Texts& alsoBeside) {
    SCOPED_TRACE(panel.name);
    for (const std::string& key : panel.taps) {
        tapWidget(key);
        stepSeconds(0.5);
    }
    for (const std::string& part : panel.parts) {
        if (panel.taps.empty()) {
            widget(part)->SetRender(TRUE);
        }
    }
    for (const std::string& key : panel.hidden) {
        widget(key)->SetRender(FALSE);
    }
    step();
    Texts keys = panel.parts;
    for (const Texts* beside : {&kFurniture, &panel.beside, &alsoBeside}) {
        keys.insert(keys.end(), beside->begin(), beside->end());
    }
    for (const std::string& part : panel.parts) {
        EXPECT_TRUE(isShown(part)) << part;
    }
    expectApart(keys);
    expectWhollyUnderOrApart(kStamps, panel.parts);
}

TEST_P(TableLook, EachPanelLeavesTheTableInSight) {
    for (const Panel& panel : kPanels) {
        openOffline();
        stepSeconds(1);
        expectPanelApart(panel, {});
        photograph(formatText("open-%s", panel.name));
    }
}

TEST_P(TableLook, EachPanelLeavesTheHandInSight) {
    for (const Panel& panel : kPanels) {
        if (panel.betweenHands) {
            continue;
        }
        openOffline();
        startHand({.hands = {"123456789RRR5N", "1199EESWGBBN8"}});
        stepSeconds(0.5);
        expectPanelApart(panel, {"KW_PLAYER_MAH_1", "KW_ACT_PANEL"});
        photograph(formatText("hand-%s", panel.name));
    }
}

// The ten emotions fill whole rows of the page, one as long as the other, with no hole in any of them.
TEST_P(TableLook, TheEmotionsLieInFullRows) {
    tapWidget("KW_BTN_CHAT");
    tapWidget("KW_CHAT_PANEL_BTN_EMOTION");
    stepSeconds(0.5);
    Rect page;
    widget("KW_CROP_CHAT_EMOTION")->GetWorldRectInScale(page);
    std::map<int, std::vector<FLOAT>> rows;  // the left edges of the emotions of each row, by its top
    for (int emotion = 0; emotion < 10; ++emotion) {
        const std::string key = formatText("KW_CHAT_EMOTION_%d", emotion);
        ASSERT_TRUE(isShown(key)) << key;
        Rect box;
        widget(key)->GetWorldRectInScale(box);
        EXPECT_TRUE(box.left >= page.left && box.top >= page.top && box.right <= page.right &&
                    box.bottom <= page.bottom)
            << key << " " << describe(box) << " outside the page " << describe(page);
        rows[wholePixels(box.top)].push_back(box.left);
    }
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows.begin()->second, rows.rbegin()->second) << "the rows are not alike";
    photograph("emotions");
}

TEST_P(TableLook, ThePlayersSignsAndBubblesFitBesideTheirFaces) {
    Texts keys;
    for (const char* part : {"PLAYER_FACE", "PLAYER_ADDFAN_BACK", "LAO_ZHUANG", "CHAT_BUBBLE_BACK"}) {
        for (const char* seat : {"0", "1"}) {
            keys.push_back(formatText("KW_%s_%s", part, seat));
            widget(keys.back())->SetRender(TRUE);
        }
    }
    step();
    expectApart(keys);
}

TEST_P(TableLook, AnnouncementsPassUnderTheChat) {
    stepSeconds(6);  // the welcome fades
    tapWidget("KW_BTN_CHAT");
    stepSeconds(0.5);
    Rect panel;
    widget("KW_GUI_CHAT_BACK")->GetWorldRectInScale(panel);
    const engine::Image alone = screenshot();
    logic().PushMovingMsg("比赛将于五分钟后开始，请做好准备");
    stepSeconds(1);
    const engine::Image passing = screenshot();

    // The frame's shadow lets the table through at the edges.
    constexpr int kEdge = 8;
    int changed = 0;
    for (int y = wholePixels(panel.top) + kEdge; y < wholePixels(panel.bottom) - kEdge; ++y) {
        for (int x = wholePixels(panel.left) + kEdge; x < wholePixels(panel.right) - kEdge; ++x) {
            changed += alone.at(x, y) != passing.at(x, y);
        }
    }
    EXPECT_EQ(changed, 0);
    photograph("chat");
}

TEST_P(TableLook, AClaimAndItsChoices) {
    startHand({.banker = 1, .hands = {"2356EESSWWNRG", "11177788999BB4"}});
    ASSERT_TRUE(awaitPower(Power::kChow));
    expectApart(kAroundTheHand);
    photograph("claim");
    tapWidget("KW_ACT_BTN_CHOW");
    stepSeconds(0.5);
    expectApart(kAroundTheHand);
    photograph("choice");
}

TEST_P(TableLook, TheDealTheWaitsAndTheResult) {
    startHand({.hands = {"123456789RRR5N", "1199EESWGBBN8"}, .draws = "2535"});
    stepSeconds(0.5);
    expectApart(kAroundTheHand);
    expectApart({"KW_PLAYER_MAH_0", "KW_WALL_MAH_0", "KW_PLAYER_FACE_0", "KW_BASE_SCORE_BACK", "KW_MISSION_PANEL",
                 "KW_BACKLOGIN", "KW_BTN_HIDE_TOP_BAR"});
    photograph("deal");

    ASSERT_TRUE(awaitPower(Power::kReadyT));
    tapWidget("KW_ACT_BTN_WAIT");
    stepSeconds(1.5);
    tapTwice(*ownTile(tile('N')));
    stepSeconds(0.8);
    ASSERT_TRUE(isShown("KW_WAIT_PANEL"));
    expectApart(kAroundTheHand);
    photograph("waits");

    // The win is on offer: the banner of what it would bring lies beside the waits, both above the hand.
    ASSERT_TRUE(awaitPower(Power::kDouble));
    stepSeconds(0.5);
    // A tile touched brings the waits back.
    tapWidget(*ownTile(tile('1')));
    stepSeconds(0.5);
    ASSERT_TRUE(isShown("KW_CAN_HU_FAN_PANEL"));
    ASSERT_TRUE(isShown("KW_WAIT_PANEL"));
    expectApart(kAroundTheHand);
    photograph("banner");
    const size_t grants = received(TableMsg::kPower).size();
    tapWidget("KW_ACT_BTN_ADDFAN");
    ASSERT_TRUE(runUntil([&] { return received(TableMsg::kPower).size() > grants; }, 5));
    ASSERT_TRUE(awaitPower(Power::kWin));
    tapWidget("KW_ACT_BTN_HU");
    ASSERT_TRUE(runUntil([&] { return isShown("KW_END_PANEL"); }, 20));
    stepSeconds(3);
    expectApart({"KW_END_PANEL", "KW_PLAYER_MAH_0", "KW_PLAYER_MAH_1", "KW_PLAYER_FACE_0", "KW_PLAYER_FACE_1",
                 "KW_PLAYER_ADDFAN_BACK_1", "KW_BASE_SCORE_BACK", "KW_MISSION_PANEL", "KW_BTN_START_GAME"});
    expectWhollyUnderOrApart(kStamps, {"KW_END_PANEL"});
    // The totals follow the last row of fans, no more than a row below it.
    Rect lastFan{};
    const GUI* fans = widget("KW_FanText_PANEL");
    for (GUI* item = fans->GetNextChild(nullptr); item; item = fans->GetNextChild(item)) {
        Rect box;
        item->GetWorldRectInScale(box);
        lastFan = box.bottom > lastFan.bottom ? box : lastFan;
    }
    Rect totals;
    widget("KW_END_FANCNT_HU")->GetParent()->GetWorldRectInScale(totals);
    EXPECT_GT(lastFan.bottom, lastFan.top) << "no fans";
    EXPECT_LE(totals.top - lastFan.bottom, lastFan.bottom - lastFan.top)
        << "fans end at " << describe(lastFan) << ", totals at " << describe(totals);
    photograph("result");
}

}  // namespace
