#include "lobby/net/protocol/room_client.h"

namespace Protocol::V10::Game::RoomClient {
namespace {

constexpr uint32_t kMaxRoomText = 2000;

}  // namespace

void RespRoomInfo::read(WireReader& wire) {
    // Texts are numbered from 1, and the sixth and eighth were added to the message later.
    const auto text = [this](size_t number) { return Text{room.texts[number - 1], kMaxRoomText}; };
    room.trailingValues = {};
    wire(flag, Unused<int16_t, 3>{}, room.roomAppId, ChineseText{room.name, 50}, room.type, room.extraBytes,
         room.extraByte, room.extraShorts, as<uint16_t>(room.extraWords[0]), as<uint16_t>(room.extraWords[1]),
         ChineseText{room.texts[0], kMaxRoomText}, ChineseText{room.texts[1], kMaxRoomText}, text(3), text(4), text(5),
         text(7));
    box.readIf(flag == kFlagWithBox, wire);
    wire.trailing(text(8));
    wire.trailing(as<uint16_t>(room.trailingValues[0]));
    wire.trailing(as<uint16_t>(room.trailingValues[1]));
    wire.trailing(text(6));
    wire.trailing(room.extensionValue);
    wire.trailing(Text{room.extensionText, kMaxRoomText});
}

void PlayerInfo::read(WireReader& wire) {
    wire(player.areaid, player.numid, ChineseText{player.nickname, 50}, ChineseText{player.secondName, 20},
         player.extraBeforeSex, player.sex, player.amounts, player.counters, Text{player.shortText, 20}, player.state,
         player.extraWord, player.extraByte, player.extraShort, player.extraSigned, player.extraUnsigned);
    wire.trailing(player.extraAmount);
    wire.trailing(ChineseText{player.furtherName, 50});
    wire.trailing(player.extraLast);
}

void RankList::read(WireReader& wire) {
    wire(areaid, numid, cnt);
    for (size_t entry = 0; cnt <= kMaxEntries && entry < cnt; ++entry) {
        wire(rank[entry], scores[entry]);
    }
}

void readProps(WireReader& wire, TPROPSDATA& props) {
    wire(props.extra);
    props.plainCount = static_cast<int32_t>(wire.count<uint8_t>(TPROPSDATA::kMaxPlain));
    for (int32_t entry = 0; entry < props.plainCount; ++entry) {
        wire(props.plainIds[entry]);
    }
    props.countedCount = static_cast<int32_t>(wire.count<uint8_t>(TPROPSDATA::kMaxCounted));
    for (int32_t entry = 0; entry < props.countedCount; ++entry) {
        wire(props.countedIds[entry], props.countedAmounts[entry]);
    }
    props.timedCount = static_cast<int32_t>(wire.count<uint8_t>(TPROPSDATA::kMaxTimed));
    for (int32_t entry = 0; entry < props.timedCount; ++entry) {
        wire(props.timedIds[entry], props.timedExpiries[entry]);
    }
}

void RespPlayerPropsData::read(WireReader& wire) {
    wire(flag);
    readProps(wire, props);
}

void TableRuleInfo::read(WireReader& wire) {
    wire(as<uint16_t>(info.firstValue), as<uint16_t>(info.secondValue));
    for (std::string& rule : info.rules) {
        wire(Text{rule, kMaxRoomText});
    }
}

}  // namespace Protocol::V10::Game::RoomClient
