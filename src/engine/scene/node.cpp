#include "engine/scene/node.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include <boost/container/small_vector.hpp>

#include "engine/actions/action_manager.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Enough for the nine pieces of a nine-slice and for most panels.
constexpr size_t kChildrenOnTheStack = 16;

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

uint64_t nextArrival() {
    static uint64_t arrivals = 0;
    return ++arrivals;
}

}  // namespace

Node::~Node() {  // NOLINT(bugprone-exception-escape): see the declaration
    beginDestruction();
    stopAllActions();
    const std::vector<Node*> orphans = std::exchange(children_, {});
    for (Node* child : orphans) {
        child->parent_ = nullptr;
    }
    for (Node* child : orphans) {
        // Its actions would otherwise hold it for ever. A child that only this node holds runs none (an action
        // holds its target), and ends right here, stopping what its own children run: walking its subtree first
        // would walk every subtree once for each node above it.
        if (child->referenceCount() > 1) {
            child->stopActivity();
        }
        child->release();
    }
}

// Walks a snapshot, and passes over the children that have left meanwhile. Most nodes have a few children, and
// entering, leaving and stopping a screen walk every node, so a short snapshot stays off the heap.
template <typename Visitor>
void Node::forEachChild(Visitor visitor) {
    const std::vector<Node*>& sorted = children();
    const boost::container::small_vector<RefPtr<Node>, kChildrenOnTheStack> snapshot(sorted.begin(), sorted.end());
    for (Node* child : snapshot) {
        if (child->parent_ == this) {
            visitor(*child);
        }
    }
}

// Geometry.

const Transform& Node::nodeToParent() const {
    if (!transformStale_) {
        return transform_;
    }
    Transform shape{scale_.x, 0, 0, scale_.y};
    if (rotation_ != Point{}) {
        const float x = radians(rotation_.x);
        const float y = radians(rotation_.y);
        shape = Transform{std::cos(y), -std::sin(y), std::sin(x), std::cos(x)} * shape;
    }
    if (skew_ != Point{}) {
        shape = shape * Transform{1, std::tan(radians(skew_.y)), std::tan(radians(skew_.x)), 1};
    }
    const Point anchor = shape.apply({anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height});
    shape.tx = position_.x - anchor.x;
    shape.ty = position_.y - anchor.y;

    transform_ = shape;
    transformStale_ = false;
    return transform_;
}

Transform Node::nodeToWorld() const {
    Transform transform = nodeToParent();
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        transform = ancestor->nodeToParent() * transform;
    }
    return transform;
}

Rect Node::boundingBox() const {
    return nodeToParent().bounds({0, 0, contentSize_.width, contentSize_.height});
}

// The tree.

const std::vector<Node*>& Node::children() const {
    if (childrenUnsorted_) {
        childrenUnsorted_ = false;
        childMarksStale_ = true;
        std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
            return std::pair(a->zOrder_, a->arrival_) < std::pair(b->zOrder_, b->arrival_);
        });
    }
    return children_;
}

