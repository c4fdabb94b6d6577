/*
 * Supplies the answers used where a program overrides nothing: the system's id files, a two-button
 * box for a payment, and an immediate cancel for a partner login.
 */
#include "desktop/services/surroundings.h"

namespace desktop {
namespace {

constexpr int kPayButton = 0;
constexpr int kPaid = 0;
constexpr int kCancelled = 2;

}  // namespace

std::vector<std::string> Surroundings::machineIdFiles() {
    return {"/etc/machine-id", "/var/lib/dbus/machine-id"};
}

void Surroundings::askForPayment(PaymentRequest request, PaymentAnswer answer) {
    std::string text = request.className;
    if (const auto name = request.parameters.find("productName"); name != request.parameters.end()) {
        text = name->second;
    }
    showMessageBox({.title = "支付",
                    .text = text,
                    .buttons = {"支付", "取消"},
                    .answered = [answer = std::move(answer)](int button) {
                        // Button 0 reports 0, paid; any other index, such as 1 for 取消, reports 2,
                        // cancelled.
                        answer(button == kPayButton ? kPaid : kCancelled, "");
                    }});
}

void Surroundings::askForPartnerLogin(PaymentRequest, PartnerLoginAnswer answer) {
    answer(kCancelled, {});
}

}  // namespace desktop
