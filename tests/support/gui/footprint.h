// What a screen holds: its widgets, which tests and benchmarks count over many rounds, beside the heap they use.
#pragma once

#include <cstddef>

#include "gui/core/widget/gui.h"
#include "support/common/heap_use.h"

// The widget and all below it.
inline size_t widgetsUnder(const GUI& parent) {
    size_t count = 1;
    for (GUI* child = parent.GetNextChild(nullptr); child; child = parent.GetNextChild(child)) {
        count += widgetsUnder(*child);
    }
    return count;
}
