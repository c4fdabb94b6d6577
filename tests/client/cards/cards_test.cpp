/*
 * Checks how card rows are laid out, selected, dragged and flown from one widget to another, and
 * how a list of card lines answers a touch. build() puts four widgets on one screen and fills
 * HAND; a test then acts through the bus by widget key, or through touches and keys on the stage,
 * and reads back positions, values and reports. Movement takes several steps, so the stage must be
 * stepped before a card's final place is checked. Card frames of 60 by 80 and a default spacing of
 * 20 underlie the expected coordinates.
 */
#include <cstdlib>
#include <numeric>

#include "client/cards/card_types.h"
#include "client/cards/registry.h"
#include "gui/bindings/events/card_events.h"
#include "support/bindings/bindings_test.h"

namespace {

Cards firstValues(size_t count) {
    Cards values(count);
    std::iota(values.begin(), values.end(), 1);
    return values;
}

class CardWidgets : public BindingsTest {
protected:
    CardWidgets() {
        registerCardWidgets();
        stage.defineFrames("Card", 60, 80, 55, {240, 240, 230, 255});
        stage.defineFrames("Edge", 64, 84, 1, {90, 20, 20, 255});
        stage.writeFile("CardConfig.xml", R"(<Cards>
            <CardGroup GroupID="0" ResSurface="Test.Card" ResShadows="Test.Edge" ResChecked="Test.Edge"/>
            <CardGroup GroupID="300" ResSurface="Test.Key"/> <CardGroup/> <CardGroup GroupID="2" ResSurface="Test.Key"/>
        </Cards>)");
    }
    ~CardWidgets() override { uiCard::ClearListCards(); }

    // The attributes are appended to the HAND element, and the hand gets the values 1 to count, so
    // the card at index i has the value i + 1.
    uiPlayCards& build(const std::string& attributes, size_t count, bool tv = false) {
        stage.buildScreen(R"(<GUI Type="DragCard" Key="DRAG" Size="0,0" Render="F"/>
            <GUI Type="PlayCard" Key="TABLE" Size="0,0" Offset="400,100" LineLimit="10"/>
            <GUI Type="CardsList" Key="LIST" Size="0,0" Offset="700,0" Res="Test.Check"/>
            <GUI Type="PlayCard" Key="HAND" Size="0,0" Offset="0,400" DragGui="DRAG" )" +
                              attributes + "/>",
                          tv);
        EXPECT_TRUE(bus.SetCards("HAND", firstValues(count)));
        return *stage.widget<uiPlayCards>("HAND");
    }

    Cards valuesIn(const std::string& key) {
        Cards values;
        bus.GetCards(key, values);
        return values;
    }

    Cards selection() {
        Cards values;
        bus.GetCheckedCards("HAND", values);
        return values;
    }

    // Without the landings of single cards.
    std::string reports() {
        std::erase_if(stage.shell().commands, [](const SentCommand& sent) { return sent.cmd == Command::kCardLanded; });
        return stage.takeReports();
    }
};

TEST_F(CardWidgets, TheConfigurationEndsAtAGroupWithoutAnId) {
    // Group 300 is found under 44, which is 300 modulo 256. Group 2 stands behind the group
    // without an id and therefore stays unknown.
    EXPECT_EQ(uiCard::GetCardSize(44), Size(40, 40));
    EXPECT_FALSE(uiCard::GetCardSize(2));
}

