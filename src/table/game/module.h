// How a host obtains this game's table logic.
#pragma once

#include <cstdint>
#include <string>

class IGameLogic;

// For a host that loads the library as a module.
extern "C" {
[[gnu::visibility("default")]] uint32_t GetInterfaceVersion();
// The caller owns the logic and gives it back to DestoryGameLogicObject, which ignores null.
[[gnu::visibility("default")]] IGameLogic* CreateGameLogicObject();
[[gnu::visibility("default")]] void DestoryGameLogicObject(IGameLogic* logic);
}

// For the offline host.
class IConsoleServer {
public:
    static int32_t GetMaxPlayerCount();
    static int32_t GetMinPlayerCount();
    // The caller owns the logic and deletes it.
    static IGameLogic* CreateGameLogic();
    static void GetGameRule(std::string& rule);
};
