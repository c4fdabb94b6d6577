// Live bytes on the heap, whichever allocator is in place: for tests that a long run leaves nothing behind.
#pragma once

#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define HAS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#define HAS_ADDRESS_SANITIZER __has_feature(address_sanitizer)
#endif
#if HAS_ADDRESS_SANITIZER
// The sanitizer's allocator keeps its own books, and not every compiler ships the header that declares them.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

inline size_t heapInUse() {
#if HAS_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The resident set of the process, in megabytes.
inline double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            constexpr double kKilobytesPerMegabyte = 1024;
            return std::stod(line.substr(line.find_first_of("0123456789"))) / kKilobytesPerMegabyte;
        }
    }
    return 0;
}
