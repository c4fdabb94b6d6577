// The whole app against the test lobby and the platform's web service, both on loopback, with the lobby's services
// set up as a player finds them: a group of rooms and the offline group, a bank room, a product in the store and a
// prop in the package.
//
//     OnlineApp app;
//     app.start();
//     app.logIn();
//     app.tapWidget("KW_BTN_STORE");
//     app.serveUntilScene(SceneId::kStore);
#pragma once

#include <functional>
#include <string>

#include "support/app/app_stage.h"
#include "support/lobby/lobby_server.h"
#include "support/web/payment_api.h"

class CGameData;
class CLobbyManager;

class OnlineApp : public AppStage {
public:
    static constexpr int32_t kStakeGroup = 1;
    static constexpr int32_t kOfflineGroup = 3;
    static constexpr int32_t kRoom = 7;
    static constexpr int32_t kBankRoom = 8;
    static constexpr int32_t kProp = 12;
    static constexpr const char* kProductPicture = "/pictures/201.png";

    explicit OnlineApp(int width = 960, int height = 640, bool tv = false);
    ~OnlineApp();

    // Launches the app and points it at the servers, with the settings' further entries; false when the lobby did not
    // come.
    bool start(const std::string& furtherSettings = "");
    // Logs in by the lobby manager, and waits for the game list and the rooms' counts; false when they did not come.
    bool logIn();

    // Serves, and runs the app, until the condition holds; false after a minute of real time. Web replies take real
    // time, so that the game's clock is held back to it.
    bool serveUntil(const std::function<bool()>& condition);
    // On the game's clock.
    void serveSeconds(double seconds);
    // Also lets its in-animation end.
    bool serveUntilScene(int32_t scene);

    LobbyServer server;
    PaymentApi api{"tok9", "1-77"};
    CGameData& data;
    CLobbyManager& manager;
};
