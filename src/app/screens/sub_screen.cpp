/*
 * Remembers, per screen id, which scene a sub-screen was entered from, and uses that to lead back.
 */
#include "app/screens/sub_screen.h"

#include <map>

#include "lobby/services/scene_flow.h"

namespace {

std::map<int32_t, int32_t>& returnScenes() {
    static std::map<int32_t, int32_t> scenes;
    return scenes;
}

}  // namespace

void SubScreen::setFromScene(int32_t screen, int32_t from) {
    // A later entry from elsewhere replaces the earlier one.
    returnScenes()[screen] = from;
}

int32_t SubScreen::fromScene(int32_t screen) {
    const auto found = returnScenes().find(screen);
    // -1 means that no return scene was recorded; goBack passes it on unchanged.
    return found != returnScenes().end() ? found->second : -1;
}

void SubScreen::goBack(int32_t screen) {
    ISceneFlow::goScene(screen, fromScene(screen), 0);
}

bool uiSubScreen::getSceneNode(std::string& file, std::string& node, std::string& folder) {
    return ISceneFlow::getSceneNode(screen_, file, node, folder);
}
