// A member of the scene graph: a box with a transform and children. It draws nothing itself.
//
// A node's position is that of its anchor point in its parent's space, whose origin is the bottom-left corner of the
// parent's box. A parent holds its children, and releases them only after its subclasses' destructors have run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/scheduler.h"

namespace engine {

class Action;
class Colored;
class KeptDrawing;
class Sprite;

// Frees what a node kept of its subtree's drawing; the record's type is the renderer's.
struct KeptDrawingDeleter {
    void operator()(KeptDrawing* kept) const;
};

constexpr Point kCenterAnchor{0.5F, 0.5F};

class Node : public Ref, public Updatable {
public:
    static constexpr int kNoTag = -1;

    // What becomes of the actions and updates of a removed subtree.
    enum class Removal { kStopActivity, kKeepActivity };

    static Node* create() { return make<Node>(); }
    // Stopping the children's activity takes memory for a long list, and only running out of it throws, which ends the
    // process as it would anywhere else.
    ~Node() override;  // NOLINT(bugprone-exception-escape)

    virtual bool init() { return true; }
    // Null but for a sprite: a cheaper question than a cast, which every widget asks of its node as it is built.
    virtual Sprite* asSprite() { return nullptr; }
    // Null but for a node with a colour and an opacity; as cheap, and asked of every widget's node it is tinted or
    // faded.
    virtual Colored* asColored() { return nullptr; }
    const Colored* asColored() const { return const_cast<Node*>(this)->asColored(); }

    // Geometry. Angles are degrees, clockwise.

    Point position() const { return position_; }
    void setPosition(Point position) { change(position_, position); }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { change(contentSize_, size); }
    // In fractions of the content size; (0, 0), the default, is the bottom-left corner.
    Point anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Point anchor) { change(anchorPoint_, anchor); }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScaleX(float scale) { change(scale_.x, scale); }
    void setScaleY(float scale) { change(scale_.y, scale); }
    void setScale(float scale) { change(scale_, {scale, scale}); }

    float skewX() const { return skew_.x; }
    float skewY() const { return skew_.y; }
    void setSkewX(float degrees) { change(skew_.x, degrees); }
    void setSkewY(float degrees) { change(skew_.y, degrees); }

    // The x rotation turns the node's vertical edges, the y rotation its horizontal ones.
    float rotation() const { return rotation_.x; }
    float rotationX() const { return rotation_.x; }
    float rotationY() const { return rotation_.y; }
    void setRotation(float degrees) { change(rotation_, {degrees, degrees}); }
    void setRotationX(float degrees) { change(rotation_.x, degrees); }
    void setRotationY(float degrees) { change(rotation_.y, degrees); }

    const Transform& nodeToParent() const;
    Transform nodeToWorld() const;
    Point toWorldSpace(Point local) const { return nodeToWorld().apply(local); }
    Point toNodeSpace(Point world) const { return nodeToWorld().inverse().apply(world); }
    // In the parent's space.
    Rect boundingBox() const;

    // Marks.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Not owned.
    void* userData() const { return userData_; }
    void setUserData(void* data) {
        userData_ = data;
        invalidateDrawing();
    }

    // The tree. Children are drawn by z order, then by arrival; those of negative z order before the node itself.

    Node* parent() const { return parent_; }
    // In drawing order. Copy the list before a walk that may change it.
    const std::vector<Node*>& children() const;
    Node* childByTag(int tag) const;
    // The visitor must leave the list as it is.
    template <typename Kind, typename Visitor>
    void forEachChildOfKind(Visitor visitor) const {
        for (Node* child : children()) {
            if (auto* match = dynamic_cast<Kind*>(child)) {
                visitor(*match);
            }
        }
    }
    // A child that has another parent leaves it first. Without a z order or tag the child keeps its own.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    // Room for that many more children, for a builder that knows how many are coming: the list then grows once.
    void reserveChildren(size_t more) { children_.reserve(children_.size() + more); }
    // The child is destroyed inside the call unless something else holds it.
    void removeChild(Node* child, Removal removal = Removal::kStopActivity);
    void removeAllChildren(Removal removal = Removal::kStopActivity);
    void removeFromParent(Removal removal = Removal::kStopActivity);
    int zOrder() const { return zOrder_; }
    // Also makes the node the latest arrival among its siblings.
    void setZOrder(int zOrder);

    // The stage. Actions and updates run only while the node is in the running scene. Overrides call the base form.

