// The host's side of the plug-ins: it says which exist, does their work and reports their results.
#pragma once

#include <string>
#include <string_view>

#include "engine/plugins/plugin.h"

namespace engine {

enum class PluginKind { kMissing, kPayment, kLogin, kShare, kPush };

class PluginHost {
public:
    virtual ~PluginHost() = default;

    virtual PluginKind load(const std::string& className) = 0;
    virtual void unload(const std::string& className) = 0;
    // "setDebugMode" (with "on"), "setDeveloperInfo", "pay", "login", "share", or a function of the plug-in's own.
    virtual void call(const std::string& className, std::string_view function, const PluginValues& values) = 0;
};

namespace plugins {

// Unloads the plug-ins of the previous host. The host lives until another is set, or null.
void setHost(PluginHost* host);

// Any thread may report. A result for a plug-in that is not loaded, or is of another kind, is dropped.
void reportPayResult(std::string className, PluginResult result, std::string message, PluginValues info);
void reportLoginResult(std::string className, LoginResult result, PluginValues values);
void reportShareResult(std::string className, PluginResult result, std::string message);
void reportPushBinding(std::string className, int code, PluginValues values);
void reportPushNotification(std::string className, std::string title, std::string description, std::string custom);

}  // namespace plugins

}  // namespace engine
