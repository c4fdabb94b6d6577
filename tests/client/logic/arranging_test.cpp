// Picking the tiles to be dealt, which only an online table grants.
#include "client/logic/playing.h"

namespace {

// Plays the online table's part by feeding its messages, then picks tiles by touch and compares
// the bytes that each button sends.
class Arranging : public PlayedTable {
protected:
    void offer(uint8_t gameStep, std::string_view pool, uint8_t mode) {
        openOnline(1);
        feed(msgStartGame{});
        feed(msgGameStep{gameStep});
        msgSpecfData data;
        data.tiles.assign(tiles(pool));
        feed(data);
        feed(msgSpecfPower{1, mode});
        step();
    }

    OutMahUI& palette() const { return *widget<OutMahUI>("KW_TO_SPECF_MAH"); }
    HandMahUI& picked() const { return *widget<HandMahUI>("KW_SPECF_MAH"); }
    Texts shownButtons() const { return shownAmong("KW_BTN_SPECF_", {"HAND", "DF", "WALL", "REQ", "END"}); }

    void pick(std::string_view wanted) {
        // Each tile is looked up afresh, because picking changes the palette. A failed assertion
        // leaves only this helper, and the calling test runs on.
        for (const Tile code : tiles(wanted)) {
            const MahUI* shown = palette().GetOneExist(code);
            ASSERT_NE(shown, nullptr);
            tapTwice(*shown);
            step();
        }
    }
};

TEST_F(Arranging, AHandAndItsDrawnTileArePickedFromThePalette) {
    offer(GameStep::kSpecfMah, "R9911E", msgSpecfPower::kChooseHand);
    // The palette shows each kind once and in order, however many copies the pool holds.
    EXPECT_EQ(letters(palette().GetMahs()), "19ER");
    EXPECT_EQ(shownButtons(), (Texts{"HAND", "DF", "END"}));

    pick("9E9R");
    // The pool had two 9s, so the 9 could be picked twice before it disappeared. Tapping a picked
    // tile puts it back.
    EXPECT_EQ(letters(palette().GetMahs()), "1");
    tapTwice(*picked().GetOneExist(tile('R')));
    EXPECT_EQ(letters(picked().GetMahs()), "9E9");
    EXPECT_EQ(letters(palette().GetMahs()), "1R");

    tapWidget("KW_BTN_SPECF_DF");
    EXPECT_EQ(sentBodies(TableMsg::kSpecfDanFang), Texts{});
    tapWidget("KW_BTN_SPECF_HAND");
    // After the leading 01 come the count 3 and the codes of 9, E and 9 in the order of picking.
    EXPECT_EQ(sentBodies(TableMsg::kSpecfHand), Texts{"01 03 19 41 19"});
    pick("R");
    tapWidget("KW_BTN_SPECF_DF");
    EXPECT_EQ(sentBodies(TableMsg::kSpecfDanFang), Texts{"01 51"});

    tapWidget("KW_BTN_SPECF_END");
    EXPECT_EQ(sentBodies(TableMsg::kSpecfEnd), Texts{"01"});
    EXPECT_EQ(shownButtons(), Texts{});
    EXPECT_FALSE(isShown("KW_TO_SPECF_PANEL"));
}

TEST_F(Arranging, DuringPlayUpToThirteenWallTilesArePickedAndMoreCanBeAskedFor) {
    offer(GameStep::kPlayMah, "111122223333456789ESW", msgSpecfPower::kRearrangeWall);
    EXPECT_EQ(shownButtons(), (Texts{"WALL", "END"}));
    pick("W11112222333345");
    tapWidget("KW_BTN_SPECF_WALL");
    // Fifteen tiles were tapped, but the body holds 0d, that is 13: W, four each of 1, 2 and 3.
    // The 4 and the 5 tapped last are not among them.
    EXPECT_EQ(sentBodies(TableMsg::kSpecfWall), Texts{"0d 43 11 11 11 11 12 12 12 12 13 13 13 13"});

    feed(msgSpecfEnd{});
    EXPECT_EQ(shownButtons(), Texts{"REQ"});
    tapWidget("KW_BTN_SPECF_REQ");
    EXPECT_EQ(sentBodies(TableMsg::kSpecfReq), Texts{"01"});
    // A power with mode 0 takes the last button away.
    feed(msgSpecfPower{1, 0});
    EXPECT_EQ(shownButtons(), Texts{});
}

}  // namespace
