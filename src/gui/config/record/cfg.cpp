// The record tree: linking, searching and describing.
#include "gui/config/record/cfg.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "gui/config/types/widget_types.h"
#include "gui/core/widget/tv_mode.h"

CCfg::CCfg() : store_(std::make_unique<CLCFG>()) {}

CCfg::~CCfg() = default;

CCfg::CCfg(const CCfg& other)
    : LinkTarget(other), store_(std::make_unique<CLCFG>(*other.store_)), updates_(other.updates_) {
    store_->element = nullptr;
}

CCfg* CCfg::Create(const std::string& type, const std::string& key, CCfg* parent, CCfg* after) {
    CCfg* record = parent ? CreateGUICfg(type) : nullptr;
    if (!record) {
        return nullptr;
    }
    record->SetType(type);
    record->SetKey(key);
    record->SetCaption(key);
    record->SetRootCfg(parent->GetRootCfg());
    record->SetParentCfg(parent);
    InsertCfg(parent, record, after);
    return record;
}

void CCfg::InsertCfg(CCfg* parent, CCfg* record, CCfg* after) {
    std::vector<CCfg*>& siblings = parent->children_;
    const auto place = after ? std::find(siblings.begin(), siblings.end(), after) : siblings.end();
    siblings.insert(place == siblings.end() ? place : place + 1, record);
}

bool CCfg::ReleaseChild(CCfg* child) {
    if (!child) {
        return false;
    }
    std::erase(children_, child);
    child->ReleaseChildren();
    return ReleaseGUICfg(child);
}

bool CCfg::ReleaseChildren() {
    return ReleaseChildrenGUICfg(this);
}

CCfg* CCfg::FindCfg(const std::string& key) {
    if (GetKey() == key) {
        return this;
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (CCfg* found = checkChild(i) ? children_[i]->FindCfg(key) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

CCfg* CCfg::FindCfgFromRoot(const std::string& key) {
    return GetRootCfg() ? GetRootCfg()->FindCfg(key) : nullptr;
}

bool CCfg::FindRes(NameSet& names) {
    if (GetAutoRelease()) {
        return true;
    }
    if (!GetRes().empty()) {
        names.insert(GetRes());
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (checkChild(i)) {
            children_[i]->FindRes(names);
        }
    }
    return true;
}

void CCfg::FindDuiCfg(NameSet& keys) const {
    if (IsDui()) {
        keys.insert(GetDuiKey());
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (checkChild(i)) {
            children_[i]->FindDuiCfg(keys);
        }
    }
}

bool CCfg::checkChild(size_t index) const {
    if (!children_[index]) {
        WriteBinderLog(formatText("[%s], Children[%zu] is Null ! ", GetSelfInfo().c_str(), index));
    }
    return children_[index] != nullptr;
}

std::string CCfg::GetDuiKey() const {
    return GetKey().substr(0, GetKey().rfind('/'));
}

BOOL CCfg::IsTVMode() {
    return static_cast<BOOL>(TVMode::ms_nTVMode);
}

bool CCfg::GetResSet(const std::string& key, NameSet& names) {
    const auto entry = CLCFG::ms_GlobalResMap.find(key);
    if (entry == CLCFG::ms_GlobalResMap.end()) {
        return false;
    }
    names = entry->second;
    return true;
}

std::string CCfg::GetCfgInfo(const CCfg* record) {
    if (!record) {
        return {};
    }
    return formatText("%s,%s,%s,%s", record->GetKey().c_str(), record->GetType().c_str(), record->GetCaption().c_str(),
                      record->GetRes().c_str());
}

void CCfg::WriteBinderLog(const std::string& text) {
    WriteLog(0, "[XML_BINDER_LOG]%s ", text.c_str());
}
