/*
 * Answers the game's Java calls under the test's control. A call is recorded, then answered with
 * the test's own value if there is one, and otherwise passed to the desktop services. Those turn
 * back to this object for boxes, payments and partner logins, which queue here until the test
 * answers the oldest. One mutex guards the recorded calls, the set answers and the heartbeat's
 * flag.
 */
#include "support/bridge/test_device.h"

#include "base/files.h"
#include "bridge/java_methods.h"
#include "bridge/msg_box_invoke.h"
#include "bridge/timer_invoke.h"
#include "desktop/services/native_services.h"
#include "engine/files/file_system.h"
#include "engine/plugins/plugin_host.h"

namespace {

constexpr const char* kMachineIdFile = "machine-id";
constexpr const char* kFirstMachineId = "5e1f0a2b3c4d5e6f708192a3b4c5d6e7";

}  // namespace

TestDevice::TestDevice(bool tv, const std::string& assets) : tv_(tv) {
    engine::files::setFolders(assets, folder_.path() + "files/");
    makeFolders(engine::files::writableFolder());
    // The id has to be on file before restart builds the services that read it.
    setMachineId(kFirstMachineId);
    restart();
}

TestDevice::~TestDevice() {
    stopServices();
}

// The socket's reader may be calling in, so it ends before the services go; the plug-ins are unloaded while the
// services still hear of it.
void TestDevice::stopServices() {
    // The constructor's own restart comes here with no services yet.
    if (services_) {
        java::kClose();
        engine::plugins::setHost(nullptr);
        services_.reset();
    }
}

void TestDevice::restart() {
    stopServices();
    // The base is private, so the conversion has to happen inside the class; make_unique could not
    // do it.
    desktop::Surroundings& surroundings = *this;
    services_ = std::make_unique<desktop::NativeServices>(folder_.path(), tv_, surroundings);
    java::setSide(this);
}

void TestDevice::setMachineId(const std::string& id) const {
    machine_.write(kMachineIdFile, id + "\n");
}

std::vector<std::string> TestDevice::machineIdFiles() {
    // Nothing here writes the first file, so the id is found only under the second path.
    return {machine_.path() + "absent", machine_.path() + kMachineIdFile};
}

void TestDevice::pressButton(int index) {
    // The box leaves the list before its listener is called, so a box that the listener shows
    // queues behind the rest. With no box waiting, at throws.
    const int notifyId = boxes_.at(0).notifyId;
    boxes_.erase(boxes_.begin());
    MsgBoxInvoke::ButtonClickReturn(notifyId, index);
}

void TestDevice::askForPayment(desktop::PaymentRequest request, desktop::PaymentAnswer answer) {
    // Request and answer share an index in the two lists, so both are added and erased together.
    payments_.push_back(std::move(request));
    paymentAnswers_.push_back(std::move(answer));
}

void TestDevice::answerPayment(int code, const std::string& message) {
    // The answer is moved out and both entries are erased before it is called, since it may lead
    // to another request that changes these lists.
    const desktop::PaymentAnswer answer = std::move(paymentAnswers_.at(0));
    payments_.erase(payments_.begin());
    paymentAnswers_.erase(paymentAnswers_.begin());
    answer(code, message);
}

void TestDevice::askForPartnerLogin(desktop::PaymentRequest request, desktop::PartnerLoginAnswer answer) {
    partnerLogins_.push_back(std::move(request));
    partnerLoginAnswers_.push_back(std::move(answer));
}

void TestDevice::answerPartnerLogin(int code, const std::map<std::string, std::string>& values) {
    // Same order as for a payment, on lists of their own, so the two kinds do not disturb each
    // other.
    const desktop::PartnerLoginAnswer answer = std::move(partnerLoginAnswers_.at(0));
    partnerLogins_.erase(partnerLogins_.begin());
    partnerLoginAnswers_.erase(partnerLoginAnswers_.begin());
    answer(code, values);
}

bool TestDevice::isHeartbeatRunning() const {
    const std::lock_guard lock(mutex_);
    return heartbeatRunning_;
}

void TestDevice::fireHeartbeat() const {
    // The check releases the mutex before the beat is sent, so Java calls that the beat sets off
    // can take it.
    if (isHeartbeatRunning()) {
        TimerInvoke::sendHeartBeat();
    }
}

std::vector<TestDevice::Arguments> TestDevice::callsOf(const std::string& method) const {
    const std::lock_guard lock(mutex_);
    std::vector<Arguments> found;
    // A multimap keeps equal keys in the order of insertion, so the calls come out oldest first.
    for (auto [call, end] = calls_.equal_range(method); call != end; ++call) {
        found.push_back(call->second);
    }
    return found;
}

void TestDevice::forgetCalls() {
    const std::lock_guard lock(mutex_);
    // Answers set by answerWith stay in force, and waiting payments and logins remain.
    calls_.clear();
    boxes_.clear();
}

void TestDevice::answerWith(const std::string& method, java::Value result) {
    const std::lock_guard lock(mutex_);
    answers_[method] = std::move(result);
}

java::Value TestDevice::call(const char* name, const std::string& signature, std::span<const java::Value> arguments) {
    {
        // The lock ends with this block, before the services are called: they may call
        // setHeartbeat, which takes the same mutex, and a std::mutex must not be locked twice by
        // one thread.
        const std::lock_guard lock(mutex_);
        // The span only lends the arguments, so they are copied to outlast the call.
        calls_.emplace(name, Arguments(arguments.begin(), arguments.end()));
        if (const auto answer = answers_.find(name); answer != answers_.end()) {
            return answer->second;
        }
    }
    return services_->call(name, signature, arguments);
}

std::vector<std::string> boxesOf(const TestDevice& device) {
    std::vector<std::string> shown;
    for (const desktop::MessageBox& box : device.boxes()) {
        shown.push_back(box.title + "/" + box.text);
    }
    return shown;
}

void TestDevice::setHeartbeat(std::optional<std::chrono::milliseconds> period) {
    const std::lock_guard lock(mutex_);
    // No period means stopped. The length is not kept, because a test sends the beats itself with
    // fireHeartbeat.
    heartbeatRunning_ = period.has_value();
}
