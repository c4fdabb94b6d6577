// AutoRelease subtrees: built in their place when first asked for, and released when hidden.
#include <algorithm>

#include "gui/config/container/cfg_ui.h"
#include "gui/config/record/cfg.h"
#include "gui/core/widget/gui.h"

namespace {

// The binding that the new one follows: the nearest built one of the AutoRelease records right before its own, else
// the one that was last when the placeholder was made.
CBinder* predecessorOf(const CBinder::AutoBinder& placeholder) {
    // Parent is dereferenced untested; buildAutoChild has turned away a null one before it calls
    // this.
    CBinder& parent = *placeholder.parent;
    if (placeholder.previousRecord && parent.GetCfg()) {
        const std::vector<CCfg*>& siblings = parent.GetCfg()->GetChildren();
        // Walks backwards and stops at the first record without AutoRelease. With records A
        // (plain), B, C and D (AutoRelease), D's search starts at C: if only B is built, B is the
        // answer; if neither is, the walk ends at A and previousBinding decides.
        auto sibling = std::find(siblings.rbegin(), siblings.rend(), placeholder.previousRecord.get());
        for (; sibling != siblings.rend() && (*sibling)->GetAutoRelease(); ++sibling) {
            if (CBinder* built = parent.FindBinderFromThisChild(*sibling)) {
                return built;
            }
        }
    }
    return placeholder.previousBinding;
}

// Null for a binding without a parent, for the first child and for one that is no longer in its
// parent's list.
CBinder* siblingBefore(const CBinder& binding) {
    if (!binding.GetParent()) {
        return nullptr;
    }
    const CBinder::Bindings& siblings = binding.GetParent()->GetChildren();
    const auto place = std::find(siblings.begin(), siblings.end(), &binding);
    return place != siblings.begin() && place != siblings.end() ? *(place - 1) : nullptr;
}

size_t indexAfter(const CBinder::Bindings& bindings, const CBinder* predecessor) {
    // A predecessor at position 2 gives 3, the place right behind it.
    return static_cast<size_t>(std::find(bindings.begin(), bindings.end(), predecessor) - bindings.begin()) + 1;
}

}  // namespace

void CCfgUI::InsertAutoCfg(const std::string& key, const CBinder::AutoBinder& placeholder) {
    // A second placeholder under the same key replaces the first, its created and building flags
    // included.
    placeholders_.insert_or_assign(key, placeholder);
}

bool CCfgUI::AutoCreateSelf(const std::string& key) {
    auto entry = placeholders_.find(key);
    // The building flag turns away a nested request for the same key, which would otherwise build
    // the subtree twice.
    if (entry == placeholders_.end() || entry->second.created || entry->second.building || !entry->second.record) {
        return false;
    }
    // The shell hears of the new widget being shown, and may ask for this key or change the table meanwhile.
    entry->second.building = true;
    const bool built = buildAutoChild(entry->second);
    // Looked up again because the entry may have been erased during the build, which would leave
    // the old iterator dangling.
    entry = placeholders_.find(key);
    if (entry != placeholders_.end()) {
        entry->second.building = false;
        // A failed build leaves this false, so a later request tries again.
        entry->second.created = built;
    }
    return built;
}

// Takes the placeholder by value, so it stays intact when the table changes during the build. The
// caller has checked that the record is alive.
bool CCfgUI::buildAutoChild(CBinder::AutoBinder placeholder) {
    CBinder* parent = placeholder.parent;
    if (!parent) {
        CBinder::WriteBinderLog(FormatString("[%s] CreateBinder Failed ! ", placeholder.record->GetSelfInfo().c_str()));
        return false;
    }
    CBinder* predecessor = predecessorOf(placeholder);
    CBinder* binding = parent->makeChild(*placeholder.record, predecessor ? predecessor->GetGui() : nullptr);
    if (!binding) {
        return false;
    }
    parent->insertChild(*binding, indexAfter(parent->GetChildren(), predecessor));
    if (!binding->createChildrenOrLog()) {
        return false;
    }
    binding->InitShell(parent->GetShell());
    binding->InitGameView(parent->GetGameView());
    binding->completeBuild();
    return true;
}

bool CCfgUI::AutoReleaseSelf(const std::string& key) {
    const auto entry = placeholders_.find(key);
    if (entry == placeholders_.end() || !entry->second.created) {
        return false;
    }
    // Cleared before the search, so the key can be built again even if no binding is found. The
    // subtree's own record stays in the layout tree, unlike in Release, and the next
    // AutoCreateSelf builds from it.
    entry->second.created = false;
    CBinder* binding = root_ ? root_->FindBinderFromChild(entry->second.record) : nullptr;
    if (binding && binding->GetParent()) {
        binding->GetParent()->ReleaseChild(binding);
        // Template instances whose bindings went with the subtree still have records in the shared
        // tree; this takes them out.
        releaseUnboundInstances();
    }
    GUI::ReleaseUnusedTexture();
    return true;
}

void CCfgUI::forgetInPlaceholders(const CBinder& binding) {
    // A placeholder is of no use without its parent or its record. Erasing these first also means
    // that a binding without a record matches nothing in the loop below.
    std::erase_if(placeholders_,
                  [&](const auto& entry) { return entry.second.parent == &binding || !entry.second.record; });
    for (auto& [key, placeholder] : placeholders_) {
        if (placeholder.previousBinding == &binding) {
            // Needs the binding to be still in its parent's list. With siblings X, Y and Z,
            // releasing Y makes a placeholder that followed Y follow X; releasing X leaves null.
            placeholder.previousBinding = siblingBefore(binding);
        }
        if (placeholder.record == binding.GetCfg() && placeholder.parent == binding.GetParent()) {
            placeholder.created = false;
        }
    }
}
