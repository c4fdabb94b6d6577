// The native methods of the Java class com.vq.sysfunc.SysFunc.

#include <jni.h>

#include "base/log.h"
#include "bridge/jni/jni_side.h"
#include "bridge/jni/jni_values.h"
#include "bridge/jni/library.h"
#include "bridge/msg_box_invoke.h"
#include "bridge/partner_events.h"
#include "bridge/sms_invoke.h"
#include "bridge/socket_invoke.h"
#include "bridge/timer_invoke.h"

using java::readString;

extern "C" {

JNIEXPORT void JNICALL Java_com_vq_sysfunc_SysFunc_Register(JNIEnv* env, jobject bridge) {
    WriteLog(0, "set gs_sysfunc");
    // Never destroyed, since Java's threads outlive the library's statics. An activity that is made again may register
    // again: the class is the same, so the first object still serves.
    static auto* const side = new java::JniSide(java::vm(), *env, bridge);
    java::setSide(side);
}

JNIEXPORT void JNICALL Java_com_vq_sysfunc_SysFunc_haveBytes(JNIEnv*, jclass, jint kind) {
    SocketInvoke::haveBytes(kind);
}

JNIEXPORT void JNICALL Java_com_vq_sysfunc_SysFunc_sendHeartBeat(JNIEnv*, jclass) {
    TimerInvoke::sendHeartBeat();
}

JNIEXPORT void JNICALL Java_com_vq_sysfunc_SysFunc_ButtonClickReturn(JNIEnv*, jclass, jint notifyId, jint buttonIndex) {
    MsgBoxInvoke::ButtonClickReturn(notifyId, buttonIndex);
}

JNIEXPORT void JNICALL Java_com_vq_sysfunc_SysFunc_onSmsReceive(JNIEnv* env, jclass, jstring number, jstring message) {
    CSmsInvoke::onSmsReceive(readString(*env, number), readString(*env, message));
}

// The 360 SDK's result is accepted and not used.
JNIEXPORT void JNICALL Java_com_vq_sysfunc_SysFunc_do360SdkLoginGame(JNIEnv*, jclass, jstring, jstring) {}

JNIEXPORT jint JNICALL Java_com_vq_sysfunc_SysFunc_nativeInitTTSDK(JNIEnv*, jclass) {
    return PartnerEvents::nativeInitTTSDK();
}

JNIEXPORT void JNICALL Java_com_vq_sysfunc_SysFunc_shareBackTTSDK(JNIEnv*, jclass, jint result, jint flag) {
    PartnerEvents::shareBackTTSDK(result, flag);
}

JNIEXPORT void JNICALL Java_com_vq_sysfunc_SysFunc_errorBackTTSDK(JNIEnv*, jclass, jint kind) {
    PartnerEvents::errorBackTTSDK(kind);
}

JNIEXPORT void JNICALL Java_com_vq_sysfunc_SysFunc_BundleLoginData(JNIEnv* env, jclass, jint areaId, jstring userName,
                                                                   jbyteArray session) {
    PartnerEvents::BundleLoginData(areaId, readString(*env, userName), java::readBytes(*env, session));
}

JNIEXPORT void JNICALL Java_com_vq_sysfunc_SysFunc_BundleRoomData(JNIEnv* env, jclass, jstring name, jint id,
                                                                  jstring ip, jint port, jint maxPlayer, jint tableCnt,
                                                                  jint chairCnt, jint tableStyle, jint playType,
                                                                  jint roomMode, jstring roomRule) {
    PartnerEvents::BundleRoomData({.name = readString(*env, name),
                                   .id = id,
                                   .ip = readString(*env, ip),
                                   .port = port,
                                   .maxPlayer = maxPlayer,
                                   .tableCnt = tableCnt,
                                   .chairCnt = chairCnt,
                                   .tableStyle = tableStyle,
                                   .playType = playType,
                                   .roomMode = roomMode,
                                   .roomRule = readString(*env, roomRule)});
}

}  // extern "C"
