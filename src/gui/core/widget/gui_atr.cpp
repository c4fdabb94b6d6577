// The record's links, its action registry, the widget's lifetime and the update pass.
#include "gui/core/widget/gui_atr.h"

#include <algorithm>
#include <utility>

#include "gui/core/nodes/widget_node.h"

std::map<HGUI, bool> CGAtr::ms_mapCursors;
std::vector<CGAtr::NodeHold>& CGAtr::ms_vctWillDeletes = *new std::vector<NodeHold>;

// A widget that is gone gives links that read null.
GuiLink::GuiLink(const GUI* widget) {
    if (widget && !widget->GetAtr()->isUnlinked()) {
        widget->GetAtr()->addLink(*this);
    }
}

void GuiLink::follow(const GuiLink& other) {
    if (other.record_) {
        other.record_->addLink(*this);
    } else {
        target_ = other.target_;
    }
}

void GuiLink::leave() {
    if (record_) {
        record_->dropLink(*this);
    }
}

void CGAtr::addLink(GuiLink& link) {
    link.target_ = gui_;
    link.record_ = this;
    link.previous_ = nullptr;
    link.next_ = links_;
    if (links_) {
        links_->previous_ = &link;
    }
    links_ = &link;
}

void CGAtr::dropLink(GuiLink& link) {
    (link.previous_ ? link.previous_->next_ : links_) = link.next_;
    if (link.next_) {
        link.next_->previous_ = link.previous_;
    }
    link.record_ = nullptr;
    link.previous_ = nullptr;
    link.next_ = nullptr;
}

// The links leave the list, and read the widget they were made for, or null when it is gone.
void CGAtr::releaseLinks(bool gone) {
    for (GuiLink* link = std::exchange(links_, nullptr); link;) {
        GuiLink* const next = link->next_;
        if (gone) {
            link->target_ = nullptr;
        }
        link->record_ = nullptr;
        link->previous_ = nullptr;
        link->next_ = nullptr;
        link = next;
    }
}

CGAtr::~CGAtr() {
    RemoveGui();
    leaveWalks();
}

CGAtr::ChildWalk::ChildWalk(CGAtr& walked, Order walkOrder)
    : record(&walked), outer(walked.walks_), widget(walked.gui_), order(walkOrder), count(walked.children_.size()) {
    walked.walks_ = this;
}

CGAtr::ChildWalk::~ChildWalk() {
    if (record) {
        record->walks_ = outer;
    }
}

namespace {
std::uint64_t lastWalkSerial = 0;

// The index of the first child from this one on whose subtree is not idle, or the length of the list.
size_t firstAwakeChild(const std::vector<HGUI>& children, size_t from) {
    const HGUI* const items = children.data();
    const size_t count = children.size();
    while (from < count && items[from]->GetAtr()->IsUpdateIdle()) {
        ++from;
    }
    return from;
}
}  // namespace

CGAtr::UpdateWalk::UpdateWalk(CGAtr& walked) : record(&walked), outer(walked.updateWalks_) {
    walked.updateWalks_ = this;
}

CGAtr::UpdateWalk::~UpdateWalk() {
    if (record) {
        record->updateWalks_ = outer;
    }
}

// Until the first change, the children below the next index are the ones done.
void CGAtr::UpdateWalk::beforeChange(const std::vector<HGUI>& children) {
    if (serial == 0) {
        serial = ++lastWalkSerial;
        for (size_t index = 0; index < next; ++index) {
            children[index]->GetAtr()->updatedInWalk_ = serial;
        }
    }
    next = 0;
    engine::Node* const node = current ? current->GetAtr()->node_ : nullptr;
    if (node && (holds.empty() || holds.back() != node)) {
        holds.emplace_back(node);
    }
}

void CGAtr::holdWalkedChildren() {
    for (UpdateWalk* walk = updateWalks_; walk; walk = walk->outer) {
        walk->beforeChange(children_);
    }
    for (ChildWalk* walk = walks_; walk && !walk->held; walk = walk->outer) {
        walk->snapshot.reserve(walk->count);
        for (size_t step = 0; step < walk->count; ++step) {
            walk->snapshot.emplace_back(children_[walk->indexOf(step)]->GetAtr()->node_);
        }
        walk->held = true;
    }
}

