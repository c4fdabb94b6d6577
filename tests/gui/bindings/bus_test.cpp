/*
 * Calls the bus, the wrapper through which the tests set and read widgets by key, and checks what
 * comes back. The fixture builds one screen with several widget types, and each of its tests
 * changes widgets through the bus, then reads them through the bus or the stage. Two tests go
 * beneath the wrapper and hand raw records to the container, to see wrong lengths and counts
 * refused. The last test needs no screen: it reads attributes straight from an XML element.
 */
#include <tinyxml.h>

#include "gui/bindings/events/receiver.h"
#include "gui/bindings/events/widget_events.h"
#include "gui/bindings/registry/pxml.h"
#include "support/bindings/bindings_test.h"

namespace {

using namespace ClientInterface::EVENT::BASIC;

class Bus : public BindingsTest {
protected:
    Bus() {
        // BOX has both an offset and a ScaleX of its own, so that PICTURE's own position can be
        // told from what it gets from its parent.
        stage.buildScreen(R"(
            <GUI Type="Gui" Key="BOX" Offset="100,50" Size="200,100" ScaleX="0.5">
              <GUI Type="Gui" Key="PICTURE" Res="Test.Check" Offset="10,20" Size="0,0"/>
            </GUI>
            <GUI Type="Number" Key="NUMBER" Res="Test.Digits" Size="0,0"/>
            <GUI Type="Button" Key="BUTTON" Res="Test.Key" Size="0,0"/>
            <GUI Type="TextCtrl" Key="TEXT" Size="200,30"/>
            <GUI Type="BMText" Key="BITMAP" Size="200,30"/>
            <GUI Type="Panel" Key="P"/>
            <GUI Type="EditCtrl" Key="EDIT" Size="200,30"/>)");
    }
};

TEST_F(Bus, TextsReachEveryKindOfText) {
    EXPECT_TRUE(bus.SetText("NUMBER", " 42x"));
    // The leading space and the trailing letter are dropped, which leaves the digits 4 and 2.
    EXPECT_EQ(digitsOf("NUMBER"), (Frames{4, 2}));
    EXPECT_FALSE(bus.SetText("BUTTON", "42"));
    // A widget that holds no text gives null, while a cleared text gives "", so callers must tell
    // the two apart.
    EXPECT_EQ(bus.GetText("BUTTON"), nullptr);
    for (const char* key : {"TEXT", "BITMAP", "EDIT"}) {
        EXPECT_TRUE(bus.SetText(key, "万 1"));
        EXPECT_STREQ(bus.GetText(key), "万 1") << key;
        EXPECT_TRUE(bus.ClearText(key));
        EXPECT_STREQ(bus.GetText(key), "") << key;
    }
    EXPECT_TRUE(bus.SetTextColor("BITMAP", 0xFF102030));
    EXPECT_FALSE(bus.SetTextColor("TEXT", 0xFF102030));
}

TEST_F(Bus, LongTextsAreCutBetweenCharactersAndLongKeysAreNotSent) {
    std::string text;
    for (int count = 0; count < 400; ++count) {
        text += "万";
    }
    // The text has 401 characters, so the limit is raised above that, to 1000, to keep it from
    // deciding the cut.
    bus.UpdateSelf("TEXT", "LineLimit", "1000");
    EXPECT_TRUE(bus.SetText("TEXT", "a" + text));
    // Each "万" takes 3 bytes, so 1201 bytes go in and 1 + 1020 = 1021 come back, which is 340
    // whole characters after the "a". One more would make 1024.
    EXPECT_EQ(bus.GetText("TEXT"), "a" + text.substr(0, 1020));

    const std::string key(63, 'K');
    stage.container().Append("Gui", key, &stage.screen(), nullptr);
    EXPECT_TRUE(bus.IsRender(key));
    // A key of 63 bytes still finds its widget; one of 64 fails.
    EXPECT_FALSE(bus.IsRender(key + "K"));
}

TEST_F(Bus, EveryHandlerRefusesAWrongLengthAndAMissingRecord) {
    size_t handlers = 0;
    for (const auto& group : {genericEventHandlers(), controlEventHandlers(), panelEventHandlers()}) {
        for (const EventHandler& handler : group) {
            std::string record = "BOX";
            // One byte longer than the handler's length, so that the call with length + 1 stays
            // inside the string. The bytes after "BOX" are zeros.
            record.resize(handler.length + 1);
            EXPECT_EQ(stage.container().Invoke(handler.id, record.data(), handler.length - 1), -1) << handler.id;
            EXPECT_EQ(stage.container().Invoke(handler.id, record.data(), handler.length + 1), -1) << handler.id;
            EXPECT_EQ(stage.container().Invoke(handler.id, nullptr, handler.length), -1) << handler.id;
            // An empty record of the right length does no harm.
            stage.container().Invoke(handler.id, record.data(), handler.length);
            ++handlers;
        }
    }
    // Pins the number of handlers over the three groups; adding or removing one means changing it
    // here.
    EXPECT_EQ(handlers, 86U);
    EXPECT_EQ(stage.container().Invoke(2, "", 0), -1);

    EventSortPanelDui tooMany;
    // The handler refuses a count of 33, yet the bus call accepts a list of 40 items.
    tooMany.count = 33;
    tooMany.key[0] = 'P';
    EXPECT_TRUE(bus.SortPanelDui("P", std::vector<std::string>(40, "item")));
    EXPECT_EQ(stage.send(tooMany), -1);
}

TEST_F(Bus, FailuresGiveTheFixedValues) {
    LCCFunc unwired;
    EXPECT_EQ(unwired.GetAlpha("BOX"), 255);
    EXPECT_FALSE(unwired.SetRender("BOX", TRUE));

    std::vector<std::string> unknown;
    // The observer is set for the whole class and refers to a local vector, so it must be taken
    // off before the test ends.
    CCfgUIEvent::observeUnknownKeys([&unknown](const std::string& key) { unknown.push_back(key); });
    // Starts at a value other than the default, to show that a failed read resets it instead of
    // leaving it alone.
    Size size(7, 7);
    EXPECT_FALSE(bus.GetSize("NOBODY", size));
    CCfgUIEvent::observeUnknownKeys({});
    EXPECT_EQ(size, Size());
    EXPECT_EQ(unknown, std::vector<std::string>{"NOBODY"});
    EXPECT_EQ(bus.GetScrollBarRange("BOX"), -1);
    // The result is true even for an unknown key, so it doesn't prove that the widget exists.
    EXPECT_TRUE(bus.UpdateSelf("NOBODY", "Render", "F"));
}

TEST_F(Bus, GeometryAndAttributesComeBack) {
    Size size;
    Point point;
    bus.SetSize("PICTURE", 10.9F, 20.2F);
    EXPECT_TRUE(bus.GetSize("PICTURE", size));
    // Fractions are cut, not rounded: 10.9 becomes 10.
    EXPECT_EQ(size, Size(10, 20));
    bus.SetOffset("PICTURE", 5, 6);
    bus.GetStartPos("PICTURE", point);
    // SetOffset moves the widget from its layout offset: 10 + 5 and 20 + 6. GetOffSet still gives
    // the 10,20 of the layout.
    EXPECT_EQ(point, Point(15, 26));
    bus.GetOffSet("PICTURE", point.x, point.y);
    EXPECT_EQ(point, Point(10, 20));
    bus.GetParentScale("PICTURE", point.x, point.y);
    EXPECT_EQ(point, Point(0.5F, 1));

    bus.SetAlpha("PICTURE", 150, FALSE);
    EXPECT_EQ(bus.GetAlpha("PICTURE"), 150);
    EXPECT_EQ(bus.GetAniFrameTotal("PICTURE"), 3);
    bus.AutoMoveTo("PICTURE", 50, 60, 10, 0, 0);
    stage.step(12);
    bus.GetStartPos("PICTURE", point);
    EXPECT_EQ(point, Point(50, 60));

    std::string render;
    EXPECT_TRUE(bus.SetButtonCfgRender("BUTTON", FALSE));
    EXPECT_FALSE(bus.SetButtonCfgRender("BOX", FALSE));
    bus.GetSelfAttribute("BUTTON", "Render", render);
    EXPECT_EQ(render, "F");
    // The button's "Render" setting now reads "F", but the button itself is still shown: the two
    // are separate.
    EXPECT_TRUE(bus.IsRender("BUTTON"));
}

TEST(DataFileReader, TakesNoNumberForATextLayout) {
    TiXmlElement element("e");
    element.SetAttribute("word", "RIGHT");
    element.SetAttribute("number", "1");
    TextLayout layout{};
    EXPECT_TRUE(CPXML().GetAttribute(&element, "word", layout, TextLayout::kStart));
    EXPECT_EQ(layout, TextLayout::kEnd);
    // The layout holds kEnd from the read before, so kStart shows that a refused value writes the
    // default.
    EXPECT_FALSE(CPXML().GetAttribute(&element, "number", layout, TextLayout::kStart));
    EXPECT_EQ(layout, TextLayout::kStart);
}

}  // namespace
