#include "gui/core/nodes/text_node.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

// With its terminator: a text is cut to one byte less.
constexpr size_t kFormatBufferSize = 1024;

}  // namespace

std::string formatLabelText(LPCSTR format, va_list arguments) {
    // One byte beyond the cut tells whether the cut falls inside a character.
    char buffer[kFormatBufferSize + 1];
    const int length = format ? std::vsnprintf(buffer, sizeof buffer, format, arguments) : -1;
    if (length < 0) {
        return "";
    }
    const std::string_view formatted(buffer, std::min(static_cast<size_t>(length), kFormatBufferSize));
    return std::string(cutUtf8(formatted, kFormatBufferSize - 1));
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
