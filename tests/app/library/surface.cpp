// The GL surface that an app's Java side would own, and a look at what was drawn on it.

#include <GLES2/gl2.h>
#include <jni.h>

#include <array>
#include <optional>

#include "support/engine/offscreen_context.h"

namespace {

int surfaceHeight = 0;

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_com_vq_AppTest_makeSurface(JNIEnv*, jclass, jint width, jint height) {
    static auto* context = new std::optional<OffscreenContext>();
    context->emplace(width, height);
    surfaceHeight = height;
}

// The colour of a pixel of the last frame as 0xRRGGBB, counted from the top left.
extern "C" JNIEXPORT jint JNICALL Java_com_vq_AppTest_pixel(JNIEnv*, jclass, jint x, jint y) {
    std::array<GLubyte, 4> rgba{};
    glReadPixels(x, surfaceHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}
