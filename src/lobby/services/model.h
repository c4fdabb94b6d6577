// The data model, under the short name by which the modules' sources use it.
#pragma once

#include "platform/model/game_data.h"

inline CGameData& gameData() {
    return *CGameData::shareGameData();
}
