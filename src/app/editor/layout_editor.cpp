#include "app/editor/layout_editor.h"

#include <string>

#include "app/flow/c_scene_flow.h"
#include "app/root/ui_root.h"
#include "gui/config/binder/binder.h"
#include "gui/editor/shell/ui_pretty.h"

void toggleLayoutEditor() {
    if (uiPretty::GetRootBinder()) {
        CBinder::RemovePretty();
        return;
    }
    uiRoot* root = CSceneFlow::getCurRoot();
    std::string file;
    std::string screen;
    std::string folder;
    if (!root || !root->getSceneNode(file, screen, folder)) {
        return;
    }
    // The screen's root widget is its binding too.
    CBinder::StartPretty(dynamic_cast<CBinder*>(root->LCCFunc::GetCfgGui(screen)));
}

void enableLayoutEditor() {
    setLayoutEditorHooks({.start = &uiPretty::StartPretty, .remove = &uiPretty::RemovePretty});
    CBinder::SetPrettyCanInit(true);
}
