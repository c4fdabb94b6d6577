// What a signed request to the guest account service carries, read as the service reads it: the arguments
// deciphered with the area's key, and whether the signature holds. Written apart from the client's code, so that a
// mirrored mistake shows.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>

#include "support/web/scripted_web.h"

// Nothing when the body's args do not decipher to a JSON object under the key.
std::optional<Json::Value> decipheredArgs(const WebRequest& request, const std::string& key);
// The signature over the body's appid, args and token as sent, and the key.
bool guestSignatureHolds(const WebRequest& request, const std::string& key);
// The lower-case hexadecimal MD5 of the text.
std::string md5Hex(const std::string& text);
