/*
 * Looks up widget types by name and, through two managers, hands out the records and bindings of
 * those types. Each manager exists only between the first Init call and the matching last Done
 * call; outside that span creating or copying returns null. Copying needs the record manager to be
 * present but takes its function from the type table. The table and the counters are plain
 * process-wide state without a lock.
 */
#include "gui/config/types/widget_types.h"

#include <unordered_map>
#include <utility>

#include "gui/config/types/cfg_gui.h"
#include "gui/config/types/recyc_mng.h"

namespace {

// Hashed: every record and every binding of a build asks for its type by name.
std::unordered_map<std::string_view, WidgetType>& knownTypes() {
    static std::unordered_map<std::string_view, WidgetType> types = {
        {kPlainWidgetType, widgetType<CGUICfg, CCfgGUI>(kPlainWidgetType)},
    };
    return types;
}

CCfgRecycMng* g_CfgRecycMng = nullptr;
int g_nCfgRecycCounter = 0;
CBinderRecycMng* g_BinderRecycMng = nullptr;
int g_nBinderRecycCounter = 0;

template <typename Manager>
int addUser(Manager*& manager, int& users, Manager* (*create)()) {
    if (users == 0) {
        manager = create();
    }
    return ++users;
}

template <typename Manager>
int dropUser(Manager*& manager, int& users, void (*release)(Manager*)) {
    // A Done without an Init leaves the count at 0 and releases nothing.
    if (users > 0 && --users == 0) {
        // The global is null before the release begins, so nothing can reach a manager that is
        // being torn down.
        release(std::exchange(manager, nullptr));
    }
    return users;
}

}  // namespace

void registerWidgetTypes(std::span<const WidgetType> types) {
    for (const WidgetType& type : types) {
        // For a known name the map keeps its old key, so the text of the first registration must
        // stay alive too.
        knownTypes().insert_or_assign(type.name, type);
    }
}

const WidgetType* findWidgetType(std::string_view name) {
    const auto entry = knownTypes().find(name);
    return entry != knownTypes().end() ? &entry->second : nullptr;
}

int InitGuiCfg() {
    return addUser(g_CfgRecycMng, g_nCfgRecycCounter, CCfgRecycMng::CreateCfgRecycMng);
}

int DoneGuiCfg() {
    return dropUser(g_CfgRecycMng, g_nCfgRecycCounter, CCfgRecycMng::ReleaseCfgRecycMng);
}

int InitGuiBinder() {
    return addUser(g_BinderRecycMng, g_nBinderRecycCounter, CBinderRecycMng::CreateBinderRecycMng);
}

int DoneGuiBinder() {
    return dropUser(g_BinderRecycMng, g_nBinderRecycCounter, CBinderRecycMng::ReleaseBinderRecycMng);
}

CCfg* CreateGUICfg(const std::string& type) {
    return g_CfgRecycMng ? g_CfgRecycMng->GetObject(type) : nullptr;
}

CCfg* CopyGUICfg(const CCfg& record) {
    const WidgetType* type = g_CfgRecycMng ? findWidgetType(record.GetType()) : nullptr;
    return type ? type->copyRecord(record) : nullptr;
}

bool ReleaseGUICfg(CCfg* record) {
    delete record;
    return true;
}

bool ReleaseSelfAndChildGUICfg(CCfg* record) {
    if (record) {
        // The list lives inside the record, so it is taken out before the record is deleted.
        const std::vector<CCfg*> children = std::move(record->GetChildren());
        ReleaseGUICfg(record);
        for (CCfg* child : children) {
            ReleaseSelfAndChildGUICfg(child);
        }
    }
    return true;
}

bool ReleaseChildrenGUICfg(CCfg* record) {
    if (record) {
        for (CCfg* child : std::exchange(record->GetChildren(), {})) {
            ReleaseSelfAndChildGUICfg(child);
        }
    }
    return true;
}

CBinder* CreateGuiBinder(const std::string& type) {
    return g_BinderRecycMng ? g_BinderRecycMng->GetObject(type) : nullptr;
}

bool ReleaseGuiBinder(CBinder* binding) {
    if (GUI* widget = binding ? binding->GetGui() : nullptr) {
        widget->RemoveSelf(TRUE);
    }
    return true;
}