    bool isOnStage() const { return onStage_; }
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExit();
    // Stops the actions and updates of the whole subtree.
    void stopActivity();

    // Actions. The action manager holds the action, and through it the node, until it is done or stopped.

    Action* runAction(Action* action);
    // Nothing for an action that does not run on this node; the pointer is only compared, and may be stale.
    void stopAction(const Action* action);
    void stopAllActions();
    // A pause lasts until it is resumed or the node has no actions left.
    void pauseActions() { actionsPaused_ = runningActions_ > 0; }
    void resumeActions() { actionsPaused_ = false; }
    int runningActionCount() const { return runningActions_; }

    // Updates.

    void scheduleUpdate(int priority = 0) { Scheduler::instance().schedule(this, priority); }
    void unscheduleUpdate() { Scheduler::instance().unschedule(this); }
    void update(float /*seconds*/) override {}
    bool isUpdatePaused() const override { return !onStage_; }

    // Drawing. For a visible node, visit() is the four steps below it, in their order.

    virtual void visit();
    virtual void pushTransform();
    // The children of negative z order, then draw().
    virtual void drawBackChildrenAndSelf();
    virtual void drawFrontChildren();
    virtual void popTransform();
    // Submits the node's own picture to the renderer, in the node's space.
    virtual void draw() {}

    // A subtree that draws just what it drew in the last frame, under the same transform, scissor and canvas, submits
    // the vertices it submitted then instead of being walked again. Every change to what a node or its subtree draws
    // says so here: the node and those above it are walked in the next frame, and keep what they submit anew.
    void invalidateDrawing() {
        for (Node* node = this; node && !node->drawingStale_; node = node->parent_) {
            node->drawingStale_ = true;
        }
    }
    // Whether what draw() and the steps above submit follows only from what the node's setters mark with
    // invalidateDrawing(), and from the transform, scissor and canvas it is drawn under. A node that reads anything
    // else, or runs hooks that may, answers false: it is walked in every frame, and so are the nodes above it.
    virtual bool keepsItsDrawing() const { return true; }

private:
    friend class ActionManager;

    // How many children's marks a node keeps beside their list.
    static constexpr size_t kMarkedChildren = 64;

    template <typename Value>
    void change(Value& member, Value value) {
        member = value;
        transformStale_ = true;
        invalidateDrawing();
    }

    template <typename Visitor>
    void forEachChild(Visitor visitor);
    void visitChildren(bool front);
    // Submits what the child kept of its last drawing when it still holds, and otherwise walks it.
    static void visitChild(Node& child);

    // Reads the marks of the first children again.
    void markChildren() const;

    // What the drawing reads of every node it enters comes first: a node's first two lines of memory hold its marks,
    // what it kept of its drawing, its transform, its widget and its list of children, and the marks of its children,
    // so that a hidden child is never looked at, and an unchanged one only at its first line. What only a change of
    // geometry reads lies after.
    mutable bool transformStale_ = false;
    mutable bool childrenUnsorted_ = false;
    // Whether shownChildren_ and backChildren_ no longer tell the list as it is.
    mutable bool childMarksStale_ = false;
    bool visible_ = true;
    // Whether anything the node's subtree draws may have changed since it was last walked.
    bool drawingStale_ = true;
    // Whether it had changed when it was last drawn: a node that changes frame after frame keeps nothing.
    bool changedLastTime_ = false;
    // Among the first kMarkedChildren children of the sorted list, those of negative z order.
    mutable uint8_t backChildren_ = 0;
    bool onStage_ : 1 = false;
    bool entryFinished_ : 1 = false;
    bool actionsPaused_ : 1 = false;
    // What the subtree submitted when it was last walked, for a node with children. Null when it kept nothing.
    std::unique_ptr<KeptDrawing, KeptDrawingDeleter> kept_;
    int zOrder_ = 0;
    mutable Transform transform_;
    int tag_ = kNoTag;

    mutable std::vector<Node*> children_;  // each holds one reference
    void* userData_ = nullptr;
    // Bit i: the child at index i of the sorted list is visible.
    mutable uint64_t shownChildren_ = 0;
    Size contentSize_;
    Node* parent_ = nullptr;
    uint64_t arrival_ = 0;

    Point position_;
    Point anchorPoint_;
    Point scale_{1, 1};
    Point skew_;
    Point rotation_;
    int runningActions_ = 0;
};

}  // namespace engine
