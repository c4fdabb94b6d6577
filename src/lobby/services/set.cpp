/*
 * Fills the settings panel from stored strings and writes each change back as it is made, with one
 * table of switches and one of volumes driving all the loops and lookups. Attaching the view ticks
 * the check boxes first and then sets the volumes, because the volume step reads the power saving
 * box. A scroll applies, draws and stores one level, then ends power saving. Hiding the panel
 * reads the store again to report the volumes and the animation switch.
 */
#include "lobby/services/set.h"

#include <algorithm>
#include <array>

#include "bridge/sys_func.h"
#include "gui/bindings/registry/list_types.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/core/widget/gui.h"
#include "lobby/services/module_factory.h"
#include "platform/analytics/data_collect.h"
#include "platform/lookup.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kOn = "1";
constexpr const char* kOff = "0";

struct Switch {
    const char* button;
    const char* dataKey;
    const char* defaultValue;
};

// This row and the next have names because the code below also refers to them directly, outside
// the loops over the table.
constexpr Switch kAnimate = {"KW_BTN_ANIMATE", stored::kAnimate, kOn};
constexpr Switch kPowerSaving = {"KW_BTN_LESS_ELEC", stored::kPowerSaving, kOff};
constexpr std::array<Switch, 6> kSwitches = {{
    {"KW_BTN_LOCAL_LAN", stored::kLocalNetwork, kOn},
    kAnimate,
    kPowerSaving,
    {"KW_BTN_AUTO_START", stored::kAutoStart, kOff},
    {"KW_BTN_AUTO_SHARE", stored::kAutoShare, kOff},
    {"KW_BTN_QUAKE_ALARM", kQuakeAlarmKey, kOff},
}};

// The level bar gives the full size, the clip is resized to show part of it, and apply takes the
// level as a fraction of the scroll bar's range.
struct Volume {
    const char* scrollBar;
    const char* levelBar;
    const char* clip;
    const char* dataKey;
    const char* defaultValue;
    void (*apply)(FLOAT);
    const char* eventId;
    const char* eventName;
    const char* label;
};

constexpr std::array<Volume, 2> kVolumes = {{
    {"KW_SCROLLBAR_MUSIC", "KW_GUI_SET_MUSIC", "KW_CROP_SET_MUSIC", stored::kMusic, "33", GUI::SetBackgroundMusicVolume,
     SetEvent::kMusicVolume, "音乐设置事件", "音乐量"},
    {"KW_SCROLLBAR_EFFECT", "KW_GUI_SET_EFFECT", "KW_CROP_SET_EFFECT", stored::kEffects, "100", GUI::SetEffectsVolume,
     SetEvent::kEffectVolume, "音效设置事件", "音效量"},
}};

// Writes the default back on a first read, so that later readers of the store find the value the
// panel shows.
std::string loadOrStore(const char* dataKey, const char* defaultValue) {
    std::string value;
    if (!SysFunc::LoadStringData(dataKey, value)) {
        value = defaultValue;
        stored::save(dataKey, value);
    }
    return value;
}

const char* levelRange(int32_t level) {
    constexpr int32_t kRangeWidth = 20;
    constexpr std::array kRanges = {"<20", "20-40", "40-60", "60-80", "80-100", "100"};
    // Integer division picks the range: 45 / 20 = 2 gives "40-60", and 100 / 20 = 5 gives "100".
    // The clamp keeps a stored value of 120 or more, or a negative one, inside the array.
    return kRanges[std::clamp<int32_t>(level / kRangeWidth, 0, kRanges.size() - 1)];
}

// Takes the levels from the store and not from the widgets, so the report does not depend on what
// the bars show at that moment.
void reportSettings() {
    CDataCollect* collector = CDataCollect::sharedData();
    const auto push = [&](const std::string& label, const char* value) {
        collector->pushDatas("设置模块", {{"设置内容", label + ":" + value}});
    };

    for (const Volume& volume : kVolumes) {
        const std::string level = loadOrStore(volume.dataKey, volume.defaultValue);
        collector->onCustomNumberEveVQ(volume.eventId, volume.eventName, level,
                                       {{std::string(volume.label) + "(%)", level}});
        push(volume.label, levelRange(leadingInteger(level)));
    }

    // The services have always been told "打开" for off, and their reports rely on it.
    const std::string animate = loadOrStore(kAnimate.dataKey, kAnimate.defaultValue);
    const char* state = animate == kOff ? "打开" : "关闭";
    // The stored switch is added to the event id: "1" reports 80703 and "0" reports 80702.
    collector->onCustomTimesEveVQ(std::to_string(SetEvent::kAnimationSwitch + leadingInteger(animate)),
                                  "动画效果开关事件", {{"动画效果", state}});
    push("动画效果", state);
}

