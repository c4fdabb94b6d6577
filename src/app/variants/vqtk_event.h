// Reports a press of one of the game's function buttons.
#pragma once

#include <string>

enum eVQTKEventType : int {
    VQTK_EVENT_PERSONAL_REGIST = 99101,
    VQTK_EVENT_MOBILE_REGIST = 99102,
};

void VqtkEventCustom(const std::string& name, eVQTKEventType event);
