// The GL surface that an app's Java side would own.

#include <jni.h>

#include <optional>

#include "support/engine/offscreen_context.h"

extern "C" JNIEXPORT void JNICALL Java_com_vq_AppTest_makeSurface(JNIEnv*, jclass, jint width, jint height) {
    static auto* context = new std::optional<OffscreenContext>();
    context->emplace(width, height);
}
