#include "bridge/sys_func.h"

#include <atomic>

#include "base/charset.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/java_methods.h"
#include "bridge/java_texts.h"
#include "engine/scene/director.h"

namespace {

constexpr const char* kDefaultDeviceModel = "Android Phone";
constexpr int32_t kSmallestTabletInches = 6;
constexpr int32_t kVibrationMilliseconds = 500;

std::atomic<bool (*)()> newUniqueQuery = nullptr;

bool isEmpty(const char* text) {
    return textOrEmpty(text).empty();
}

void save(const java::Method<void(java::String, java::ByteArray)>& method, const char* key, const char* value) {
    if (!isEmpty(key) && !isEmpty(value)) {
        method(key, {value});
    }
}

bool load(const java::Method<java::String(java::String)>& method, const char* key, std::string& out) {
    return !isEmpty(key) && java::takeIfPresent(method(key), out);
}

// Sets every output or, when the array is too short, none.
template <typename... Outputs>
bool unpack(const java::IntArray& values, Outputs&... outputs) {
    if (values.size() < sizeof...(outputs)) {
        return false;
    }
    auto next = values.begin();
    ((outputs = *next++), ...);
    return true;
}

bool getInfo(java::Info info, std::string& out) {
    out = java::kGetInfo(info);
    return true;
}

}  // namespace

void SysFunc::SaveStringData(const char* key, const char* value) {
    save(java::kSaveStringData, key, value);
}

bool SysFunc::LoadStringData(const char* key, std::string& out) {
    return load(java::kLoadStringData, key, out);
}

void SysFunc::SaveIntData(const char* key, int value) {
    if (!isEmpty(key)) {
        java::kSaveIntData(key, value);
    }
}

int SysFunc::LoadIntData(const char* key) {
    return isEmpty(key) ? 0 : java::kLoadIntData(key);
}

void SysFunc::RemoveData(const char* key) {
    if (!isEmpty(key)) {
        java::kRemoveData(key);
    }
}

void SysFunc::SaveStorageData(const char* key, const char* value) {
    save(java::kSaveSdData, key, value);
}

bool SysFunc::LoadStorageData(const char* key, std::string& out) {
    return load(java::kLoadSdData, key, out);
}

bool SysFunc::GB_18030_2000ToUTF_8(const char* in, std::string& out) {
    out = gb2312ToUtf8(textOrEmpty(in));
    return true;
}

bool SysFunc::UTF_8ToGB_18030_2000(const char* in, std::string& out) {
    out = utf8ToGb2312(textOrEmpty(in));
    return true;
}

bool SysFunc::GetCurNet(int& type, int& level, int& levels) {
    if (unpack(java::kGetCurNet(), type, level, levels)) {
        WriteLog(0, "jvqdebug GetCurNB type:%d-level:%d-alllevel:%d", type, level, levels);
    }
    return true;
}

bool SysFunc::GetCurBattery(int& level, int& scale, int& status, int& plugged) {
    if (unpack(java::kGetCurBattery(), level, scale, status, plugged)) {
        WriteLog(0, "jvqdebug GetCurNB level:%d-scale:%d-status:%d-plugged:%d", level, scale, status, plugged);
    }
    return true;
}

bool SysFunc::GetCurCalendar(int& year, int& month, int& day, int& hour, int& minute, int& second) {
    unpack(java::kGetCurCalendar(), year, month, day, hour, minute, second);
    return true;
}

bool SysFunc::GetUniqueIdentifier(std::string& out) {
    const auto isNewUnique = newUniqueQuery.load();
    return getInfo(isNewUnique && isNewUnique() ? java::kNewDeviceId : java::kOldDeviceId, out);
}

bool SysFunc::GetBundleIdentifierKey(std::string& out) {
    return getInfo(java::kPackageName, out);
}

bool SysFunc::GetBundleVersion(std::string& out) {
    return getInfo(java::kAppVersion, out);
}

bool SysFunc::GetSystemVersion(std::string& out) {
    return getInfo(java::kSystemVersion, out);
}

bool SysFunc::MacAddress(std::string& out) {
    return getInfo(java::kMacAddress, out);
}

bool SysFunc::GetScreenInch(std::string& out) {
    return getInfo(java::kScreenInches, out);
}

bool SysFunc::GetIPAddress(std::string& out) {
    return getInfo(java::kIpAddress, out);
}

bool SysFunc::GetDeviceMode(std::string& out) {
    if (!java::takeIfPresent(java::kGetDeviceName(), out)) {
        out = kDefaultDeviceModel;
    }
    return true;
}

bool SysFunc::GetDeviceName(std::string& /*out*/) {
    return false;
}

void SysFunc::setNewUniqueQuery(bool (*isNewUnique)()) {
    newUniqueQuery = isNewUnique;
}

int SysFunc::GetScreenWidth() {
    return static_cast<int>(engine::Director::instance().windowSize().width);
}

int SysFunc::GetScreenHeight() {
    return static_cast<int>(engine::Director::instance().windowSize().height);
}

bool SysFunc::IsIPhone() {
    std::string text;
    GetScreenInch(text);
    // The fraction cannot move a size across a whole number of inches.
    return leadingInteger(text) < kSmallestTabletInches;
}

void SysFunc::PrintLog(const char* text) {
    WriteLog(0, "%s", java::text(text).c_str());
}

void SysFunc::AddLoadingView(int x, int y, int kind) {
    java::kAddLoadingView(x, y, kind);
}

void SysFunc::RemoveLoadingView() {
    java::kRemoveLoadingView();
}

bool SysFunc::QuakeOneTime() {
    std::string setting;
    if (LoadStringData(kQuakeAlarmKey, setting) && leadingInteger(setting) != 0) {
        java::kQuakeTimes(kVibrationMilliseconds);
    }
    return true;
}

void SysFunc::SetSound(const char* first, const char* second, int number) {
    if (!isEmpty(first)) {
        java::kSetSound(first, java::text(second), number);
    }
}

void SysFunc::CreateLocalNotification(int32_t delaySeconds, const char* text, int id) {
    const java::String message = java::text(text);
    WriteLog(0, "CreateLocalNotification_android: %d %s %d", delaySeconds, loggedText(message).c_str(), id);
    java::kCreateLocalNotification(message, delaySeconds, id);
}

void SysFunc::InstallUpdateAPK(const char* path) {
    java::kInstallLocalApk(java::text(path));
}

void SysFunc::DeleteUpdateAPK(const char* path) {
    java::kDeleteUpdateApk(java::text(path));
}
