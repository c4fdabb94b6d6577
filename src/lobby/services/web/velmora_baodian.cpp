/*
 * Opens and closes a panel with a single picture and turns that picture to the frame of the chosen
 * tab. A tab's place in kBaoDianTabs is its frame number, so the array and the picture's frames
 * must keep the same order.
 */
#include "lobby/services/web/velmora_baodian.h"

#include <algorithm>

#include "base/format.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/web/feature_request.h"

using namespace BaoDianKey;

CVelmoraBaoDian* CVelmoraBaoDian::CreateVelmoraBaoDian() {
    return new CVelmoraBaoDian;
}

void CVelmoraBaoDian::ReleaseVelmoraBaoDian(CVelmoraBaoDian* module) {
    delete module;
}

int CVelmoraBaoDian::OnUICommand(Key key, UINT command, CommandParam, CommandParam) {
    if (command == Command::kButtonClick && key == kButton) {
        SetRender(kPanel, TRUE);
        ShowBaoDian(0);
    } else if (command == Command::kRadioClick) {
        const auto* tab = std::ranges::find(kBaoDianTabs, key);
        // Other radio buttons are not found and change nothing. The third tab, at place 2, shows
        // frame 2.
        if (tab != std::end(kBaoDianTabs)) {
            ShowBaoDian(static_cast<int>(tab - std::begin(kBaoDianTabs)));
            chosenTab_ = key;
        }
    } else if (command == Command::kButtonClick && key == kClose) {
        SetRender(kPanel, FALSE);
        // Uncheck first, then check: if the chosen tab is the first one, the reverse order would
        // leave it unchecked. Opening starts at frame 0, which the first tab stands for.
        if (!chosenTab_.empty()) {
            SetCheck(chosenTab_, 0);
        }
        SetCheck(kBaoDianTabs[0], 1);
    }
    return 1;
}

void CVelmoraBaoDian::ShowBaoDian(int frame) {
    const std::string item = formatText("%s%d", kItemPrefix, 0);
    ClearDuis(kHolder);
    AppendDui(kHolder, kTemplate, item, 0);
    GoAniFrame(childKey(item, kPages), frame);
}
