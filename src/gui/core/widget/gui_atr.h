// A widget's attribute record: its node, its place in the tree, its flags and its running actions, with the passes
// that walk the tree (update and touch) and the touch state that all scenes share. Owned by its widget.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/text.h"
#include "engine/actions/action.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "gui/core/animation/ticks.h"
#include "gui/core/widget/gui.h"
#include "gui/core/widget/gui_link.h"

namespace engine {
class SystemLabel;
}

class CBaseScene;
class RenderSteps;

// The widget that a node carries. Null for a null node and for a node that is no widget's.
inline HGUI widgetOf(const engine::Node* node) {
    return node ? static_cast<HGUI>(node->userData()) : nullptr;
}

class CGAtr {
public:
    // Keeps a node, and with it its widget, alive through a call that may remove it.
    using NodeHold = engine::RefPtr<engine::Node>;

    enum class Order { kBottomFirst, kTopFirst };

    static constexpr BYTE m_nFrequency = kTicksPerSecond;
    static constexpr int kNoFrame = -1;

    CGAtr() = default;
    ~CGAtr();
    CGAtr(const CGAtr&) = delete;
    CGAtr& operator=(const CGAtr&) = delete;

    // Links.

    HGUI GetGui() const { return gui_; }
    void SetGui(HGUI gui);
    engine::Node* GetNode() const { return node_; }
    void SetNode(engine::Node* node);
    // The same, with the node's drawing steps known: null when it has none.
    void SetNode(engine::Node* node, RenderSteps* steps);
    // Null when the node does not let its widget take part in drawing.
    RenderSteps* renderSteps() const { return renderSteps_; }
    HGUI GetParent() const { return parent_; }
    void SetParent(HGUI parent) { parent_ = parent; }
    HGUI GetOwner() const { return owner_.get(); }
    void SetOwner(HGUI owner) { owner_ = owner; }
    CBaseScene* GetRootScene() const { return rootScene_; }
    void SetRootScene(CBaseScene* scene) { rootScene_ = scene; }
    // For this widget and all below it.
    void InitRootScene(CBaseScene* scene);
    void SetChildrenRootScene();

    // Flags.

    BOOL IsCapture() const { return capture_; }
    void SetCapture(BOOL capture) { capture_ = capture; }
    BOOL IsFilling() const { return filling_; }
    void SetFilling(BOOL filling) { filling_ = filling; }
    BOOL IsDragDrop() const { return dragDrop_; }
    void SetDragDrop(BOOL dragDrop) { dragDrop_ = dragDrop; }
    BOOL IsDragging() const { return dragging_; }
    void SetDragging(BOOL dragging);
    BOOL IsMoving() const { return moving_; }
    void SetMoving(BOOL moving) { moving_ = moving; }
    BOOL IsAniPaused() const { return aniPaused_; }
    void SetAniPaused(BOOL paused) { aniPaused_ = paused; }
    BOOL IsNotifyInVisible() const { return notifyInVisible_; }
    void SetNotifyInVisible(BOOL notify) { notifyInVisible_ = notify; }
    BOOL IsKeyEnable() const { return keyEnable_; }
    void SetKeyEnable(BOOL enable) { keyEnable_ = enable; }

    // Layout, names and user data. A null text counts as empty.

    HOR_ALIGN GetHorAlign() const { return horAlign_; }
    void SetHorAlign(HOR_ALIGN align) { horAlign_ = align; }
    VER_ALIGN GetVerAlign() const { return verAlign_; }
    void SetVerAlign(VER_ALIGN align) { verAlign_ = align; }
    // Left on left with top on top counts as no alignment.
    bool isAligned() const { return horAlign_ != HOR_ALIGN::kLeftLeft || verAlign_ != VER_ALIGN::kTopTop; }
    tagPoint GetOffset() const { return offset_; }
    void SetOffset(const tagPoint& offset) { offset_ = offset; }
    // The path steps still to go, one an update pass.
    const std::vector<tagPoint>& GetPaths() const { return paths_; }
    void AddPathStep(const tagPoint& step, bool first);
    void ClearPaths() { paths_.clear(); }
    LONG GetUserData() const { return userData_; }
    void SetUserData(LONG data) { userData_ = data; }
    LPCSTR GetCaption() const { return caption_.c_str(); }
    void SetCaption(LPCSTR caption) { caption_ = textOrEmpty(caption); }
    LPCSTR GetKey() const { return key_.c_str(); }
    void SetKey(LPCSTR key) { key_ = textOrEmpty(key); }
    LPCSTR GetResName() const { return resName_.c_str(); }
    void SetResName(LPCSTR name) { resName_ = textOrEmpty(name); }

