#include "support/app/lobby_app.h"

#include <thread>

#include "lobby/manager/lobby_manager.h"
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

// A frame runs only while the game has nothing out on the web: a request that is still to be sent needs frames, and
// one that is out only its reply, which may take any real time.
bool LobbyApp::awaitWeb(const ScriptedWeb& web, size_t count) {
    constexpr double kSendingSeconds = 10;
    constexpr int kReplyFrames = 200;
    for (double passed = 0; web.requests().size() < count; passed += kFrameSeconds) {
        if (!takeWebReplies() || web.requests().size() >= count || passed >= kSendingSeconds) {
            break;
        }
        step();
    }
    step(kReplyFrames);
    return takeWebReplies() && web.requests().size() >= count;
}
