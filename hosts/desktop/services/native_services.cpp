#include "desktop/services/native_services.h"

#include <strings.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "base/base_func.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/device_binding.h"
#include "bridge/java_methods.h"
#include "bridge/sys_func.h"
#include "engine/files/file_system.h"
#include "engine/plugins/plugin_host.h"

namespace desktop {
namespace {

using java::ByteArray;
using java::IntArray;
using java::String;

constexpr const char* kDeviceIdKey = "deviceId";
constexpr const char* kMacAddressKey = "macAddress";
constexpr const char* kPackageName = "com.vq.mahjong";
constexpr const char* kDeviceModel = "Linux Desktop";
constexpr const char* kScreenInches = "15.6";
constexpr const char* kButtonSeparator = "|";

constexpr int32_t kLocalNetwork = 1;
constexpr int32_t kSignalLevels = 5;
constexpr int32_t kBatteryScale = 100;
enum BatteryStatus : int32_t { kCharging = 2, kDischarging = 3, kFull = 5 };

std::string randomHexBytes(int count, const char* separator) {
    std::random_device random;
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += formatText("%s%02x", index == 0 ? "" : separator, random() & 0xFF);
    }
    return text;
}

// Both are made up once, so that the servers recognise the installation and learn nothing of the machine.
void completeIdentity(KeyValueStore& identity) {
    if (identity.get(kDeviceIdKey).empty()) {
        identity.set(kDeviceIdKey, randomHexBytes(16, ""));
    }
    if (identity.get(kMacAddressKey).empty()) {
        identity.set(kMacAddressKey, "02:" + randomHexBytes(5, ":"));
    }
}

// The machine's and the user's ids, which a copied data folder does not carry: with the made-up device id, they bind
// the saved passwords to this machine and user. Without a machine id, the user's id alone binds them.
std::string machineBinding(Surroundings& surroundings) {
    std::string machine;
    for (const std::string& path : surroundings.machineIdFiles()) {
        const std::string text = readFile(path).value_or("");
        const size_t start = text.find_first_not_of(" \t\r\n");
        if (start != std::string::npos) {
            machine = text.substr(start, text.find_last_not_of(" \t\r\n") + 1 - start);
            break;
        }
    }
    return "machine " + machine + "\nuser " + std::to_string(getuid());
}

std::string systemVersion() {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.release, strspn(system.release, "0123456789.")) : "";
}

bool isWebAddress(const std::string& address) {
    const auto startsWith = [&address](std::string_view scheme) {
        return strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    };
    const auto isControl = [](char letter) { return static_cast<unsigned char>(letter) < ' '; };
    return (startsWith("http://") || startsWith("https://")) && std::none_of(address.begin(), address.end(), isControl);
}

template <typename Result, typename... Parameters, typename Handler, size_t... kIndices>
java::Value callWith(const Handler& handler, [[maybe_unused]] std::span<const java::Value> arguments,
                     std::index_sequence<kIndices...>) {
    if constexpr (std::is_void_v<Result>) {
        handler(std::get<Parameters>(arguments[kIndices])...);
        return {};
    } else {
        return static_cast<Result>(handler(std::get<Parameters>(arguments[kIndices])...));
    }
}

}  // namespace

const char* version() {
    return VELMORA_VERSION;
}

NativeServices::NativeServices(const std::string& dataFolder, bool tv, Surroundings& surroundings)
    : surroundings_(surroundings),
      firstStore_(dataFolder + "preferences.store"),
      secondStore_(dataFolder + "storage.store"),
      identity_(dataFolder + "device.store"),
      payments_(surroundings) {
    if (firstStore_.wasDamaged() || secondStore_.wasDamaged() || identity_.wasDamaged()) {
        surroundings_.showMessageBox(
            {.title = "提示", .text = "部分本地记录已损坏，无法读取。原文件保留在 " + dataFolder, .buttons = {"确定"}});
    }
    completeIdentity(identity_);
    device_binding::set(machineBinding(surroundings_));
    serveStores();
    serveDevice(tv);
    serveViews();
    serveLink();
    servePlugins();
    java::setSide(this);
    engine::plugins::setHost(&plugins_);
}

NativeServices::~NativeServices() {
    engine::plugins::setHost(nullptr);
    surroundings_.setHeartbeat(std::nullopt);
    socket_.close();
    java::setSide(nullptr);
    device_binding::set("");
}

java::Value NativeServices::call(const char* name, const std::string& signature,
                                 std::span<const java::Value> arguments) {
    const auto found = handlers_.find(name + signature);
    if (found == handlers_.end()) {
        WriteLog(0, "%s is not available on a desktop", name);
        return {};
    }
    return found->second(arguments);
}

template <typename Result, typename... Parameters, typename Handler>
void NativeServices::serve(const java::Method<Result(Parameters...)>& method, Handler handler) {
    handlers_[method.name + method.signature()] = [handler](std::span<const java::Value> arguments) {
        return callWith<Result, Parameters...>(handler, arguments, std::index_sequence_for<Parameters...>());
    };
}

