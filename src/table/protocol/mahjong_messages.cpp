/*
 * Converts melds and fan counts between the game's own types and message records, and defines how
 * the mahjong records travel. Lists go out as a count and only the entries in use, so a body can
 * be far shorter than its record, and the fields after a list have no fixed offset. Each reader
 * must therefore take the fields in exactly the order in which its writer sent them. The
 * converters cut a list that is too long, while reading a meld or byte list throws on a count
 * beyond its capacity.
 */
#include "table/protocol/mahjong_messages.h"

// A record's size bounds its body, so peers rely on it.
static_assert(sizeof(msgComb) == 48);
static_assert(sizeof(msgPower) == 5);
static_assert(sizeof(msgSpecfData) == 161);
static_assert(sizeof(msgSpecfHand) == 24);
static_assert(sizeof(msgWallMah) == 6);
static_assert(sizeof(msgThrowChip) == 7);
// One byte for the seat, 433 for the melds (a count and nine of 48), 23 for the hand (a count, 21
// tiles and a spare byte) and two for the drawn tile.
static_assert(sizeof(msgPlayerMah) == 459);
static_assert(sizeof(msgPlayerBack) == 436);
static_assert(sizeof(msgJoker) == 26);
static_assert(sizeof(msgHuEx) == 9);
static_assert(sizeof(msgAction) == 49);
static_assert(sizeof(msgPanData) == 23);
static_assert(sizeof(msgTurnData) == 72);
static_assert(sizeof(msgFlower) == 54);
static_assert(sizeof(msgOutMah) == 162);
static_assert(sizeof(msgFanCnt) == 767);
static_assert(sizeof(msgEndResult) == 255);

msgComb toMessageMeld(const TCOMB& meld) {
    msgComb record{.kind = meld.kind, .seat = static_cast<uint8_t>(meld.seat)};
    record.held.assign(meld.held);
    record.claimed.assign(meld.claimed);
    return record;
}

TCOMB fromMessageMeld(const msgComb& record) {
    // Only the held tiles travel, so represented tiles that differed from them do not survive the
    // round trip.
    const auto held = record.held.to<TileList>();
    return {.held = held,
            .represented = held,
            .claimed = record.claimed.to<TileList>(),
            .seat = record.seat,
            .kind = record.kind};
}

void MeldsField::assign(const MeldList& melds) {
    *this = {};
    // The minimum is taken before the cast: 256 melds would otherwise wrap to a count of 0.
    count = static_cast<uint8_t>(std::min(melds.size(), kCapacity));
    std::transform(melds.begin(), melds.begin() + count, items, toMessageMeld);
}

MeldList MeldsField::toMelds() const {
    MeldList melds(size());
    std::transform(begin(), end(), melds.begin(), fromMessageMeld);
    return melds;
}

void msgFanCnt::assign(const FanCounts& counts) {
    count = static_cast<uint8_t>(std::min(counts.size(), kCapacity));
    for (size_t index = 0; index < count; ++index) {
        // An id must fit 16 bits and a count 8, since the casts drop the rest: a count of 300
        // would become 44.
        fans[index] = {static_cast<int16_t>(counts[index].id), static_cast<uint8_t>(counts[index].count)};
    }
}

FanCounts msgFanCnt::toFanCounts() const {
    FanCounts counts;
    for (const Entry& fan : std::span(fans, count)) {
        counts.push_back({fan.id, fan.count});
    }
    return counts;
}

bostream& operator<<(bostream& out, const msgComb& record) {
    // Three held tiles and one claimed take 8 bytes: kind, seat, and two counts with their tiles.
    return out << record.kind << record.seat << record.held << record.claimed;
}

bistream& operator>>(bistream& in, msgComb& record) {
    return in >> record.kind >> record.seat >> record.held >> record.claimed;
}