Node* Node::childByTag(int tag) const {
    for (Node* child : children()) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::addChild(Node* child) {
    addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    const RefPtr<Node> held = child;
    child->removeFromParent(Removal::kKeepActivity);
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->arrival_ = nextArrival();
    childrenUnsorted_ = childrenUnsorted_ || (!children_.empty() && children_.back()->zOrder_ > zOrder);
    children_.push_back(child);
    childMarksStale_ = true;
    invalidateDrawing();

    if (onStage_) {
        child->onEnter();
    }
    if (entryFinished_ && child->onStage_) {
        child->onEnterTransitionFinished();
    }
}

void Node::removeChild(Node* child, Removal removal) {
    if (!child || child->parent_ != this) {
        return;
    }
    const RefPtr<Node> held = child;
    if (child->onStage_) {
        child->onExit();
    }
    if (removal == Removal::kStopActivity) {
        child->stopActivity();
    }
    // Its exit handler may have removed it already.
    if (child->parent_ == this) {
        child->parent_ = nullptr;
        std::erase(children_, child);
        childMarksStale_ = true;
        invalidateDrawing();
        child->release();
    }
}

void Node::removeAllChildren(Removal removal) {
    forEachChild([&](Node& child) { removeChild(&child, removal); });
}

void Node::removeFromParent(Removal removal) {
    if (parent_) {
        parent_->removeChild(this, removal);
    }
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    arrival_ = nextArrival();
    if (parent_) {
        parent_->childrenUnsorted_ = true;
        parent_->childMarksStale_ = true;
        parent_->invalidateDrawing();
    }
}

void Node::setVisible(bool visible) {
    if (visible != visible_ && parent_) {
        parent_->childMarksStale_ = true;
        parent_->invalidateDrawing();
    }
    visible_ = visible;
}

// The stage.

void Node::onEnter() {
    onStage_ = true;
    forEachChild([this](Node& child) {
        if (onStage_ && !child.onStage_) {
            child.onEnter();
        }
    });
}

void Node::onEnterTransitionFinished() {
    entryFinished_ = true;
    forEachChild([](Node& child) {
        if (child.onStage_ && !child.entryFinished_) {
            child.onEnterTransitionFinished();
        }
    });
}

void Node::onExit() {
    onStage_ = false;
    entryFinished_ = false;
    forEachChild([](Node& child) {
        if (child.onStage_) {
            child.onExit();
        }
    });
}

void Node::stopActivity() {
    const RefPtr<Node> held = this;
    stopAllActions();
    unscheduleUpdate();
    forEachChild([](Node& child) { child.stopActivity(); });
}

// Actions.

Action* Node::runAction(Action* action) {
    if (action) {
        ActionManager::instance().run(action, this);
    }
    return action;
}

void Node::stopAction(const Action* action) {
    if (runningActions_ > 0) {
        ActionManager::instance().stop(action, this);
    }
}

void Node::stopAllActions() {
    if (runningActions_ > 0) {
        ActionManager::instance().stopAllOf(this);
    }
}

// Drawing.

void Node::visit() {
    if (!visible_) {
        return;
    }
    pushTransform();
    drawBackChildrenAndSelf();
    drawFrontChildren();
    popTransform();
}

void Node::pushTransform() {
    Renderer::instance().pushTransform(nodeToParent());
}

void Node::drawBackChildrenAndSelf() {
    visitChildren(false);
    draw();
}

void Node::drawFrontChildren() {
    visitChildren(true);
}

void Node::popTransform() {
    Renderer::instance().popTransform();
}

void Node::markChildren() const {
    const size_t marked = std::min(children_.size(), kMarkedChildren);
    uint64_t shown = 0;
    uint8_t back = 0;
    for (size_t index = 0; index < marked; ++index) {
        shown |= static_cast<uint64_t>(children_[index]->visible_) << index;
        back += static_cast<uint8_t>(children_[index]->zOrder_ < 0);
    }
    shownChildren_ = shown;
    backChildren_ = back;
    childMarksStale_ = false;
}

// By index, without a snapshot's cost: a hook that changes the list mid-draw at worst disturbs this one frame.
//
// The first children are chosen by the marks kept beside the list, so a hidden child is not looked at: each child lies
// elsewhere in memory. Past those, and once a hook has changed the list or a child's marks, the walk reads the children
// themselves, as they stand when their turn comes.
// A child that changed in the last walk as well keeps nothing, nor does one without children, whose own drawing costs
// no more than submitting what it kept.
void Node::visitChild(Node& child) {
    const RefPtr<Node> held = &child;
    Renderer& renderer = Renderer::instance();
    if (!child.drawingStale_ && child.kept_ && renderer.submitKept(*child.kept_)) {
        child.changedLastTime_ = false;
        return;
    }
    // Cleared before the walk: a change made while the subtree is drawn marks it again.
    const bool changed = std::exchange(child.drawingStale_, false);
    const bool worthKeeping = !child.children_.empty() && !(changed && child.changedLastTime_);
    child.changedLastTime_ = changed;
    if (!worthKeeping) {
        child.kept_.reset();
        // Only a subtree being kept around this one needs to hear whether it could be kept.
        if (!renderer.isRecording()) {
            child.visit();
            return;
        }
    }
    const Renderer::Recording recording = renderer.startRecording();
    child.visit();
    if (!renderer.keep(recording, child.keepsItsDrawing(), worthKeeping, child.kept_)) {
        child.kept_.reset();
    }
}

void Node::visitChildren(bool front) {
    if (children().empty()) {
        return;
    }
    if (childMarksStale_) {
        markChildren();
    }
    const uint64_t back = backChildren_ == kMarkedChildren ? ~uint64_t{0} : (uint64_t{1} << backChildren_) - 1;
    const uint64_t wanted = shownChildren_ & (front ? ~back : back);
    // Each child drawn lies elsewhere in memory: their transforms, brought up to date here together, are read in
    // overlapping waits rather than one after another between the drawing of their elder siblings.
    for (uint64_t ahead = wanted; ahead != 0; ahead &= ahead - 1) {
        children_[static_cast<size_t>(std::countr_zero(ahead))]->nodeToParent();
    }
    size_t index = 0;
    while (!childMarksStale_ && index < kMarkedChildren) {
        const uint64_t ahead = wanted & (~uint64_t{0} << index);
        if (ahead == 0) {
            if (!front && backChildren_ < kMarkedChildren) {
                return;
            }
            index = kMarkedChildren;
            break;
        }
        index = static_cast<size_t>(std::countr_zero(ahead));
        visitChild(*children_[index]);
        ++index;
    }
    for (; index < children_.size(); ++index) {
        Node* child = children_[index];
        const bool inFront = child->zOrder_ >= 0;
        if (inFront && !front) {
            break;
        }
        if (inFront == front && child->visible_) {
            visitChild(*child);
        }
    }
}

}  // namespace engine
