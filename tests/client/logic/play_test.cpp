// Every kind of move against the offline table on the shipped layout, by touch and by the remote alone.
#include <cstdlib>

#include "client/logic/playing.h"
#include "client/tiles/comb_mah_list_ui.h"
#include "engine/scene/input.h"
#include "gui/config/tv/tv_tool.h"
#include "gui/core/widget/gui_atr.h"
#include "platform/stored_values.h"

namespace {

const uiTVTool* findRemote(GUI& widget) {
    const auto* found = dynamic_cast<const uiTVTool*>(&widget);
    widget.GetAtr()->forEachChild([&](GUI& child) { found = found ? found : findRemote(child); });
    return found;
}

class Play : public PlayedTable, public testing::WithParamInterface<bool> {
protected:
    Play() : PlayedTable(byRemote()) {}
    void SetUp() override { openOffline(); }

    static bool byRemote() { return GetParam(); }

    const GUI* ringOn() const { return findRemote(table())->GetCircleFocusGui(); }

    void press(int remoteKey) {
        key(remoteKey);
        step();
    }

    // Walks the ring along each row in turn, and then along each column, as buttons stacked at one edge need.
    bool focus(const GUI& target) {
        constexpr int kLongestWalk = 15;
        constexpr int kMostWalks = 10;
        for (const auto& [along, across] :
             {std::pair{engine::Key::kLeft, engine::Key::kUp}, std::pair{engine::Key::kUp, engine::Key::kLeft}}) {
            for (int move = 1; ringOn() != &target && move < kLongestWalk * kMostWalks; ++move) {
                press(move % kLongestWalk == 0 ? across : along);
            }
        }
        return ringOn() == &target;
    }

    void choose(const GUI& target) {
        if (!byRemote()) {
            return tapWidget(target);
        }
        ASSERT_TRUE(focus(target));
        press(engine::Key::kCenter);
    }

    void photograph(const std::string& name) {
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            saveScreenshot(std::string(folder) + "/" + name + ".png");
        }
    }

    void act(int32_t power, const std::string& button) {
        ASSERT_TRUE(awaitPower(power)) << button;
        ASSERT_TRUE(isShown(button)) << button;
        const size_t grants = received(TableMsg::kPower).size();
        choose(*widget(button));
        runUntil([&] { return received(TableMsg::kPower).size() > grants; }, 3);
    }

    void discard(char letter) {
        ASSERT_TRUE(awaitPower(Power::kDiscard));
        const MahUI* chosen = ownTile(tile(letter));
        ASSERT_NE(chosen, nullptr) << letter;
        const size_t before = sent(TableMsg::kPlay).size();
        // The ring raises a tile as the first tap does.
        byRemote() ? choose(*chosen) : tapTwice(*chosen);
        ASSERT_TRUE(runUntil([&] { return sent(TableMsg::kPlay).size() == before + 1; }, 1));
        EXPECT_EQ(sent(TableMsg::kPlay).back().as<msgPlay>().tile, tile(letter));
        step();
    }

    std::string ownMelds() const {
        MeldList laid;
        table().GetLpData()->getcombs(0, laid);
        return notation(laid);
    }
};

INSTANTIATE_TEST_SUITE_P(By, Play, testing::Bool(), [](const auto& info) { return info.param ? "Remote" : "Touch"; });

TEST_P(Play, AChowIsPickedFromSeveral) {
    startHand({.hands = {"235699ESWNRGBB", "111777888EEEG"}, .draws = "4"});
    discard('N');
    act(Power::kChow, "KW_ACT_BTN_CHOW");
    choose(*widget<CombMahListUI>("KW_COMB_LIST")->candidates().at(1));
    discard('W');
    EXPECT_EQ(ownMelds(), "345");
}

TEST_P(Play, ADiscardCanLoseTheHand) {
    startHand({.hands = {"235699ESWNRGBB", "111777888EEEG"}});
    discard('G');
    ASSERT_TRUE(runUntil([&] { return isShown("KW_END_PANEL"); }, 600));
    EXPECT_EQ(received(TableMsg::kResult).at(0).as<msgResult>().winner, 1);
    EXPECT_LT(table().selfPlayer()->getPlayTypeScore(), 100000);
    if (byRemote()) {
        // The ring left the hand for the button that starts the next hand, and OK presses it.
        stepSeconds(1);
        EXPECT_EQ(ringOn(), widget("KW_BTN_START_GAME"));
        EXPECT_EQ(findRemote(table())->GetKeyFocusGui(), widget("KW_BTN_START_GAME"));
        press(engine::Key::kCenter);
        EXPECT_TRUE(runUntil([&] { return !isShown("KW_END_PANEL"); }, 5));
    }
}