bostream& operator<<(bostream& out, const MeldsField& record) {
    out << static_cast<uint8_t>(record.size());
    for (const msgComb& meld : record) {
        out << meld;
    }
    return out;
}

bistream& operator>>(bistream& in, MeldsField& record) {
    record = {};
    // Throws on a count above nine, before the loop could run past the items.
    record.count = readListCount(in, MeldsField::kCapacity);
    for (msgComb& meld : std::span(record.items, record.count)) {
        in >> meld;
    }
    return in;
}

bostream& operator<<(bostream& out, const msgTurnData& record) {
    return out << record.states << record.justReplaced << record.justPlayed << record.justTook << record.justKong
               << record.justIndex << record.justSeat << record.whoPlay;
}

bistream& operator>>(bistream& in, msgTurnData& record) {
    return in >> record.states >> record.justReplaced >> record.justPlayed >> record.justTook >> record.justKong >>
           record.justIndex >> record.justSeat >> record.whoPlay;
}

bostream& operator<<(bostream& out, const msgThrowChip& record) {
    return out << record.seat << record.dice;
}

bistream& operator>>(bistream& in, msgThrowChip& record) {
    return in >> record.seat >> record.dice;
}

bostream& operator<<(bostream& out, const msgJoker& record) {
    return out << record.jokers << record.substitutes;
}

bistream& operator>>(bistream& in, msgJoker& record) {
    return in >> record.jokers >> record.substitutes;
}

bostream& operator<<(bostream& out, const msgPlayerMah& record) {
    out << record.seat << record.melds << record.hand << record.hasDrawn;
    return record.hasDrawn ? out << record.drawn : out;
}

bistream& operator>>(bistream& in, msgPlayerMah& record) {
    in >> record.seat >> record.melds >> record.hand >> record.hasDrawn;
    // Without a drawn tile no byte was sent, and reading one would eat into whatever follows. The
    // 0 clears a tile left from an earlier use of the record.
    record.drawn = record.hasDrawn ? in.get<uint8_t>() : 0;
    return in;
}

bostream& operator<<(bostream& out, const msgPlayerBack& record) {
    // The melds go out as they stand, so tiles that the others may not see must be hidden before
    // this.
    return out << record.seat << record.melds << record.handCount << record.drawnCount;
}

bistream& operator>>(bistream& in, msgPlayerBack& record) {
    return in >> record.seat >> record.melds >> record.handCount >> record.drawnCount;
}

bostream& operator<<(bostream& out, const msgAction& record) {
    return out << record.seat << record.meld;
}

bistream& operator>>(bistream& in, msgAction& record) {
    return in >> record.seat >> record.meld;
}

bostream& operator<<(bostream& out, const msgHuEx& record) {
    return out << record.winners;
}

bistream& operator>>(bistream& in, msgHuEx& record) {
    return in >> record.winners;
}

bostream& operator<<(bostream& out, const msgFanCnt& record) {
    out << record.seat << record.count;
    for (const msgFanCnt::Entry& fan : std::span(record.fans, record.count)) {
        out << fan.id << fan.count;
    }
    return out;
}

bistream& operator>>(bistream& in, msgFanCnt& record) {
    record = {};
    in >> record.seat >> record.count;
    // Unlike the melds, this needs no check: the count is one byte, and fans has room for all 255
    // it can name.
    for (msgFanCnt::Entry& fan : std::span(record.fans, record.count)) {
        // Braces evaluate from left to right, so the id is read before the count. The arguments of
        // a function call would have no such order.
        fan = {in.get<int16_t>(), in.get<uint8_t>()};
    }
    return in;
}

bostream& operator<<(bostream& out, const msgEndResult& record) {
    // A one-byte length prefix leaves room for a text of 254 bytes in this record of 255.
    return writeWithTexts(out, &record, sizeof record, {record.text});
}

bistream& operator>>(bistream& in, msgEndResult& record) {
    return readWithTexts(in, &record, sizeof record, {record.text});
}
