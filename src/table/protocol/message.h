// What all table messages share. A message is an id and a body; the carrier passes id and length beside the bytes.
//
// Each message has a packed record, which starts out cleared and whose size bounds its body. The body is the record
// itself unless the record declares stream operators of its own, as those with texts and lists do.
// Copy a field wider than a byte before binding a reference to it (std::min, emplace): it may lie at an odd address.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "table/protocol/message_ids.h"
#include "table/stream/bistream.h"
#include "table/stream/bostream.h"

static_assert(!IS_BIGENDIAN(), "numbers are copied between records and little-endian bodies as they are");

constexpr size_t kSendBufferSize = 2048;
constexpr size_t kReceiveBufferSize = 10240;

template <typename Record>
concept TableMessage = std::is_trivially_copyable_v<Record> && alignof(Record) == 1 &&
                       sizeof(Record) <= kSendBufferSize&& requires {
    Record::kMessageId;
};

// The record as it lies in memory, which is how handlers pass it on. Not its body.
template <TableMessage Record>
const char* recordBytes(const Record& record) {
    return reinterpret_cast<const char*>(&record);
}

template <TableMessage Record>
bostream& operator<<(bostream& out, const Record& record) {
    return out.write(recordBytes(record), sizeof record);
}

template <TableMessage Record>
bistream& operator>>(bistream& in, Record& record) {
    return in.read(reinterpret_cast<char*>(&record), sizeof record);
}

// One encoded message. Every send has a buffer of its own, since a client may answer while it is being delivered.
template <TableMessage Record>
struct MessageBody {
    std::array<char, sizeof(Record)> bytes;
    uint16_t length = 0;

    const char* data() const { return bytes.data(); }
    std::string_view view() const { return {bytes.data(), length}; }
};

// Nothing when the body would be longer than the record.
template <TableMessage Record>
std::optional<MessageBody<Record>> encodeMessage(const Record& record) {
    MessageBody<Record> body{};
    bostream out(body.bytes.data(), body.bytes.size());
    if (!tryStreaming([&] { out << record; })) {
        return std::nullopt;
    }
    body.length = static_cast<uint16_t>(out.length());
    return body;
}

// Nothing when the body is cut short or a text or list passes its field. Surplus bytes are ignored.
template <TableMessage Record>
std::optional<Record> decodeMessage(const char* data, size_t length) {
    Record record;
    bistream in(data, length);
    if (!tryStreaming([&] { in >> record; })) {
        return std::nullopt;
    }
    return record;
}

// For a record of numbers and text fields: the listed fields, in their order, travel as strings; the rest as it is.
bostream& writeWithTexts(bostream& out, const void* record, size_t size,
                         std::initializer_list<std::span<const char>> texts);
bistream& readWithTexts(bistream& in, void* record, size_t size, std::initializer_list<std::span<char>> texts);

// The shapes that several messages have.

template <uint16_t Id>
struct SignalMessage {
    static constexpr uint16_t kMessageId = Id;
    uint8_t reserved = 0;
};

template <uint16_t Id>
struct SeatMessage {
    static constexpr uint16_t kMessageId = Id;
    uint8_t seat = 0;
};