    // Animations and actions. The record holds each action, and answers with it only from its start to its stop.

    int GetAniIndex() const { return aniIndex_; }
    void SetAniIndex(int index) { aniIndex_ = index; }
    GUIAnimation* GetInAnimationPtr() const { return inAnimation_; }
    void SetInAnimationPtr(GUIAnimation* animation) { inAnimation_ = animation; }
    GUIAnimation* GetOutAnimationPtr() const { return outAnimation_; }
    void SetOutAnimationPtr(GUIAnimation* animation) { outAnimation_ = animation; }
    engine::Action* GetInAction() const { return ifRunning(inAction_); }
    void SetInAction(engine::Action* action) { inAction_ = action; }
    engine::Action* GetOutAction() const { return ifRunning(outAction_); }
    void SetOutAction(engine::Action* action) { outAction_ = action; }
    engine::Action* GetAniAction() const { return ifRunning(aniAction_); }
    void SetAniAction(engine::Action* action) { aniAction_ = action; }

    UINT AddAction(UINT type, engine::Action* action);
    engine::Action* GetAction(UINT type) const;
    engine::RefPtr<engine::Action> DelAction(UINT type);
    // The action is only a key here. An unknown one gives 0.
    UINT AddActionNotifyID(const void* action, UINT id);
    UINT DelActionNotifyID(const void* action);

    // The tree; GUI's operations of the same names say more.

    const std::vector<HGUI>& GetChildren() const { return children_; }
    int GetChildTotal() const { return static_cast<int>(children_.size()); }
    HGUI GetChildByIndex(UINT index) const { return index < children_.size() ? children_[index] : nullptr; }
    HGUI GetChildByCaption(LPCSTR caption) const;
    HGUI GetNextChild(HGUI child) const;
    HGUI GetPrevChild(HGUI child) const;
    int GetIndexByChild(HGUI child) const;
    BOOL FindChild(HGUI child, BOOL deep) const;

    // Room for that many more child widgets, and for their nodes in the node's list.
    void reserveChildren(size_t more);
    BOOL AppendChild(HGUI child, FLOAT x, FLOAT y);
    BOOL InsertChild(HGUI child, FLOAT x, FLOAT y, HGUI sibling, BOOL after);
    BOOL InsertChildByIndex(HGUI child, FLOAT x, FLOAT y, UINT index, BOOL after);
    BOOL InsertChildByCaption(HGUI child, FLOAT x, FLOAT y, LPCSTR caption, BOOL after);
    HGUI RemoveChild(HGUI child, BOOL release);
    HGUI RemoveSelf(BOOL release);
    UINT RemoveChildByCaption(LPCSTR caption, BOOL all, BOOL release);
    UINT RemoveAllChilds(BOOL release);
    // Empties the list, and leaves the children's nodes where they are.
    void ClearChilds();

    BOOL BringChildToTop(HGUI child);
    BOOL BringChildToBottom(HGUI child);
    BOOL BringChildToIndex(HGUI child, HGUI sibling);
    void ReverseChilds();
    void adjustChildrenZOrder();

    // Offers the children to the visitor until it answers true, and tells whether it did. The visitor may change the
    // tree: children that have left by their turn are skipped, and new ones wait for the next walk. A visitor that
    // takes a second argument is handed the child's record beside it.
    template <typename Visitor>
    bool anyChild(Order order, Visitor visitor);
    template <typename Visitor>
    void forEachChild(Visitor visitor, Order order = Order::kBottomFirst);

    // Lifetime.

