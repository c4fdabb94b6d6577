#include "support/engine/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// Never terminated: that would unload the driver, and whatever it keeps for good would look like a leak.
EGLDisplay display() {
    static const EGLDisplay instance = [] {
        // Tests run side by side, so the software rasteriser needs no threads of its own.
        setenv("LP_NUM_THREADS", "0", 0);
        EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        eglInitialize(opened, nullptr, nullptr);
        return opened;
    }();
    return instance;
}

EGLConfig chooseConfig() {
    // clang-format off
    constexpr EGLint kWanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE,
    };
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display(), kWanted, &config, 1, &count);
    return config;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) {
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = chooseConfig();
    surface_ = eglCreatePbufferSurface(display(), config, size);
    context_ = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    if (!surface_ || !context_ || !eglMakeCurrent(display(), surface_, surface_, context_)) {
        throw std::runtime_error("No offscreen OpenGL ES 2 context can be made");
    }
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), context_);
    eglDestroySurface(display(), surface_);
}