void CGAtr::leaveWalks() {
    for (ChildWalk* walk = std::exchange(walks_, nullptr); walk; walk = walk->outer) {
        walk->record = nullptr;
    }
    for (UpdateWalk* walk = std::exchange(updateWalks_, nullptr); walk; walk = walk->outer) {
        walk->record = nullptr;
    }
}

void CGAtr::SetGui(HGUI gui) {
    // Links to the widget this held before keep reading it.
    releaseLinks(false);
    gui_ = gui;
}

void CGAtr::SetNode(engine::Node* node) {
    SetNode(node, dynamic_cast<RenderSteps*>(node));
}

void CGAtr::SetNode(engine::Node* node, RenderSteps* steps) {
    if (renderSteps_) {
        renderSteps_->forgetDefaultHooks();
    }
    node_ = node;
    renderSteps_ = steps;
    if (renderSteps_) {
        renderSteps_->forgetDefaultHooks();
    }
}

void CGAtr::InitRootScene(CBaseScene* scene) {
    rootScene_ = scene;
    SetChildrenRootScene();
}

void CGAtr::SetChildrenRootScene() {
    for (const HGUI child : children_) {
        child->GetAtr()->InitRootScene(rootScene_);
    }
}

namespace {

template <typename Entries, typename Key>
auto entryOf(Entries& entries, const Key& key) {
    return std::find_if(entries.begin(), entries.end(), [&key](const auto& entry) { return entry.first == key; });
}

}  // namespace

UINT CGAtr::AddAction(UINT type, engine::Action* action) {
    if (const auto found = entryOf(actions_, type); found != actions_.end()) {
        found->second = action;
    } else {
        actions_.emplace_back(type, action);
    }
    return type;
}

engine::Action* CGAtr::GetAction(UINT type) const {
    const auto found = entryOf(actions_, type);
    return found == actions_.end() ? nullptr : ifRunning(found->second);
}

engine::RefPtr<engine::Action> CGAtr::DelAction(UINT type) {
    ActionHold action = GetAction(type);
    if (const auto found = entryOf(actions_, type); found != actions_.end()) {
        actions_.erase(found);
    }
    return action;
}

UINT CGAtr::AddActionNotifyID(const void* action, UINT id) {
    if (const auto found = entryOf(notifyIds_, action); found != notifyIds_.end()) {
        found->second = id;
    } else {
        notifyIds_.emplace_back(action, id);
    }
    return id;
}

UINT CGAtr::DelActionNotifyID(const void* action) {
    const auto found = entryOf(notifyIds_, action);
    if (found == notifyIds_.end()) {
        return 0;
    }
    const UINT id = found->second;
    notifyIds_.erase(found);
    return id;
}

// Taking a node out of the tree stops the actions of its whole subtree, and no finish callback will tidy up.
void CGAtr::forgetAutoActions() {
    if (GetAction(Command::kMoveFinish)) {
        moving_ = !paths_.empty();
    }
    actions_.clear();
    notifyIds_.clear();
    for (const HGUI child : children_) {
        child->GetAtr()->forgetAutoActions();
    }
}

void CGAtr::keepDetached(engine::Node* node) {
    if (!previousDetached_ && firstDetached_ != this) {
        nextDetached_ = firstDetached_;
        if (nextDetached_) {
            nextDetached_->previousDetached_ = this;
        }
        firstDetached_ = this;
    }
    detachedNode_ = node;
}

CGAtr::NodeHold CGAtr::takeDetached() {
    if (previousDetached_ || firstDetached_ == this) {
        (previousDetached_ ? previousDetached_->nextDetached_ : firstDetached_) = nextDetached_;
        if (nextDetached_) {
            nextDetached_->previousDetached_ = previousDetached_;
        }
        previousDetached_ = nullptr;
        nextDetached_ = nullptr;
    }
    return std::exchange(detachedNode_, {});
}

