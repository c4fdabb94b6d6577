// The device as the game sees it: stored values, device information and small system services, all on the Java side.
// A call that cannot be made gives the default: false, 0, an empty text, or outputs left as they were.
// A null text counts as an empty one.
#pragma once

#include <cstdint>
#include <string>

class SysFunc {
public:
    // The two key/value stores. An empty key or value stores nothing, and a failed load leaves the output alone.

    static void SaveStringData(const char* key, const char* value);
    static bool LoadStringData(const char* key, std::string& out);
    static void SaveIntData(const char* key, int value);
    static int LoadIntData(const char* key);
    static void RemoveData(const char* key);
    static void SaveStorageData(const char* key, const char* value);
    static bool LoadStorageData(const char* key, std::string& out);

    // The wire's charset, which despite the names is GB2312. Always true: a failure gives the empty text.

    static bool GB_18030_2000ToUTF_8(const char* in, std::string& out);
    static bool UTF_8ToGB_18030_2000(const char* in, std::string& out);

    // The device's state. Always true.

    static constexpr int kNoNetwork = 0;
    static bool GetCurNet(int& type, int& level, int& levels);
    static bool GetCurBattery(int& level, int& scale, int& status, int& plugged);
    static bool GetCurCalendar(int& year, int& month, int& day, int& hour, int& minute, int& second);

    // The device's texts, empty when unknown. Always true.

    static bool GetUniqueIdentifier(std::string& out);
    static bool GetBundleIdentifierKey(std::string& out);
    static bool GetBundleVersion(std::string& out);
    static bool GetSystemVersion(std::string& out);
    static bool MacAddress(std::string& out);
    static bool GetScreenInch(std::string& out);
    static bool GetIPAddress(std::string& out);
    static bool GetDeviceMode(std::string& out);
    // The name that the owner gave the device is not available: always false.
    static bool GetDeviceName(std::string& out);

    // The data model decides which form of the device id is asked for. Until it supplies the query, the old one is.
    static void setNewUniqueQuery(bool (*isNewUnique)());

    // The screen.

    static int GetScreenWidth();
    static int GetScreenHeight();
    // True for a screen of less than six inches, and for one of unknown size.
    static bool IsIPhone();

    // Services.

    static void PrintLog(const char* text);
    static void AddLoadingView(int x, int y, int kind);
    static void RemoveLoadingView();
    // Vibrates if the player has switched that on. Always true.
    static bool QuakeOneTime();
    static void SetSound(const char* first, const char* second, int number);
    static void CreateLocalNotification(int32_t delaySeconds, const char* text, int id);
    // The Java side offers no removal, so a notification stays scheduled.
    static void RemoveLocalNotification(int /*id*/) {}
    static void RemoveAllLocalNotifications() {}
    static void InstallUpdateAPK(const char* path);
    static void DeleteUpdateAPK(const char* path);
};

// The stored text that switches vibration on, as a number other than 0.
constexpr const char* kQuakeAlarmKey = "KW_DATA_QUAKE_ALARM";