TEST_P(Play, APungGrowsIntoAKong) {
    startHand({.hands = {"2299SSWWNRRBB6", "111777888EEEG"}, .draws = "R5R"});
    discard('N');
    act(Power::kPung, "KW_ACT_BTN_PUNG");
    discard('W');
    act(Power::kAddedKong, "KW_ACT_BTN_KONG");
    ASSERT_TRUE(awaitPower(Power::kDiscard));
    EXPECT_EQ(ownMelds(), "RRRR");
}

TEST_P(Play, ConcealedAndExposedKongs) {
    startHand({.hands = {"SSSSRRR2369WNB", "111777888EEEG"}, .draws = "5R"});
    act(Power::kConcealedKong, "KW_ACT_BTN_KONG");
    discard('N');
    act(Power::kExposedKong, "KW_ACT_BTN_KONG");
    ASSERT_TRUE(awaitPower(Power::kDiscard));
    EXPECT_EQ(ownMelds(), "SSSS RRRR");
    photograph("table-kongs");
}

TEST_P(Play, APlayerDeclaresReadyDoublesWinsAndStartsAgain) {
    startHand({.hands = {"123456789RRR5N", "1199EESWGBBN8"}, .draws = "2535"});
    act(Power::kReadyT | Power::kReadyC | Power::kReadyP, "KW_ACT_BTN_WAIT");
    discard('N');
    EXPECT_TRUE(isShown("KW_WAIT_SIGN_1"));
    EXPECT_TRUE(isShown("KW_WAIT_PANEL"));
    ASSERT_TRUE(awaitPower(Power::kDouble));
    photograph("table-ready");
    act(Power::kDouble, "KW_ACT_BTN_ADDFAN");
    ASSERT_TRUE(runUntil([&] { return isShown("KW_PLAYER_ADDFAN_BACK_1"); }, 5));
    stepSeconds(1);
    act(Power::kWin, "KW_ACT_BTN_HU");

    ASSERT_TRUE(runUntil([&] { return !received(TableMsg::kResult).empty(); }));
    const auto result = received(TableMsg::kResult).back().as<msgResult>();
    EXPECT_EQ(result.winner, 0);
    EXPECT_EQ(result.addCount, 1);
    stepSeconds(3);
    EXPECT_TRUE(isShown("KW_END_PANEL"));
    if (byRemote()) {
        // The fans are read, not pressed: the ring waits on the button that starts the next hand.
        EXPECT_EQ(ringOn(), widget("KW_BTN_START_GAME"));
    }
    photograph("table-won");

    startHand();
    EXPECT_FALSE(isShown("KW_END_PANEL"));
    EXPECT_FALSE(isShown("KW_WAIT_SIGN_1"));
    EXPECT_EQ(widget<PlayerMahUI>("KW_PLAYER_MAH_0")->GetStandMahGatherID(), kPlaceLooks[Place::kTop].hand);
}

TEST_P(Play, TheWallRunsOutAndTheNextHandStarts) {
    // Neither hand is ever ready; the player lets each drawn tile go and passes on every claim.
    startHand({.hands = {"147ESWNRGB258E", "369ESWNRGB369"}});
    discard('E');
    const auto drawnTile = [&] { return letters(ownTiles().GetDanFangUI()->GetMahs()); };
    const auto isOver = [&] { return !received(TableMsg::kResult).empty(); };
    while (!isOver()) {
        ASSERT_TRUE(runUntil([&] {
            return isOver() || logic().HaveActionPower(Power::kPass) ||
                   (logic().HaveActionPower(Power::kDiscard) && !drawnTile().empty());
        }));
        if (isOver()) {
            break;
        }
        if (logic().HaveActionPower(Power::kPass)) {
            act(Power::kPass, "KW_ACT_BTN_CANCEL");
        } else {
            discard(drawnTile()[0]);
        }
    }
    EXPECT_EQ(received(TableMsg::kResult)[0].as<msgResult>().endType, WinType::kDrawnHand);
    step();
    EXPECT_TRUE(isShown("KW_DRAWN_ANI"));
    EXPECT_TRUE(widget("KW_END_DRAWN_BACK")->IsAniPlaying());
    EXPECT_TRUE(widget("KW_END_DRAWN_ANI")->IsAniPlaying());
    EXPECT_FALSE(isShown("KW_END_PANEL"));
    stepSeconds(1);
    photograph("table-drawn");

    startHand();
    EXPECT_FALSE(isShown("KW_DRAWN_ANI"));
    EXPECT_EQ(ownTiles().GetStandMahCount(), 14U);
}

