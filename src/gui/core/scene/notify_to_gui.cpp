/*
 * Turns the ends of actions into widget commands. A finish callback first clears the widget's
 * record of the action and then queues a command, which the next update delivers, so handlers run
 * outside the action that ended. Updates step the timers before emptying the queue, so a command
 * that a timer queues goes out in the same frame. Preload progress takes a separate path and is
 * reported at once, as each texture arrives.
 */
#include "gui/core/scene/notify_to_gui.h"

#include <algorithm>

#include "engine/actions/instant.h"
#include "gui/core/scene/scene_callbacks.h"
#include "gui/core/scene/tick_timer.h"
#include "gui/core/widget/gui_atr.h"

namespace {

void reportSceneAnimation(const engine::Node* node, void* callback, BOOL in) {
    if (node && callback) {
        static_cast<ISceneAnimation*>(callback)->animationFinishCallback(in);
    }
}

}  // namespace

CNotifyToGUI::CNotifyToGUI() {
    engine::Scheduler::instance().schedule(this, kUpdatePriority);
}

CNotifyToGUI* CNotifyToGUI::sharedNotifyToGUI() {
    static auto* const notifier = new CNotifyToGUI();
    return notifier;
}

void CNotifyToGUI::update(float seconds) {
    // A copy, since a timer that expires takes itself out.
    for (CTickTimer* timer : std::vector(timers_)) {
        timer->Step(seconds);
    }
    // Each message leaves the queue before its delivery, so a handler may queue more; those are
    // delivered in this same loop.
    while (!queue_.empty()) {
        const _NotifyMsg message = std::move(queue_.front());
        queue_.pop_front();
        if (!message.widget) {
            continue;
        }
        // Keeps the node alive while its handlers run. The widget link is tested again before
        // hiding, since a handler may have destroyed the widget.
        const CGAtr::NodeHold hold = message.widget->GetNode();
        message.widget->SendChildCommand(message.cmd, message.wparam, message.lparam);
        if (message.hide && message.widget) {
            message.widget->SetVisible(FALSE);
        }
    }
}

// A timer that is pushed twice is kept once, so it steps once a frame.
void CNotifyToGUI::pushTickTimer(CTickTimer* timer) {
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) {
        timers_.push_back(timer);
    }
}

void CNotifyToGUI::eraseTickTimer(CTickTimer* timer) {
    std::erase(timers_, timer);
}

void CNotifyToGUI::pushNotfiyMsg(GUI* widget, UINT cmd, CommandParam wparam, CommandParam lparam, BOOL hide) {
    queue_.push_back({widget, cmd, wparam, lparam, hide});
}

// The data is captured as a bare pointer, so it must stay valid until the action has run or been
// removed.
engine::Action* CNotifyToGUI::finishAction(FinishCallback callback, void* data) {
    return engine::Call::create(
        [notifier = sharedNotifyToGUI(), callback, data](engine::Node* node) { (notifier->*callback)(node, data); });
}

// The notify id is fetched by its key and sent as wparam. The records are cleared and the moving
// flag is reset before OnAutoMoveFinish, so a new move begun there is not wiped out by the end of
// the old one.
void CNotifyToGUI::autoActionFinished(engine::Node* node, const void* key, UINT type, CommandParam lparam, BOOL hide) {
    const HGUI widget = widgetOf(node);
    if (!widget) {
        return;
    }
    CGAtr& record = *widget->GetAtr();
    const UINT notifyId = record.DelActionNotifyID(key);
    record.DelAction(type);
    if (type == Command::kMoveFinish) {
        record.SetMoving(FALSE);
        widget->OnAutoMoveFinish();
    }
    pushNotfiyMsg(widget, type, static_cast<CommandParam>(notifyId), lparam, hide);
}

void CNotifyToGUI::SpriteMoveFinished(engine::Node* node, void* data) {
    autoActionFinished(node, data, Command::kMoveFinish);
}

// A fade in sends lparam 1, a fade out 0. Only the plain fade out asks for the widget to be
// hidden, and that happens after the command has been delivered.
void CNotifyToGUI::SpriteFadeInFinished(engine::Node* node, void* data) {
    autoActionFinished(node, data, Command::kFadeFinish, /*lparam=*/1);
}

