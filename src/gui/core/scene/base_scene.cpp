/*
 * Builds a root widget the size of the window, ties it to the layer and passes frames, touches and
 * keys on to it. Setup happens in init, since a virtual call such as CreateRootGui would not reach
 * a subclass from the constructor. While the direction switch is on, presses and the two ends of a
 * touch go to the shared sequence matcher before the widgets. Focus, press, drag and hint live in
 * CGAtr statics that outlast a scene, so scenes reset or hand them over as they come and go.
 */
#include "gui/core/scene/base_scene.h"

#include <utility>

#include "engine/actions/composite.h"
#include "engine/actions/interval.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/text/system_label.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/scene/control_manager.h"
#include "gui/core/scene/notify_to_gui.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/node_to_gui.h"

namespace {

// This gives -11 + 1 = -10, so a scene updates after the notifier and sees what this frame's
// commands have changed.
constexpr int kUpdatePriority = CNotifyToGUI::kUpdatePriority + 1;
constexpr float kAllLoaded = 1;

// Ten frames, by which a scene's report follows its animation.
constexpr double kSceneAniMarginMilliseconds = 167;
constexpr double kMillisecondsPerSecond = 1000;

constexpr int kRootZOrder = 0;
constexpr int kHintZOrder = 1;
constexpr float kHintFontSize = 16;
constexpr float kHintDistanceFromTop = 20;

CControlManager& matcher() {
    return *CControlManager::sharedControlManager();
}

}  // namespace

CBaseScene* CBaseScene::create() {
    return engine::makeInitialised<CBaseScene>([](CBaseScene& layer) { return layer.init(); });
}

// Focus, press and drag of the former scene must not carry over. The drag slot is emptied before
// the widget is told, so nothing that runs in SetDragging finds a drag still going on.
CBaseScene::CBaseScene() {
    CGAtr::ms_lpFocus = nullptr;
    CGAtr::ms_lpDown = nullptr;
    if (const HGUI dragged = std::exchange(CGAtr::ms_lpDrag, nullptr)) {
        dragged->GetAtr()->SetDragging(FALSE);
    }
}

// The next scene may already have put itself and its hint in the shared slots, so each slot is
// cleared only if it still points here. The root link is tested because the widget may have gone
// first.
CBaseScene::~CBaseScene() {
    if (root_) {
        root_->GetAtr()->InitRootScene(nullptr);
    }
    if (CGAtr::ms_lpHint == hint_) {
        CGAtr::ms_lpHint = nullptr;
    }
    if (matcher().GetBaseScene() == this) {
        matcher().SetBaseScene(nullptr);
    }
}

bool CBaseScene::init() {
    if (!Layer::init()) {
        return false;
    }
    scheduleUpdate(kUpdatePriority);
    if (!createRoot()) {
        return false;
    }
    // The switch is read at this moment: turning it on later does not give an existing scene a
    // hint.
    if (ms_bNotifyControl && !hint_) {
        createHint();
    }
    return true;
}

GUI* CBaseScene::CreateRootGui() {
    return new GUI();
}

// The unique_ptr deletes a widget whose Create fails; after the release, root_ is only a link to
// it. OnCreate comes last, so that it finds the widget attached, placed and tied to the scene. In
// a 1280 by 720 window the node sits at (640, 360).
bool CBaseScene::createRoot() {
    const engine::Size window = engine::Director::instance().windowSize();
    const LONG w = wholePixels(window.width);
    const LONG h = wholePixels(window.height);
    std::unique_ptr<GUI> root(CreateRootGui());
    if (!root || !root->Create("Root", w, h, nullptr, nullptr)) {
        return false;
    }
    root_ = root.release();
    addChild(root_->GetNode(), kRootZOrder);
    root_->GetNode()->setPosition({window.width / 2, window.height / 2});
    root_->GetAtr()->InitRootScene(this);
    root_->OnCreate(w, h);
    return true;
}

void CBaseScene::createHint() {
    hint_ = engine::SystemLabel::create("Hello World", {.fontName = "Thonburi", .fontSize = kHintFontSize});
    if (hint_) {
        placeHint(*hint_);
        addChild(hint_, kHintZOrder);
    }
}

// For a hint 100 wide the point is (50, 20), counted from the top left, before flipY converts it.
void CBaseScene::placeHint(engine::Node& hint) {
    hint.setPosition(engine::Director::instance().flipY({hint.contentSize().width / 2, kHintDistanceFromTop}));
}

// The hold keeps the layer alive to the end of the call, since a callback or widget handler may
// remove the scene. The root is tested only after the callback, which may have destroyed it.
void CBaseScene::update(float seconds) {
    const CGAtr::NodeHold hold = this;
    // Taken before the call, which may start another preload.
    if (ILoadedTextureAsync* callback = std::exchange(pendingPreload_, nullptr)) {
        callback->textureLoadedCallback(kAllLoaded);
    }
    if (std::exchange(purgePending_, false)) {
        engine::TextureCache::instance().removeUnused();
    }
    if (root_) {
        root_->GetAtr()->OnUpdate(seconds);
    }
}

