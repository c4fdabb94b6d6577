// What the services need of the world outside the data folder. The program supplies the real desktop; a test supplies
// one that it controls.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct MessageBox {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    int notifyId = 0;
    // Its text is logged when it shows. Only for a text that can hold no secret.
    bool logged = false;
};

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
};

}  // namespace desktop