void CGAtr::AddRemoveRef() {
    ++removeRefs_;
    keepDetached(node_);
    parent_ = nullptr;
    owner_ = nullptr;
}

void CGAtr::DelRemoveRef() {
    if (removeRefs_ > 0 && --removeRefs_ == 0) {
        // Taken first: letting go of the node may destroy widgets, which come back to the list.
        const NodeHold hold = takeDetached();
    }
}

void CGAtr::moveToNode(engine::Node& node, RenderSteps* steps) {
    if (parent_) {
        parent_->GetAtr()->holdWalkedChildren();
    }
    const NodeHold old = node_;
    SetNode(&node, steps);
    node.setUserData(gui_);
    if (!old || old == &node) {
        return;
    }
    old->setUserData(nullptr);
    forgetAutoActions();
    old->stopActivity();
    if (aniAction_) {
        // One that is stepped by hand would go on reaching for the old node.
        aniAction_->stop();
    }
    for (const HGUI child : children_) {
        node.addChild(child->GetNode());
    }
    if (engine::Node* parent = old->parent()) {
        node.setPosition(old->position());
        parent->addChild(&node, old->zOrder());
        parent->removeChild(old);
    }
    if (removeRefs_ > 0) {
        keepDetached(&node);
    }
}

// Asked up to three times of every widget that goes: by its node, its widget and its record.
void CGAtr::ClearGuiRelating() {
    const auto leave = [this](HGUI& role) {
        if (role == gui_) {
            role = nullptr;
        }
    };
    leave(ms_lpFocus);
    leave(ms_lpDown);
    leave(ms_lpDrag);
    dragging_ = FALSE;
    // The map is empty but while a touch is down.
    if (!ms_mapCursors.empty()) {
        ms_mapCursors.erase(gui_);
    }
}

void CGAtr::RemoveGui() {
    ClearGuiRelating();
    unlinked_ = true;
    releaseLinks(true);
    if (parent_) {
        parent_->GetAtr()->unlist(gui_);
    }
    rootScene_ = nullptr;
    ClearChilds();
    if (node_) {
        node_->setUserData(nullptr);
        SetNode(nullptr, nullptr);
    }
    removeRefs_ = 0;
    const NodeHold hold = takeDetached();
}

// A destructor may remove further widgets, so each round lets go of a list that nobody else can reach.
void CGAtr::releasePending() {
    while (!ms_vctWillDeletes.empty()) {
        const std::vector<NodeHold> pending = std::exchange(ms_vctWillDeletes, {});
    }
}

void CGAtr::releaseRemovedWidgets() {
    while (!ms_vctWillDeletes.empty() || firstDetached_) {
        releasePending();
        std::vector<NodeHold> detached;
        while (firstDetached_) {
            detached.push_back(firstDetached_->takeDetached());
        }
    }
}

void CGAtr::OnUpdate(FLOAT dt) {
    const NodeHold hold = node_;
    updateTree(dt);
}

void CGAtr::AddPathStep(const tagPoint& step, bool first) {
    paths_.insert(first ? paths_.begin() : paths_.end(), step);
    wakeUpdates();
}

// Stops at the first widget that is awake already: none above it can be idle, and its parent knows.
void CGAtr::wakeUpdates() {
    for (CGAtr* record = this; record && record->updateIdle_;) {
        record->updateIdle_ = false;
        record = record->parent_ ? record->parent_->GetAtr() : nullptr;
        if (record) {
            record->childrenIdle_ = false;
        }
    }
}

void CGAtr::SetUpdateQuiet(const std::type_info& hookClass, bool quiet) {
    quietHook_ = quiet ? &hookClass : nullptr;
    if (!quiet) {
        wakeUpdates();
    }
}

// A drag gives work to hooks that were quiet.
void CGAtr::SetDragging(BOOL dragging) {
    dragging_ = dragging;
    if (dragging) {
        quietHook_ = nullptr;
        wakeUpdates();
    }
}

