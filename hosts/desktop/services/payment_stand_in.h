// The payment plug-ins of a desktop. Every class whose name begins with "IAP" loads as a payment plug-in, which a
// partner channel also logs in with; a payment or a login asks the surroundings, and their answer reaches the game a
// frame later, as a provider's result would.
#pragma once

#include <set>
#include <string>

#include "desktop/services/surroundings.h"

namespace desktop {

class PaymentStandIn {
public:
    // The surroundings outlive the stand-in.
    explicit PaymentStandIn(Surroundings& surroundings) : surroundings_(surroundings) {}

    // The kinds of the engine's plug-in host.
    int32_t load(const std::string& className);
    void unload(const std::string& className);
    // The values come as a JSON object of texts. Developer information is taken, never written to the log.
    void call(const std::string& className, const std::string& function, const std::string& json);

private:
    Surroundings& surroundings_;
    std::set<std::string> loaded_;
};

}  // namespace desktop