    // A remove reference keeps a detached widget alive. Dropping the last may destroy it.
    void AddRemoveRef();
    void DelRemoveRef();
    int GetRemoveRef() const { return removeRefs_; }
    // Hands the widget from its present node, if any, to another.
    void moveToNode(engine::Node& node, RenderSteps* steps);
    // Takes the widget out of the touch state.
    void ClearGuiRelating();
    // Drops every link to and from a widget that is about to be destroyed.
    void RemoveGui();
    // True from then on, and so while the widget's destructors run.
    bool isUnlinked() const { return !gui_ || unlinked_; }
    // For shutdown: destroys the widgets that wait for an update pass or for being attached again.
    static void releaseRemovedWidgets();

    // The update pass over this widget and its children.
    void OnUpdate(FLOAT dt);
    // The pass steps over a subtree in which no widget has work of its own: none moves along a path, and each runs
    // the default hook, or a hook that says it is quiet. Where a widget's whole class is known, declareUpdateHook (the
    // free function below) names that class and the class whose hook it runs. The class is checked against the
    // widget's own once the widget is whole, so a class below one that said so counts as having work until it says
    // the same. A path step or an attached child with work wakes the widgets above it.
    // It also says whether the class keeps GUI's own drawing hooks, which the drawing then runs without asking.
    void declareUpdateHook(const std::type_info& widgetClass, const std::type_info& hookClass,
                           bool defaultRenderHooks = false);
    // Whether the widget's own class was declared and keeps GUI's drawing hooks. Asked once the widget is whole.
    bool keepsDefaultRenderHooks() const;
    // For a hook that has work only at times, said by the class that the hook belongs to: it counts only while the
    // widget runs that class's hook, so a class below with a hook of its own is still updated. A widget that has work
    // again, or starts being dragged, wakes the widgets above it.
    void SetUpdateQuiet(const std::type_info& hookClass, bool quiet);
    bool IsUpdateQuiet(const std::type_info& hookClass) const { return quietHook_ && *quietHook_ == hookClass; }
    // True when the last pass left this subtree idle and nothing in it has woken since.
    bool IsUpdateIdle() const { return updateIdle_; }

    // The touch passes. The cursor passes answer whether they visited the widget, the others whether the widget or
    // one below it took the touch.

    BOOL CursorsBegan(const engine::Touches& touches);
    BOOL CursorsEnded(const engine::Touches& touches);
    BOOL CursorsCancelled(const engine::Touches& touches);
    BOOL TouchesBegan(const engine::Touches& touches);
    BOOL TouchesMoved(const engine::Touches& touches);
    BOOL TouchesEnded(const engine::Touches& touches);
    BOOL TouchesCancelled(const engine::Touches& touches);
    void SetFocus();
    // Starts a drag of the node's widget from the last touch position.
    static void prepareDrag(engine::Node* node);
    // Ends the drag under way. The drop hooks run only for a widget that has a parent.
    static void dropDragged();
    void ShowGuiHint(const tagPoint& point);

    // The touch state. Points are window pixels with y down. A widget leaves it when it is removed or destroyed.

    static inline HGUI ms_lpFocus = nullptr;
    static inline HGUI ms_lpDown = nullptr;  // only this widget can be clicked
    static inline HGUI ms_lpDrag = nullptr;
    static inline engine::Point ms_pTouches;
    static inline engine::Point ms_ptDragPos;
    static inline engine::Point ms_ptDragWorldPos;
    // The widgets that the touch began in, each with whether it has stayed inside so far.
    static std::map<HGUI, bool> ms_mapCursors;
    static inline engine::SystemLabel* ms_lpHint = nullptr;

private:
    friend class GuiLink;

    // The list of the links to the widget.
    void addLink(GuiLink& link);
    void dropLink(GuiLink& link);
    void releaseLinks(bool gone);

    // A walk over the children under way. It takes a hold on each of them only once something changes the list or a
    // child's node: the walk then goes on over the children and the nodes that it began with, and none of them can go
    // before it ends. Many widgets walk their children in every update pass, and their lists seldom change meanwhile.
    struct ChildWalk {
        ChildWalk(CGAtr& record, Order order);
        ~ChildWalk();
        ChildWalk(const ChildWalk&) = delete;
        ChildWalk& operator=(const ChildWalk&) = delete;

        size_t indexOf(size_t step) const { return order == Order::kBottomFirst ? step : count - 1 - step; }

        CGAtr* record;  // null once the record has gone
        ChildWalk* outer;
        const HGUI widget;
        const Order order;
        const size_t count;
        bool held = false;
        std::vector<NodeHold> snapshot;  // in the walk's order, once held
    };

