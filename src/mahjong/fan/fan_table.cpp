#include "mahjong/fan/fan_table.h"

#include "mahjong/fan/mah_fan.h"

void registerFans(CMahFan& counter) {
    for (const FanRow& row : kFans) {
        counter.addfan(row.id, row.name, row.points);
    }
}
