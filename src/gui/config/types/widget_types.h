// The widget types that a layout can name in "Type", each with a record class and a binding class. "Gui" is always
// known; the higher folders register theirs at start-up:
//
//     constexpr WidgetType kTypes[] = {widgetType<CButtonCfg, CCfgButton>("Button"), ...};
//     registerWidgetTypes(kTypes);
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "gui/core/widget/gui_atr.h"

class CBinder;
class CCfg;

constexpr char kPlainWidgetType[] = "Gui";

struct WidgetType {
    std::string_view name;  // must outlive the registry, as a literal does
    CCfg* (*newRecord)();
    CBinder* (*newBinding)();
    // A copy of a record of exactly this type's record class (CCfg's copy); null for a record of any other class.
    CCfg* (*copyRecord)(const CCfg& record);
};

// The binding's class is whole here, so the update pass can learn whether it keeps the default hook.
template <typename Record, typename Binding>
constexpr WidgetType widgetType(std::string_view name) {
    return {name, []() -> CCfg* { return new Record; },
            []() -> CBinder* {
                auto* binding = new Binding;
                declareUpdateHook(*binding);
                return binding;
            },
            [](const CCfg& record) -> CCfg* {
                const auto* same = dynamic_cast<const Record*>(&record);
                return same && typeid(*same) == typeid(Record) ? new Record(*same) : nullptr;
            }};
}

// A name that is known already takes the new classes.
void registerWidgetTypes(std::span<const WidgetType> types);
// Null for an unknown name; case matters.
const WidgetType* findWidgetType(std::string_view name);

// The two factories work while they have a user; every container is one. Each call returns the new count.
int InitGuiCfg();
int DoneGuiCfg();
int InitGuiBinder();
int DoneGuiBinder();

// A record with its defaults, owned by the caller. Null for an unknown type.
CCfg* CreateGUICfg(const std::string& type);
// A new record of the record's type and class with the record's attributes, owned by the caller: no children, and
// tree links still to be set. Null when the type is unknown or has another record class now.
CCfg* CopyGUICfg(const CCfg& record);
// Frees the record alone, the record with its subtree, and the subtrees of its children. Null is ignored.
bool ReleaseGUICfg(CCfg* record);
bool ReleaseSelfAndChildGUICfg(CCfg* record);
bool ReleaseChildrenGUICfg(CCfg* record);

// A widget that is not created yet; CreateSelf hands it to its parent. Null for an unknown type.
CBinder* CreateGuiBinder(const std::string& type);
// Releases the widget, and the binding with it, whether or not it was created.
bool ReleaseGuiBinder(CBinder* binding);
