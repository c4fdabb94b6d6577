// The handbook of scoring patterns at the table: eight pages by fan value, the frames of one picture of the layout.
#pragma once

#include <string>

#include "gui/bindings/events/lcc_func.h"

namespace BaoDianKey {

constexpr const char* kButton = "KW_BTN_BaoDian";
constexpr const char* kPanel = "KW_GUI_BaoDian_BACK";
constexpr const char* kClose = "KW_BTN_BaoDian_CLOSE";
constexpr const char* kHolder = "KW_BaoDian_PANEL";
constexpr const char* kTemplate = "DBaoDianPanel";
constexpr const char* kItemPrefix = "KW_BaoDian_COMMON";
constexpr const char* kPages = "KW_GUI_BaoDian";

}  // namespace BaoDianKey

// The tabs in the order of the pages: each shows the frame of its place.
constexpr const char* kBaoDianTabs[] = {"KW_BTN_BaoDian_88", "KW_BTN_BaoDian_64",   "KW_BTN_BaoDian_48",
                                        "KW_BTN_BaoDian_32", "KW_BTN_BaoDian_24",   "KW_BTN_BaoDian_16",
                                        "KW_BTN_BaoDian_12", "KW_BTN_BaoDian_other"};

class CVelmoraBaoDian : public LCCFunc {
public:
    static CVelmoraBaoDian* CreateVelmoraBaoDian();
    static void ReleaseVelmoraBaoDian(CVelmoraBaoDian* module);

    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    void ShowBaoDian(int frame);

    const std::string& chosenTab() const { return chosenTab_; }

private:
    std::string chosenTab_;
};
