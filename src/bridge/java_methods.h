// Every static method of the Java class SysFunc that the library may call. docs/embedding.md says what each does.
#pragma once

#include "bridge/java_side.h"

namespace java {

// The two key/value stores.
constexpr Method<void(String, ByteArray)> kSaveStringData{"SaveStringData"};
constexpr Method<String(String)> kLoadStringData{"LoadStringData"};
constexpr Method<void(String, int32_t)> kSaveIntData{"SaveIntData"};
constexpr Method<int32_t(String)> kLoadIntData{"LoadIntData"};
constexpr Method<void(String)> kRemoveData{"RemoveData"};
constexpr Method<void(String, ByteArray)> kSaveSdData{"SaveSDData"};
constexpr Method<String(String)> kLoadSdData{"LoadSDData"};

// The device.
constexpr Method<IntArray()> kGetCurNet{"GetCurNet"};
constexpr Method<IntArray()> kGetCurBattery{"GetCurBattery"};
constexpr Method<IntArray()> kGetCurCalendar{"GetCurCalendar"};
constexpr Method<String(int32_t)> kGetInfo{"GetInfoFormJava"};
constexpr Method<String()> kGetDeviceName{"GetDeviceName"};
constexpr Method<void(int32_t)> kQuakeTimes{"QuakeTimes"};
constexpr Method<void(String, String, int32_t)> kSetSound{"SetSound"};
constexpr Method<int32_t()> kGetSimType{"getSimType"};
constexpr Method<void(String, String)> kSendSms{"SendSMS"};
constexpr Method<String()> kGetPhoneNumber{"GetPhoneNumber"};
constexpr Method<void(String)> kInstallLocalApk{"InstallLocalAPK"};
constexpr Method<void(String)> kDeleteUpdateApk{"DeleteUpdateAPK"};

// What kGetInfo can be asked for.
enum Info : int32_t {
    kOldDeviceId = 0,
    kPackageName = 1,
    kAppVersion = 2,
    kSystemVersion = 3,
    kMacAddress = 6,
    kNewDeviceId = 7,
    kScreenInches = 8,
    kIpAddress = 9,
};

// The system's own views.
constexpr Method<void(int32_t, int32_t, int32_t)> kAddLoadingView{"AddLoadingView"};
constexpr Method<void()> kRemoveLoadingView{"RemoveLoadingView"};
constexpr Method<void(String, int32_t, int32_t)> kCreateLocalNotification{"CreateLocalNotification"};
constexpr Method<void(String, String, String, int32_t)> kSysMessageBox{"SysMessageBox"};
constexpr Method<void(String, String, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)> kWebInvoke{
    "WebInvoke_toJava"};
constexpr Method<void(String, String, int32_t, bool, int32_t)> kShowKeyboard{"showKeyboard"};
constexpr Method<void()> kHideKeyboard{"hideKeyboard"};

// The last argument of kWebInvoke.
enum WebOperation : int32_t { kOpenUrl = 1, kShowWebPage, kCloseWebPage, kRefreshWebPage, kShowLocalPage };

// The socket and the heartbeat.
constexpr Method<bool(int16_t, String)> kConnect{"Connect"};
constexpr Method<void()> kClose{"Close"};
constexpr Method<ByteArray(int32_t)> kRecv{"Recv"};
constexpr Method<int32_t(ByteArray, int32_t)> kSend{"Send"};
constexpr Method<void(bool, int32_t)> kOperateTimer{"operateTimer"};

// The plug-ins. Values travel as a JSON object of texts.
constexpr Method<int32_t(String)> kLoadPlugin{"loadPlugin"};
constexpr Method<void(String)> kUnloadPlugin{"unloadPlugin"};
constexpr Method<void(String, String, String)> kCallPlugin{"callPlugin"};

// The TV launcher and the partner SDKs.
constexpr Method<bool()> kIsTv{"isTV"};
constexpr Method<void()> kEnterTv{"EnterTV"};
constexpr Method<void()> kDo360SdkLogin{"do360SdkLogin"};
constexpr Method<void()> kGetTokenShowTtLogin{"getTokenShowTTLogin"};
constexpr Method<void(int32_t, String, String, bool)> kSharePartyTtSdk{"sharePartyTTSDK"};
constexpr Method<void(bool)> kCommendFriendsTtSdk{"commendFriendsTTSDK"};
constexpr Method<void()> kDownLoadTt{"downLoadTT"};

// Analytics.
constexpr Method<void(String, String)> kOnInitTalkingData{"onInitTalkingData"};
constexpr Method<void(String, String)> kOnEventTalkingData{"onEventTalkingData"};
constexpr Method<void(String)> kOnPlayerAccountTalkingData{"onPlayerAccountTalkingData"};
constexpr Method<void(int32_t, int32_t, String, String, String, String, String, String, String)> kOnInitVqData{
    "onInitVQData"};
constexpr Method<void(int32_t, int32_t, String, String, String, String, String, String, String, String, String, String,
                      String)>
    kOnPlayerAccountVqData{"onPlayerAccountVQData"};
constexpr Method<void(String, String, String)> kOnEventMapVqData{"onEventMapVQData"};
constexpr Method<void(String, String)> kOnEventDoubleVqData{"onEventDoubleVQData"};
constexpr Method<void(String)> kOnEventSingleVqData{"onEventSingleVQData"};
constexpr Method<void()> kOnLoginOutVqData{"onLoginOutVQData"};
constexpr Method<void(String)> kOnGameBegin{"onGameBegin"};
constexpr Method<void(String, String, String, String)> kOnGameTask{"onGameTask"};
constexpr Method<void(String, String)> kOnCostSilver{"onCostSilver"};

}  // namespace java
