/*
 * Plays the record's touch sound on press, if one is set.
 */
#include "gui/config/types/cfg_gui.h"

void CCfgGUI::OnMouseLButton(FLOAT /*x*/, FLOAT /*y*/, UINT state) {
    if (state == PressState::kDown && record() && !record()->effect.empty()) {
        PlayEffect(record()->effect.c_str(), FALSE);
    }
}