TEST_P(Play, TheRobotsLevelIsShownAndPutAway) {
    choose(*widget("KW_BTN_ROBOT"));
    ASSERT_TRUE(isShown("KW_ROBOT_PANEL"));
    EXPECT_EQ(textOf("KW_ROBOT_TEXT"), "Level  10");
    const GUI* slider = widget("KW_ROBOT_SCROLL_BAR");
    if (byRemote()) {
        // The slider takes the keys and rings its thumb.
        EXPECT_EQ(findRemote(table())->GetKeyFocusGui(), slider);
        EXPECT_EQ(ringOn()->GetParent(), slider);
    } else {
        // Each tap on the track moves the thumb a tenth; the first, from the top, stays within level 10.
        tapWidget(*slider);
        EXPECT_EQ(textOf("KW_ROBOT_TEXT"), "Level  10");
        tapWidget(*slider);
        EXPECT_EQ(textOf("KW_ROBOT_TEXT"), "Level  9");
        EXPECT_TRUE(isShown("KW_ROBOT_PANEL"));
    }
    photograph("table-robot");
    // A press beside the slider puts the panel away.
    if (byRemote()) {
        press(engine::Key::kUp);
        EXPECT_EQ(ringOn(), widget("KW_ROBOT_PANEL"));
        press(engine::Key::kCenter);
    } else {
        tap(10, 10);
        step();
    }
    EXPECT_FALSE(isShown("KW_ROBOT_PANEL"));
}

TEST_P(Play, AutomaticPlayIsEnteredAndLeft) {
    startHand({.hands = {"1245789ESWNRGB"}});
    choose(*widget("KW_BTN_TRUST"));
    ASSERT_TRUE(isShown("KW_TRUST_PANEL"));
    choose(*widget("KW_BTN_NOT_TRUST"));
    EXPECT_FALSE(isShown("KW_TRUST_PANEL"));
    EXPECT_FALSE(offlineLogic().GetLpData()->istrust(0));
}

// The touch road of the chat and the settings is the screen's own test.
class Menus : public Play {};

INSTANTIATE_TEST_SUITE_P(By, Menus, testing::Values(true), [](const auto&) { return "Remote"; });

TEST_P(Menus, APhraseIsSaidAndASettingChanged) {
    choose(*widget("KW_BTN_CHAT"));
    stepSeconds(0.5);
    ASSERT_TRUE(isShown("KW_GUI_CHAT_BACK"));
    // The phrases take the keys of the remote.
    EXPECT_EQ(ringOn(), widget("KW_CHAT_COMMON_0"));
    press(engine::Key::kDown);
    EXPECT_EQ(ringOn(), widget("KW_CHAT_COMMON_1"));
    press(engine::Key::kCenter);
    ASSERT_EQ(sent(TableMsg::kTalkMsg).size(), 1U);
    EXPECT_EQ(sent(TableMsg::kTalkMsg)[0].as<msgTalkMsg>().phrase, 1);
    EXPECT_EQ(textOf("KW_TEXT_CHAT_BUBBLE_1"), "快点吧！");
    EXPECT_FALSE(isShown("KW_GUI_CHAT_BACK"));

    choose(*widget("KW_BTN_SET"));
    stepSeconds(0.5);
    ASSERT_TRUE(isShown("KW_SET_BACK"));
    choose(*widget("KW_BTN_AUTO_START"));
    EXPECT_EQ(stored::load("KW_DATA_AUTO_START"), "1");
    // The close button heads the panel.
    for (int row = 0; row < 3; ++row) {
        press(engine::Key::kUp);
    }
    press(engine::Key::kCenter);
    stepSeconds(0.5);
    EXPECT_FALSE(isShown("KW_SET_BACK"));
}

