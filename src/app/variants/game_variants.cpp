#include "app/variants/game_variants.h"

#include "app/flow/c_scene_flow.h"
#include "app/table/scene_game_ex.h"
#include "app/variants/account_variants.h"

void useGameVariants() {
    useAccountVariants();
    CSceneFlow::useScreen({SceneId::kOnlineTable, SceneId::kOfflineTable}, SceneGameEx::scene);
}
