// The tile widgets, in the game's own look: own tiles step by 65 and rise by 20.
#include "base/format.h"
#include "client/tiles/meld_list_type.h"
#include "client/tiles/registry.h"
#include "client/tiles/seat_type.h"
#include "gui/bindings/events/tile_events.h"
#include "gui/core/widget/gui_atr.h"
#include "mahjong/tiles/codes.h"
#include "support/bindings/bindings_test.h"

namespace {

using Codes = std::vector<BYTE>;

// Sets just the code of each tile. A test that needs another field, such as joker, sets it on the
// result afterwards.
ShownTiles shown(const Codes& codes) {
    ShownTiles tiles(codes.size());
    for (size_t index = 0; index < codes.size(); ++index) {
        tiles[index].mah = codes[index];
    }
    return tiles;
}

Codes codesOf(const HandMahUI& row) {
    Codes codes;
    row.GetMahs(codes);
    return codes;
}

// The third field holds the first code alone, so codes must have at least one entry: front() on an
// empty vector is undefined.
TCOMB_C meld(BYTE kind, const Codes& codes, int16_t from = Place::kLeft) {
    return {shown(codes), shown(codes), shown({codes.front()}), from, kind};
}

// Counts the root too, so a widget without children gives 1.
size_t countWidgets(const GUI& root) {
    size_t count = 1;
    for (const GUI* child : childrenOf(root)) {
        count += countWidgets(*child);
    }
    return count;
}

// Thirteen tiles in ascending order, at indexes 0 to 12. A drawn tile beside them is therefore
// reached by tapTile(13).
const Codes kHand = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x41, 0x42, 0x43, 0x44};

class Tiles : public BindingsTest {
protected:
    // Registration comes before buildScreen, because the XML names the widgets by the registered
    // types. The two pointers are looked up last, as they point into the built screen, and the
    // tests keep using them across redraws.
    explicit Tiles(bool tv = false) {
        BusStage::loadGameAssets();
        registerTileWidgets();
        stage.buildScreen(R"(<GUI Type="PlayerMah" Key="SEAT" Size="0,0" Offset="0,500" SLyingID="14" TV="1101"/>
                             <GUI Type="OutMah" Key="OUT" Size="0,0" Offset="0,200" LineLimit="10"/>
                             <GUI Type="WallMah" Key="WALL" Size="0,0" Offset="0,50"/>
                             <GUI Type="ShowingMah" Key="SHOWN" Size="0,0" Offset="800,300" Render="F"/>
                             <GUI Type="CombMahList" Key="LIST" Size="0,0" Offset="400,0" Render="F" TV="2101"/>)",
                          tv);
        seat = stage.widget<PlayerMahUI>("SEAT");
        hand = seat->GetHandMahUI();
    }

    // The kind comes first here and last on the bus, so that a test can leave out the tiles it
    // does not care about. No standing tiles given means kHand, while an explicit {} means none.
    void redraw(BYTE kind, const Codes& standing = kHand, const Codes& drawn = {}, const ShownMelds& melds = {}) {
        EXPECT_TRUE(bus.SetPlayerMahs("SEAT", melds, shown(standing), shown(drawn), kind));
    }

    // Tile commands as "1544/1:12", with the code in hexadecimal.
    std::string plays() {
        // Taking the commands out with exchange makes each call report just what was sent since
        // the call before. A test may also call it to throw away earlier commands.
        std::string text;
        for (const SentCommand& sent : std::exchange(stage.shell().commands, {})) {
            // The rows have no key, and are heard of under the empty one as well.
            if (sent.caption != "SEAT") {
                continue;
            }
            if (sent.cmd == Command::kTilePlayed || sent.cmd == Command::kTileChosen) {
                text += formatText("%u/%d:%x ", sent.cmd, static_cast<int>(sent.wparam), static_cast<int>(sent.lparam));
            } else if (sent.cmd == Command::kDealOver || sent.cmd == Command::kSortOver) {
                text += std::to_string(sent.cmd) + " ";
            }
        }
        return text;
    }

    // Holds for a row that starts at x 0, without melds: index 1 is tapped at 95 and index 13 at
    // 875. The frames afterwards give the tile time to move before its position is checked.
    void tapTile(int index) {
        stage.tap(static_cast<float>(index * 65 + 30), 570);
        stage.step(12);
    }

    PlayerMahUI* seat;
    HandMahUI* hand;
};

