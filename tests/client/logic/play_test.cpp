// Every kind of move against the offline table on the shipped layout, by touch and by the remote alone.
#include <cstdlib>

#include "client/logic/playing.h"
#include "client/tiles/comb_mah_list_ui.h"
#include "engine/scene/input.h"
#include "gui/config/tv/tv_tool.h"
#include "gui/core/widget/gui_atr.h"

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

    // Walks the ring along each row in turn.
    bool focus(const GUI& target) {
        constexpr int kLongestRow = 15;
        constexpr int kMostRows = 10;
        const uiTVTool* remote = findRemote(table());
        for (int move = 1; remote->GetCircleFocusGui() != &target && move < kLongestRow * kMostRows; ++move) {
            key(move % kLongestRow == 0 ? engine::Key::kUp : engine::Key::kLeft);
            step();
        }
        return remote->GetCircleFocusGui() == &target;
    }

    void choose(const GUI& target) {
        if (!byRemote()) {
            return tapWidget(target);
        }
        ASSERT_TRUE(focus(target));
        key(engine::Key::kCenter);
        step();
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
    photograph("table-won");

    startHand();
    EXPECT_FALSE(isShown("KW_END_PANEL"));
    EXPECT_FALSE(isShown("KW_WAIT_SIGN_1"));
    EXPECT_EQ(widget<PlayerMahUI>("KW_PLAYER_MAH_0")->GetStandMahGatherID(), kPlaceLooks[Place::kTop].hand);
}

TEST_P(Play, AutomaticPlayIsEnteredAndLeft) {
    startHand({.hands = {"1245789ESWNRGB"}});
    choose(*widget("KW_BTN_TRUST"));
    ASSERT_TRUE(isShown("KW_TRUST_PANEL"));
    choose(*widget("KW_BTN_NOT_TRUST"));
    EXPECT_FALSE(isShown("KW_TRUST_PANEL"));
    EXPECT_FALSE(offlineLogic().GetLpData()->istrust(0));
}

}  // namespace
