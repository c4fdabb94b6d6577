// The SMS and password service of the account panels (binding, password retrieval and change): sends a request to
// the deployment's service.
#pragma once

#include <string>

#include "platform/http/http_manager.h"
#include "platform/http/request_kinds.h"

// A request of that kind to the path under the SMS service's address; its reply comes back with the kind.
void askSmsService(HTTPREQTYPES kind, const std::string& path, HttpManager::Parameters parameters);
