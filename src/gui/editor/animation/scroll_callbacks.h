// What the value pickers tell the one who applies their values: the animation board.
#pragma once

#include "gui/core/widget/geometry.h"

// The property a slider or the dial stands for.
enum SCROLL_TYPE {
    kScrollNone = 0,
    kScrollScale = 1,
    kScrollAlpha = 2,
    kScrollRotation = 3,
    kScrollFrame = 4,
    kScrollColor = 5,  // a grey level
};

// A phase of the drag of a picker's thumb.
enum SCROLL_STATE {
    kScrollDragStart = 0,
    kScrollDragDrop = 1,
};

class ScrollCallBack {
public:
    virtual ~ScrollCallBack() = default;
    virtual void OnScrollCallBack(SCROLL_TYPE type, float value) = 0;
    virtual void OnScrollState(SCROLL_TYPE type, SCROLL_STATE state) = 0;
};

class AnchorCallBack {
public:
    virtual ~AnchorCallBack() = default;
    virtual void OnAnchorCallBack(tagPoint anchor) = 0;
};
