// The whole app against the test lobby on loopback: the stage, the lobby server, and the loop that serves the one and
// runs the other until what a test waits for has happened. A test brings its own web services and replies, and says
// what the lobby hands out by the server's world.
//
//     class AppOnline : public testing::Test, public LobbyApp { ... };
//
//     useServer();
//     serveGameList(GameList{});
//     ASSERT_TRUE(logInAsTester([this] { return data.GetRoomOnlineCount(70) > 0; }));
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "support/app/app_stage.h"
#include "support/lobby/game_list.h"
#include "support/lobby/lobby_server.h"

class CGameData;
class CLobbyManager;
class ScriptedWeb;

class LobbyApp : public AppStage {
public:
    struct Pace {
        // Rounds of the server's ten seconds of real time, after which serveUntil gives up.
        int patience = 6;
        // The real time let pass after each frame. Web replies take real time: with a pause the game's clock is held
        // back to them, and without one a hand runs on the table's time-outs at full speed.
        std::chrono::microseconds pause{};
    };

    explicit LobbyApp(int width = 960, int height = 640, bool tv = false);
    // Cancels the link while the server is still there.
    ~LobbyApp();

    // The data model lists the server as the lobby's only one, as the lobby data would.
    void useServer();
    // The stored values of a last run in that area, with the server as the one it last linked to.
    void storeLastRun(const std::string& areaId);
    // What the server hands out as the game list file.
    void serveGameList(const GameList& list);

    // Logs in as the server's player "tester", and serves until the lobby has logged in and what the test waits for
    // besides has come; false when patience ran out.
    bool logInAsTester(const std::function<bool()>& andThen = nullptr);

    // Serves, and runs the app, until the condition holds, at the fixture's pace or another; false when patience ran
    // out.
    bool serveUntil(const std::function<bool()>& condition) { return serveUntil(condition, pace); }
    bool serveUntil(const std::function<bool()>& condition, const Pace& chosen);
    // On the game's clock.
    void serveSeconds(double seconds);
    // Until the screen has also come in, with its in-animation.
    bool serveUntilScene(int32_t scene);
    // Runs the app until the web has had that many requests in all and every reply has been handled: no request of the
    // game is out, and no task that the replies posted waits. Each frame first lets a millisecond pass, so that what
    // waits on the lobby's link meanwhile gets frames that take time. False after ten seconds without.
    bool awaitWeb(const ScriptedWeb& web, size_t count);

    Pace pace;
    LobbyServer server;
    CGameData& data;
    CLobbyManager& manager;
};
