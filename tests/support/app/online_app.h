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

#include <cstdint>
#include <string>

#include "support/app/lobby_app.h"
#include "support/web/payment_api.h"

// What OnlineApp::start sets up. Outside the class, so that they hide no constant of a fixture that derives from it.
namespace OnlineLobby {
constexpr int32_t kStakeGroup = 1;
constexpr int32_t kOfflineGroup = 3;
constexpr int32_t kRoom = 7;
constexpr int32_t kBankRoom = 8;
constexpr int32_t kProp = 12;
constexpr const char* kProductPicture = "/pictures/201.png";
}  // namespace OnlineLobby

class OnlineApp : public LobbyApp {
public:
    explicit OnlineApp(int width = 960, int height = 640, bool tv = false);
    ~OnlineApp();

    // The lobby data that sign the payment API's requests and name its catalogue, under SDK id 1.
    static void signPayments();

    // Launches the app and points it at the servers, with the settings' further entries, and signs the payments;
    // false when the lobby did not come.
    bool launchWithPayments(const std::string& furtherSettings = "");
    // The same, with the services and the game list.
    bool start(const std::string& furtherSettings = "");
    // Logs in by the lobby manager, and waits for the game list, the rooms' counts and what else the login brings: the
    // lobby's screen come in, the player's standing, the props, and every web reply handled; false when they did not
    // come.
    bool logIn();

    PaymentApi api{"tok9", "1-77"};
};
