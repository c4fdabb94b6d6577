// The editor's save operations: each loads the current copy of its file (the writable one, else the one among the
// app's resources), applies the history and replaces the writable copy in "Resources", where the layout and
// animation loaders look first. A writer answers true only once its file is written; only then do the entries it
// wrote leave the history, so a failed save loses nothing.
#pragma once

#include <string>

#include "gui/config/binder/editor_link.h"

class EditHistory;

struct LayoutSaving : EditedLayout {
    // Writes "DUI.xml" and then the edited layout, and answers for the layout. False without layout entries.
    static bool SaveXMLToGUI(EditHistory& history);
    // False without template entries.
    static bool SaveXMLToDUI(EditHistory& history);
    // The screen's update block of that id in the edited layout. The history keeps its entries.
    static bool SaveXMLToUUI(EditHistory& history, const std::string& id);
    // "GUIAnimation.xml". The history keeps its IDs.
    static bool SaveXMLToANI(EditHistory& history);

    // Makes the folder under the process's own file-creation mask. True when it exists afterwards.
    static bool CreateDirectory(const std::string& folder);
};