TEST_F(CardWidgets, TheShortLineComesFirstAndSelectedCardsRise) {
    // With ten cards to a line, 23 cards leave 3 for the first line and 10 for each of the other
    // two. The lines start at y 20 and lie 16 apart.
    const CardList cards = cardsOf(build(R"(LineLimit="10")", 23));
    EXPECT_EQ(cards[2]->GetStartPos(), Point(40, 20));
    EXPECT_EQ(cards[3]->GetStartPos(), Point(0, 36));
    EXPECT_EQ(cards[13]->GetStartPos(), Point(0, 52));
    EXPECT_EQ(cards[22]->GetStartPos(), Point(180, 52));

    // A selected card rises by 20: card 3 goes from 20 to 0 and card 6 from 36 to 16. The Ex query
    // also returns the unselected cards between the two.
    bus.SetCheckedCards("HAND", {3, 6});
    stage.step(12);
    EXPECT_NEAR(cards[2]->GetStartPosY(), 0, 0.01);
    EXPECT_NEAR(cards[5]->GetStartPosY(), 16, 0.01);
    Cards stretch;
    bus.GetCheckedCardsEx("HAND", stretch);
    EXPECT_EQ(stretch, (Cards{3, 4, 5, 6}));

    ClientInterface::EVENT::BASIC::EventSetCards tooMany;
    std::ranges::copy("HAND", tooMany.key);
    tooMany.count = 325;
    EXPECT_EQ(stage.send(tooMany), -1);
}

TEST_F(CardWidgets, AShortLineSpreadsInsideTheFullWidth) {
    const uiPlayCards& row = build(R"(LineLimit="10" MaxColsSpacing="40")", 3);
    // The width stays that of a full line, 9 gaps of 20 and one card of 60. Three cards at spacing
    // 40 take 140, so they start at (240 - 140) / 2 = 50 and the second stands at 90.
    EXPECT_EQ(row.GetGuiW(), 240);
    EXPECT_EQ(cardsOf(row)[1]->GetStartPosX(), 90);
    UINT spacing = 0;
    // Both areas are 50 high, so the width decides: 50 is less than one card.
    EXPECT_FALSE(row.CalMaxCols({50, 50}, 40, spacing));
    EXPECT_TRUE(row.CalMaxCols({1000, 50}, 40, spacing));
    EXPECT_EQ(spacing, 100U);
}

TEST_F(CardWidgets, ARowFittedToItsParentKeepsASmallLargestSpacing) {
    const CardList cards = cardsOf(build(R"(LineLimit="100" ToScreenSpacing="40" MaxColsSpacing="15")", 3));
    EXPECT_EQ(cards[1]->GetStartPosX() - cards[0]->GetStartPosX(), 15);
}

TEST_F(CardWidgets, TapsRectanglesAndDragsSelectAndOffer) {
    build("", 8);
    // Each covered card shows a strip 20 wide, so x 30 falls on index 1, the card 2.
    stage.tap(30, 460);
    EXPECT_EQ(reports(), "HAND:2030/1");
    stage.step(12);

    // A sideways slide from x 70 to 110 runs over the indices 3 to 5 and adds the cards 4, 5 and 6
    // to the selected 2.
    stage.press(70, 460);
    stage.moveTo(110, 462);
    stage.step();
    stage.lift(110, 462);
    EXPECT_EQ(reports(), "HAND:2027/0");
    EXPECT_EQ(selection(), (Cards{2, 4, 5, 6}));
    stage.step(12);

    // Pulling a selected card upwards takes the whole selection along: four cards are 3 * 20 + 60
    // = 120 wide.
    stage.press(90, 460);
    stage.moveTo(90, 300);
    stage.step();
    EXPECT_EQ(stage.widget("DRAG")->GetGuiW(), 120);
    stage.lift(90, 300);
    EXPECT_EQ(reports(), "HAND:2031/0");
    bus.FlyDragCards("HAND", uiPlayCards::kFlyBack);
    stage.step(12);
    EXPECT_FALSE(bus.IsRender("DRAG"));
}

TEST_F(CardWidgets, TheGapsWidenUnderTheFingerAndTheRowKeepsItsLength) {
    const CardList cards = cardsOf(build(R"(ColsSpacing="12" MinColsSpacing="6" MaxColsSpacing="24")", 15));
    // The finger is on index 9, which stays at 108. To its left three gaps widen to 24 and six
    // shrink to 6, again 108 in all. To its right one gap of 24 leaves 36 for the other four, so
    // the last card keeps 14 * 12 = 168.
    stage.press(12 * 9 + 5, 460);
    stage.step(12);
    EXPECT_NEAR(cards[9]->GetStartPosX(), 108, 0.01);
    EXPECT_NEAR(cards[8]->GetStartPosX(), 84, 0.01);
    EXPECT_NEAR(cards[6]->GetStartPosX(), 36, 0.01);
    EXPECT_NEAR(cards[10]->GetStartPosX(), 132, 0.01);
    EXPECT_NEAR(cards[14]->GetStartPosX(), 168, 0.01);
}

