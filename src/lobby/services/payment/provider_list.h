// Every payment provider, written once: the SDK types, the manager's plug-in places and accessors, the plug-in
// classes, the purchase logic's builders and their log labels are all read from this list.
//
// A row with a plug-in is PLUGIN(name, SDK type, plug-in class, accessor, load, unload, builder, log label), in the
// order of the manager's plug-in places (and so of its accessors); a row without one is PLAIN(name, SDK type, builder,
// log label). The name gives the SDK type's constant, SdkType::k<name>, and the place, k<name>Slot. What each
// provider's plug-in is given (developer information, payment parameters) lives beside the code that hands it over,
// keyed by these constants.
#pragma once

#include <cstdint>

using SDKID = int32_t;

// clang-format off
#define VELMORA_PAYMENT_PROVIDERS(PLUGIN, PLAIN)                                                                      \
    PLUGIN(Iapppay, 1, "IAPIapppay", GetIAPIapppay, LoadIAPIapppay, UnLoadIAPIapppay, PayIapppay,                     \
           "CRL:插件支付(爱贝)")                                                                                      \
    PLUGIN(Unipay, 2, "IAPUnipay", GetIAPUnipay, LoadIAPUnipay, UnLoadIAPUnipay, PayUnipay, "CRL:插件支付(沃联通)")   \
    PLUGIN(Cmpay, 3, "IAPCmpay", GetIAPCmpay, LoadIAPCmpay, UnLoadIAPCmpay, PayCmpay, "CRL:插件支付(移动MM)")         \
    PLUGIN(Ctcpay, 4, "IAPCtcpay", GetIAPCtcpay, LoadIAPCtcpay, UnloadIAPCtcpay, PayCtcpay,                           \
           "CRL:插件支付(电信爱游戏)")                                                                                \
    PLUGIN(GameBase, 6, "IAPCmgame", GetIAPCmgame, LoadGameBase, UnLoadGameBase, PayGameBase,                         \
           "CRL:插件支付(移动基地)")                                                                                  \
    PLUGIN(GameBaseChannel, 8, "IAPCmgameCh", GetIAPCmgameChannel, LoadGameBaseChannel, UnLoadGameBaseChannel,        \
           PayGameBaseChannel, "CRL:插件支付(移动基地渠道)")                                                          \
    PLUGIN(AppStore, 100, "IAPAppStore", GetIAPAppStore, LoadIAPAppStore, UnLoadIAPAppStore, PayAppStore,             \
           "CRL:插件支付(苹果官网)")                                                                                  \
    PLUGIN(AlipayTV, 7, "IAPAlipay", GetIAPAlipayTV, LoadIAPAPAlipayTV, UnloadIAPAlipayTV, PayAlipayTV,               \
           "CRL:插件支付(阿里TV)")                                                                                    \
    PLUGIN(Oppo, 9, "IAPOppo", GetIAPOppo, LoadIAPOppo, UnloadIAPOppo, PayPluginOppo, "CRL:插件支付(OPPO)")           \
    PLUGIN(360, 10, "IAP360", GetIAP360, LoadIAP360, UnloadIAP360, PayPlugin360, "CRL:插件支付(360)")                 \
    PLUGIN(Atet, 11, "IAPAtetTV", GetIAPAtet, LoadIAPAtet, UnloadIAPAtet, PayAtet, "CRL:插件支付(联通ATET(TV))")      \
    PLUGIN(Hisense, 12, "IAPHisenseTV", GetIAPHisense, LoadIAPHisense, UnloadIAPHisense, PayHisense,                  \
           "CRL:插件支付(海信(TV))")                                                                                  \
    PLUGIN(Putao, 13, "IAPPutaoTV", GetIAPPutao, LoadIAPPutao, UnloadIAPPutao, PayPutao, "CRL:插件支付(葡萄(TV))")    \
    PLUGIN(AliScan, 14, "IAPAliScanTV", GetIAPAliScan, LoadIAPAliScan, UnloadIAPAliScan, PayAliScan,                  \
           "111 CRL:插件支付(阿里扫码(TV))")                                                                          \
    PLUGIN(DrPeng, 15, "IAPDrPengTV", GetIAPDrPeng, LoadIAPDrPeng, UnloadIAPDrPeng, PayDrPeng,                        \
           "CRL:插件支付(鹏博士(TV))")                                                                                \
    PLUGIN(EgameTV, 17, "IAPEgameTV", GetIAPEgameTV, LoadIAPEgameTV, UnloadIAPEgameTV, PayEgameTV,                    \
           "CRL:插件支付(炫彩爱游戏(TV))")                                                                            \
    PLUGIN(Skyworth, 18, "IAPSkyworthTV", GetIAPSkyworth, LoadIAPSkyworth, UnloadIAPSkyworth, PaySkyworth,            \
           "CRL:插件支付(创维酷开(TV))")                                                                              \
    PLUGIN(LeTV, 19, "IAPLeTV", GetIAPLeTV, LoadIAPLeTV, UnloadIAPLeTV, PayLeTV, "CRL:插件支付(乐视(TV))")            \
    PLUGIN(Vtion, 20, "IAPVtionTV", GetIAPVtion, LoadIAPVtion, UnloadIAPVtion, PayVtion, "CRL:插件支付(网讯(TV))")    \
    PLUGIN(Shafa, 21, "IAPShafaTV", GetIAPShafa, LoadIAPShafa, UnloadIAPShafa, PayShafa, "CRL:插件支付(沙发(TV))")    \
    PLUGIN(Xinyou, 22, "IAPXinyouTV", GetIAPXinyou, LoadIAPXinyou, UnloadIAPXinyou, PayXinyou,                        \
           "CRL:插件支付(新游(TV))")                                                                                  \
    PLUGIN(Vogins, 23, "IAPVoginsTV", GetIAPVogins, LoadVogins, UnloadVogins, PayVogins,                              \
           "CRL:插件支付(联通Vogins(TV))")                                                                            \
    PLUGIN(Yst, 24, "IAPYstTV", GetIAPYst, LoadYst, UnloadYst, PayYst, "CRL:插件支付(易视腾(TV))")                    \
    PLUGIN(Taishan, 30, "IAPTaishanTV", GetIAPTaishan, LoadTaishan, UnloadTaishan, PayTaishan,                        \
           "CRL:插件支付(泰山科技(TV))")                                                                              \
    PLUGIN(HeMobile, 31, "IAPHeyidongTV", GetIAPHeMobile, LoadHeMobile, UnloadHeMobile, PayHeMobile,                  \
           "CRL:插件支付(和移动(TV))")                                                                                \
    PLUGIN(CyberCloud, 33, "IAPCyberCloudTV", GetIAPCyberCloud, LoadCyberCloud, UnloadCyberCloud, PayCyberCloud,      \
           "CRL:支付(视博云(TV))")                                                                                    \
    /* The SMS payment of TV boxes: the store opens its own panel. */                                                 \
    PLAIN(SmsTV, 25, PaySmsTV, "CRL:支付(短信(TV))")
// clang-format on

// What a row leaves out where it is read.
#define VELMORA_PAYMENT_SKIP(...)

namespace SdkType {
constexpr SDKID kNone = 0;
#define VELMORA_SDK_TYPE(name, type, ...) constexpr SDKID k##name = type;
VELMORA_PAYMENT_PROVIDERS(VELMORA_SDK_TYPE, VELMORA_SDK_TYPE)
#undef VELMORA_SDK_TYPE
}  // namespace SdkType
