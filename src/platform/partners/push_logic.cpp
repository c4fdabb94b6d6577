/*
 * Loads the push plug-in, listens to its binding and notifications, and keeps the device's
 * position. The work starts with loadPushBaidu(), which registers the shared object as the
 * plug-in's listener; the ids then arrive through onBindResult(). ObtainPushBaseInfo() answers
 * true once that has happened, as long as the plug-in is loaded. Position updates don't depend on
 * the plug-in.
 */
#include "platform/partners/push_logic.h"

#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "platform/lookup.h"

namespace {

constexpr const char* kPluginName = "PushBaidu";

}  // namespace

PushLogic* PushLogic::sharedPushLogic() {
    // Created at first use and not destroyed at exit, so the listener pointer given to the plug-in
    // stays valid.
    static PushLogic* const shared = new PushLogic();
    return shared;
}

void PushLogic::loadPushBaidu() {
    if (plugin_) {
        return;
    }
    // The cast gives null when the loaded plug-in is of another type, and the set-up below is then
    // skipped.
    plugin_ = dynamic_cast<engine::PushPlugin*>(engine::plugins::load(kPluginName));
    if (plugin_) {
        plugin_->setDebugMode(true);
        plugin_->setDeveloperInfo({{"API_KEY", deploymentSettings().get(Setting::kPushKey)}});
        plugin_->setPushListener(this);
    }
}

void PushLogic::unloadPushBaidu() {
    if (plugin_) {
        engine::plugins::unload(kPluginName);
        // Clearing the pointer lets loadPushBaidu() load again and makes ObtainPushBaseInfo()
        // answer false, although bound_ stays set.
        plugin_ = nullptr;
    }
}

void PushLogic::onBindResult(int /*code*/, const engine::PluginValues& values) {
    copyFound(findValue(values, "app_id"), appId_);
    copyFound(findValue(values, "channel_id"), channelId_);
    copyFound(findValue(values, "user_id"), userId_);
    WriteLog(0, "PushLogic --- %zu app_id : %s, user_id : %s, channel_id : %s", values.size(),
             loggedText(appId_).c_str(), loggedText(userId_).c_str(), loggedText(channelId_).c_str());
    bound_ = true;
}

void PushLogic::onNotificationResult(const char* title, const char* description, const char* custom) {
    WriteLog(0, "PushLogic::onNotificationResult title: %s, desc: %s, custom: %s",
             loggedText(textOrEmpty(title)).c_str(), loggedText(textOrEmpty(description)).c_str(),
             loggedText(textOrEmpty(custom)).c_str());
}

void PushLogic::OnCLLocationListernNotify(int result, double latitude, double longitude) {
    // A failure replaces the last position with 0, 0 instead of keeping an old one.
    latitude_ = result == 0 ? latitude : 0;
    longitude_ = result == 0 ? longitude : 0;
}

void PushLogic::setLatitudeAndLongitude(double latitude, double longitude) {
    latitude_ = latitude;
    longitude_ = longitude;
    WriteLog(0, "setLatitudeAndLongitude1: %lf", latitude);
    WriteLog(0, "setLatitudeAndLongitude2: %lf", longitude);
}

void PushLogic::CreateLocalNotification(int32_t delaySeconds, const char* text, int id) {
    WriteLog(0, "ntfalm cpp CreateLocalNotification: %d %s %d", delaySeconds, loggedText(textOrEmpty(text)).c_str(),
             id);
    SysFunc::CreateLocalNotification(delaySeconds, text, id);
}
