#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "gui/config/tv/tv_tool.h"
#include "lobby/services/scene_flow.h"
#include "support/app/online_app.h"
#include "support/common/log_capture.h"
#include "support/gui/cover.h"

namespace {

// The buttons that the game's own lobby adds to the shipped one, logged in so that all of them are up.
constexpr const char* kLobbyButtons[] = {
    "KW_BTN_STORE",    "KW_BTN_BANK",     "KW_RECHARGE_BTN", "KW_BTN_ADD_SCORE", "KW_BTN_QUICK_START",
    "KW_BTN_SET_MAIN", "KW_BTN_HELP",     "KW_BTN_ACTIVITY", "KW_BTN_ANNOUNCE",  "KW_BTN_PACKAGE",
    "KW_BTN_SIGNIN",   "KW_BTN_WEB_SIGN", "KW_BTN_RANK",     "KW_BTN_ACHIEVE",
};

class LobbyByRemote : public testing::Test, public OnlineApp {
protected:
    LobbyByRemote() : OnlineApp(1280, 720, true) {}

    LogCapture log;
};

// On a TV every one of them is reached by the arrow keys alone, from wherever the focus was left.
// The game's own panels of the lobby, each with the buttons on it; while one is open the arrows reach each of them.
struct PanelButtons {
    const char* panel;
    std::vector<const char*> buttons;
};

const PanelButtons kPanels[] = {
    {"KW_SET_BACK", {"KW_BTN_SET_CLOSE", "KW_BTN_AUTO_START", "KW_BTN_AUTO_SHARE"}},
    {"KW_GUI_HELP_BACK",
     {"KW_BTN_HELP_CLOSE", "KW_BTN_HELP_RULE", "KW_BTN_HELP_QUESTION", "KW_BTN_HELP_VISION",
      "KW_BTN_HELP_SUGGEST_INCLIENT"}},
    {"KW_GUI_ACTIVITY_BACK", {"KW_BTN_ACTIVITY_CLOSE"}},
    {"KW_RECHARGE_BOX", {"KW_BTN_RECHARGEBOX_CLOSE"}},
    {"KW_GUI_USEINFO_BACK", {"KW_BTN_USEINFO_CLOSE"}},
    {"KW_GOSTORE_MSGBOX", {"KW_NOMONEY"}},
    {"KW_EXIT", {"KW_EXIT_CANCEL", "KW_EXIT_OK"}},
    {"KW_FIRSTAWARD", {"KW_AWARD_OK"}},
    {"KW_MSG", {"KW_MSG_CLOSE"}},
};

TEST_F(LobbyByRemote, TheArrowsReachEveryButtonOfTheGamesPanels) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(logIn());
    for (const PanelButtons& panel : kPanels) {
        root().LCCFunc::SetRender(panel.panel, TRUE);
        stepSeconds(0.5);
        for (const char* button : panel.buttons) {
            EXPECT_TRUE(isShown(button)) << button;
            EXPECT_TRUE(focusOn(button)) << button << " on " << panel.panel;
        }
        root().LCCFunc::SetRender(panel.panel, FALSE);
        stepSeconds(0.5);
    }
}

TEST_F(LobbyByRemote, TheArrowsReachEveryButtonOfTheGamesLobby) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(logIn());
    for (const char* button : kLobbyButtons) {
        EXPECT_TRUE(isShown(button)) << button;
        EXPECT_TRUE(focusOn(button)) << button;
    }
    EXPECT_EQ(sceneId(), SceneId::kLobby);
}

// Each arrow moves the way it points. Left and Right go to a button at the same height, across the screen, and at the
// end of the row come round to its other end; Up and Down go to a button wholly above or below, and from the top row
// come round to the bottom one, or the other way. Up and Down also keep to the column: where a button lies over or
// under the one they leave (coming round: in the row of the remote that they land in), they land on such a button. The
// left column is a column: the store, the bank and the recharge lie one below the other.
bool sameHeight(const Rect& a, const Rect& b) {
    return a.top < b.bottom && b.top < a.bottom;
}

bool sameColumn(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right;
}

float middleX(const Rect& box) {
    return (box.left + box.right) / 2;
}

float middleY(const Rect& box) {
    return (box.top + box.bottom) / 2;
}

Rect boxOf(const GUI& widget) {
    Rect box;
    widget.GetWorldRectInScale(box);
    return box;
}

// A TV weight's row of the remote is its hundreds.
constexpr LONG kWeightsPerRow = 100;

// A button that the arrows reach, where it lies and in which row of the remote.
struct Placed {
    Rect box;
    LONG row;
};

