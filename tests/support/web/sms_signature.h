// Whether a request to the SMS and password service is signed as the service checks it: every field but the
// signature, in the order of their names, as name=value without separators, then the service's key. Written apart
// from the client's code, so that a mirrored mistake shows.
#pragma once

#include <string>

#include "support/web/scripted_web.h"

bool smsSignatureHolds(const WebRequest& request, const std::string& key);