void CNotifyToGUI::SpriteFadeOutFinished(engine::Node* node, void* data) {
    autoActionFinished(node, data, Command::kFadeFinish, /*lparam=*/0, /*hide=*/TRUE);
}

void CNotifyToGUI::SpriteFadeOutFinishedNoChangeRender(engine::Node* node, void* data) {
    autoActionFinished(node, data, Command::kFadeFinish);
}

void CNotifyToGUI::SpriteScaleFinished(engine::Node* node, void* data) {
    autoActionFinished(node, data, Command::kScaleFinish);
}

// The lparam of 1 tells this end from that of a single scale, which sends 0.
void CNotifyToGUI::SpriteTwiceScaleFinished(engine::Node* node, void* data) {
    autoActionFinished(node, data, Command::kScaleFinish, /*lparam=*/1);
}

void CNotifyToGUI::SpriteRotateFinished(engine::Node* node, void* data) {
    autoActionFinished(node, data, Command::kRotateFinish);
}

void CNotifyToGUI::SpriteTintFinished(engine::Node* node, void* data) {
    autoActionFinished(node, data, Command::kTintFinish);
}

void CNotifyToGUI::SpriteSizeFinished(engine::Node* node, void* data) {
    autoActionFinished(node, data, Command::kSizeFinish);
}

void CNotifyToGUI::SpriteBlinkFinished(engine::Node* node, void* data) {
    autoActionFinished(node, data, Command::kBlinkFinish);
}

void CNotifyToGUI::animationFinished(engine::Node* node, const void* data, BOOL hide) {
    const HGUI widget = widgetOf(node);
    if (!widget) {
        return;
    }
    CGAtr& record = *widget->GetAtr();
    // While an animation is played, any end counts as its end: that of an In or Out animation too.
    if (record.GetAniAction()) {
        // Cleared before the handler, so that an animation it starts keeps its own record.
        record.SetAniAction(nullptr);
        widget->OnAniPlayFinish();
        pushNotfiyMsg(widget, Command::kAniPlayFinish, pointerToParam(widget), 0, hide);
        return;
    }
    // The records are cleared before the hide, whose handlers may show the widget again.
    if (data == record.GetInAnimationPtr()) {
        record.SetInAction(nullptr);
    }
    if (data == record.GetOutAnimationPtr()) {
        record.SetOutAction(nullptr);
        if (hide) {
            widget->SetVisible(FALSE);
        }
    }
    // The lparam carries the animation, by which a handler can tell which one ended. Hiding is not
    // passed on: an Out animation has already hidden the widget above, and the end of an In
    // animation leaves it visible.
    pushNotfiyMsg(widget, Command::kInOutFinish, pointerToParam(widget), pointerToParam(data), FALSE);
}

// With hiding on, a played animation hides its widget after the queued command, but an Out
// animation hides it at once.
void CNotifyToGUI::SpriteActionFinished(engine::Node* node, void* data) {
    animationFinished(node, data, TRUE);
}

void CNotifyToGUI::SpriteActionFinishedNoChangeRender(engine::Node* node, void* data) {
    animationFinished(node, data, FALSE);
}

void CNotifyToGUI::SceneInFinished(engine::Node* node, void* data) {
    reportSceneAnimation(node, data, TRUE);
}

void CNotifyToGUI::SceneOutFinished(engine::Node* node, void* data) {
    reportSceneAnimation(node, data, FALSE);
}

// With a total of 4, the second texture reports 0.5 and the fourth 1. After the callback has been
// forgotten the count still goes on, without reports. The total must be set before the first
// texture arrives.
void CNotifyToGUI::TextureLoaded(engine::Ref*) {
    ILoadedTextureAsync* callback = loadedCallback_;
    ++texturesLoaded_;
    // Dropped before the last report, which may start the next preload.
    if (texturesLoaded_ == textureTotal_) {
        loadedCallback_ = nullptr;
    }
    if (callback) {
        callback->textureLoadedCallback(static_cast<float>(texturesLoaded_) / static_cast<float>(textureTotal_));
    }
}
