// How much memory the test's own process holds, whichever allocator is in place.
#pragma once

#include <cstddef>

// Live bytes on the heap: the sanitizer's books under the address sanitizer, the C library's otherwise.
size_t heapInUse();
// The resident set, in megabytes.
double residentMegabytes();