TEST_F(Tiles, ATapRaisesAndASecondTapOrADragPlays) {
    redraw(SeatRedraw::kAtOnce, kHand, {0x51});
    tapTile(1);
    tapTile(1);
    EXPECT_EQ(plays(), "1551/1:12 ");
    // The second tap sets the tile down again, as playing is not enabled yet, but it stays the
    // chosen one: its 1551/0:12 comes only with the tap on tile 13 below.
    EXPECT_NEAR(hand->GetMahUI(1)->GetStartPosY(), 0, 0.01);

    bus.SetEnableOut("SEAT", TRUE);
    tapTile(13);
    tapTile(13);
    EXPECT_EQ(plays(), "1551/0:12 1551/1:51 1544/1:51 ");

    // 160 / 65 gives index 2, the tile 0x13. Let go just 50 higher, it is not played: it slides
    // back to 2 * 65 = 130 and stands before tile 3 among the children again.
    stage.drag({160, 570}, {400, 520});
    stage.step(12);
    EXPECT_EQ(plays(), "1551/0:51 1551/1:13 ");
    EXPECT_NEAR(hand->GetMahUI(2)->GetStartPosX(), 130, 0.01);
    EXPECT_EQ(hand->GetNextChild(hand->GetMahUI(2)), hand->GetMahUI(3));
    // Pulled up by 270, tile 0 is played within the drag itself, with no frame in between. The
    // command carries 2 here, where a second tap gives 1.
    stage.drag({30, 570}, {30, 300});
    EXPECT_EQ(plays(), "1551/0:13 1551/1:11 1544/2:11 ");
}

TEST_F(Tiles, TheLogicMayRedrawTheRowInsideTheTap) {
    redraw(SeatRedraw::kAtOnce);
    bus.SetEnableOut("SEAT", TRUE);
    // The handler runs while the row is still busy with the tap on tile 5, and leaves it with two
    // tiles. The row must not count on its old tiles once it has sent the command.
    stage.shell().onCommand = [this](const auto& event) {
        if (event.command == Command::kTilePlayed) {
            redraw(SeatRedraw::kPlain, {0x11, 0x12});
        }
    };
    tapTile(5);
    tapTile(5);
    EXPECT_EQ(plays(), "1551/1:16 1544/1:16 ");
    EXPECT_EQ(codesOf(*hand), (Codes{0x11, 0x12}));
}

TEST_F(Tiles, TheDealAndTheSortRunToTheirEnds) {
    redraw(SeatRedraw::kDeal, Codes(kHand.rbegin(), kHand.rend()), {0x51});
    // Has no effect while the deal runs, though the bus still answers TRUE: tile 7 shows up a
    // second later, which a row of one tile could not have.
    redraw(SeatRedraw::kUnlessAnimating, {0x11});
    stage.stepSeconds(1);
    EXPECT_TRUE(hand->GetMahUI(7)->IsVisible());
    EXPECT_FALSE(hand->GetMahUI(12)->IsVisible());
    stage.stepSeconds(2);
    EXPECT_EQ(plays(), "1549 ");

    // The row still stands in the deal's descending order. At 0.4 seconds it lies face down and
    // takes no touches, and at 1.4 it stands sorted, reports 1550 and takes touches again.
    redraw(SeatRedraw::kSort, kHand, {0x51});
    stage.stepSeconds(0.4);
    EXPECT_TRUE(hand->GetMahUI(0)->isFaceDown());
    EXPECT_FALSE(seat->IsCapture());
    stage.stepSeconds(1);
    EXPECT_EQ(plays(), "1550 ");
    EXPECT_EQ(codesOf(*hand), kHand);
    EXPECT_TRUE(seat->IsCapture() && seat->GetDanFangUI()->IsVisible());
}

// A laid-out row is passed over by the update pass; new tiles and the sort's pause give it work again.
TEST_F(Tiles, ASettledRowSleepsUntilItHasWorkAgain) {
    redraw(SeatRedraw::kAtOnce, {0x11});
    stage.step(3);
    EXPECT_TRUE(hand->GetAtr()->IsUpdateIdle());

    // Thirteen tiles after one: the sleeping row has to wake to lay them out, the last at 12 * 65
    // = 780, and then falls asleep again.
    redraw(SeatRedraw::kAtOnce);
    stage.step(3);
    EXPECT_NEAR(hand->GetMahUI(12)->GetStartPosX(), 12 * 65, 0.01);
    EXPECT_TRUE(hand->GetAtr()->IsUpdateIdle());

    redraw(SeatRedraw::kSort, kHand, {0x51});
    // The same 1.4 seconds as in the sort test above. If the row slept through the pause, 1550
    // would not come and the seat would go on refusing touches.
    stage.stepSeconds(1.4);
    EXPECT_EQ(plays(), "1550 ");
    EXPECT_TRUE(seat->IsCapture());
}

