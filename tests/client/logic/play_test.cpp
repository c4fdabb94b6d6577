// Kongs, ready declarations and doubling against the offline table, played by touch on the shipped layout.
#include <cstdlib>

#include "client/logic/playing.h"

namespace {

class Play : public PlayedTable {
protected:
    void SetUp() override { openOffline(); }

    void photograph(const std::string& name) {
        if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
            saveScreenshot(std::string(folder) + "/" + name + ".png");
        }
    }

    void act(int32_t power, const std::string& button) {
        ASSERT_TRUE(awaitPower(power)) << button;
        ASSERT_TRUE(isShown(button)) << button;
        const size_t grants = received(TableMsg::kPower).size();
        tapWidget(button);
        runUntil([&] { return received(TableMsg::kPower).size() > grants; }, 3);
    }

    void discard(char letter) {
        ASSERT_TRUE(awaitPower(Power::kDiscard));
        const MahUI* chosen = ownTile(tile(letter));
        ASSERT_NE(chosen, nullptr) << letter;
        const size_t before = sent(TableMsg::kPlay).size();
        tapWidget(*chosen);
        stepSeconds(0.3);
        ASSERT_EQ(sent(TableMsg::kPlay).size(), before) << "the first tap only raises it";
        tapWidget(*chosen);
        ASSERT_TRUE(runUntil([&] { return sent(TableMsg::kPlay).size() == before + 1; }, 1));
        step();
    }

    std::string ownMelds() const {
        MeldList laid;
        table().GetLpData()->getcombs(0, laid);
        return notation(laid);
    }
};

TEST_F(Play, APungGrowsIntoAKong) {
    startHand({.hands = {"2299SSWWNRRBB6", "111777888EEEG"}, .draws = "R5R"});
    discard('N');
    act(Power::kPung, "KW_ACT_BTN_PUNG");
    discard('W');
    act(Power::kAddedKong, "KW_ACT_BTN_KONG");
    ASSERT_TRUE(awaitPower(Power::kDiscard));
    EXPECT_EQ(ownMelds(), "RRRR");
}

TEST_F(Play, ConcealedAndExposedKongs) {
    startHand({.hands = {"SSSSRRR2369WNB", "111777888EEEG"}, .draws = "5R"});
    act(Power::kConcealedKong, "KW_ACT_BTN_KONG");
    discard('N');
    act(Power::kExposedKong, "KW_ACT_BTN_KONG");
    ASSERT_TRUE(awaitPower(Power::kDiscard));
    EXPECT_EQ(ownMelds(), "SSSS RRRR");
    photograph("table-kongs");
}

TEST_F(Play, APlayerDeclaresReadyDoublesWinsAndStartsAgain) {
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

TEST_F(Play, ATouchEndsAutomaticPlay) {
    startHand({.hands = {"1245789ESWNRGB"}});
    tapWidget("KW_BTN_TRUST");
    ASSERT_TRUE(isShown("KW_TRUST_PANEL"));
    tapWidget("KW_BTN_NOT_TRUST");
    EXPECT_FALSE(isShown("KW_TRUST_PANEL"));
    EXPECT_FALSE(offlineLogic().GetLpData()->istrust(0));
}

}  // namespace
