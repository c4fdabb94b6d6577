#include "desktop/services/payment_stand_in.h"

#include "base/log.h"
#include "bridge/engine_services.h"
#include "engine/plugins/plugin_host.h"

namespace desktop {
namespace {

constexpr std::string_view kPaymentPrefix = "IAP";
constexpr std::string_view kPay = "pay";
constexpr std::string_view kLogin = "login";
constexpr const char* kProductId = "productId";

}  // namespace

int32_t PaymentStandIn::load(const std::string& className) {
    if (!className.starts_with(kPaymentPrefix)) {
        return static_cast<int32_t>(engine::PluginKind::kMissing);
    }
    loaded_.insert(className);
    WriteLog(0, "The payment stand-in loads %s", className.c_str());
    return static_cast<int32_t>(engine::PluginKind::kPayment);
}

void PaymentStandIn::unload(const std::string& className) {
    loaded_.erase(className);
}

void PaymentStandIn::call(const std::string& className, const std::string& function, const std::string& json) {
    if (!loaded_.contains(className)) {
        return;
    }
    WriteLog(0, "The payment stand-in's %s: %s", className.c_str(), function.c_str());
    if (function == kLogin) {
        surroundings_.askForPartnerLogin({.className = className, .parameters = java::parsePluginValues(json)},
                                         [className](int code, std::map<std::string, std::string> values) {
                                             engine::plugins::reportLoginResult(
                                                 className, static_cast<engine::LoginResult>(code), std::move(values));
                                         });
        return;
    }
    if (function != kPay) {
        return;
    }
    PaymentRequest request{.className = className, .parameters = java::parsePluginValues(json)};
    // A provider names the product it sold; some payments carry no id of it, so the plug-in stands in.
    const auto named = request.parameters.find(kProductId);
    const std::string product = named == request.parameters.end() || named->second.empty() ? className : named->second;
    surroundings_.askForPayment(std::move(request), [className, product](int code, std::string message) {
        engine::plugins::reportPayResult(className, static_cast<engine::PluginResult>(code), std::move(message),
                                         {{kProductId, product}});
    });
}

}  // namespace desktop
