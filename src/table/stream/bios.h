// The base of the binary streams, in which every wire and file format of the system is written.
// A stream is a cursor over its caller's memory: it owns nothing, never allocates, and throws on an overrun.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// A stream left its buffer. Abandon the stream afterwards.
struct biosexception {
    enum BIOSEXCEPTION_CODE : int32_t {
        kReadOverrun = 1,  // raw bytes, a single byte or a read seek
        kOverrun = 2,      // a wider value, or any write
        kKeyTooLong = 3,   // a session key longer than any cipher takes
    };
    BIOSEXCEPTION_CODE code;
};

// A text or list is longer than the field it is read into.
struct agproexception {
    static constexpr int32_t kTooLong = 2;
    int32_t code = kTooLong;
};

// Runs some reading or writing; false when a stream threw.
template <typename Work>
bool tryStreaming(Work&& work) {
    try {
        work();
        return true;
    } catch (const biosexception&) {
        return false;
    } catch (const agproexception&) {
        return false;
    }
}

constexpr bool IS_BIGENDIAN() {
    return std::endian::native == std::endian::big;
}

constexpr bool IS_SAME_ENDIAN(bool bigEndian) {
    return bigEndian == IS_BIGENDIAN();
}

class bios {
public:
    enum seek_dir { beg, cur, end };
    enum class Mode : int32_t { kNone, kInput, kOutput };

    explicit bios(bool bigEndian = false) : bios(Mode::kNone, bigEndian) {}

    // The buffer must outlive the stream's use. A negative length counts as 0.
    void attach(char* buffer, int32_t length);

    int32_t avail() const { return static_cast<int32_t>(end_ - cursor_); }
    // The bytes read or written so far.
    int32_t length() const { return static_cast<int32_t>(cursor_ - start_); }
    Mode mode() const { return mode_; }

protected:
    // A string's length is one byte, or this byte and 16 bits, or this byte, 16 bits of escape and 32 bits.
    static constexpr uint8_t kWordLengthFollows = 0xFF;
    static constexpr uint16_t kLongLengthFollows = 0xFFFF;
    static constexpr uint16_t kMaxWordLength = 0xFFFD;

    bios(Mode mode, bool bigEndian) : mode_(mode), bigEndian_(bigEndian) {}

    bool reversesIntegers() const { return !IS_SAME_ENDIAN(bigEndian_); }

    // Steps over the next bytes and returns the first of them.
    char* advance(size_t count, biosexception::BIOSEXCEPTION_CODE failure) {
        if (count > static_cast<size_t>(end_ - cursor_)) {
            throw biosexception{failure};
        }
        cursor_ += count;
        return cursor_ - count;
    }

    void seek(int32_t offset, seek_dir direction, biosexception::BIOSEXCEPTION_CODE failure);

private:
    char* start_ = nullptr;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    Mode mode_;
    bool bigEndian_;
};