TEST_F(Tiles, ARedrawDuringTheSortPauseStandsTheHandUp) {
    redraw(SeatRedraw::kSort);
    // No frame passes between the two redraws, so this one meets the sort at the start of its
    // pause. Two seconds go beyond the 1.4 that a sort takes, so a pause that was still running
    // would have shown its effect.
    redraw(SeatRedraw::kDrawnTile, kHand, {0x51});
    stage.stepSeconds(2);
    EXPECT_EQ(codesOf(*hand), kHand);
    EXPECT_EQ(hand->GetGatherID(), 1);
    EXPECT_TRUE(seat->IsCapture());
}

TEST_F(Tiles, MeldsHandAndDrawnTileLineUpAndRedrawsMakeNoWidgets) {
    const ShownMelds melds = {meld(MeldKind::kPung, {0x11, 0x11, 0x11}),
                              meld(MeldKind::kConcealedKong, {0x12, 0x12, 0x12, 0x12}, Place::kBottom)};
    redraw(SeatRedraw::kSplitDrawn, {0x13, 0x14, 0x15}, {}, melds);
    // A meld takes its own width and a gap of 6. After two of them comes the hand, and after the
    // hand and another 6 the drawn tile.
    const FLOAT step = seat->GetCombMahUI(0)->GetGuiW() + 6;
    EXPECT_EQ(hand->GetStartPosX(), 2 * step);
    EXPECT_EQ(seat->GetDanFangUI()->GetStartPosX(), 2 * step + hand->GetGuiW() + 6);
    EXPECT_EQ(seat->GetCombMahUI(1)->GetMahUI(3)->GetStartPos(), Point(55, -13));
    EXPECT_TRUE(seat->GetCombMahUI(0)->GetChildByCaption("From")->IsVisible());
    // The kong still has the mark as a child and merely hides it, so the lookup finds a widget for
    // either meld.
    EXPECT_FALSE(seat->GetCombMahUI(1)->GetChildByCaption("From")->IsVisible());

    // Taken once the melds and the hand have been drawn. Five rounds of clearing and drawing must
    // come back to the same number, so widgets are used again and not added.
    const size_t widgets = countWidgets(*seat);
    const FLOAT width = seat->GetGuiW();
    for (int round = 0; round < 5; ++round) {
        redraw(SeatRedraw::kClear);
        redraw(SeatRedraw::kSplitDrawn, {0x13, 0x14, 0x15}, {}, melds);
    }
    EXPECT_EQ(countWidgets(*seat), widgets);
    // One standing tile fewer, and the seat keeps its width.
    redraw(SeatRedraw::kAtOnce, {0x13, 0x14}, {}, melds);
    EXPECT_EQ(seat->GetGuiW(), width);
}

TEST_F(Tiles, JokersFlyToTheFront) {
    redraw(SeatRedraw::kAtOnce, {0x11, 0x12, 0x13});
    ShownTiles marked = shown({0x11, 0x12, 0x13});
    marked[2].joker = 1;
    // Goes to the bus directly, since redraw() takes bare codes and would lose the joker mark.
    bus.SetPlayerMahs("SEAT", {}, marked, {}, SeatRedraw::kJokers);
    EXPECT_FALSE(hand->IsCapture());
    stage.stepSeconds(1.5);
    // The marked 0x13 moves from the end to the front and the others keep their order, so 0x11 now
    // stands at index 1, at x 65.
    EXPECT_EQ(codesOf(*hand), (Codes{0x13, 0x11, 0x12}));
    EXPECT_NEAR(hand->GetMahUI(1)->GetStartPosX(), 65, 0.01);
    EXPECT_TRUE(hand->IsCapture());
}

