// What the services need of the world outside the data folder. The program supplies the real desktop; a test supplies
// one that it controls.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct MessageBox {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    int notifyId = 0;
    // When set, the answer goes here in place of the game's box listener.
    std::function<void(int button)> answered;
    // Its text is logged when it shows. Only for a text that can hold no secret.
    bool logged = false;
};

// A payment or a partner login that a plug-in stand-in was asked for.
struct PaymentRequest {
    std::string className;
    std::map<std::string, std::string> parameters;
};

// The payment's outcome: 0 paid, 1 failed, 2 cancelled, 3 timed out, and the provider's message.
using PaymentAnswer = std::function<void(int code, std::string message)>;

// A partner login's outcome: 0 logged in, 1 no user id, 2 cancelled, and the partner's values, such as its codes.
using PartnerLoginAnswer = std::function<void(int code, std::map<std::string, std::string> values)>;

struct Battery {
    int percent = 100;
    bool charging = false;
    bool plugged = true;
};

class Surroundings {
public:
    virtual ~Surroundings() = default;

    // Returns at once. The answer goes to MsgBoxInvoke::ButtonClickReturn.
    virtual void showMessageBox(MessageBox box) = 0;
    // Only ever given an http or https address.
    virtual void openInBrowser(const std::string& url) = 0;
    // While there is a period, TimerInvoke::sendHeartBeat is to be called once in each.
    virtual void setHeartbeat(std::optional<std::chrono::milliseconds> period) = 0;

    // Empty without a network.
    virtual std::string ipAddress() = 0;
    virtual Battery battery() = 0;
    // Where the machine's id may be read, in order: the first that holds one counts. By default the system's files.
    virtual std::vector<std::string> machineIdFiles();

    // Returns at once. By default a box asks the player to pay or cancel.
    virtual void askForPayment(PaymentRequest request, PaymentAnswer answer);
    // Returns at once. A desktop knows no partner's account: by default the player cancels.
    virtual void askForPartnerLogin(PaymentRequest request, PartnerLoginAnswer answer);
};

}  // namespace desktop
