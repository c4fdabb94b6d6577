/*
 * Pins the sizes of eight records and gives two of them bodies of their own: msgTypeScore sends
 * its texts as strings, and msgCpgIdx sends its two arrays interleaved as pairs.
 */
#include "table/protocol/variant_messages.h"

#include "table/protocol/byte_list.h"

// A record's size bounds its body, so peers rely on it.
static_assert(sizeof(msgResult) == 51);
static_assert(sizeof(msgMission) == 6);
static_assert(sizeof(msgCpgIdx) == 66);
static_assert(sizeof(msgCanHuFan) == 12);
static_assert(sizeof(msgAddFan) == 9);
// Three texts of 128, ten bytes of numbers and two addresses of 256: 384 + 10 + 512.
static_assert(sizeof(msgTypeScore) == 906);
static_assert(sizeof(msgEmotion) == 4);
static_assert(sizeof(msgPlayerPan) == 10);

bostream& operator<<(bostream& out, const msgTypeScore& record) {
    // The ten bytes from baseScore to chatOn lie between roomName and shopUrl, and travel raw at
    // that place.
    return writeWithTexts(out, &record, sizeof record,
                          {record.version, record.gameName, record.roomName, record.shopUrl, record.payUrl});
}

bistream& operator>>(bistream& in, msgTypeScore& record) {
    return readWithTexts(in, &record, sizeof record,
                         {record.version, record.gameName, record.roomName, record.shopUrl, record.payUrl});
}

// All the pairs travel, whatever the count.
bostream& operator<<(bostream& out, const msgCpgIdx& record) {
    out << record.seat << record.count;
    // Takes all 32 slots, one more than kCapacity, so the body has 2 + 64 bytes like the record.
    for (size_t entry = 0; entry < std::size(record.indices); ++entry) {
        out << record.indices[entry] << record.types[entry];
    }
    return out;
}

bistream& operator>>(bistream& in, msgCpgIdx& record) {
    in >> record.seat;
    record.count = readListCount(in, msgCpgIdx::kCapacity);
    for (size_t entry = 0; entry < std::size(record.indices); ++entry) {
        in >> record.indices[entry] >> record.types[entry];
    }
    return in;
}
