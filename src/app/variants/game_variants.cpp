/*
 * Registers the game's variant classes in place of the lobby's plain modules, and its two scenes
 * with the scene flow. The account modules are registered by their own function, called first. A
 * factory has to know its variant before it makes the module, so this must run ahead of any
 * module's creation.
 */
#include "app/variants/game_variants.h"

#include "app/flow/c_scene_flow.h"
#include "app/lobby/scene_main_ex.h"
#include "app/table/scene_game_ex.h"
#include "app/variants/account_variants.h"
#include "app/variants/activity_ex.h"
#include "app/variants/announce_ex.h"
#include "app/variants/help_ex.h"
#include "app/variants/hint_ex.h"
#include "app/variants/set_ex.h"
#include "app/variants/site_ex.h"
#include "app/variants/store_ex.h"
#include "lobby/services/module_factory.h"

void useGameVariants() {
    useAccountVariants();
    ModuleFactory<CStore>::use<CStoreEx>();
    ModuleFactory<CActivity>::use<CActivityEx>();
    ModuleFactory<CHelp>::use<CHelpEx>();
    ModuleFactory<CSet>::use<CSetEx>();
    ModuleFactory<CHint>::use<CHintEx>();
    ModuleFactory<CAnnounce>::use<CAnnounceEx>();
    ModuleFactory<CSite>::use<CSiteEx>();
    CSceneFlow::useScreen({SceneId::kLobby}, SceneMainEx::scene);
    // One scene function serves both the online and the offline table.
    CSceneFlow::useScreen({SceneId::kOnlineTable, SceneId::kOfflineTable}, SceneGameEx::scene);
}