TEST_F(Tiles, DiscardsGrowUpwardsAndTheShownTileLandsOnTheNewest) {
    auto& area = *stage.widget<OutMahUI>("OUT");
    bus.SetOutMahs("OUT", shown(kHand), DiscardRedraw::kAtOnce);
    // LineLimit is 10, so tile 10 opens the second line, 55 above tile 0.
    EXPECT_EQ(area.tileAt(10)->GetWorldPos() + Point(0, 55), area.tileAt(0)->GetWorldPos());
    // 0x42 is at index 10 of kHand, so tile 10 changes its colour and its neighbour 9, a 0x41,
    // does not.
    bus.SetHintMahExist("OUT", 0x42, TRUE, 0);
    EXPECT_NE(area.tileAt(10)->GetChildByIndex(0)->GetColor(), area.tileAt(9)->GetChildByIndex(0)->GetColor());

    bus.SetRender("SHOWN", TRUE);
    bus.SetShowingMah("SHOWN", shown({0x44}).front());
    // An unknown target refuses the flight, and the shown tile must still be able to fly to a real
    // one afterwards.
    EXPECT_FALSE(bus.FlyShowingMah("SHOWN", "NOWHERE", ShownFlight::kIntoDiscards));
    EXPECT_TRUE(bus.FlyShowingMah("SHOWN", "OUT", ShownFlight::kIntoDiscards));
    // After 30 frames the tile is still on its way and the newest discard stays hidden, so that
    // the tile is not seen twice. After 65 the discard shows and the flying tile is gone.
    stage.step(30);
    EXPECT_FALSE(area.GetLastMah()->IsRender());
    stage.step(35);
    EXPECT_TRUE(area.GetLastMah()->IsRender());
    EXPECT_FALSE(bus.IsRender("SHOWN"));
}

TEST_F(Tiles, TheWallShowsTwoRunsOfTwoLayers) {
    // The codes come in pairs, one pair a stack, upper tile first, with 0 for no tile. The lower
    // layer is 114, 114, 0, 114: a run of two at x 0 and one tile at the fourth stack, 3 * 29 =
    // 87. The upper layer is 114, 0, 0, 114: two runs of one, 8 higher.
    bus.SetMahWalls("WALL", shown({114, 114, 0, 114, 0, 0, 114, 114}));
    stage.step();
    std::string runs;
    for (GUI* child : childrenOf(*stage.widget("WALL"))) {
        runs += formatText("%zu@%g,%g ", static_cast<HandMahUI*>(child)->GetMahCount(), child->GetStartPosX(),
                           child->GetStartPosY());
    }
    EXPECT_EQ(runs, "2@0,-10 1@87,-10 1@0,-18 1@87,-18 ");
}

TEST_F(Tiles, CountsBeyondARecordAreCutOrRefused) {
    // Through the bus, too many tiles and melds are cut down, here from 255 standing tiles to 22,
    // and the redraw still succeeds.
    redraw(SeatRedraw::kAtOnce, Codes(255, 114), {}, ShownMelds(12, meld(MeldKind::kPung, Codes(30, 0x11))));
    EXPECT_EQ(seat->GetHandMahCount(), 22U);
    ClientInterface::EVENT::BASIC::EventSetPlayerMahs event;
    std::ranges::copy("SEAT", event.key);
    // Sent as a bare record, past the bus's cutting, a count of 10 melds has to be refused by the
    // receiver.
    event.meldCount = 10;
    EXPECT_EQ(stage.send(event), -1);
}

class TilesOnTv : public Tiles {
protected:
    TilesOnTv() : Tiles(true) {}
};

TEST_F(TilesOnTv, TheRemotePlaysATileAndPicksAMeld) {
    redraw(SeatRedraw::kAtOnce, kHand, {0x51});
    bus.SetEnableOut("SEAT", TRUE);
    stage.step(2);
    // Throws away what the first frames sent, so that the next call reports the keys alone.
    plays();
    pressKeys({KeyCode::kLeft, KeyCode::kCenter});
    // Tile 0x11 was the chosen one. Left from the first tile goes round to the drawn 0x51, and the
    // centre key plays it, with 0 where a tap gives 1 and a drag 2.
    EXPECT_EQ(plays(), "1551/0:11 1551/1:51 1544/0:51 ");

    BYTE chosen = 0;
    stage.shell().onCommand = [&](const auto& event) {
        if (event.command == Command::kMeldChoice && event.wparam == Command::kMouseLButton) {
            // Clears the list from inside its own command and reads the meld behind lparam only
            // afterwards, so that the meld must outlive the clearing.
            bus.SetClearCombList("LIST");
            chosen = reinterpret_cast<const TCOMB_C*>(event.lparam)->mahs.front().mah;
        }
    };
    bus.SetAddCombListItem("LIST", meld(MeldKind::kChow, {0x12, 0x13, 0x14}), 0);
    bus.SetAddCombListItem("LIST", meld(MeldKind::kChow, {0x13, 0x14, 0x15}), 0);
    bus.SetRender("LIST", TRUE);
    stage.step(2);
    pressKeys({KeyCode::kLeft, KeyCode::kCenter});
    EXPECT_EQ(chosen, 0x12);
}

}  // namespace