void CGAtr::declareUpdateHook(const std::type_info& widgetClass, const std::type_info& hookClass,
                              bool defaultRenderHooks) {
    widgetClass_ = &widgetClass;
    hookClass_ = &hookClass;
    defaultRenderHooks_ = defaultRenderHooks;
    updateHook_ = UpdateHook::kUnknown;
    if (renderSteps_) {
        renderSteps_->forgetDefaultHooks();
    }
}

bool CGAtr::keepsDefaultRenderHooks() const {
    return defaultRenderHooks_ && !isUnlinked() && widgetClass_ && typeid(*gui_) == *widgetClass_;
}

// Asked only once the widget is whole, so that the type is the widget's own.
bool CGAtr::hasOwnUpdateWork() {
    if (updateHook_ == UpdateHook::kUnknown) {
        if (!widgetClass_ || typeid(*gui_) != *widgetClass_) {
            updateHook_ = UpdateHook::kOwn;
        } else {
            updateHook_ = *hookClass_ == typeid(GUI) ? UpdateHook::kDefault : UpdateHook::kDeclared;
        }
    }
    switch (updateHook_) {
        case UpdateHook::kDefault:
            return false;
        case UpdateHook::kDeclared:
            return !quietHook_ || *quietHook_ != *hookClass_;
        default:
            return true;
    }
}

// A child needs no hold of its own: the walk of its parent holds it once anything can make it go. Most widgets have no
// children and no path, and the pass visits many widgets in every frame, so those cost no more than their tests.
//
// The subtree counts as idle from the start of its update: whatever in it wakes meanwhile, or is found to have work,
// undoes that before the end.
void CGAtr::updateTree(FLOAT dt) {
    updateIdle_ = true;
    if (gui_->OnUpdate(dt)) {
        if (!childrenIdle_) {
            updateChildren(dt);
        }
    } else if (!children_.empty()) {
        // Children that the hook holds back may have work all the same.
        updateIdle_ = false;
    }
    if (!ms_vctWillDeletes.empty()) {
        releasePending();
    }
    if (!paths_.empty()) {
        stepPath();
    }
    updateIdle_ = updateIdle_ && childrenIdle_ && paths_.empty() && !hasOwnUpdateWork();
}

// Every child in the list has its update, bottom first. An idle child's update would change nothing but the pending
// releases, which come first in every widget's update, so it is skipped before its node is looked at: most children
// are idle, and the node is one more place in memory for each. A child needs no hold of its own while the list stays
// as it is; once it changes, the walk holds the child whose update runs until that update ends.
void CGAtr::updateChildren(FLOAT dt) {
    childrenIdle_ = true;
    UpdateWalk walk(*this);
    while (walk.record && walk.next < children_.size()) {
        // While the list is as it was and nothing waits for release, a run of idle children costs only its tests.
        if (walk.serial == 0 && ms_vctWillDeletes.empty()) {
            walk.next = firstAwakeChild(children_, walk.next);
            if (walk.next == children_.size()) {
                break;
            }
        }
        const HGUI child = children_[walk.next++];
        CGAtr* const record = child->GetAtr();
        if (walk.serial != 0) {
            if (record->updatedInWalk_ == walk.serial) {
                continue;
            }
            record->updatedInWalk_ = walk.serial;
        }
        if (record->updateIdle_) {
            if (!ms_vctWillDeletes.empty()) {
                releasePending();
            }
            continue;
        }
        walk.current = child;
        record->updateTree(dt);
        walk.current = nullptr;
        if (walk.record && !record->updateIdle_) {
            childrenIdle_ = false;
        }
        if (!walk.holds.empty()) {
            // Letting go may destroy the child, and a destructor may change the list again.
            const std::vector<NodeHold> done = std::exchange(walk.holds, {});
        }
    }
}

void CGAtr::stepPath() {
    if (paths_.empty()) {
        return;
    }
    // Taken before the move, whose hooks may change the path.
    const tagPoint step = paths_.front();
    paths_.erase(paths_.begin());
    gui_->SetOffset(step.x, step.y);
    if (paths_.empty()) {
        moving_ = FALSE;
        gui_->OnAutoMoveFinish();
        gui_->SendChildCommand(Command::kMoveFinish, 0, 0);
    }
}
