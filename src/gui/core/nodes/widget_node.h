// What turns an engine node into a widget's node. WidgetNode<Base> owns the widget in its user data;
// HookedNode<Base> also lets that widget take part in drawing.
#pragma once

#include <type_traits>

#include "engine/scene/node.h"

class GUI;

// Unlinks and deletes the node's widget, if it has one.
void destroyWidgetOf(engine::Node& node);

// The widget's destructor finds itself without node, parent and children; the children are destroyed after it.
template <typename Base>
class WidgetNode : public Base {
public:
    using Base::Base;
    ~WidgetNode() override { destroyWidgetOf(*this); }
};

// A node's drawing pass, split where the widget's hooks come in. The default hooks call these in this order.
class RenderSteps {
public:
    virtual void BeforeRender() = 0;
    // The children of negative z order, then the node itself.
    virtual void Render() = 0;
    virtual void RenderChilds() = 0;
    virtual void AfterRender() = 0;

    // The node's widget, or the widget's class, is no longer the one that was asked about its hooks.
    void forgetDefaultHooks() {
        defaultHooksOf_ = nullptr;
        hooksChanged();
    }

protected:
    ~RenderSteps() = default;

    // Whether the node runs GUI's own drawing hooks, as a node whose drawing follows from its own marks does.
    bool runsDefaultHooks(const engine::Node& node) const;
    // The node's drawing may differ now.
    virtual void hooksChanged() = 0;

    // Draws nothing, not even the children, for a node that is hidden or has no widget.
    void visitThroughWidget(const engine::Node& node);

private:
    // The widget whose drawing hooks are all GUI's own, which this node then runs without asking the widget for its
    // position and size: the drawing reads every visible widget in every frame.
    const GUI* defaultHooksOf_ = nullptr;
};

template <typename Base>
class HookedNode : public WidgetNode<Base>, public RenderSteps {
public:
    void visit() override { visitThroughWidget(*this); }
    bool keepsItsDrawing() const override { return Base::keepsItsDrawing() && this->runsDefaultHooks(*this); }

    void BeforeRender() override { this->pushTransform(); }
    void Render() override { this->drawBackChildrenAndSelf(); }
    void RenderChilds() override { this->drawFrontChildren(); }
    void AfterRender() override { this->popTransform(); }

protected:
    void hooksChanged() override { this->invalidateDrawing(); }
};

// Asks the node only when its kind may have subclasses with drawing steps: a widget's creation would otherwise cast
// its new node across the hierarchy, for every widget of a screen.
template <typename NodeKind>
RenderSteps* drawingStepsOf(NodeKind& node) {
    if constexpr (std::is_base_of_v<RenderSteps, NodeKind>) {
        return &node;
    } else if constexpr (std::is_final_v<NodeKind>) {
        return nullptr;
    } else {
        return dynamic_cast<RenderSteps*>(&node);
    }
}
