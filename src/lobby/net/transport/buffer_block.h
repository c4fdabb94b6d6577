// A queue of bytes that grows in steps of `Step` and never shrinks. Taking from the front moves nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

template <size_t Step>
class BufferBlock {
public:
    size_t Insert(const char* bytes, size_t length) {
        if (const size_t free = capacity() - GetBound(); free < length) {
            IncLimit(((length - free) / Step + 1) * Step);
        }
        if (capacity() - end_ < length) {
            std::copy(Front(), Front() + GetBound(), data_.begin());
            end_ -= front_;
            front_ = 0;
        }
        std::copy_n(bytes, length, data_.data() + end_);
        end_ += length;
        return length;
    }

    // Returns how many bytes were dropped.
    size_t Shift(size_t count) {
        count = std::min(count, GetBound());
        front_ += count;
        return count;
    }

    // Returns the new capacity.
    size_t IncLimit(size_t count) {
        data_.resize(capacity() + count);
        return capacity();
    }

    void Clean() { front_ = end_ = 0; }
    const char* Front() const { return data_.data() + front_; }
    size_t GetBound() const { return end_ - front_; }

private:
    size_t capacity() const { return data_.size(); }

    std::vector<char> data_;
    size_t front_ = 0;
    size_t end_ = 0;
};
