// The frame notifier. Once a frame, after the actions and before the scenes, it steps the tick timers and delivers
// the commands that finished actions have queued. It also counts the textures of an asynchronous preload.
#pragma once

#include <deque>
#include <vector>

#include "base/types.h"
#include "engine/core/scheduler.h"
#include "gui/core/widget/gui_link.h"

namespace engine {
class Action;
class Node;
class Ref;
}  // namespace engine

class CTickTimer;
class ILoadedTextureAsync;

class CNotifyToGUI final : public engine::Updatable {
public:
    using FinishCallback = void (CNotifyToGUI::*)(engine::Node* node, void* data);

    static constexpr int kUpdatePriority = -11;

    // Lives, and stays scheduled, until the process ends.
    static CNotifyToGUI* sharedNotifyToGUI();

    void update(float seconds) override;

    // Timers are not owned.
    void pushTickTimer(CTickTimer* timer);
    void eraseTickTimer(CTickTimer* timer);

    // Queues a child command of the widget. It is dropped if the widget is destroyed first.
    void pushNotfiyMsg(GUI* widget, UINT cmd, CommandParam wparam, CommandParam lparam, BOOL hide);

    // The instant action that ends a sequence by calling one of the finish callbacks below.
    static engine::Action* finishAction(FinishCallback callback, void* data);

    // The ends of the auto actions. The data is the key of the notify id.

    void SpriteMoveFinished(engine::Node* node, void* data);
    void SpriteFadeInFinished(engine::Node* node, void* data);
    void SpriteFadeOutFinished(engine::Node* node, void* data);
    void SpriteFadeOutFinishedNoChangeRender(engine::Node* node, void* data);
    void SpriteScaleFinished(engine::Node* node, void* data);
    void SpriteTwiceScaleFinished(engine::Node* node, void* data);
    void SpriteRotateFinished(engine::Node* node, void* data);
    void SpriteTintFinished(engine::Node* node, void* data);
    void SpriteSizeFinished(engine::Node* node, void* data);
    void SpriteBlinkFinished(engine::Node* node, void* data);

    // The end of a played, In or Out animation. The data is the GUIAnimation, or the widget for a frame animation.

    void SpriteActionFinished(engine::Node* node, void* data);
    void SpriteActionFinishedNoChangeRender(engine::Node* node, void* data);

    // The end of a scene's animation. The data is an ISceneAnimation.

    void SceneInFinished(engine::Node* node, void* data);
    void SceneOutFinished(engine::Node* node, void* data);

    // Preloading. The callback is not owned, and is dropped after the last texture.

    void SetNumberOfTexture(int count) { textureTotal_ = count; }
    void SetNumberOfLoadedTexture(int count) { texturesLoaded_ = count; }
    void SetLoadedCallBack(ILoadedTextureAsync* callback) { loadedCallback_ = callback; }
    // Drops the callback if it is this one, which goes before the last texture.
    void forgetLoadedCallBack(const ILoadedTextureAsync* callback) {
        if (loadedCallback_ == callback) {
            loadedCallback_ = nullptr;
        }
    }
    // A texture that failed to load counts too.
    void TextureLoaded(engine::Ref* texture);

private:
    struct _NotifyMsg {
        GuiLink widget;
        UINT cmd = 0;
        CommandParam wparam = 0;
        CommandParam lparam = 0;
        BOOL hide = FALSE;  // after the delivery
    };

    CNotifyToGUI();

    void autoActionFinished(engine::Node* node, const void* key, UINT type, CommandParam lparam = 0, BOOL hide = FALSE);
    void animationFinished(engine::Node* node, const void* data, BOOL hide);

    int textureTotal_ = 0;
    int texturesLoaded_ = 0;
    ILoadedTextureAsync* loadedCallback_ = nullptr;
    std::vector<CTickTimer*> timers_;
    std::deque<_NotifyMsg> queue_;
};