    // The update pass's walk over the children. It goes up the list as it stands, reading its length before each
    // child, so a child attached during the pass is updated in it. Until the list changes it only counts; a change
    // marks the children that it has done, holds the child whose update runs, and sends it back to the bottom of the
    // list, from where it goes on with the children not yet done. So each child that is in the list by the end has its
    // update once, whatever the updates attach, remove or reorder meanwhile.
    struct UpdateWalk {
        explicit UpdateWalk(CGAtr& record);
        ~UpdateWalk();
        UpdateWalk(const UpdateWalk&) = delete;
        UpdateWalk& operator=(const UpdateWalk&) = delete;

        void beforeChange(const std::vector<HGUI>& children);

        CGAtr* record;  // null once the record has gone
        UpdateWalk* outer;
        size_t next = 0;           // the index to look at next
        HGUI current = nullptr;    // the child whose update runs
        std::uint64_t serial = 0;  // the mark of the children done, from the first change on
        std::vector<NodeHold> holds;
    };

    using ActionHold = engine::RefPtr<engine::Action>;
    using CursorHook = void (GUI::*)(UINT, FLOAT, FLOAT);

    static engine::Action* ifRunning(engine::Action* action) { return action && action->target() ? action : nullptr; }

    // Before the list of children or a child's node changes: the walks under way take their holds and marks.
    void holdWalkedChildren();
    // Before the record goes: the walks over its children go on without it.
    void leaveWalks();
    // kDeclared: a hook of its own that may say it is quiet; kOwn: one that the pass knows nothing of.
    enum class UpdateHook : BYTE { kUnknown, kDefault, kDeclared, kOwn };

    void updateTree(FLOAT dt);
    void updateChildren(FLOAT dt);
    bool hasOwnUpdateWork();
    void wakeUpdates();

    std::vector<HGUI>::const_iterator positionOf(HGUI child) const;
    bool canAdopt(HGUI child) const;
    bool offer(HGUI child, FLOAT x, FLOAT y);
    void attach(HGUI child, size_t index, FLOAT x, FLOAT y);
    void unlist(HGUI child);
    void forgetAutoActions();
    void stepPath();
    static void releasePending();

    bool takesTouches() const;
    bool isHit(const engine::Touches& touches) const;
    BOOL passCursor(CursorHook hook, const engine::Touches& touches);
    bool passToChildren(BOOL (CGAtr::*pass)(const engine::Touches&), const engine::Touches& touches);
    void takeFocusOver(const tagPoint& position);
    void startDrag();

    // Keeps the node alive for a widget with remove references, and lists the record among such widgets.
    void keepDetached(engine::Node* node);
    // Takes the record off that list, and hands over the node it kept, if any.
    NodeHold takeDetached();

    // The nodes of the widgets removed with release. The list is never destroyed: at the end of the process the engine
    // may be gone before it.
    static std::vector<NodeHold>& ms_vctWillDeletes;
    // The first of the records that keep a node for a widget removed without release; each links to the next.
    static inline CGAtr* firstDetached_ = nullptr;

    HGUI gui_ = nullptr;
    GuiLink* links_ = nullptr;  // the first of the links to the widget
    bool unlinked_ = false;
    // Never true above a widget that has work, nor while the pass has not yet seen the subtree. Kept beside the node,
    // which the drawing reads next: the update pass asks every child whether it is idle.
    bool updateIdle_ = false;
    // True when no child is awake; an empty list counts as idle.
    bool childrenIdle_ = true;
    engine::Node* node_ = nullptr;
    RenderSteps* renderSteps_ = nullptr;
    HGUI parent_ = nullptr;
    GuiLink owner_;
    CBaseScene* rootScene_ = nullptr;
    std::vector<HGUI> children_;
    ChildWalk* walks_ = nullptr;  // the innermost walk over children_ under way
    UpdateWalk* updateWalks_ = nullptr;
    std::uint64_t updatedInWalk_ = 0;  // the mark of the last changed update walk that did this widget
    int removeRefs_ = 0;
    NodeHold detachedNode_;
    CGAtr* previousDetached_ = nullptr;
    CGAtr* nextDetached_ = nullptr;
    const std::type_info* widgetClass_ = nullptr;
    const std::type_info* hookClass_ = nullptr;
    const std::type_info* quietHook_ = nullptr;  // the class of the hook that said it is quiet
    UpdateHook updateHook_ = UpdateHook::kUnknown;
    bool defaultRenderHooks_ = false;

