#include "lobby/accounts/form/sms_service.h"

#include <utility>

#include "base/settings.h"

void askSmsService(HTTPREQTYPES kind, const std::string& path, HttpManager::Parameters parameters) {
    HttpManager::sharedHttpManager()->HttpRequestByShangHai(kind, deploymentSettings().get(Setting::kSmsServiceUrl),
                                                            path, std::move(parameters));
}
