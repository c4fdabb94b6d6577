/*
 * Joins the app's stage to a test lobby server and keeps both moving in one loop. Waits on the
 * lobby go through serveUntil, which hands the server a callback that runs one frame of the app;
 * awaitWeb steps the app by itself. The set-up calls put the server's port into the data model,
 * the stored values and the game list, so that the app finds this server.
 */
#include "support/app/lobby_app.h"

#include <thread>

#include "engine/core/main_thread.h"
#include "engine/http/http_client.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/net/lobby.h"
#include "platform/files/file_manager.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/platform/packing.h"
#include "support/web/scripted_web.h"

// The base is built before the members, so the singletons are asked for here only after the stage
// and its device exist.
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
    // andThen is asked only once the state is logged in, and an empty one counts as fulfilled.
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
    // 2.5 seconds put the end 2500 ms ahead on the game's clock; fractions of a millisecond are
    // dropped.
    const int64_t end = clock().milliseconds() + static_cast<int64_t>(seconds * 1000);
    serveUntil([&] { return clock().milliseconds() >= end; });
}

bool LobbyApp::serveUntilScene(int32_t scene) {
    return serveUntil([scene] { return sceneId() == scene && hasComeIn(); });
}

bool LobbyApp::awaitWeb(const ScriptedWeb& web, size_t count) {
    constexpr auto kPause = std::chrono::milliseconds(1);
    // Replies arrive in real time, so the limit does not follow the game's clock.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A reply leaves the count of those out once it waits among the tasks, and its handler may send another request or
    // post a task of its own: the tasks run until a round finds none, with no request out before it or after it.
    const auto answered = [] {
        return engine::HttpClient::requestsInFlight() == 0 && engine::runMainThreadTasks() == 0 &&
               engine::HttpClient::requestsInFlight() == 0;
    };
    while (std::chrono::steady_clock::now() < limit) {
        // The count is a minimum. It is tested first, so answered runs no tasks before the
        // requests have been made.
        if (web.requests().size() >= count && answered()) {
            return true;
        }
        std::this_thread::sleep_for(kPause);
        step();
    }
    return false;
}