    BOOL capture_ = TRUE;
    BOOL filling_ = FALSE;
    BOOL dragDrop_ = FALSE;
    BOOL dragging_ = FALSE;
    BOOL moving_ = FALSE;
    BOOL aniPaused_ = TRUE;
    BOOL notifyInVisible_ = FALSE;
    BOOL keyEnable_ = FALSE;

    HOR_ALIGN horAlign_ = HOR_ALIGN::kLeftLeft;
    VER_ALIGN verAlign_ = VER_ALIGN::kTopTop;
    tagPoint offset_;
    std::vector<tagPoint> paths_;
    LONG userData_ = 0;
    std::string caption_;
    std::string key_;
    std::string resName_;

    int aniIndex_ = kNoFrame;
    GUIAnimation* inAnimation_ = nullptr;
    GUIAnimation* outAnimation_ = nullptr;
    ActionHold inAction_;
    ActionHold outAction_;
    ActionHold aniAction_;
    // A widget runs few actions at a time, and runs them again and again: the lists keep their room.
    std::vector<std::pair<UINT, ActionHold>> actions_;
    std::vector<std::pair<const void*, UINT>> notifyIds_;
};

template <typename Visitor>
bool CGAtr::anyChild(Order order, Visitor visitor) {
    ChildWalk walk(*this, order);
    for (size_t step = 0; step < walk.count; ++step) {
        // Until the tree changes, the list is the one the walk began with, and each child's node is still its own.
        engine::Node* node = walk.held ? walk.snapshot[step].get() : children_[walk.indexOf(step)]->GetAtr()->node_;
        const HGUI child = widgetOf(node);
        CGAtr* const record = child ? child->GetAtr() : nullptr;
        if (!record || record->parent_ != walk.widget) {
            continue;
        }
        if constexpr (std::is_invocable_v<Visitor&, GUI&, CGAtr&>) {
            if (visitor(*child, *record)) {
                return true;
            }
        } else if (visitor(*child)) {
            return true;
        }
    }
    return false;
}

template <typename Visitor>
void CGAtr::forEachChild(Visitor visitor, Order order) {
    anyChild(order, [&visitor](GUI& child) {
        visitor(child);
        return false;
    });
}

// The class that declares the update hook of a widget class. None for a class that hides its hook.
template <typename Hook>
struct UpdateHookOwner {};
template <typename Owner>
struct UpdateHookOwner<BOOL (Owner::*)(FLOAT)> {
    using type = Owner;
};

// Whether a class keeps every drawing hook as GUI has it.
template <typename Widget>
constexpr bool keepsDefaultRenderHooks = requires {
    requires std::is_same_v<decltype(&Widget::OnBeforeRender), void (GUI::*)(FLOAT, FLOAT, FLOAT, FLOAT)>;
    requires std::is_same_v<decltype(&Widget::OnRender), BOOL (GUI::*)(FLOAT, FLOAT, FLOAT, FLOAT)>;
    requires std::is_same_v<decltype(&Widget::OnAfterRender), void (GUI::*)(FLOAT, FLOAT, FLOAT, FLOAT)>;
};

// Where the widget's whole class is known: lets the update pass step over the widget while its subtree is idle, and
// the drawing run the default hooks of a class that keeps them without asking the widget.
template <typename Widget>
void declareUpdateHook(Widget& widget) {
    if constexpr (requires { typename UpdateHookOwner<decltype(&Widget::OnUpdate)>::type; }) {
        using Owner = typename UpdateHookOwner<decltype(&Widget::OnUpdate)>::type;
        widget.GetAtr()->declareUpdateHook(typeid(Widget), typeid(Owner), keepsDefaultRenderHooks<Widget>);
    }
}

// The widget's node when it is of the given kind, else null.
template <typename Kind>
Kind* nodeAs(const GUI& widget) {
    return dynamic_cast<Kind*>(widget.GetNode());
}
