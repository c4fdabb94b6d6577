/*
 * Forwards scene requests to callbacks held once for the whole program; a later supply replaces
 * the whole set, and getSceneNode returns false while its callback is empty.
 */
#include "lobby/services/scene_flow.h"

namespace {

ISceneFlow::Operations supplied;

}  // namespace

void ISceneFlow::supply(Operations operations) {
    supplied = std::move(operations);
}

void ISceneFlow::goScene(int32_t current, int32_t target, int32_t unused) {
    if (supplied.goScene) {
        supplied.goScene(current, target, unused);
    }
}

bool ISceneFlow::getSceneNode(int32_t id, std::string& file, std::string& node, std::string& folder) {
    if (!supplied.getSceneNode) {
        return false;
    }
    supplied.getSceneNode(id, file, node, folder);
    return true;
}
