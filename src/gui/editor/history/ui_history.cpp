#include "gui/editor/history/ui_history.h"

#include "gui/core/widget/gui_link.h"

DEFINE_RUNTIME_CLASS(uiHistory, uiDrawCtrl);

namespace {

constexpr LONG kSide = 32;
constexpr DWORD kShade = 0x88000000;

GuiLink& holder() {
    static GuiLink link;
    return link;
}

}  // namespace

void uiHistory::InitHistory(HGUI parent) {
    if (holder() || !parent) {
        return;
    }
    auto* history = new uiHistory();
    if (!history->Create("uiHistory", kSide, kSide, parent, nullptr)) {
        history->RemoveSelf(TRUE);
        return;
    }
    parent->AppendChild(history, 0, 0);
    history->SetRender(FALSE);
    history->SetDragDrop(TRUE);
    holder() = GuiLink(history);
}

uiHistory* uiHistory::GetHistory() {
    return static_cast<uiHistory*>(holder().get());
}

void uiHistory::OnSize(LONG w, LONG h) {
    Clear();
    const tagPoint corners[] = {
        {0, 0}, {static_cast<float>(w), 0}, {static_cast<float>(w), static_cast<float>(h)}, {0, static_cast<float>(h)}};
    DrawPolygon(corners, std::size(corners), kShade, 0, 0);
}

LONG uiHistory::OnChildCommand(HGUI /*child*/, UINT /*cmd*/, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    return 0;
}
