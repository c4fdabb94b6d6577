// The properties that the animation board records, one row each: how a value is read from the widget, put back on
// it, written as the text of a cell and a keyframe, and read from such a text. The time line, the recording and the
// start state all go through this one table, so that the seven kinds of value cannot drift apart.
#pragma once

#include <string>

#include "base/types.h"
#include "gui/core/animation/keyframe.h"

class GUI;

// One frame's value. Points, scales and anchors use both coordinates, the rotation only x; frames, alphas and
// colours are whole numbers.
struct PropertyValue {
    float x = 0;
    float y = 0;
    uint32_t whole = 0;

    bool operator==(const PropertyValue&) const = default;
};

struct AnimatedProperty {
    GUISequenceType type;
    PropertyValue (*read)(const GUI& widget);
    void (*apply)(GUI& widget, const PropertyValue& value);
    std::string (*format)(const PropertyValue& value);
    PropertyValue (*parse)(const std::string& text);
};

// Null for the types without values: none and sound.
const AnimatedProperty* FindAnimatedProperty(GUISequenceType type);

// A displacement, applied by moving the widget by it, or back by minus it.
void MoveBy(GUI& widget, const PropertyValue& delta, bool back);