// Before the first hand nothing lies below the start: Down leads to the nearest of the buttons at the edge, the store's
// add-score button beside the column, not to the menu bar in the far corner.
TEST_P(Menus, DownFromTheStartLeadsToTheNearestButton) {
    ASSERT_EQ(ringOn(), widget("KW_BTN_START_GAME"));
    press(engine::Key::kDown);
    EXPECT_EQ(ringOn(), widget("KW_BTN_ADD_SCORE"));
}

// OK alone, pressed again and again as an impatient player would: it starts the hand, plays whatever the focus offers,
// and once the robot has won, starts the next hand.
TEST_P(Menus, OkAlonePlaysAHandAndStartsTheNext) {
    startHand({.hands = {"235699ESWNRGBB", "111777888EEEG"}, .draws = "G"});
    const GUI* start = widget("KW_BTN_START_GAME");
    ASSERT_TRUE(runUntil(
        [&] {
            press(engine::Key::kCenter);
            stepSeconds(0.5);
            return isShown("KW_END_PANEL");
        },
        60));
    stepSeconds(1);
    EXPECT_EQ(ringOn(), start);
    EXPECT_EQ(findRemote(table())->GetKeyFocusGui(), start);
    photograph("table-result-remote");
    // Each key of the pad leads to the nearest widget in its direction: down to the hand, back up to the start, and
    // up again to the buttons at the right of the table rather than the menu bar in its corner.
    press(engine::Key::kDown);
    EXPECT_EQ(ringOn()->GetParent()->GetParent(), widget("KW_PLAYER_MAH_1"));
    press(engine::Key::kUp);
    EXPECT_EQ(ringOn(), start);
    press(engine::Key::kUp);
    EXPECT_TRUE(ringOn() == widget("KW_BTN_TRUST") || ringOn() == widget("KW_BTN_CHAT"));
    press(engine::Key::kDown);
    EXPECT_EQ(ringOn(), start);
    press(engine::Key::kCenter);
    EXPECT_TRUE(runUntil([&] { return !isShown("KW_END_PANEL"); }, 5));
}

// Hands that the table plays for the player, on the table's own seeded deals: at the end of every frame, each discard
// that a claim took is dimmed, so that no tile shows twice on the table.
class SeededHands : public PlayedTable {
protected:
    // The positions of the claimed discards in the row that are not dimmed.
    std::vector<size_t> undimmedClaims() {
        std::vector<size_t> undimmed;
        const CMahData& data = *logic().getmd();
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            for (const TCPGIDXS& mark : logic().getmdx()->cpg_idxs[seat]) {
                const size_t position = static_cast<size_t>(mark.idx * kSeatCount + (seat != data.getbanker()));
                const MahUI* tile = discardRow().tileAt(position);
                if (tile && !isDimmed(*tile)) {
                    undimmed.push_back(position);
                }
            }
        }
        return undimmed;
    }

    static bool isDimmed(const GUI& tile) {
        bool dimmed = tile.GetAlpha() == kDimmed;
        for (GUI* layer = tile.GetNextChild(nullptr); layer; layer = tile.GetNextChild(layer)) {
            dimmed &= !layer->IsRender() || layer->GetAlpha() == kDimmed;
        }
        return dimmed;
    }

    static constexpr BYTE kDimmed = 150;
};

TEST_F(SeededHands, AClaimedDiscardIsDimmedInTheFrameOfTheClaim) {
    openOffline();
    size_t claims = 0;
    onReceived = [&](const TablePacket& packet) { claims += packet.id == TableMsg::kAction; };
    for (int hand = 0; hand < 6; ++hand) {
        startHand();
        tapWidget("KW_BTN_TRUST");
        ASSERT_TRUE(runUntil(
            [&] {
                const std::vector<size_t> undimmed = undimmedClaims();
                EXPECT_EQ(undimmed, std::vector<size_t>{}) << "hand " << hand;
                return !undimmed.empty() || !received(TableMsg::kResult).empty();
            },
            900));
        if (HasFailure()) {
            break;
        }
        packets.clear();
        stepSeconds(2);
    }
    EXPECT_GE(claims, 3U);
}

}  // namespace
