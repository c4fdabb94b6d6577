// Every widget type on one screen. With VELMORA_SCREENSHOTS set to a folder, the picture is kept there.
#include <cstdlib>

#include "base/format.h"
#include "support/bindings/bindings_test.h"

namespace {

using Gallery = BindingsTest;

// One widget type with what it needs to show something. The type serves as the widget's key too,
// so a type can appear only once in the list.
struct Exhibit {
    const char* type;
    const char* attributes;
    const char* children;
    // As "Name=value".
    std::vector<std::string> updates;
};

// Shared by the three panel types, which take the same attributes.
const std::vector<std::string> kPanelUpdates = {
    "AutoScroll=F", "SizeStyle=2", "HorScroll=F",   "VerScroll=F", "Vertical=T",  "DisX=50",  "DisY=50",
    "StartXHor=4",  "StartYVer=4", "StartAniDis=1", "DisType=0",   "EndAniDis=1", "PlayAni=F"};
// Buffer and Crop are given no picture of their own below, so this child is what lights their
// cells.
constexpr char kPicture[] = R"(<GUI Type="Gui" Key="PICTURE" Res="Test.Row" Size="0,0" Render="T"/>)";

// A type added here needs attributes, children or content that light more than 50 pixels of its
// cell. One that stays empty until it is filled also needs a call after the updates in the test.
const Exhibit kExhibits[] = {
    {"Button", R"(Res="Test.Key")", "", {"Enable=F", "PushScale=0.9", "PushColor=0xFF808080", "Effect=x"}},
    {"PushButton", R"(Res="Test.Check")", "", {"Radio=1", "Enable=F", "Check=T", "Effect=x"}},
    {"StyleCtrl", R"(Res="Test.Check")", "", {"Vertical=T"}},
    {"TextCtrl",
     "",
     "",
     {"LineLimit=9", "EndEllipsis=T", "Text=二人麻将", "TextColor=0xFFFFE080", "FontName=x", "FontSize=30", "Style=8",
      "HorLayout=C", "VerLayout=C"}},
    {"BMText",
     "",
     "",
     {"LineLimit=9", "EndEllipsis=T", "TextColor=0xFF80FF80", "BorderColor=0xFF004000", "FontSize=30", "Style=8",
      "HorLayout=C", "Text=万 123"}},
    {"EditCtrl",
     "",
     "",
     {"Text=secret", "HolderText=x", "LineLimit=9", "Encrypt=T", "TextColor=0xFFFFFFFF", "HolderColor=0xFF808080",
      "FontName=x", "FontSize=24", "Next=EditCtrl"}},
    {"Number", R"(Res="Test.Digits")", "", {"Text=123"}},
    {"Clock", R"(Res="Test.Key")", "", {"EffectTime=3", "Effect=x"}},
    {"MessageBox", R"(Res="Test.Row")", "", {"ReverseCenter=T", "OutTime=9"}},
    {"Buffer", "", kPicture, {"DisX=5", "DisY=5"}},
    {"Crop", "", kPicture, {}},
    {"ListBox", "", "", {"ResTop=Test.Row", "ResCenter=Test.Row", "ResBottom=Test.Row", "DisX=1", "DisY=1"}},
    {"ScrollBar",
     "",
     R"(<GUI Type="Button" Key="KW_SCROLL_BTN_MOVE" Res="Test.Key" Size="0,0"/>)",
     {"ScrollPage=5", "ScrollLine=2", "Vertical=F"}},
    {"ScrollText", "", "", {"FontSize=24", "MoveSpeed=0.3"}},
    {"MovingText",
     "",
     "",
     {"LineLimit=9", "TextColor=0xFFFF8080", "FontName=x", "FontSize=24", "Delay=1", "MoveWidth=5", "MoveHeight=-5",
      "MoveFrame=99", "FadeInFrame=1", "FadeOutFrame=9", "DisX=1", "DisY=1", "DisType=0"}},
    {"Panel", "", "", kPanelUpdates},
    {"PanelEx", "", "", kPanelUpdates},
    {"PanelMatchEx", "", "", kPanelUpdates},
};

// The 18 exhibits fill five rows of four cells, 960 by 600 pixels in all.
constexpr int kColumns = 4;
// Cells are 240 by 120, but the boxes in them are 200 by 90, which leaves a margin between
// neighbours.
constexpr int kCellWidth = 240;
constexpr int kCellHeight = 120;

TEST_F(Gallery, EveryTypeIsBuiltTakesItsUpdatesAndDraws) {
    std::string layout;
    int cell = 0;
    for (const Exhibit& exhibit : kExhibits) {
        // Cell 5, for example, is in column 5 % 4 = 1 and row 5 / 4 = 1, so its box starts at
        // 240,120. The arguments must keep the order of the placeholders, with the type given
        // twice, as Type and as Key.
        layout += formatText(R"(<GUI Type="Gui" Key="CELL%d" Offset="%d,%d" Size="200,90">
                                  <GUI Type="%s" Key="%s" Size="160,60" %s>%s</GUI></GUI>)",
                             cell, cell % kColumns * kCellWidth, cell / kColumns * kCellHeight, exhibit.type,
                             exhibit.type, exhibit.attributes, exhibit.children);
        ++cell;
    }
    // The template from which AppendDui makes the panels' items below.
    stage.writeTemplates(R"(<DUI Type="Item"><GUI Type="Gui" Key="KW_ITEM" Res="Test.Key" Size="0,0"/></DUI>)");
    stage.buildScreen(layout);
    for (const Exhibit& exhibit : kExhibits) {
        // Stops the test at a type that was not built, before its updates are sent to a missing
        // widget.
        ASSERT_TRUE(stage.widget(exhibit.type)) << exhibit.type;
        for (const std::string& update : exhibit.updates) {
            // The name ends at the first equals sign; whatever follows belongs to the value.
            const size_t equals = update.find('=');
            bus.UpdateSelf(exhibit.type, update.substr(0, equals), update.substr(equals + 1), TRUE);
        }
    }
    // These types have nothing to draw until content arrives. It comes after the updates, so that
    // it is made under the changed settings.
    bus.InsertItem("ListBox", "row", 0);
    bus.ShowScrollText("ScrollText", "万 %s|123,0xFFFF0000");
    bus.SetMovingText("MovingText", "万 456");
    for (const std::string panel : {"Panel", "PanelEx", "PanelMatchEx"}) {
        // The panel's name is part of the item's key, so the three panels don't take items from
        // one another.
        bus.AppendDui(panel, "Item", panel + "1", 0);
        bus.AppendDui(panel, "Item", panel + "2", 0);
    }
    stage.step(30);

    const engine::Image picture = stage.screenshot();
    for (cell = 0; cell < static_cast<int>(std::size(kExhibits)); ++cell) {
        // Counts the pixels of the whole cell that are not near black. An empty cell gives 0 of
        // its 28800.
        int lit = 0;
        for (int y = 0; y < kCellHeight; ++y) {
            for (int x = 0; x < kCellWidth; ++x) {
                lit +=
                    !isNear(picture.at(cell % kColumns * kCellWidth + x, cell / kColumns * kCellHeight + y), {0, 0, 0});
            }
        }
        EXPECT_GT(lit, 50) << kExhibits[cell].type;
    }
    // A dark cell fails the test without ending it, so the picture is still written and can show
    // what went wrong.
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
        stage.saveScreenshot(std::string(folder) + "/widgets.png");
    }
}

}  // namespace
