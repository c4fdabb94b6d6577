// The Java side of a test: the desktop host's services over a temporary folder, in surroundings that the test controls.
// It is the process's Java side, and names the engine's folders, for as long as it lives.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bridge/java_side.h"
#include "desktop/services/surroundings.h"
#include "support/common/paths.h"

class TestDevice : private java::Side, private desktop::Surroundings {
public:
    using Arguments = std::vector<java::Value>;

    // Files are searched in the built assets, unless another folder is named.
    explicit TestDevice(bool tv = false, const std::string& assets = assetsFolder());
    ~TestDevice() override;

    const TempFolder& dataFolder() const { return folder_; }
    // As at the next start of the program: the stores are read from their files again.
    void restart();

    // The boxes that wait for an answer, oldest first.
    const std::vector<desktop::MessageBox>& boxes() const { return boxes_; }
    // Answers the oldest. Its listener hears of it before the next frame.
    void pressButton(int index);

    const std::vector<std::string>& openedAddresses() const { return openedAddresses_; }

    // The payments that the payment plug-ins were asked for and that wait for an answer, oldest first.
    const std::vector<desktop::PaymentRequest>& payments() const { return payments_; }
    // Answers the oldest (0 paid, 1 failed, 2 cancelled, 3 timed out). The game hears of it a frame later.
    void answerPayment(int code, const std::string& message = "");

    // The partner logins that the plug-ins were asked for and that wait for an answer, oldest first.
    const std::vector<desktop::PaymentRequest>& partnerLogins() const { return partnerLogins_; }
    // Answers the oldest (0 logged in, 1 no user id, 2 cancelled). The game hears of it a frame later.
    void answerPartnerLogin(int code, const std::map<std::string, std::string>& values = {});

    // At first there is a network, and a full battery.
    void setNetwork(bool connected) { connected_ = connected; }
    void setBattery(desktop::Battery battery) { battery_ = battery; }
    // The machine's id, read from a file outside the data folder, which is the same for every device at first. The
    // services read it from the next restart on.
    void setMachineId(const std::string& id) const;

    bool isHeartbeatRunning() const;
    // Lets one period pass, on the calling thread. Nothing happens while the timer is stopped.
    void fireHeartbeat() const;

    // The arguments of every call of a Java method so far, also of those that a desktop lacks.
    std::vector<Arguments> callsOf(const std::string& method) const;
    // Forgets the calls and the boxes that they showed, so that a long run keeps neither.
    void forgetCalls();
    // From now on the method only returns this.
    void answerWith(const std::string& method, java::Value result);

private:
    void stopServices();

    java::Value call(const char* name, const std::string& signature, std::span<const java::Value> arguments) override;

    void showMessageBox(desktop::MessageBox box) override { boxes_.push_back(std::move(box)); }
    void openInBrowser(const std::string& url) override { openedAddresses_.push_back(url); }
    void askForPayment(desktop::PaymentRequest request, desktop::PaymentAnswer answer) override;
    void askForPartnerLogin(desktop::PaymentRequest request, desktop::PartnerLoginAnswer answer) override;
    void setHeartbeat(std::optional<std::chrono::milliseconds> period) override;
    std::string ipAddress() override { return connected_ ? "192.0.2.1" : ""; }
    desktop::Battery battery() override { return battery_; }
    std::vector<std::string> machineIdFiles() override;

    const bool tv_;
    TempFolder folder_;
    TempFolder machine_;
    std::vector<desktop::MessageBox> boxes_;
    std::vector<std::string> openedAddresses_;
    std::vector<desktop::PaymentRequest> payments_;
    std::vector<desktop::PaymentAnswer> paymentAnswers_;
    std::vector<desktop::PaymentRequest> partnerLogins_;
    std::vector<desktop::PartnerLoginAnswer> partnerLoginAnswers_;
    bool connected_ = true;
    desktop::Battery battery_;

    mutable std::mutex mutex_;
    bool heartbeatRunning_ = false;
    std::multimap<std::string, Arguments> calls_;
    std::map<std::string, java::Value> answers_;

    std::unique_ptr<java::Side> services_;
};

// The boxes that wait for an answer, oldest first, as "title/text".
std::vector<std::string> boxesOf(const TestDevice& device);
