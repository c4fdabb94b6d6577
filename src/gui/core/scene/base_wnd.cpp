/*
 * Attaches a new scene layer to its parent, then runs the subclass's setup hook, whose result is
 * ignored.
 */
#include "gui/core/scene/base_wnd.h"

#include "gui/core/scene/base_scene.h"

DEFINE_RUNTIME_CLASS(BaseWnd, BaseWnd);

CBaseScene* BaseWnd::Create(engine::Node* parent) {
    CBaseScene* scene = parent ? CBaseScene::create() : nullptr;
    if (scene) {
        parent->addChild(scene);
        OnFrameworkInit(scene->GetRootGui());
    }
    return scene;
}
