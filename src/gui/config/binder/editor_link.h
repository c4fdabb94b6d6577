// What the binder shares with the layout editor, which lies in a higher folder and need not be present.
#pragma once

#include <string>

class CBinder;

// The layout last built or updated, which is the one that the editor saves to. The editor's root widget derives
// from this, and so has the three texts as its own.
struct EditedLayout {
    static inline std::string ms_XMLFile;
    static inline std::string ms_XMLKey;
    static inline std::string ms_XMLID;
};

struct LayoutEditorHooks {
    void (*start)(CBinder* binding) = nullptr;
    void (*remove)() = nullptr;
};

// Tells CBinder::StartPretty and CBinder::RemovePretty how to open and hide the editor.
void setLayoutEditorHooks(LayoutEditorHooks hooks);
