// The children of a record: finding, attaching, removing and reordering them.
#include <algorithm>

#include "gui/core/widget/gui_atr.h"

// Keeps a widget's children in one list, children_, whose index is also the z-order of each
// child's engine node, so the last child lies on top. A new child must pass canAdopt, leaves its
// old parent, is offered to the OnAttachChild hook and only then reaches attach. Removal goes
// through unlist. Code that changes the list calls holdWalkedChildren first and brings the nodes'
// z-order back in step afterwards. Lookups share positionOf, which gives end() for a stranger, and
// the callers decide what that means.
std::vector<HGUI>::const_iterator CGAtr::positionOf(HGUI child) const {
    return std::find(children_.begin(), children_.end(), child);
}

HGUI CGAtr::GetChildByCaption(LPCSTR caption) const {
    // A null caption matches no child. With duplicates the lowest child wins, as the search starts
    // at index 0.
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [caption](HGUI child) { return caption && child->GetAtr()->caption_ == caption; });
    return found == children_.end() ? nullptr : *found;
}

HGUI CGAtr::GetNextChild(HGUI child) const {
    // Null starts a walk at the first child; the last child and a stranger both give null, since
    // end() minus their position is 1 and 0.
    if (!child) {
        return GetChildByIndex(0);
    }
    const auto position = positionOf(child);
    return children_.end() - position > 1 ? *(position + 1) : nullptr;
}

HGUI CGAtr::GetPrevChild(HGUI child) const {
    const auto position = positionOf(child);
    // Null also ends up at end(), but is not a stranger, so it yields the last child and starts a
    // backward walk.
    const bool isStranger = child && position == children_.end();
    return isStranger || position == children_.begin() ? nullptr : *(position - 1);
}

int CGAtr::GetIndexByChild(HGUI child) const {
    const auto position = positionOf(child);
    // A stranger gives 0 as well, the same as the first child, so callers that must tell them
    // apart check FindChild first.
    return position == children_.end() ? 0 : static_cast<int>(position - children_.begin());
}

BOOL CGAtr::FindChild(HGUI child, BOOL deep) const {
    return std::any_of(children_.begin(), children_.end(),
                       [=](HGUI own) { return own == child || (deep && own->GetAtr()->FindChild(child, deep)); });
}

bool CGAtr::canAdopt(HGUI child) const {
    // The node is required because attach hands it to the engine, and a widget may not become its
    // own child.
    return child && child->GetNode() && child != gui_ && !gui_->TestAncestorOf(child);
}

// The hook finds the child in this scene already.
bool CGAtr::offer(HGUI child, FLOAT x, FLOAT y) {
    child->GetAtr()->InitRootScene(rootScene_);
    return gui_->OnAttachChild(child, x, y);
}

// Expects a detached child and an index from 0 to the current size.
void CGAtr::attach(HGUI child, size_t index, FLOAT x, FLOAT y) {
    CGAtr& record = *child->GetAtr();
    holdWalkedChildren();
    children_.insert(children_.begin() + static_cast<ptrdiff_t>(index), child);
    node_->addChild(record.node_, static_cast<int>(index));
    // An appended child already has the highest z-order, its index. One put in the middle shares
    // its number with the sibling it displaced, so all are renumbered.
    if (index + 1 < children_.size()) {
        adjustChildrenZOrder();
    }
    record.parent_ = gui_;
    // A child that needs updates must wake this widget too, or its updates would not be reached
    // through an idle parent.
    if (!record.updateIdle_) {
        childrenIdle_ = false;
        wakeUpdates();
    }
    // An owner given at creation survives the first attachment. RemoveChild clears it, so a widget
    // that moves gets its new parent as owner.
    if (!record.owner_) {
        record.owner_ = gui_;
    }
    child->SetStartPos(x, y);
    child->OnCreate(wholePixels(child->GetGuiW()), wholePixels(child->GetGuiH()));
    // Pairs with AddRemoveRef in RemoveChild, and comes after addChild so that the new parent node
    // already holds the child's node.
    record.DelRemoveRef();
}

// Walks go by index, so a longer list in new memory passes unnoticed.
void CGAtr::reserveChildren(size_t more) {
    children_.reserve(children_.size() + more);
    if (node_) {
        node_->reserveChildren(more);
    }
}

// TRUE means that the child was offered, not that the hook let it be attached.
BOOL CGAtr::AppendChild(HGUI child, FLOAT x, FLOAT y) {
    if (!canAdopt(child)) {
        return FALSE;
    }
    child->GetAtr()->RemoveSelf(FALSE);
    if (offer(child, x, y)) {
        // The size is read only now, after the removal and the hook, as both can change the list.
        attach(child, children_.size(), x, y);
    }
    return TRUE;
}

