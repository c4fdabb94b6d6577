// The native methods of the Java class com.vq.engine.Renderer. The frame, the life cycle, touches and keys come on the
// GL thread; entered text and plug-in results may come on any.

#include <jni.h>

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "bridge/deployment.h"
#include "bridge/engine_services.h"
#include "bridge/jni/jni_values.h"
#include "bridge/jni/library.h"
#include "engine/core/main_thread.h"
#include "engine/files/file_system.h"

namespace {

using engine::Application;
using java::readString;

// How the player ended a text entry.
enum class TextEnding { kConfirmed, kLeft, kCancelled };

// A number from Java as an enumerator from 0 to `last`.
template <typename Enum>
Enum enumeratorOr(jint number, Enum last, Enum otherwise) {
    return number >= 0 && number <= static_cast<jint>(last) ? static_cast<Enum>(number) : otherwise;
}

engine::PluginResult pluginResult(jint code) {
    return enumeratorOr(code, engine::PluginResult::kTimedOut, engine::PluginResult::kFailed);
}

engine::PluginValues pluginValues(JNIEnv& env, jstring json) {
    return java::parsePluginValues(readString(env, json));
}

void endTextEntry(const std::string& text, TextEnding ending) {
    if (ending == TextEnding::kCancelled) {
        engine::keyboard::cancel();
        return;
    }
    engine::keyboard::replace(text);
    if (ending == TextEnding::kConfirmed) {
        engine::keyboard::confirm();
    } else {
        engine::keyboard::leave();
    }
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_vq_engine_Renderer_nativeSetFolders(JNIEnv* env, jclass, jstring assets,
                                                                        jstring writable) {
    const std::string assetsFolder = readString(*env, assets);
    const std::string writableFolder = readString(*env, writable);
    engine::files::setFolders(assetsFolder, writableFolder);
    // What a write that the system killed left beside its file.
    removeStaleTemporaryFiles(writableFolder);
    // Not through the search paths: a downloaded pack must not be able to replace the settings.
    std::string error;
    if (!loadDeploymentSettings(assetsFolder + "/" + kSettingsFile, error)) {
        WriteLog(0, "%s", error.c_str());
        return JNI_FALSE;
    }
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    Application::instance().surfaceCreated(width, height, java::delegateFactory());
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativeResize(JNIEnv*, jclass, jint width, jint height) {
    Application::instance().surfaceResized(width, height);
}

JNIEXPORT jboolean JNICALL Java_com_vq_engine_Renderer_nativeRender(JNIEnv*, jclass) {
    Application::instance().renderFrame();
    return !Application::instance().hasEnded();
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativeRunTasks(JNIEnv*, jclass) {
    engine::runMainThreadTasks();
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativePause(JNIEnv*, jclass) {
    Application::instance().enterBackground();
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativeResume(JNIEnv*, jclass) {
    Application::instance().enterForeground();
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativeTouches(JNIEnv* env, jclass, jint phase, jintArray idArray,
                                                                 jfloatArray xArray, jfloatArray yArray) {
    const std::vector<int32_t> ids = java::readInts(*env, idArray);
    const std::vector<float> xs = java::readFloats(*env, xArray);
    const std::vector<float> ys = java::readFloats(*env, yArray);
    std::vector<engine::SurfaceTouch> fingers(std::min({ids.size(), xs.size(), ys.size()}));
    for (size_t index = 0; index < fingers.size(); ++index) {
        fingers[index] = {.id = ids[index], .location = {xs[index], ys[index]}};
    }
    constexpr engine::TouchPhase kCancelled = engine::TouchPhase::kCancelled;
    Application::instance().touch(enumeratorOr(phase, kCancelled, kCancelled), fingers);
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativeKeyDown(JNIEnv*, jclass, jint key) {
    Application::instance().keyDown(key);
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativeAcceleration(JNIEnv*, jclass, jfloat x, jfloat y, jfloat z) {
    Application::instance().accelerate({x, y, z});
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativeTextEntered(JNIEnv* env, jclass, jstring text, jint ending) {
    engine::postToMainThread([entered = readString(*env, text), ending] {
        endTextEntry(entered, enumeratorOr(ending, TextEnding::kCancelled, TextEnding::kCancelled));
    });
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativePayResult(JNIEnv* env, jclass, jstring plugin, jint code,
                                                                   jstring message, jstring values) {
    engine::plugins::reportPayResult(readString(*env, plugin), pluginResult(code), readString(*env, message),
                                     pluginValues(*env, values));
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativeLoginResult(JNIEnv* env, jclass, jstring plugin, jint code,
                                                                     jstring values) {
    const auto result = enumeratorOr(code, engine::LoginResult::kCancelled, engine::LoginResult::kNoUserId);
    engine::plugins::reportLoginResult(readString(*env, plugin), result, pluginValues(*env, values));
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativeShareResult(JNIEnv* env, jclass, jstring plugin, jint code,
                                                                     jstring message) {
    engine::plugins::reportShareResult(readString(*env, plugin), pluginResult(code), readString(*env, message));
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativePushBinding(JNIEnv* env, jclass, jstring plugin, jint code,
                                                                     jstring values) {
    engine::plugins::reportPushBinding(readString(*env, plugin), code, pluginValues(*env, values));
}

JNIEXPORT void JNICALL Java_com_vq_engine_Renderer_nativePushNotification(JNIEnv* env, jclass, jstring plugin,
                                                                          jstring title, jstring description,
                                                                          jstring custom) {
    engine::plugins::reportPushNotification(readString(*env, plugin), readString(*env, title),
                                            readString(*env, description), readString(*env, custom));
}

}  // extern "C"
