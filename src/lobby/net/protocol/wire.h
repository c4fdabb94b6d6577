// How a lobby message lists its fields. A received message has `void read(WireReader&)`, a sent one has
// `void write(WireWriter&) const` and a kEnvelope; both are one call with the fields in wire order.
// A number travels at its own width, an array element by element, and anything else through a wrapper from here.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "table/stream/bistream.h"
#include "table/stream/bostream.h"

namespace Protocol {

template <typename Value>
concept Number = std::is_arithmetic_v<Value>;

// A received string of at most `bound` bytes, kept up to its first NUL.
struct Text {
    std::string& value;
    uint32_t bound;
};

// The same, converted from GB2312 to UTF-8.
struct ChineseText {
    std::string& value;
    uint32_t bound;
};

// A received string that nobody needs.
struct UnusedText {
    uint32_t bound;
};

// Received numbers that nobody needs.
template <Number Wire, size_t Count = 1>
struct Unused {};

// A number that is kept wider than it travels.
template <Number Wire, Number Kept>
struct Widened {
    Kept& value;
};

template <Number Wire, Number Kept>
Widened<Wire, Kept> as(Kept& value) {
    return {value};
}

// A sent string, cut to `bound` bytes between two GB2312 characters.
struct CutText {
    std::string_view value;
    uint32_t bound;
};

// Sent bytes, after their count. More than `bound` of them overflow the message.
template <Number Count>
struct CountedBytes {
    std::string_view value;
    uint32_t bound;
};

// Throws biosexception at the body's end and, unless the message says otherwise, agproexception at a bound.
class WireReader {
public:
    explicit WireReader(bistream& stream) : stream_(stream) {}

    template <typename... Fields>
    void operator()(Fields&&... fields) {
        (read(fields), ...);
    }

    // A group that older servers leave out: read only while bytes remain.
    template <typename... Fields>
    void trailing(Fields&&... fields) {
        if (hasMore()) {
            (read(fields), ...);
        }
    }

    bool hasMore() const { return stream_.avail() > 0; }

    // The count before a list. One that is negative or above the bound is refused.
    template <Number Count, typename Refusal = agproexception>
    size_t count(size_t bound, Refusal refusal = {}) {
        const auto value = static_cast<size_t>(stream_.get<Count>());
        if (value > bound) {
            throw refusal;
        }
        return value;
    }

    // Lies in the packet, and lives as long.
    std::string_view bytes(size_t length) { return stream_.readView(static_cast<uint32_t>(length)); }

private:
    template <Number Value>
    void read(Value& value) {
        stream_ >> value;
    }
    template <Number Value, size_t Count>
    void read(std::array<Value, Count>& values) {
        for (Value& value : values) {
            stream_ >> value;
        }
    }
    template <typename Wire, size_t Count>
    void read(Unused<Wire, Count> /*unused*/) {
        bytes(sizeof(Wire) * Count);
    }
    template <typename Wire, typename Kept>
    void read(Widened<Wire, Kept> field) {
        field.value = stream_.get<Wire>();
    }
    void read(Text field) { field.value = text(field.bound); }
    void read(ChineseText field);
    void read(UnusedText field) { text(field.bound); }

    std::string_view text(uint32_t bound);

    bistream& stream_;
};

// Throws biosexception when the body does not fit.
class WireWriter {
public:
    explicit WireWriter(bostream& stream) : stream_(stream) {}

    template <typename... Fields>
    void operator()(const Fields&... fields) {
        (write(fields), ...);
    }

    template <Number Count>
    void count(size_t value, size_t bound) {
        if (value > bound) {
            throw biosexception{biosexception::kOverrun};
        }
        stream_ << static_cast<Count>(value);
    }

private:
    template <Number Value>
    void write(Value value) {
        stream_ << value;
    }
    template <Number Value, size_t Count>
    void write(const std::array<Value, Count>& values) {
        for (const Value value : values) {
            stream_ << value;
        }
    }
    template <typename Count>
    void write(CountedBytes<Count> field) {
        count<Count>(field.value.size(), field.bound);
        stream_.write(field.value.data(), static_cast<uint32_t>(field.value.size()));
    }
    void write(CutText field);

    bostream& stream_;
};

template <typename Message>
concept Received = requires(Message message, WireReader reader) {
    message.read(reader);
};

template <typename Message>
concept Sent = requires(const Message message, WireWriter writer) {
    message.write(writer);
};

template <typename Message>
void reset(Message& message) {
    message = {};
}

// A sent message's id, and the most bytes that its body may take.
struct Envelope {
    uint16_t id;
    uint16_t bodyLimit;
};

}  // namespace Protocol

template <Protocol::Received Message>
bistream& operator>>(bistream& stream, Message& message) {
    Protocol::reset(message);
    Protocol::WireReader reader(stream);
    message.read(reader);
    return stream;
}

template <Protocol::Sent Message>
bostream& operator<<(bostream& stream, const Message& message) {
    Protocol::WireWriter writer(stream);
    message.write(writer);
    return stream;
}
