/*
 * Input reaches layers through one shared list, in which a layer stands from onEnter() until
 * onExit() or its destruction. Each dispatch function walks a snapshot of the list and calls the
 * handlers of the layers that have that kind of event switched on.
 */
#include "engine/scene/layer.h"

#include "engine/scene/director.h"

namespace engine {
namespace {

std::vector<Layer*>& layersOnStage() {
    static auto* const layers = new std::vector<Layer*>;
    return *layers;
}

// A handler may add and remove layers, its own too.
template <typename Handler>
void dispatch(bool (Layer::*isEnabled)() const, Handler handler) {
    // The references keep a layer alive when a handler removes it. Stage and switch are checked at
    // each layer's turn, so one that an earlier handler removed is skipped, and one added
    // meanwhile waits for the next event.
    const std::vector<RefPtr<Layer>> snapshot(layersOnStage().begin(), layersOnStage().end());
    for (Layer* layer : snapshot) {
        if (layer->isOnStage() && (layer->*isEnabled)()) {
            handler(*layer);
        }
    }
}

}  // namespace

Layer::Layer() {
    Node::setContentSize(Director::instance().windowSize());
}

Layer::~Layer() {
    std::erase(layersOnStage(), this);
}

void Layer::onEnter() {
    // Joining before the children enter puts a layer ahead of the layers inside it.
    layersOnStage().push_back(this);
    Node::onEnter();
}

void Layer::onExit() {
    std::erase(layersOnStage(), this);
    Node::onExit();
}

void Layer::dispatchTouches(TouchPhase phase, const Touches& touches) {
    dispatch(&Layer::isTouchEnabled, [&](Layer& layer) {
        switch (phase) {
            case TouchPhase::kBegan:
                return layer.TouchesBegan(touches);
            case TouchPhase::kMoved:
                return layer.TouchesMoved(touches);
            case TouchPhase::kEnded:
                return layer.TouchesEnded(touches);
            case TouchPhase::kCancelled:
                return layer.TouchesCancelled(touches);
        }
    });
}

void Layer::dispatchKey(int key) {
    dispatch(&Layer::isKeypadEnabled, [key](Layer& layer) {
        layer.onKeyDown(key, 0);
        if (key == Key::kBack) {
            layer.onBackKey();
        } else if (key == Key::kMenu) {
            layer.onMenuKey();
        }
    });
}

void Layer::dispatchAcceleration(const Acceleration& acceleration) {
    dispatch(&Layer::isAccelerometerEnabled, [&](Layer& layer) { layer.onAcceleration(acceleration); });
}

}  // namespace engine
