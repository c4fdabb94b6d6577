// The scene flow, as screens and modules call it. The app supplies the operations.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace SceneId {

constexpr int32_t kNone = 0;
constexpr int32_t kLobby = 1;
constexpr int32_t kLogin = 2;
constexpr int32_t kHelp = 3;
constexpr int32_t kActivity = 4;
constexpr int32_t kSettings = 5;
constexpr int32_t kPrizes = 6;
constexpr int32_t kSite = 7;
constexpr int32_t kRoomList = 8;
constexpr int32_t kStore = 9;
constexpr int32_t kPackage = 10;
constexpr int32_t kOnlineTable = 11;
constexpr int32_t kOfflineTable = 12;
constexpr int32_t kSplash = 13;
constexpr int32_t kVarious = 14;
constexpr int32_t kUserInfo = 15;
constexpr int32_t kBank = 16;
constexpr int32_t kRingTone = 17;
constexpr int32_t kDownloads = 18;

}  // namespace SceneId

class ISceneFlow {
public:
    struct Operations {
        std::function<void(int32_t current, int32_t target, int32_t unused)> goScene;
        std::function<void(int32_t id, std::string& file, std::string& node, std::string& folder)> getSceneNode;
    };

    virtual ~ISceneFlow() = default;

    // An operation that is not supplied does nothing.
    static void supply(Operations operations);

    // Asks for a switch, which happens between frames.
    static void goScene(int32_t current, int32_t target, int32_t unused);
    // A scene's layout file, its node in that file, and the resource folder for this screen size.
    static bool getSceneNode(int32_t id, std::string& file, std::string& node, std::string& folder);
};
