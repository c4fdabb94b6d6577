// What a screen holds: its widgets, and the live bytes on the heap. Tests and benchmarks compare them over many rounds.
#pragma once

#include <malloc.h>

#include <cstddef>

#include "gui/core/widget/gui.h"

#if defined(__SANITIZE_ADDRESS__)
#define HAS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#define HAS_ADDRESS_SANITIZER __has_feature(address_sanitizer)
#endif
#if HAS_ADDRESS_SANITIZER
// The sanitizer's allocator keeps its own books, and not every compiler ships the header that declares them.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// Live bytes on the heap, whichever allocator is in place.
inline size_t heapInUse() {
#if HAS_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The widget and all below it.
inline size_t widgetsUnder(const GUI& parent) {
    size_t count = 1;
    for (GUI* child = parent.GetNextChild(nullptr); child; child = parent.GetNextChild(child)) {
        count += widgetsUnder(*child);
    }
    return count;
}
