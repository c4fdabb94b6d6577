// Finding bindings and their widgets by key, by record and by point.
#include "gui/config/container/cfg_ui.h"
#include "gui/config/record/cfg.h"
#include "gui/core/widget/gui.h"

namespace {

// Depth first, a binding before its children, so among several matches the outer one wins, then
// the one in the earlier branch. A binding whose record is gone cannot match, but its children are
// still searched.
template <typename Match>
CBinder* findInSubtree(CBinder& binding, const Match& matches) {
    if (binding.GetCfg() && matches(*binding.GetCfg())) {
        return &binding;
    }
    for (CBinder* child : binding.GetChildren()) {
        if (CBinder* found = findInSubtree(*child, matches)) {
            return found;
        }
    }
    return nullptr;
}

template <typename Match>
CBinder* findAmongChildren(const CBinder& binding, const Match& matches) {
    for (CBinder* child : binding.GetChildren()) {
        if (child->GetCfg() && matches(*child->GetCfg())) {
            return child;
        }
    }
    return nullptr;
}

// The key is captured by reference, so the matcher must not outlive the string. The callers here
// use it up within one expression.
auto keyedAs(const std::string& key) {
    return [&key](const CCfg& record) { return record.GetKey() == key; };
}

// Compares identity, so records with equal keys stay apart, and a null record matches nothing.
auto sameAs(const CCfg* wanted) {
    return [wanted](const CCfg& record) { return &record == wanted; };
}

GUI* widgetOf(CBinder* binding) {
    return binding ? binding->GetGui() : nullptr;
}

}  // namespace

// The direct children come first, so a key that occurs more than once on the screen gives this
// binding's own child.
CBinder* CBinder::FindBinder(const std::string& key) {
    CBinder* child = findAmongChildren(*this, keyedAs(key));
    return child ? child : FindBinderFromRoot(key);
}

CBinder* CBinder::FindBinderFromChild(const std::string& key) {
    return key.empty() ? nullptr : findInSubtree(*this, keyedAs(key));
}

// Every string contains the empty one, so without the check an empty key would match the first
// binding that has a record. "BTN" finds "BTN_OK" as well as "MY_BTN", whichever the walk meets
// first.
CBinder* CBinder::FindBinderFromChildWithSubKey(const std::string& key) {
    const auto containsKey = [&](const CCfg& record) { return record.GetKey().find(key) != std::string::npos; };
    return key.empty() ? nullptr : findInSubtree(*this, containsKey);
}

CBinder* CBinder::FindBinderFromChild(CCfg* record) {
    return findInSubtree(*this, sameAs(record));
}

CBinder* CBinder::FindBinderFromThisChild(CCfg* record) {
    return findAmongChildren(*this, sameAs(record));
}

// Asks the container's map instead of walking the tree from root_, so a binding without a
// container finds nothing here.
CBinder* CBinder::FindBinderFromRoot(const std::string& key) {
    return container_ ? container_->FindBinder(key) : nullptr;
}

GUI* CBinder::FindGui(const std::string& key) {
    return widgetOf(FindBinder(key));
}

GUI* CBinder::FindGuiFromChild(const std::string& key) {
    return widgetOf(FindBinderFromChild(key));
}

GUI* CBinder::FindGuiFromChildWithSubKey(const std::string& key) {
    return widgetOf(FindBinderFromChildWithSubKey(key));
}

GUI* CBinder::FindGuiFromRoot(const std::string& key) {
    return container_ ? container_->FindGui(key) : nullptr;
}

// A hidden widget, or one that the point misses, is left out, yet the walk goes on into its
// children, since a child may reach beyond its parent. Only a binding without a widget ends its
// branch.
void CBinder::FindPointIn(const tagPoint& point, Bindings& hits) {
    const GUI* widget = GetGui();
    if (!widget) {
        return;
    }
    if (widget->TestPointIn(point.x, point.y) && widget->IsVisible()) {
        hits.push_back(this);
    }
    for (CBinder* child : children_) {
        child->FindPointIn(point, hits);
    }
}

// Starts with an empty list, unlike FindPointIn, which adds to what is there. Without a root the
// list stays empty.
void CBinder::FindPointInFromRoot(const tagPoint& point, Bindings& hits) {
    hits.clear();
    if (root_) {
        root_->FindPointIn(point, hits);
    }
}
