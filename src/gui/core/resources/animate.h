// A frame animation as the resource lists define it. A still picture is an animation of one frame.
#pragma once

#include <string>
#include <vector>

#include "gui/core/widget/geometry.h"

struct AniFrame {
    std::string textureName;  // a full resource name
    tagRect rect;             // within the texture
    int32_t alpha = 0;        // the low eight bits count; a frame that gives none is transparent
    tagPoint offset;          // with the animation's shift added
    float scaleX = 1;
    float scaleY = 1;
    int32_t delay = 1;       // ticks to wait before the frame is shown
    std::string effectName;  // a full resource name, or empty
};

struct Animate {
    tagPoint shift;
    tagSize size;
    std::vector<AniFrame> frames;  // never added to after parsing, so pointers to frames stay valid
};