TEST_F(CardWidgets, EveryPatternLandsItsCardsAndSaysSoOnce) {
    build(R"(MinFlyRate="9" MaxFlyRate="9")", 20);
    for (const char* pattern : {"0", "3", "6", "12", "22", "up"}) {
        bus.SetCards("HAND", firstValues(5));
        bus.SetCards("TABLE", {});
        bus.UpdateSelf("HAND", "FlyMode", pattern);
        // Card 40 is not in the hand, so the call returns false, yet the flight takes place and 40
        // reaches the table.
        EXPECT_FALSE(bus.FlyCards("HAND", "TABLE", {2, 4, 40}, 77, {2, 0, 1}, *pattern == 'u'));
        stage.step(5);
        const auto landings = [this] {
            return std::ranges::count_if(stage.shell().commands, [](const SentCommand& sent) {
                return sent.cmd == Command::kAllCardsLanded && sent.lparam == 77;
            });
        };
        EXPECT_EQ(landings(), 0) << pattern;
        stage.step(60);
        EXPECT_EQ(landings(), 1) << pattern;
        // This must come after the landings are counted and before the next pattern, which expects
        // to start with none on record.
        reports();
        // 2 and 4 leave the hand, and 1 goes as well, in place of the 40 that was not there.
        EXPECT_EQ(valuesIn("HAND"), (Cards{3, 5})) << pattern;
        // Only the last pattern lands by the given positions {2, 0, 1}: card 2 goes to place 2, 4
        // to 0 and 40 to 1.
        EXPECT_EQ(valuesIn("TABLE"), *pattern == 'u' ? (Cards{4, 40, 2}) : (Cards{2, 4, 40})) << pattern;
        EXPECT_NEAR(cardsOf(*stage.widget("TABLE"))[2]->GetWorldPosX(), 440, 0.01) << pattern;
    }
    bus.SetCards("HAND", {});
    // Flying a card out of an empty hand only has to return; nothing is checked afterwards.
    bus.FlyCards("HAND", "TABLE", {1}, 1);
}

TEST_F(CardWidgets, TheRemoteSelectsCards) {
    build(R"(TV="1101")", 4, true);
    bus.SetTVKeyFocus("NOTHING");
    bus.SetTVKeyFocus("HAND");
    // Center and Enter both select, and the two steps to the right between them separate the
    // chosen cards.
    pressKeys({KeyCode::kLeft, KeyCode::kCenter, KeyCode::kRight, KeyCode::kRight, KeyCode::kEnter});
    EXPECT_EQ(selection(), (Cards{2, 4}));
}

TEST_F(CardWidgets, AListReportsTheTouchedLineAndLeavesNoLineBehind) {
    build(R"(LineLimit="10")", 13);
    bus.SetCheckedCards("HAND", {7});
    for (const char* attribute : {"DisX", "StartXHor", "StartYVer"}) {
        bus.UpdateSelf("LIST", attribute, "10");
    }
    for (const LONG value : {7, 8, 9}) {
        bus.CardsListAppendItem("LIST", {1, 2, 3}, "line", value);
    }
    EXPECT_EQ(stage.widget("LIST")->GetSize(), Size(120, 400));
    stage.step(12);
    EXPECT_TRUE(isNear(stage.pixel(760, 200), {240, 240, 230}));
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
        stage.saveScreenshot(std::string(folder) + "/cards.png");
    }
    // Half way down the list lies the second of its three lines, so the report carries that line's
    // value, 8, and the touch also hides the list.
    stage.tap(730, 200);
    EXPECT_EQ(reports(), "LIST:1121/8");
    EXPECT_FALSE(bus.IsRender("LIST"));
    bus.CardsListClearItem("LIST");
    EXPECT_EQ(stage.widget("LIST")->GetChildTotal(), 0);
}

}  // namespace
