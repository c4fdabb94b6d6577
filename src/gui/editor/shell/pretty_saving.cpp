// The tool bar's saves: the edit history goes into the built layout, template, update and animation files of the
// writable "Resources" folder.

#include "gui/editor/history/layout_files.h"
#include "gui/editor/history/ui_history.h"
#include "gui/editor/shell/ui_pretty.h"

bool uiPretty::SaveXMLToGUI() {
    uiHistory* history = uiHistory::GetHistory();
    return history && LayoutSaving::SaveXMLToGUI(*history);
}

bool uiPretty::SaveXMLToDUI() {
    uiHistory* history = uiHistory::GetHistory();
    return history && LayoutSaving::SaveXMLToDUI(*history);
}

bool uiPretty::SaveXMLToUUI(const std::string& id) {
    uiHistory* history = uiHistory::GetHistory();
    return history && LayoutSaving::SaveXMLToUUI(*history, id);
}

bool uiPretty::SaveXMLToANI() {
    uiHistory* history = uiHistory::GetHistory();
    return history && LayoutSaving::SaveXMLToANI(*history);
}

bool uiPretty::CreateDirectory(const std::string& folder) {
    return LayoutSaving::CreateDirectory(folder);
}
