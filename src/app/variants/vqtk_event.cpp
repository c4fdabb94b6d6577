/*
 * Sends the analytics collector one event, identified by the enum's number as text, with the
 * button's name and the game channel as fields.
 */
#include "app/variants/vqtk_event.h"

#include "platform/analytics/data_collect.h"
#include "platform/model/game_data.h"

void VqtkEventCustom(const std::string& name, eVQTKEventType event) {
    const TKSwitch::Fields fields = {{"按钮类型", name},
                                     {"登录渠道", CGameData::shareGameData()->GetGameChannelType()}};
    CDataCollect::sharedData("", "")->onCustomTimesEveVQ(std::to_string(event), "功能按钮点击事件", fields);
}
