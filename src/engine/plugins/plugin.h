// The payment, login, share and push plug-ins, as the game sees them. The host does their work.
// A result arrives later, between frames, so a listener may be set after the call that leads to it. Listeners are
// not owned: set null before one is destroyed. GL thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

using PluginValues = std::map<std::string, std::string>;

// How a payment or a share ended.
enum class PluginResult { kSucceeded, kFailed, kCancelled, kTimedOut };
enum class LoginResult { kSucceeded, kNoUserId, kCancelled };

class PayResultListener {
public:
    virtual ~PayResultListener() = default;
    // The info holds "productId" when the provider's result or the payment named one.
    virtual void onPayResult(PluginResult result, const char* message, PluginValues info) = 0;
};

class LoginResultListener {
public:
    virtual ~LoginResultListener() = default;
    virtual void onLoginResult(LoginResult result, const PluginValues& values) = 0;
};

class ShareResultListener {
public:
    virtual ~ShareResultListener() = default;
    virtual void onShareResult(PluginResult result, const char* message) = 0;
};

class PushListener {
public:
    virtual ~PushListener() = default;
    virtual void onBindResult(int code, const PluginValues& values) = 0;
    virtual void onNotificationResult(const char* title, const char* description, const char* custom) = 0;
};

class Plugin {
public:
    explicit Plugin(std::string className) : className_(std::move(className)) {}
    virtual ~Plugin() = default;

    const std::string& className() const { return className_; }

    void setDebugMode(bool on);
    void setDeveloperInfo(const PluginValues& info);
    // Calls a function that only this plug-in has.
    void callFuncWithParam(std::string_view function, const PluginValues& parameters = {});

private:
    std::string className_;
};

class LoginPlugin : public Plugin {
public:
    using Plugin::Plugin;

    void pluginLogin(const PluginValues& parameters);
    void setLoginListener(LoginResultListener* listener) { loginListener_ = listener; }
    void deliverLoginResult(LoginResult result, const PluginValues& values);

private:
    LoginResultListener* loginListener_ = nullptr;
};

// A partner channel's one plug-in takes the payments and logs the player in.
class PaymentPlugin : public LoginPlugin {
public:
    using LoginPlugin::LoginPlugin;

    void pay(const PluginValues& parameters);
    void setResultListener(PayResultListener* listener) { listener_ = listener; }
    void deliverPayResult(PluginResult result, const std::string& message, PluginValues info);

private:
    PayResultListener* listener_ = nullptr;
    PluginValues lastPayment_;
};

class SharePlugin : public Plugin {
public:
    using Plugin::Plugin;

    void share(const PluginValues& parameters);
    void setResultListener(ShareResultListener* listener) { listener_ = listener; }
    void deliverShareResult(PluginResult result, const std::string& message);

private:
    ShareResultListener* listener_ = nullptr;
};

class PushPlugin : public Plugin {
public:
    using Plugin::Plugin;

    void setPushListener(PushListener* listener) { listener_ = listener; }
    void deliverBindResult(int code, const PluginValues& values);
    void deliverNotification(const std::string& title, const std::string& description, const std::string& custom);

private:
    PushListener* listener_ = nullptr;
};

namespace plugins {

// The plug-in of that class, which stays valid until it is unloaded; null when the host has none. Cast it to the
// kind that is expected.
Plugin* load(const std::string& className);
void unload(const std::string& className);

}  // namespace plugins

}  // namespace engine
