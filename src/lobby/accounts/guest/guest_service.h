// The signed requests of the guest account service, which the guest login, the partner login and the password change
// of a guest all post to.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>

#include "base/types.h"
#include "platform/http/request_kinds.h"
#include "platform/lenient_json.h"

class CHint;

namespace guest_service {

// The device's id for the service: the digest of its unique id and its MAC address.
std::string openUdid();
// The arguments that every device request carries: area, game and device.
Json::Value deviceArguments(int32_t appId);
// One line, members sorted, every character beyond ASCII as a \u escape, and a final newline, as the service's own
// clients write it.
std::string writeArguments(const Json::Value& arguments);
// The four values of a signed request, the arguments enciphered under the area's key.
struct SignedValues {
    std::string appId;
    std::string token;
    std::string args;  // enciphered and URL-encoded
    std::string signature;
};
SignedValues sign(int32_t appId, const Json::Value& arguments);
// "appid=…&token=…&args=…&signature=…".
std::string signedBody(int32_t appId, const Json::Value& arguments);
// Posts to "/index.php" with that query, such as "c=newreg&a=check&datatype=json".
void post(HTTPREQTYPES kind, const std::string& query, int32_t appId, const Json::Value& arguments);
// The service's reply when it gave an account; otherwise nothing, after a box that says why: the caller's text for a
// failed request, the reply that cannot be read, or the service's own refusal, which is also logged.
std::optional<LenientJson> acceptedReply(CHint& hint, LONG status, const char* text, const char* failedRequest);

}  // namespace guest_service