// A scene that enters while the switch is off is not registered, and so is not told of completed
// sequences.
void CBaseScene::onEnter() {
    Layer::onEnter();
    if (ms_bNotifyControl) {
        matcher().SetBaseScene(this);
    }
}

void CBaseScene::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    CGAtr::ms_lpHint = hint_;
    purgePending_ = true;
}

// The matcher needs only the start and end of a touch. Moves and cancellations go to the widgets
// alone, so a cancelled touch is no swipe.
void CBaseScene::TouchesBegan(const engine::Touches& touches) {
    if (ms_bNotifyControl) {
        matcher().TouchesBegan(CNodeToGUI::worldPosOfTouch(this, touches));
    }
    CNodeToGUI::TouchBegan(GetRootGui(), touches);
}

void CBaseScene::TouchesMoved(const engine::Touches& touches) {
    CNodeToGUI::TouchMoved(GetRootGui(), touches);
}

void CBaseScene::TouchesEnded(const engine::Touches& touches) {
    if (ms_bNotifyControl) {
        matcher().TouchesEnded(CNodeToGUI::worldPosOfTouch(this, touches));
    }
    CNodeToGUI::TouchEnded(GetRootGui(), touches);
}

void CBaseScene::TouchesCancelled(const engine::Touches& touches) {
    CNodeToGUI::TouchCancelled(GetRootGui(), touches);
}

// The focus is read after the matcher has run, so if a completed sequence moves the focus, this
// same key goes to the new widget.
void CBaseScene::onKeyDown(int key, int argument) {
    if (ms_bNotifyControl) {
        matcher().onKeyDown(key, argument);
    }
    if (keyFocus_) {
        keyFocus_->OnKeyDown(static_cast<UINT>(key), static_cast<UINT>(argument));
    }
}

void CBaseScene::onKeyUp(int key, int argument) {
    if (keyFocus_) {
        keyFocus_->OnKeyUp(static_cast<UINT>(key), static_cast<UINT>(argument));
    }
}

void CBaseScene::onChar(int key, int argument) {
    if (keyFocus_) {
        keyFocus_->OnChar(static_cast<UINT>(key), static_cast<UINT>(argument));
    }
}

void CBaseScene::OnCloseMenu(engine::Ref*) {
    engine::Director::instance().end();
}

BOOL CBaseScene::LoadRes(LPCSTR file) {
    if (textOrEmpty(file).empty()) {
        return FALSE;
    }
    CResMgr::instance()->parseXML(file);
    return TRUE;
}

// The manager reports nothing itself, so the callback gets a single 1 here, whatever the loading
// gave.
void CBaseScene::PreloadRes(const std::set<std::string>& names, ILoadedTextureAsync* callback) {
    CResMgr::instance()->preloadAllTexture(names, callback);
    if (callback) {
        callback->textureLoadedCallback(kAllLoaded);
    }
}

// When nothing needs loading, the notifier will never report, so the callback waits in the static
// slot for the next update of whichever scene comes first.
void CBaseScene::PreloadResAsync(const std::set<std::string>& names, ILoadedTextureAsync* callback) {
    if (!CResMgr::instance()->preloadAllTextureAsync(names, callback)) {
        pendingPreload_ = callback;
    }
}

// A callback waits either in the static slot or in the notifier, so both are checked.
void CBaseScene::forgetPreloadCallback(const ILoadedTextureAsync* callback) {
    if (pendingPreload_ == callback) {
        pendingPreload_ = nullptr;
    }
    CNotifyToGUI::sharedNotifyToGUI()->forgetLoadedCallBack(callback);
}

void CBaseScene::SceneAniTiming(BOOL in, UINT milliseconds, ISceneAnimation* callback) {
    if (!root_) {
        return;
    }
    // An animation of 500 ms is reported after (500 + 167) / 1000 = 0.667 seconds.
    const double seconds = (milliseconds + kSceneAniMarginMilliseconds) / kMillisecondsPerSecond;
    const auto finished = in ? &CNotifyToGUI::SceneInFinished : &CNotifyToGUI::SceneOutFinished;
    root_->GetNode()->runAction(
        engine::Sequence::create({engine::Delay::create(seconds), CNotifyToGUI::finishAction(finished, callback)}));
}

UINT CBaseScene::AddControlList(const std::vector<CONTROL_TYPE>& sequence) {
    return ms_bNotifyControl ? matcher().AddControlList(sequence) : 0;
}

void CBaseScene::RemoveControlList(UINT id) {
    if (ms_bNotifyControl) {
        matcher().RemoveControlList(id);
    }
}
