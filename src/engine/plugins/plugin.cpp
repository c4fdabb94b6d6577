/*
 * Keeps the loaded plug-ins by class name and passes calls and results between the game and the
 * host. Requests go out through callFuncWithParam as a function name and a map of strings. Results
 * come back through the report functions, which post a task to the main thread; there the plug-in
 * is looked up by name and its deliver method hands the result to the listener. A host must be set
 * before load can find anything, and replacing it unloads what the old one had provided.
 */
#include "engine/plugins/plugin.h"

#include <memory>

#include "base/log.h"
#include "engine/core/main_thread.h"
#include "engine/plugins/plugin_host.h"

namespace engine {
namespace {

constexpr const char* kProductId = "productId";

// Owns the plug-ins but not the host. Entries exist only while a host is set, because setHost
// empties the map before it changes the pointer. Each plug-in has its own allocation, so pointers
// from load survive the loading of others.
struct Registry {
    PluginHost* host = nullptr;
    std::map<std::string, std::unique_ptr<Plugin>> loaded;
};

// Never destroyed: other singletons unload their plug-ins while the process ends.
Registry& registry() {
    static auto* const instance = new Registry;
    return *instance;
}

std::unique_ptr<Plugin> makePlugin(PluginKind kind, const std::string& className) {
    switch (kind) {
        case PluginKind::kPayment:
            return std::make_unique<PaymentPlugin>(className);
        case PluginKind::kLogin:
            return std::make_unique<LoginPlugin>(className);
        case PluginKind::kShare:
            return std::make_unique<SharePlugin>(className);
        case PluginKind::kPush:
            return std::make_unique<PushPlugin>(className);
        default:
            // kMissing ends here, and load passes the null on to its caller.
            return nullptr;
    }
}

template <typename Kind>
Kind* findLoaded(const std::string& className) {
    const auto found = registry().loaded.find(className);
    // The cast gives null for a plug-in of another kind, but accepts derived ones: a PaymentPlugin
    // is also found as a LoginPlugin.
    return found == registry().loaded.end() ? nullptr : dynamic_cast<Kind*>(found->second.get());
}

// The two packs are separate because the deliver methods take some arguments by const reference
// while report holds values; a single pack would be deduced in two conflicting ways.
template <typename Kind, typename... Parameters, typename... Arguments>
void report(std::string className, void (Kind::*deliver)(Parameters...), Arguments... arguments) {
    // The task holds its own copies, since the reporter's strings may be gone when it runs. It
    // holds the name and not a pointer, because the plug-in may be unloaded in between.
    postToMainThread([className = std::move(className), deliver, arguments...] {
        if (Kind* const plugin = findLoaded<Kind>(className)) {
            (plugin->*deliver)(arguments...);
        } else {
            WriteLog(0, "Dropped a result of the plug-in %s", className.c_str());
        }
    });
}

}  // namespace

void Plugin::setDebugMode(bool on) {
    // Values travel as strings, so the flag is spelled out.
    callFuncWithParam("setDebugMode", {{"on", on ? "true" : "false"}});
}

void Plugin::setDeveloperInfo(const PluginValues& info) {
    callFuncWithParam("setDeveloperInfo", info);
}

void Plugin::callFuncWithParam(std::string_view function, const PluginValues& parameters) {
    // Without a host the call is dropped, with no log and no result.
    if (registry().host) {
        registry().host->call(className_, function, parameters);
    }
}

void LoginPlugin::pluginLogin(const PluginValues& parameters) {
    callFuncWithParam("login", parameters);
}

void LoginPlugin::deliverLoginResult(LoginResult result, const PluginValues& values) {
    if (loginListener_) {
        loginListener_->onLoginResult(result, values);
    }
}

void PaymentPlugin::pay(const PluginValues& parameters) {
    // Kept for deliverPayResult, which takes the product from it. The next payment replaces it.
    lastPayment_ = parameters;
    callFuncWithParam("pay", parameters);
}

void PaymentPlugin::deliverPayResult(PluginResult result, const std::string& message, PluginValues info) {
    if (const auto product = lastPayment_.find(kProductId); product != lastPayment_.end()) {
        // insert leaves an existing key alone, so a product named in the result wins over the one
        // from the payment: "a" in the result and "b" in the payment give "a".
        info.insert(*product);
    }
    if (listener_) {
        listener_->onPayResult(result, message.c_str(), std::move(info));
    }
}

void SharePlugin::share(const PluginValues& parameters) {
    callFuncWithParam("share", parameters);
}

void SharePlugin::deliverShareResult(PluginResult result, const std::string& message) {
    if (listener_) {
        listener_->onShareResult(result, message.c_str());
    }
}

void PushPlugin::deliverBindResult(int code, const PluginValues& values) {
    if (listener_) {
        listener_->onBindResult(code, values);
    }
}

void PushPlugin::deliverNotification(const std::string& title, const std::string& description,
                                     const std::string& custom) {
    // The listener gets pointers into these strings, valid only during the call; it must copy what
    // it wants to keep.
    if (listener_) {
        listener_->onNotificationResult(title.c_str(), description.c_str(), custom.c_str());
    }
}

namespace plugins {

Plugin* load(const std::string& className) {
    // Loading a name again returns the same object without asking the host. There is no count of
    // users, so one unload ends it for all of them.
    if (Plugin* const loaded = findLoaded<Plugin>(className)) {
        return loaded;
    }
    PluginHost* const host = registry().host;
    std::unique_ptr<Plugin> plugin = makePlugin(host ? host->load(className) : PluginKind::kMissing, className);
    // A missing plug-in leaves no entry, so the next load of that name asks the host again.
    return plugin ? registry().loaded.emplace(className, std::move(plugin)).first->second.get() : nullptr;
}

void unload(const std::string& className) {
    // Extraction takes the entry out of the map but keeps it alive to the end of this block. The
    // key thus outlasts the host's call, and the plug-in is destroyed after that call. A name that
    // is not loaded gives an empty handle, and nothing happens.
    if (const auto entry = registry().loaded.extract(className)) {
        registry().host->unload(entry.key());
    }
}

void setHost(PluginHost* host) {
    // Runs while the old host is still registered, because unload calls it. Starting from begin
    // each time avoids holding an iterator to an entry that unload removes. Pointers from earlier
    // loads are invalid afterwards.
    while (!registry().loaded.empty()) {
        unload(registry().loaded.begin()->first);
    }
    registry().host = host;
}

void reportPayResult(std::string className, PluginResult result, std::string message, PluginValues info) {
    report(std::move(className), &PaymentPlugin::deliverPayResult, result, std::move(message), std::move(info));
}

void reportLoginResult(std::string className, LoginResult result, PluginValues values) {
    // The method pointer sets the kind that findLoaded looks for, so a payment plug-in receives
    // login results too.
    report(std::move(className), &LoginPlugin::deliverLoginResult, result, std::move(values));
}

void reportShareResult(std::string className, PluginResult result, std::string message) {
    report(std::move(className), &SharePlugin::deliverShareResult, result, std::move(message));
}

void reportPushBinding(std::string className, int code, PluginValues values) {
    report(std::move(className), &PushPlugin::deliverBindResult, code, std::move(values));
}

void reportPushNotification(std::string className, std::string title, std::string description, std::string custom) {
    report(std::move(className), &PushPlugin::deliverNotification, std::move(title), std::move(description),
           std::move(custom));
}

}  // namespace plugins

}  // namespace engine