BOOL CGAtr::InsertChild(HGUI child, FLOAT x, FLOAT y, HGUI sibling, BOOL after) {
    if (!canAdopt(child) || child == sibling) {
        return FALSE;
    }
    // A failed insertion must not cost an attached widget its place.
    if (child->GetParent() && !FindChild(sibling, FALSE)) {
        return FALSE;
    }
    child->GetAtr()->RemoveSelf(FALSE);
    if (!offer(child, x, y)) {
        return TRUE;
    }
    // Asked again because the hook has run since and may have changed the children.
    if (!FindChild(sibling, FALSE)) {
        return FALSE;
    }
    // The index is taken after the child left its old place. With A, B, C, inserting A after C
    // finds C at 1 in B, C and attaches A at 2, giving B, C, A.
    attach(child, static_cast<size_t>(GetIndexByChild(sibling)) + (after ? 1 : 0), x, y);
    return TRUE;
}

BOOL CGAtr::InsertChildByIndex(HGUI child, FLOAT x, FLOAT y, UINT index, BOOL after) {
    const HGUI sibling = GetChildByIndex(index);
    return sibling && InsertChild(child, x, y, sibling, after);
}

BOOL CGAtr::InsertChildByCaption(HGUI child, FLOAT x, FLOAT y, LPCSTR caption, BOOL after) {
    const HGUI sibling = GetChildByCaption(caption);
    return sibling && InsertChild(child, x, y, sibling, after);
}

// Renumbers, or a child appended later would be drawn below the ones that it is hit before.
void CGAtr::unlist(HGUI child) {
    holdWalkedChildren();
    std::erase(children_, child);
    child->GetAtr()->parent_ = nullptr;
    adjustChildrenZOrder();
}

// Gives back the child while the caller still has a use for it: when it was kept, or was not a
// child here at all. Null means it was released.
HGUI CGAtr::RemoveChild(HGUI child, BOOL release) {
    if (!FindChild(child, FALSE)) {
        return child;
    }
    CGAtr& record = *child->GetAtr();
    unlist(child);
    record.InitRootScene(nullptr);
    record.aniIndex_ = kNoFrame;
    record.ClearGuiRelating();
    record.owner_ = nullptr;
    record.forgetAutoActions();

    if (release) {
        // Queued before the parent node lets go of it, so that the deletion happens later and not
        // inside this call.
        ms_vctWillDeletes.emplace_back(record.node_);
        node_->removeChild(record.node_);
        return nullptr;
    }
    record.AddRemoveRef();
    node_->removeChild(record.node_);
    // Comes last, so the hook sees a widget without parent, scene or owner.
    child->OnRemove(FALSE);
    return child;
}

HGUI CGAtr::RemoveSelf(BOOL release) {
    return parent_ ? parent_->GetAtr()->RemoveChild(gui_, release) : nullptr;
}

UINT CGAtr::RemoveChildByCaption(LPCSTR caption, BOOL all, BOOL release) {
    UINT removed = 0;
    anyChild(Order::kBottomFirst, [&](GUI& child) {
        if (!caption || child.GetAtr()->caption_ != caption) {
            return false;
        }
        RemoveChild(&child, release);
        ++removed;
        // True ends the walk, so without all only the lowest match is removed.
        return !all;
    });
    return removed;
}

UINT CGAtr::RemoveAllChilds(BOOL release) {
    UINT removed = 0;
    forEachChild([&](GUI& child) {
        RemoveChild(&child, release);
        ++removed;
    });
    return removed;
}

// Cuts only the links between the records; the engine nodes, owners and scenes of the children are
// not touched here.
void CGAtr::ClearChilds() {
    holdWalkedChildren();
    for (const HGUI child : children_) {
        child->GetAtr()->parent_ = nullptr;
    }
    children_.clear();
}

BOOL CGAtr::BringChildToTop(HGUI child) {
    if (!FindChild(child, FALSE)) {
        return FALSE;
    }
    // The topmost child is answered here, because BringChildToIndex returns FALSE when child and
    // sibling are the same. FindChild has shown that back() exists.
    return child == children_.back() || BringChildToIndex(child, children_.back());
}

BOOL CGAtr::BringChildToBottom(HGUI child) {
    holdWalkedChildren();
    // The erase doubles as the membership test.
    if (std::erase(children_, child) == 0) {
        return FALSE;
    }
    children_.insert(children_.begin(), child);
    adjustChildrenZOrder();
    return TRUE;
}

BOOL CGAtr::BringChildToIndex(HGUI child, HGUI sibling) {
    if (child == sibling || !FindChild(sibling, FALSE) || !FindChild(child, FALSE)) {
        return FALSE;
    }
    holdWalkedChildren();
    std::erase(children_, child);
    // The sibling is looked up after the erase, which may have shifted it. With A, B, C, moving A
    // to B leaves B, C and then gives B, A, C.
    children_.insert(positionOf(sibling) + 1, child);
    adjustChildrenZOrder();
    return TRUE;
}

void CGAtr::ReverseChilds() {
    holdWalkedChildren();
    std::reverse(children_.begin(), children_.end());
    adjustChildrenZOrder();
}

// Numbers the nodes from 0 without gaps; attach relies on this when it appends with the index as
// z-order.
void CGAtr::adjustChildrenZOrder() {
    int zOrder = 0;
    for (const HGUI child : children_) {
        child->GetNode()->setZOrder(zOrder++);
    }
}
