// The player's desktop, as the services see it.
#pragma once

#include "desktop/services/repeating_timer.h"
#include "desktop/services/surroundings.h"

namespace desktop {

// A declaration is enough here, since the class below holds just a reference.
class MessageBoxView;

class RealSurroundings final : public Surroundings {
public:
    explicit RealSurroundings(MessageBoxView& messageBoxes);

    void showMessageBox(MessageBox box) override;
    void openInBrowser(const std::string& url) override;
    void setHeartbeat(std::optional<std::chrono::milliseconds> period) override { heartbeat_.setPeriod(period); }
    std::string ipAddress() override;
    Battery battery() override;

private:
    // Not owned: the view has to outlive this object.
    MessageBoxView& messageBoxes_;
    // Calls TimerInvoke::sendHeartBeat; setHeartbeat() changes the period and not what is called.
    RepeatingTimer heartbeat_;
};

}  // namespace desktop
