// An OpenGL ES 2 context with a surface in memory, current for as long as it lives. It needs no display.
#pragma once

class OffscreenContext {
public:
    // Throws std::runtime_error when the machine has no such context.
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* surface_ = nullptr;
    void* context_ = nullptr;
};
