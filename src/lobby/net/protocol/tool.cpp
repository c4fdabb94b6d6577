#include "lobby/net/protocol/tool.h"

#include <algorithm>

#include "base/settings.h"
#include "lobby/net/crypto/encryption.h"
#include "lobby/net/protocol/room_client.h"

namespace Protocol::V20::Tool {
namespace {

constexpr uint32_t kMaxName = 50;
constexpr uint32_t kMaxFileName = 259;
constexpr size_t kMaxCountedRooms = 300;
constexpr biosexception kOverlongList{biosexception::kReadOverrun};

CAGEncryption::Md5 checkDigest(CutText account, int32_t screenHeight, CutText deviceIdentity) {
    char scratch[300];
    bostream stream(scratch, sizeof scratch);
    stream << deploymentSettings().get(Setting::kLoginDigestPrefix);
    WireWriter{stream}(account, screenHeight, deviceIdentity);
    return CAGEncryption::Md5Data({scratch, static_cast<size_t>(stream.length())});
}

}  // namespace

void LobbyPlayerConnect::write(WireWriter& wire) const {
    constexpr uint8_t kMobileClient = 2;
    const CutText name{account, kMaxName};
    const CutText device{deviceIdentity, 201};
    wire(int32_t{0}, kMobileClient, byUserType, areaid, name, CutText{password, kMaxName}, device, osVersion,
         int64_t{0}, int64_t{0}, uint8_t{0}, areaTypeId, screenWidth, screenHeight, int32_t{0}, int32_t{0},
         CutText{"", 0}, version, CutText{data, 200}, checkDigest(name, screenHeight, device), gameid, uint16_t{0},
         channelid);
}

void PlayerPlusData::read(WireReader& wire) {
    wire(ChineseText{userName, kMaxName}, ChineseText{passportAccount, kMaxName}, ChineseText{passportNumber, kMaxName},
         ChineseText{nickname, 20}, Text{extraText, 200}, sex, extra);
    if (wire.hasMore()) {
        wire.bytes(wire.count<uint8_t>(35));
    }
}

void PlayerData::read(WireReader& wire) {
    wire(Unused<int32_t>{}, flag, player.areaid, player.numid);
    box.readIf(flag == V10::kFlagWithBox, wire);

    const std::string_view plusBytes = wire.bytes(wire.count<uint16_t>(1000, kOverlongList));
    hasPlusData = !plusBytes.empty();
    if (hasPlusData) {
        bistream stream(plusBytes.data(), plusBytes.size());
        PlayerPlusData plus;
        stream >> plus;
        player.plus = plus;
    }

    CAgSessionID::Bytes sessionId{};
    wire.trailing(player.areaTypeId, player.adultMark, player.identityMark, player.counters,
                  Text{player.firstName, 254}, player.extraBeforeAmount, player.amount, player.extraAfterAmount,
                  sessionId);
    wire.trailing(Unused<int32_t, 3>{});
    wire.trailing(Text{player.secondName, 255});
    player.sessionId = CAgSessionID(sessionId).StrID();
}

void RespPlayerPropsData::read(WireReader& wire) {
    wire(flag, Unused<int32_t>{});
    V10::Game::RoomClient::readProps(wire, props);
    if (wire.hasMore()) {
        for (int32_t entry = 0; entry < props.countedCount; ++entry) {
            wire(props.countedEndTimes[entry]);
        }
    }
}

void RespFileVer::read(WireReader& wire) {
    wire(Unused<int32_t>{}, m_nFileListID);
    files.resize(wire.count<int16_t>(50));
    for (TFILERECORD& file : files) {
        CAGEncryption::Md5 digest;
        wire(digest, file.extra, as<int16_t>(file.index), Text{file.name, kMaxFileName});
        for (const uint8_t byte : digest) {
            file.digest += std::to_string(byte);
        }
    }
}

void RespFile::read(WireReader& wire) {
    // A chunk that declares more is taken as this long, not refused.
    constexpr uint32_t kMaxChunk = 3000;
    uint32_t length = 0;
    wire(Unused<int32_t>{}, flag, Text{fileName, kMaxFileName}, chunkCount, chunkIndex, length);
    chunk = wire.bytes(std::min(length, kMaxChunk));
}

void ReqPlayerCnt::write(WireWriter& wire) const {
    wire(int32_t{0});
    wire.count<int32_t>(roomIds.size(), kMaxCountedRooms);
    for (const int32_t id : roomIds) {
        wire(id);
    }
}

void RespPlayerCnt::read(WireReader& wire) {
    wire(flag);
    counts.resize(wire.count<int32_t>(kMaxCountedRooms, kOverlongList));
    for (TROOMPLAYERCNT& room : counts) {
        wire(room.roomId, room.onlineCount);
    }
}

}  // namespace Protocol::V20::Tool
