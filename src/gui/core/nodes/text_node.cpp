#include "gui/core/nodes/text_node.h"

#include <cstdio>

#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

constexpr size_t kFormatBufferSize = 1024;

}  // namespace

std::string formatLabelText(LPCSTR format, va_list arguments) {
    char buffer[kFormatBufferSize];
    return format && std::vsnprintf(buffer, sizeof buffer, format, arguments) >= 0 ? buffer : "";
}

void fitOpenSides(engine::Node& node, engine::Size dimensions, engine::Size text) {
    const HGUI widget = widgetOf(&node);
    if (!widget || (dimensions.width != 0 && dimensions.height != 0)) {
        return;
    }
    const tagPoint position = CNodeToGUI::nodePosEngineToGUI(&node);
    node.setContentSize({dimensions.width != 0 ? dimensions.width : text.width,
                         dimensions.height != 0 ? dimensions.height : text.height});
    if (widget->GetAtr()->isAligned()) {
        widget->SetReference(widget->GetParent());
    } else {
        widget->SetStartPos(position);
    }
}
