#include "gui/bindings/registry/registry.h"

#include "gui/bindings/events/receiver.h"
#include "gui/bindings/registry/button_types.h"
#include "gui/bindings/registry/container_types.h"
#include "gui/bindings/registry/control_types.h"
#include "gui/bindings/registry/display_types.h"
#include "gui/bindings/registry/list_types.h"
#include "gui/bindings/registry/marquee_types.h"
#include "gui/bindings/registry/panel_types.h"
#include "gui/config/types/widget_types.h"

namespace {

constexpr WidgetType kTypes[] = {
    widgetType<CButtonCfg, CCfgButton>("Button"),
    widgetType<CPushButtonCfg, CCfgPushButton>("PushButton"),
    widgetType<CStyleCtrlCfg, CCfgStyleCtrl>("StyleCtrl"),
    widgetType<CTextCtrlCfg, CCfgTextCtrl>("TextCtrl"),
    widgetType<CBMTextCfg, CCfgBMText>("BMText"),
    widgetType<CEditCtrlCfg, CCfgEditCtrl>("EditCtrl"),
    widgetType<CNumberCfg, CCfgNumber>("Number"),
    widgetType<CClockCfg, CCfgClock>("Clock"),
    widgetType<CMessageBoxCfg, CCfgMessageBox>("MessageBox"),
    widgetType<CBufferCfg, CCfgBuffer>("Buffer"),
    widgetType<CCropCfg, CCfgCrop>("Crop"),
    widgetType<CListBoxCfg, CCfgListBox>("ListBox"),
    widgetType<CScrollBarCfg, CCfgScrollBar>("ScrollBar"),
    widgetType<CScrollTextCfg, CCfgScrollText>("ScrollText"),
    widgetType<CMovingTextCfg, CCfgMovingText>("MovingText"),
    widgetType<CPanelCfg, CCfgPanel>("Panel"),
    widgetType<CPanelExCfg, CCfgPanelEx>("PanelEx"),
    widgetType<CPanelMatchExCfg, CCfgPanelMatchEx>("PanelMatchEx"),
};

}  // namespace

void registerGenericWidgets() {
    registerWidgetTypes(kTypes);
    registerEventHandlers(genericEventHandlers());
    registerEventHandlers(controlEventHandlers());
    registerEventHandlers(panelEventHandlers());
    CCfgUI::setFactory([]() -> std::unique_ptr<CCfgUI> { return std::make_unique<CCfgUIEx>(); });
}
