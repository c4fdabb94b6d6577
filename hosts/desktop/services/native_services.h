// The Java side's services, written natively. What a desktop lacks (SMS, vibration, the installer, notifications,
// the plug-ins other than payment, partner SDKs and analytics) is logged by name and reaches nobody. Payment plug-ins
// have a stand-in that asks the surroundings.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "bridge/engine_services.h"
#include "bridge/java_side.h"
#include "desktop/services/key_value_store.h"
#include "desktop/services/payment_stand_in.h"
#include "desktop/services/surroundings.h"
#include "desktop/services/tcp_socket.h"

namespace desktop {

// The program's version, which is also the app version that the game reports.
const char* version();

// Is the process's Java side for as long as it lives.
class NativeServices : public java::Side {
public:
    // The data folder exists and ends in "/". The surroundings outlive the services.
    NativeServices(const std::string& dataFolder, bool tv, Surroundings& surroundings);
    ~NativeServices() override;

    java::Value call(const char* name, const std::string& signature, std::span<const java::Value> arguments) override;

private:
    template <typename Result, typename... Parameters, typename Handler>
    void serve(const java::Method<Result(Parameters...)>& method, Handler handler);

    void serveStores();
    void serveDevice(bool tv);
    void serveViews();
    void serveLink();
    void servePlugins();

    std::string deviceText(int32_t info);
    void openWebPage(const std::string& address, int32_t operation);
    void openPackagedPage(const std::string& name);

    Surroundings& surroundings_;
    KeyValueStore firstStore_;
    KeyValueStore secondStore_;
    KeyValueStore identity_;
    // By name and signature.
    std::map<std::string, std::function<java::Value(std::span<const java::Value>)>> handlers_;
    TcpSocket socket_;
    PaymentStandIn payments_;
    // The engine's road to the plug-ins above, for as long as the services live.
    java::Plugins plugins_;
};

}  // namespace desktop
