/*
 * Opens and closes the layout editor over the screen on stage. toggleLayoutEditor() takes the
 * editor's root binder as the sign that it is open, so it keeps no state of its own. To open, it
 * finds the key of the current screen's layout and searches the widget tree for the binding of
 * that key. enableLayoutEditor() has to run first, since it registers the hooks that start and
 * remove the editor.
 */
#include "app/editor/layout_editor.h"

#include <deque>
#include <string>

#include "app/flow/c_scene_flow.h"
#include "app/root/ui_root.h"
#include "base/log.h"
#include "gui/config/binder/binder.h"
#include "gui/config/record/cfg.h"
#include "gui/editor/shell/ui_pretty.h"

namespace {

// The root binding of the screen below the widget, nearest first: the binding of that key, else the first.
CBinder* screenBinding(GUI& top, const std::string& key) {
    CBinder* first = nullptr;
    // A queue makes the search go level by level, so the first binding met is the one nearest the
    // top.
    std::deque<GUI*> waiting = {&top};
    while (!waiting.empty()) {
        GUI* widget = waiting.front();
        waiting.pop_front();
        auto* binding = dynamic_cast<CBinder*>(widget);
        if (binding && binding->GetCfg() && !binding->GetParent()) {
            if (binding->GetCfg()->GetKey() == key) {
                return binding;
            }
            first = first ? first : binding;
            // Nothing below a root binding is searched. A binding that has a parent does not stop
            // the search: its children join the queue.
            continue;
        }
        for (GUI* child = widget->GetNextChild(nullptr); child; child = widget->GetNextChild(child)) {
            waiting.push_back(child);
        }
    }
    return first;
}

}  // namespace

void toggleLayoutEditor() {
    if (uiPretty::GetRootBinder()) {
        CBinder::RemovePretty();
        WriteLog(0, "Closed the layout editor");
        return;
    }
    uiRoot* root = CSceneFlow::getCurRoot();
    if (!root) {
        WriteLog(0, "The layout editor has no screen to open over");
        return;
    }
    // A screen whose layout another module builds, as the table's, was the last one built.
    std::string file;
    std::string screen;
    std::string folder;
    if (!root->getSceneNode(file, screen, folder) || screen.empty()) {
        screen = EditedLayout::ms_XMLKey;
    }
    CBinder::StartPretty(screenBinding(*root, screen));
    // StartPretty() gives no result here, so the root binder tells whether the editor opened.
    if (const CBinder* edited = uiPretty::GetRootBinder(); edited && edited->GetCfg()) {
        WriteLog(0, "Opened the layout editor over %s", edited->GetCfg()->GetKey().c_str());
    } else {
        WriteLog(0, "The layout editor did not open over %s", screen.c_str());
    }
}

void enableLayoutEditor() {
    setLayoutEditorHooks({.start = &uiPretty::StartPretty, .remove = &uiPretty::RemovePretty});
    CBinder::SetPrettyCanInit(true);
}