void reportButton() {
    constexpr const char* kName = "设置按钮";
    CDataCollect* collector = CDataCollect::sharedData();
    collector->onCustomTimesEveVQ(SetEvent::kButton, "游戏场景按钮事件",
                                  {{CDataCollect::kButtonLabel, kName}, {"场景", collector->sceneName()}});
    collector->pushDatas_Range(collector->sceneName(), CDataCollect::kButtonLabel, CDataCollect::kButtonRanges, kName);
}

}  // namespace

CSet* CSet::CreateSet() {
    return ModuleFactory<CSet>::create();
}

void CSet::ReleaseSet(CSet* module) {
    delete module;
}

void CSet::SetShellView(IGameShell* shell, IGameView* view) {
    LCCFunc::SetShellView(shell, view);
    // Must come before the scroll bars: ReSetSrollBarPos decides between silence and the stored
    // levels by the check box that this sets.
    InitPushBtn();
    ReSetSrollBarPos();
}

int CSet::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam /*lparam*/) {
    if (command == Command::kButtonClick && key == SetKey::kButton) {
        // A panel that is rendered with an alpha of 0 counts as closed, so the click shows it.
        const bool open = IsRender(SetKey::kPanel) && GetAlpha(SetKey::kPanel) != 0;
        ShowSet(!open);
        reportButton();
    } else if (command == Command::kMouseLButton && key == ScrollBarKey::kThumb) {
        stored::save(kPowerSaving.dataKey, kOff);
    } else if (command == Command::kHorizontalScroll) {
        onScroll(key, static_cast<int32_t>(wparam));
    } else if (command == Command::kCheckClick) {
        onSwitch(key);
    }
    return 0;
}

bool CSet::ShowSet(BOOL show) {
    SetRender(SetKey::kPanel, show);
    if (!show) {
        reportSettings();
    }
    return true;
}

void CSet::InitPushBtn() {
    for (const Switch& setting : kSwitches) {
        InitDatePushBtn(setting.button, setting.dataKey, setting.defaultValue);
    }
}

void CSet::InitDatePushBtn(Key button, const char* dataKey, const char* defaultValue) {
    SetCheck(button, leadingInteger(loadOrStore(dataKey, defaultValue)));
}

void CSet::onSwitch(Key button) {
    // A check click on a key outside the table finds no row and stores nothing.
    if (const Switch* setting = findRecord(kSwitches, &Switch::button, button)) {
        stored::save(setting->dataKey, GetCheck(button) ? kOn : kOff);
    }
    if (button == kPowerSaving.button) {
        // Either silences both volumes or brings the stored levels back, depending on the new
        // state of the box.
        ReSetSrollBarPos();
    }
}

void CSet::ReSetSrollBarPos() {
    const bool silent = GetCheck(kPowerSaving.button);
    for (const Volume& volume : kVolumes) {
        // The silent 0 is not written here, which is why the stored levels can return when power
        // saving ends.
        const int32_t level = silent ? 0 : leadingInteger(loadOrStore(volume.dataKey, volume.defaultValue));
        // Two different calls: this one moves the thumb, and the next, a method of this class,
        // applies the volume and draws the level.
        SetScrollBarPos(volume.scrollBar, level);
        SetSrollBarPos(volume.scrollBar, level);
    }
}

void CSet::SetSrollBarPos(Key scrollBar, int32_t position) {
    const Volume* volume = findRecord(kVolumes, &Volume::scrollBar, scrollBar);
    if (!volume) {
        return;
    }
    // A range below 1 is raised to 1, so the divisions below cannot divide by zero. With a range
    // of 100, position 33 is applied as 0.33 and the clip gets 33% of the level bar's width.
    const FLOAT range = static_cast<FLOAT>(std::max(GetScrollBarRange(scrollBar), 1));
    volume->apply(static_cast<FLOAT>(position) / range);

    tagSize full;
    GetSize(volume->levelBar, full);
    SetSize(volume->clip, full.width * static_cast<FLOAT>(position) / range, full.height);
    SetRender(volume->levelBar, position != 0);
}

void CSet::onScroll(Key scrollBar, int32_t position) {
    SetSrollBarPos(scrollBar, position);
    if (const Volume* volume = findRecord(kVolumes, &Volume::scrollBar, scrollBar)) {
        stored::save(volume->dataKey, std::to_string(position));
    }
    // Box and store change together; otherwise the next ReSetSrollBarPos would silence the level
    // just chosen.
    if (GetCheck(kPowerSaving.button)) {
        SetCheck(kPowerSaving.button, FALSE);
        stored::save(kPowerSaving.dataKey, kOff);
    }
}