// Empty when the move goes the way its arrow points, and else where it went.
std::string checkMove(const GUI& from, int key, const GUI* to, const uiTVTool& remote) {
    if (!to || to == &from) {
        return "goes nowhere";
    }
    const Rect a = boxOf(from);
    const Rect b = boxOf(*to);
    const std::string where = formatText("goes to %s %s", to->GetKey(), describe(b).c_str());
    uiTVTool::Widgets reachable;
    remote.FindFaceLayerGuis(reachable);
    std::vector<Placed> others;
    for (const GUI* other : reachable) {
        if (other != &from) {
            others.push_back({boxOf(*other), remote.GetTVWeight(other) / kWeightsPerRow});
        }
    }
    const auto any = [&](const auto& test) { return std::ranges::any_of(others, test); };
    switch (key) {
        case engine::Key::kLeft:
        case engine::Key::kRight: {
            const bool right = key == engine::Key::kRight;
            // Beside the button: its middle at the button's height.
            const auto beyond = [&](const Placed& other) {
                const float height = middleY(other.box);
                return height > a.top && height < a.bottom &&
                       (right ? middleX(other.box) > middleX(a) : middleX(other.box) < middleX(a));
            };
            const bool onward = right ? middleX(b) > middleX(a) : middleX(b) < middleX(a);
            return sameHeight(a, b) && (onward || !any(beyond)) ? "" : where;
        }
        default: {
            const bool up = key == engine::Key::kUp;
            const auto above = [&](const Rect& box) { return box.bottom <= a.top; };
            const auto below = [&](const Rect& box) { return box.top >= a.bottom; };
            const bool anyAbove = any([&](const Placed& other) { return above(other.box); });
            const bool anyBelow = any([&](const Placed& other) { return below(other.box); });
            const bool onward = up ? above(b) : below(b);
            const bool round = up ? !anyAbove && below(b) : !anyBelow && above(b);
            if (!onward && !round) {
                return where;
            }
            // A button over or under the one it leaves: on the way it goes, or, coming round, in the row it lands in.
            const LONG row = remote.GetTVWeight(to) / kWeightsPerRow;
            const auto inTheColumn = [&](const Placed& other) {
                return (onward || other.row == row) && (above(b) ? above(other.box) : below(other.box)) &&
                       sameColumn(a, other.box);
            };
            return sameColumn(a, b) || !any(inTheColumn) ? "" : where + ", off the column";
        }
    }
}

// The moves that the remote cannot take along the column in this lobby, since it goes to the next row of weights and
// there to the nearest middle. The room cards lie beside both the store's row and the bank's: Down from them lands in
// the bank's row, beside them, and Up from the services under them lands there too. The "+" and the quick start, one
// over the other at some sizes, have the store's row between them, with nothing of it in their column. These only go
// the way the arrow points.
const std::pair<const char*, int> kOffTheColumn[] = {
    {"KW_GROUP_PANEL", engine::Key::kDown},   {"KW_BTN_HELP", engine::Key::kUp},
    {"KW_BTN_ACTIVITY", engine::Key::kUp},    {"KW_BTN_ANNOUNCE", engine::Key::kUp},
    {"KW_BTN_PACKAGE", engine::Key::kUp},     {"KW_BTN_ADD_SCORE", engine::Key::kDown},
    {"KW_BTN_QUICK_START", engine::Key::kUp},
};

bool offTheColumn(const GUI& from, int key) {
    return std::ranges::any_of(kOffTheColumn, [&](const auto& move) {
        return move.first == std::string_view(from.GetKey()) && move.second == key;
    });
}

// Empty when the move goes to a button whose middle lies the way the arrow points, and else where it went.
std::string checkWay(const GUI& from, int key, const GUI* to) {
    if (!to || to == &from) {
        return "goes nowhere";
    }
    const float ahead = middleY(boxOf(*to)) - middleY(boxOf(from));
    const bool onward = key == engine::Key::kUp ? ahead < 0 : ahead > 0;
    return onward ? "" : formatText("goes to %s %s", to->GetKey(), describe(boxOf(*to)).c_str());
}

class LobbyByRemoteAt : public testing::TestWithParam<std::pair<int, int>>, public OnlineApp {
protected:
    LobbyByRemoteAt() : OnlineApp(GetParam().first, GetParam().second, true) {}

    LogCapture log;
};

TEST_P(LobbyByRemoteAt, EachArrowMovesTheWayItPoints) {
    ASSERT_TRUE(start());
    // The room groups take the focus first, so that OK at once sits the player down offline.
    EXPECT_EQ(focused(), &widget("KW_GROUP_PANEL"));
    ASSERT_TRUE(logIn());
    keepPicture(formatText("remote_lobby_%dx%d", GetParam().first, GetParam().second));
    const std::pair<int, const char*> kArrows[] = {{engine::Key::kLeft, "Left"},
                                                   {engine::Key::kRight, "Right"},
                                                   {engine::Key::kUp, "Up"},
                                                   {engine::Key::kDown, "Down"}};
    // Every button the arrows reach, the shipped lobby's too; Left and Right on the room groups move a choice of their
    // own among the cards.
    uiTVTool::Widgets buttons;
    remote()->FindFaceLayerGuis(buttons);
    const GUI* groups = &widget("KW_GROUP_PANEL");
    for (const GUI* button : buttons) {
        for (const auto& [arrow, name] : kArrows) {
            if (button == groups && (arrow == engine::Key::kLeft || arrow == engine::Key::kRight)) {
                continue;
            }
            root().LCCFunc::SetTVKeyFocus(button->GetKey());
            step();
            ASSERT_EQ(focused(), button);
            key(arrow);
            step();
            const std::string fault = offTheColumn(*button, arrow) ? checkWay(*button, arrow, focused())
                                                                   : checkMove(*button, arrow, focused(), *remote());
            EXPECT_EQ(fault, "") << name << " from " << button->GetKey();
        }
    }
    // Down the left column and up again.
    const std::vector<std::string> column = {"KW_BTN_STORE", "KW_BTN_BANK", "KW_RECHARGE_BTN"};
    for (size_t below = 1; below < column.size(); ++below) {
        root().LCCFunc::SetTVKeyFocus(column[below - 1]);
        step();
        key(engine::Key::kDown);
        step();
        EXPECT_EQ(focused(), &widget(column[below])) << "Down from " << column[below - 1];
        key(engine::Key::kUp);
        step();
        EXPECT_EQ(focused(), &widget(column[below - 1])) << "Up from " << column[below];
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LobbyByRemoteAt,
                         testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{800, 480}),
                         [](const auto& info) { return formatText("%dx%d", info.param.first, info.param.second); });

}  // namespace
