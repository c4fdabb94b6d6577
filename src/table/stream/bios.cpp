/*
 * Sets a stream's bounds and moves its cursor within them; a seek that fails throws before the
 * cursor has moved.
 */
#include "table/stream/bios.h"

#include <algorithm>

void bios::attach(char* buffer, int32_t length) {
    start_ = buffer;
    cursor_ = buffer;
    end_ = buffer ? buffer + std::max(length, 0) : nullptr;
}

void bios::seek(int32_t offset, seek_dir direction, biosexception::BIOSEXCEPTION_CODE failure) {
    const int64_t size = end_ - start_;
    int64_t position = length();
    switch (direction) {
        case beg:
            position = offset;
            break;
        case cur:
            position += offset;
            break;
        case end:
            position = size + offset;
            break;
    }
    // A position equal to size is allowed, and leaves avail() at 0. The 64-bit sum keeps a large
    // offset from wrapping.
    if (position < 0 || position > size) {
        throw biosexception{failure};
    }
    cursor_ = start_ + position;
}
