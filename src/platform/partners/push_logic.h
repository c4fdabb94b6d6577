// The push service: its plug-in, the ids that it was bound with, and the device's last position.
#pragma once

#include <cstdint>
#include <string>

#include "engine/plugins/plugin.h"

class CLLocationListern {
public:
    virtual ~CLLocationListern() = default;
    // A result of 0 is a position.
    virtual void OnCLLocationListernNotify(int result, double latitude, double longitude) = 0;
};

class PushLogic : public CLLocationListern, public engine::PushListener {
public:
    static PushLogic* sharedPushLogic();

    // After a failure, the next call tries again.
    void loadPushBaidu();
    void unloadPushBaidu();
    void onBindResult(int code, const engine::PluginValues& values) override;
    void onNotificationResult(const char* title, const char* description, const char* custom) override;
    bool ObtainPushBaseInfo() const { return bound_ && plugin_; }
    bool ObtainPushAccountInfo() const { return ObtainPushBaseInfo(); }

    void OnCLLocationListernNotify(int result, double latitude, double longitude) override;
    void setLatitudeAndLongitude(double latitude, double longitude);
    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }

    static void CreateLocalNotification(int32_t delaySeconds, const char* text, int id);
    // The Java side offers no removal.
    static void RemoveLocalNotification(int /*id*/) {}

private:
    bool bound_ = false;
    std::string appId_;
    std::string channelId_;
    std::string userId_;
    double latitude_ = 0;
    double longitude_ = 0;
    engine::PushPlugin* plugin_ = nullptr;
};
