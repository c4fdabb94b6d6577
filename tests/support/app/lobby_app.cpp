#include "support/app/lobby_app.h"

#include <thread>

#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "platform/files/file_manager.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/platform/packing.h"
#include "support/web/scripted_web.h"

LobbyApp::LobbyApp(int width, int height, bool tv)
    : AppStage(width, height, tv), data(*CGameData::shareGameData()), manager(*CLobbyManager::shareLobbyManager()) {}

LobbyApp::~LobbyApp() {
    manager.CancelLinkSRS();
}

void LobbyApp::useServer() {
    data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
}

void LobbyApp::storeLastRun(const std::string& areaId) {
    stored::save(stored::kAreaId, areaId);
    stored::save(stored::kAreaTypeId, "1");
    stored::save(stored::kLobbyVersion, "1.0.0.1");
    stored::save(stored::kKeyword, "velmora");
    stored::saveServer(0, {LobbyServer::kHost, server.port()});
}

void LobbyApp::serveGameList(const GameList& list) {
    server.world.files[kGameListFile] = deflated(list.text(server.port()));
}

bool LobbyApp::logInAsTester(const std::function<bool()>& andThen) {
    manager.Login("tester", "secret", 1, LOGIN_BY_USER_ID, "");
    return serveUntil(
        [&] { return manager.GetLobby()->GetLoginState() == LoginState::kLoggedIn && (!andThen || andThen()); });
}

bool LobbyApp::serveUntil(const std::function<bool()>& condition, const Pace& chosen) {
    return server.serveUntil(
        condition,
        [this, pause = chosen.pause] {
            step();
            if (pause.count() > 0) {
                std::this_thread::sleep_for(pause);
            }
        },
        chosen.patience);
}

void LobbyApp::serveSeconds(double seconds) {
    const int64_t end = clock().milliseconds() + static_cast<int64_t>(seconds * 1000);
    serveUntil([&] { return clock().milliseconds() >= end; });
}

bool LobbyApp::serveUntilScene(int32_t scene) {
    const bool reached = serveUntil([scene] { return sceneId() == scene; });
    serveSeconds(1);
    return reached;
}

bool LobbyApp::awaitWeb(const ScriptedWeb& web, size_t count) {
    constexpr auto kPause = std::chrono::milliseconds(1);
    constexpr int kReplyFrames = 200;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (web.requests().size() < count && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(kPause);
        step();
    }
    for (int frame = 0; frame < kReplyFrames; ++frame) {
        std::this_thread::sleep_for(kPause);
        step();
    }
    return web.requests().size() >= count;
}
