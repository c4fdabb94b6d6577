/*
 * Tests the settings panel: the defaults stored at a first start, the power saving switch, the
 * reports made on closing and the button that opens it. Values are checked in the store, in the
 * engine's volumes and on the widgets, since one change has to reach all three.
 */
#include "lobby/services/set.h"

#include "module_test.h"

namespace {

class SettingsPanel : public ModuleTest<CSet> {
protected:
    // Kept out of the constructor so that a test can store values first. The bar gets its range
    // from 0 to 100 before the stored level is set on it.
    void openPanel() {
        open(panels("KW_SET_BACK KW_GUI_SET_MUSIC KW_CROP_SET_MUSIC") +
             R"(<GUI Type="ScrollBar" Key="KW_SCROLLBAR_MUSIC" Size="200,20" Offset="0,100"/>
                <GUI Type="PushButton" Key="KW_BTN_LESS_ELEC" Res="Test.Frames" Size="40,40" Offset="400,0"/>)");
        bus.SetScrollBarRange("KW_SCROLLBAR_MUSIC", 100, 0, 1);
        module->ReSetSrollBarPos();
    }

    FLOAT musicLevelWidth() {
        tagSize size;
        bus.GetSize("KW_CROP_SET_MUSIC", size);
        return size.width;
    }
};

TEST_F(SettingsPanel, TheFirstStartStoresTheDefaults) {
    openPanel();
    std::string values;
    for (const char* name :
         {"MUSIC", "EFFECT", "LOCAL_LAN", "ANIMATE", "LESS_ELEC", "AUTO_START", "AUTO_SHARE", "QUAKE_ALARM"}) {
        // The names are read in the order of the expected text, and each value is followed by a
        // space, the last one too.
        values += stored::load(std::string("KW_DATA_") + name) + " ";
    }
    EXPECT_EQ(values, "33 100 1 1 0 0 0 0 ");
    EXPECT_NEAR(GUI::GetBackgroundMusicVolume(), 0.33, 0.01);
    // The level is drawn two units wide for each step of volume: 33 gives 66, and 50 gives 100 in
    // the next test.
    EXPECT_FLOAT_EQ(musicLevelWidth(), 66);
    // This screen has no bar for the effects.
    EXPECT_FLOAT_EQ(GUI::GetEffectsVolume(), 1);
}

TEST_F(SettingsPanel, PowerSavingSilencesUntilAVolumeIsMoved) {
    openPanel();
    stage.tapWidget("KW_BTN_LESS_ELEC");
    EXPECT_EQ(stored::load("KW_DATA_LESS_ELEC"), "1");
    // Power saving silences the engine but leaves the stored level alone.
    EXPECT_EQ(stored::load("KW_DATA_MUSIC"), "33");
    // Volumes are not negative, so a sum of zero means that both are zero.
    EXPECT_EQ(GUI::GetBackgroundMusicVolume() + GUI::GetEffectsVolume(), 0);
    EXPECT_FALSE(shown("KW_GUI_SET_MUSIC"));

    module->OnUICommand("KW_SCROLLBAR_MUSIC", Command::kHorizontalScroll, 50, 0);
    EXPECT_FALSE(bus.GetCheck("KW_BTN_LESS_ELEC"));
    EXPECT_EQ(stored::load("KW_DATA_LESS_ELEC"), "0");
    EXPECT_EQ(stored::load("KW_DATA_MUSIC"), "50");
    EXPECT_FLOAT_EQ(musicLevelWidth(), 100);

    module->OnUICommand("KW_SCROLLBAR_MUSIC", Command::kHorizontalScroll, 0, 0);
    EXPECT_EQ(stored::load("KW_DATA_MUSIC"), "0");
    EXPECT_FALSE(shown("KW_GUI_SET_MUSIC"));
}

TEST_F(SettingsPanel, ClosingReportsTheLevelsByRangeAndTheAnimationSwitch) {
    // Stored before the panel opens, because it takes its levels from the store. The full level is
    // reported as 100, while 19 falls into the range below 20.
    stored::save("KW_DATA_MUSIC", "100");
    stored::save("KW_DATA_EFFECT", "19");
    stored::save("KW_DATA_ANIMATE", "0");
    data.SetTalkingDataID("td");
    openPanel();
    module->ShowSet(FALSE);

    std::vector<std::string> reports;
    for (const auto& call : device.callsOf("onEventTalkingData")) {
        reports.push_back(std::get<std::string>(call[0]) + ":" + std::get<std::string>(call[1]));
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"设置模块:设置内容,音乐量:100", "设置模块:设置内容,音效量:<20",
                                                 "设置模块:设置内容,动画效果:打开"}));
    std::vector<std::string> events;
    for (const auto& call : device.callsOf("onEventMapVQData")) {
        events.push_back(std::get<std::string>(call[0]));
    }
    // The animation event is a number and is compared as text, unlike the two volume events. The
    // order of the three is checked too.
    EXPECT_EQ(events, (std::vector<std::string>{SetEvent::kMusicVolume, SetEvent::kEffectVolume,
                                                std::to_string(SetEvent::kAnimationSwitch)}));
}

TEST_F(SettingsPanel, ItsButtonOpensAndClosesIt) {
    openPanel();
    for (const bool expected : {true, false}) {
        // The same button does both, so the second click has to undo the first.
        click(SetKey::kButton);
        EXPECT_EQ(shown(SetKey::kPanel), expected);
    }
}

}  // namespace
