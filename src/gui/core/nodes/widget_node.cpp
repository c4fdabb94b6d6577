/*
 * Deletes a node's widget, and draws a node by way of its widget's hooks. The first visit that
 * finds only default hooks remembers the widget; later visits run the four steps directly, until
 * forgetDefaultHooks clears the mark.
 */
#include "gui/core/nodes/widget_node.h"

#include "gui/core/widget/gui_atr.h"

void destroyWidgetOf(engine::Node& node) {
    if (const HGUI widget = widgetOf(&node)) {
        widget->GetAtr()->RemoveGui();
        delete widget;
    }
}

bool RenderSteps::runsDefaultHooks(const engine::Node& node) const {
    return defaultHooksOf_ && defaultHooksOf_ == widgetOf(&node);
}

void RenderSteps::visitThroughWidget(const engine::Node& node) {
    const HGUI widget = widgetOf(&node);
    if (!node.isVisible() || !widget) {
        return;
    }
    // What the default hooks do, in their order.
    if (widget == defaultHooksOf_) {
        BeforeRender();
        Render();
        RenderChilds();
        AfterRender();
        return;
    }
    const CGAtr& record = *widget->GetAtr();
    // The shortcut needs a widget whose record names this very node as its drawing steps; the
    // current visit still goes through the hooks.
    if (record.renderSteps() == this && record.keepsDefaultRenderHooks()) {
        defaultHooksOf_ = widget;
    }
    const Point corner = widget->GetWorldPos();
    const Size size = widget->GetSize();
    widget->OnBeforeRender(corner.x, corner.y, size.width, size.height);
    if (widget->OnRender(corner.x, corner.y, size.width, size.height)) {
        RenderChilds();
    }
    widget->OnAfterRender(corner.x, corner.y, size.width, size.height);
}
