// What the scene flow implements to hear of preloads and scene animations. Both are called on the GL thread.
#pragma once

#include "base/types.h"

class ILoadedTextureAsync {
public:
    // From 0 to 1.
    virtual void textureLoadedCallback(float progress) = 0;

protected:
    ~ILoadedTextureAsync() = default;
};

class ISceneAnimation {
public:
    // TRUE when the in animation ended, FALSE when the out animation did.
    virtual void animationFinishCallback(BOOL in) = 0;

protected:
    ~ISceneAnimation() = default;
};
