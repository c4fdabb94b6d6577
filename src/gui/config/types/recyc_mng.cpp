/*
 * Keeps released records and bindings in one queue per type and hands them out again. GetObject
 * takes the oldest of its type or has the type make a new one, and gives null for an unknown type.
 * ReleaseObject takes ownership only when it returns true; on false the object remains the
 * caller's.
 */
#include "gui/config/types/recyc_mng.h"

#include "gui/config/types/widget_types.h"
#include "gui/core/widget/gui.h"

namespace {

constexpr BYTE kOpaqueAlpha = 255;

// The oldest pooled object of the type, else a new one.
template <typename Pool, typename Object>
Object* takeOrMake(std::map<std::string, Pool>& pools, const std::string& name, Object* (*WidgetType::*make)()) {
    const auto pool = pools.find(name);
    if (pool != pools.end() && !pool->second.empty()) {
        // Ownership leaves the pool before the emptied holder is popped, or popping would delete
        // the object.
        Object* oldest = pool->second.front().release();
        pool->second.pop_front();
        return oldest;
    }
    const WidgetType* type = findWidgetType(name);
    return type ? (type->*make)() : nullptr;
}

}  // namespace

void BindingDeleter::operator()(CBinder* binding) const {
    // A binding and its widget are one object, so deleting the widget ends both.
    delete binding->GetGui();
}

CCfgRecycMng* CCfgRecycMng::CreateCfgRecycMng() {
    return new CCfgRecycMng;
}

void CCfgRecycMng::ReleaseCfgRecycMng(CCfgRecycMng* manager) {
    delete manager;
}

CCfg* CCfgRecycMng::GetObject(const std::string& type) {
    return takeOrMake(pools_, type, &WidgetType::newRecord);
}

bool CCfgRecycMng::ReleaseObject(CCfg* record) {
    if (!record || !findWidgetType(record->GetType())) {
        return false;
    }
    pools_[record->GetType()].emplace_back(record);
    return true;
}

CBinderRecycMng* CBinderRecycMng::CreateBinderRecycMng() {
    return new CBinderRecycMng;
}

void CBinderRecycMng::ReleaseBinderRecycMng(CBinderRecycMng* manager) {
    delete manager;
}

CBinder* CBinderRecycMng::GetObject(const std::string& type) {
    return takeOrMake(pools_, type, &WidgetType::newBinding);
}

bool CBinderRecycMng::ReleaseObject(CBinder* binding) {
    if (!binding || !findWidgetType(binding->GetType())) {
        return false;
    }
    if (GUI* widget = binding->GetGui(); widget->GetNode()) {
        // Taken out of its parent before the pool takes it over, then made opaque and hidden for
        // its next use.
        widget->RemoveSelf(FALSE);
        widget->SetAlpha(kOpaqueAlpha, FALSE);
        widget->SetVisible(FALSE);
    }
    pools_[binding->GetType()].emplace_back(binding);
    return true;
}
