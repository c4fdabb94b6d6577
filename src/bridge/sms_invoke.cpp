#include "bridge/sms_invoke.h"

#include "bridge/java_methods.h"
#include "bridge/java_texts.h"
#include "engine/core/main_thread.h"

namespace {

CSmsListern* smsListener = nullptr;

}  // namespace

void CSmsInvoke::AttachListener(CSmsListern* listener) {
    smsListener = listener;
}

void CSmsInvoke::SendSMS(const char* number, const char* message) {
    java::kSendSms(java::text(number), java::text(message));
}

bool CSmsInvoke::GetPhoneNumber(std::string& out) {
    return java::takeIfPresent(java::kGetPhoneNumber(), out);
}

void CSmsInvoke::onSmsReceive(std::string number, std::string message) {
    engine::postToMainThread([number = std::move(number), message = std::move(message)] {
        if (smsListener) {
            smsListener->OnSmsReceive(number.c_str(), message.c_str());
        }
    });
}
