// Dynamic items: single records and template instances that join the shared layout tree at run time.
#include <algorithm>

#include "gui/config/container/cfg_ui.h"
#include "gui/config/record/cfg.h"
#include "gui/config/types/widget_types.h"

namespace {

CCfg* recordOf(const CBinder* binding) {
    return binding ? binding->GetCfg() : nullptr;
}

void releaseFromParentRecord(CCfg* record) {
    if (record && record->GetParentCfg()) {
        record->GetParentCfg()->ReleaseChild(record);
    }
}

template <typename Multimap>
auto firstWithKey(Multimap& entries, const std::string& key) {
    const auto [first, last] = entries.equal_range(key);
    return first != last ? first : entries.end();
}

}  // namespace

CBinder* CCfgUI::Append(const std::string& type, const std::string& key, CBinder* parent, CBinder* after) {
    CCfg* record = CCfg::Create(type, key, recordOf(parent), recordOf(after));
    return record ? buildItem(*record, *parent) : nullptr;
}

CBinder* CCfgUI::AppendDUI(const std::string& type, const std::string& key, CBinder* parent, CBinder* after) {
    const CfgTree reader(CreateGUICfg(kPlainWidgetType));
    if (!reader || !reader->LoadDUI(type, key, recordOf(parent), recordOf(after))) {
        return nullptr;
    }
    CBinder* binding = buildItem(*reader->loadedInstance(), *parent);
    if (binding) {
        InsertBinderMap(key, binding);
        instances_.emplace(key, Instance{binding, binding->GetCfg()});
    }
    return binding;
}

// Builds a record that has just joined the parent's, or takes it out again.
CBinder* CCfgUI::buildItem(CCfg& record, CBinder& parent) {
    const std::vector<CCfg*>& siblings = parent.GetCfg()->GetChildren();
    const auto index = static_cast<UINT>(std::find(siblings.begin(), siblings.end(), &record) - siblings.begin());
    if (parent.CreateChild(&record, index) && record.GetAutoRelease()) {
        AutoCreateSelf(record.GetKey());
    }
    CBinder* binding = parent.FindBinderFromThisChild(&record);
    if (!binding) {
        releaseFromParentRecord(&record);
        return nullptr;
    }
    binding->InitShell(parent.GetShell());
    binding->InitGameView(parent.GetGameView());
    return binding;
}

bool CCfgUI::Release(const std::string& key) {
    return Release(FindBinder(key));
}

bool CCfgUI::Release(CBinder* binding) {
    if (!binding || !binding->GetParent()) {
        return false;
    }
    const WeakLink<CCfg> record = binding->GetCfg();
    binding->GetParent()->ReleaseChild(binding);
    releaseFromParentRecord(record);
    releaseUnboundInstances();
    return true;
}

bool CCfgUI::ReleaseDUI(const std::string& key) {
    const auto entry = firstWithKey(instances_, key);
    return entry != instances_.end() && Release(entry->second.binding);
}

bool CCfgUI::ReleaseAllDUI() {
    // Releasing one instance also drops the entries of those nested in it.
    while (!instances_.empty()) {
        const auto first = instances_.begin();
        if (!Release(first->second.binding)) {
            releaseFromParentRecord(instances_.extract(first).mapped().record);
        }
    }
    return true;
}

bool CCfgUI::ReleaseDUICfg(const std::string& key) {
    const auto entry = firstWithKey(instances_, key);
    if (entry == instances_.end()) {
        return false;
    }
    releaseFromParentRecord(entry->second.record);
    std::erase_if(instances_, [](const auto& other) { return !other.second.record; });
    return true;
}

// A nested instance that went with its outer one has a null link by its turn, so each record is freed once.
bool CCfgUI::ReleaseAllDUICfg() {
    for (const auto& [key, instance] : instances_) {
        releaseFromParentRecord(instance.record);
    }
    instances_.clear();
    return true;
}

// Finishes the instances whose bindings went with a released subtree.
void CCfgUI::releaseUnboundInstances() {
    for (auto entry = instances_.begin(); entry != instances_.end();) {
        if (entry->second.binding) {
            ++entry;
        } else {
            releaseFromParentRecord(entry->second.record);
            entry = instances_.erase(entry);
        }
    }
}