void NativeServices::serveStores() {
    serve(java::kSaveStringData,
          [this](const String& key, const ByteArray& value) { firstStore_.set(key, value.bytes); });
    serve(java::kLoadStringData, [this](const String& key) { return firstStore_.get(key); });
    serve(java::kSaveIntData,
          [this](const String& key, int32_t value) { firstStore_.set(key, std::to_string(value)); });
    serve(java::kLoadIntData, [this](const String& key) { return leadingInteger(firstStore_.get(key)); });
    serve(java::kRemoveData, [this](const String& key) { firstStore_.remove(key); });
    serve(java::kSaveSdData, [this](const String& key, const ByteArray& value) { secondStore_.set(key, value.bytes); });
    serve(java::kLoadSdData, [this](const String& key) { return secondStore_.get(key); });
}

void NativeServices::serveDevice(bool tv) {
    serve(java::kIsTv, [tv] { return tv; });
    serve(java::kGetDeviceName, [] { return kDeviceModel; });
    serve(java::kGetInfo, [this](int32_t info) { return deviceText(info); });
    serve(java::kGetCurNet, [this] {
        return surroundings_.ipAddress().empty() ? IntArray{SysFunc::kNoNetwork, 0, kSignalLevels}
                                                 : IntArray{kLocalNetwork, kSignalLevels, kSignalLevels};
    });
    serve(java::kGetCurBattery, [this] {
        const Battery battery = surroundings_.battery();
        const int32_t status = battery.charging ? kCharging : battery.plugged ? kFull : kDischarging;
        return IntArray{battery.percent, kBatteryScale, status, battery.plugged};
    });
    serve(java::kGetCurCalendar, [] {
        const CalendarTime now = currentCalendar();
        return IntArray{now.year, now.month, now.day, now.hour, now.minute, now.second};
    });
}

void NativeServices::serveViews() {
    serve(java::kSysMessageBox, [this](const String& title, const String& text, const String& buttons, int32_t id) {
        MessageBox box{.title = title, .text = text, .notifyId = id};
        CBaseFunc::stovs(buttons, kButtonSeparator, box.buttons);
        surroundings_.showMessageBox(std::move(box));
    });
    serve(java::kWebInvoke, [this](const String& address, const String& /*title*/, int32_t, int32_t, int32_t, int32_t,
                                   int32_t, int32_t, int32_t operation) { openWebPage(address, operation); });
}

void NativeServices::servePlugins() {
    serve(java::kLoadPlugin, [this](const String& className) { return payments_.load(className); });
    serve(java::kUnloadPlugin, [this](const String& className) { payments_.unload(className); });
    serve(java::kCallPlugin, [this](const String& className, const String& function, const String& values) {
        payments_.call(className, function, values);
    });
}

void NativeServices::serveLink() {
    serve(java::kConnect,
          [this](int16_t port, const String& host) { return socket_.connect(host, static_cast<uint16_t>(port)); });
    serve(java::kClose, [this] { socket_.close(); });
    serve(java::kRecv, [this](int32_t maxBytes) { return ByteArray{socket_.receive(std::max(maxBytes, 0))}; });
    serve(java::kSend, [this](const ByteArray& packet, int32_t count) {
        return socket_.send(std::string_view(packet.bytes).substr(0, std::max(count, 0)));
    });
    serve(java::kOperateTimer, [this](bool start, int32_t period) {
        surroundings_.setHeartbeat(start && period > 0 ? std::optional(std::chrono::milliseconds(period))
                                                       : std::nullopt);
    });
}

std::string NativeServices::deviceText(int32_t info) {
    switch (info) {
        case java::kOldDeviceId:
        case java::kNewDeviceId:
            return identity_.get(kDeviceIdKey);
        case java::kMacAddress:
            return identity_.get(kMacAddressKey);
        case java::kPackageName:
            return kPackageName;
        case java::kAppVersion:
            return version();
        case java::kSystemVersion:
            return systemVersion();
        case java::kScreenInches:
            return kScreenInches;
        case java::kIpAddress:
            return surroundings_.ipAddress();
        default:
            return "";
    }
}

// An address is never logged: it may carry the player's session.
void NativeServices::openWebPage(const std::string& address, int32_t operation) {
    if (operation == java::kShowLocalPage) {
        openPackagedPage(address);
    } else if (operation != java::kOpenUrl && operation != java::kShowWebPage) {
        WriteLog(0, "Web view operation %d is not available on a desktop", operation);
    } else if (isWebAddress(address)) {
        surroundings_.openInBrowser(address);
    } else {
        WriteLog(0, "Refused to open an address that is not http or https");
    }
}

// A page that the game ships, in the browser. Only names within the assets: none that leads out of them.
void NativeServices::openPackagedPage(const std::string& name) {
    const bool inside = !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
                        name.find('\\') == std::string::npos;
    if (!inside || !engine::files::exists(name)) {
        WriteLog(0, "Refused to open a packaged page that the game does not ship");
        return;
    }
    surroundings_.openInBrowser("file://" + engine::files::fullPath(name));
}

}  // namespace desktop
