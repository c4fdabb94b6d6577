// The lobby's message ids as the test server knows them, written apart from the client's.
#pragma once

#include <cstdint>

namespace LobbyMsg {

// These numbers are what goes over the wire, so a value must not shift when an entry is added, and
// the gaps have to stay. A reply is often its request's id plus one, as with 13109 and 13110 for a
// signup, but that is no rule to compute with: kAskTable is 11100 and kTable 11103, kAskLogin
// 12013 and kLogin 12002.
enum Id : uint16_t {
    kVersion = 1,
    kHeartbeat = 2,
    kAskKey = 11,
    kKey = 12,
    kChat = 107,
    kAskClientVersion = 113,
    kClientVersion = 114,
    kServerError = 118,

    kAskRoomInfo = 11003,
    kRoomInfo = 11004,
    kAskJoinRoom = 11007,
    kJoinRoom = 11008,
    kPlayerInfo = 11009,
    kStartGame = 11013,
    kAskSeatAction = 11016,
    kSeatAction = 11017,
    kRoomEntered = 11041,
    kAskBankTransfer = 11060,
    kBankTransfer = 11061,
    kAskBankBalance = 11062,
    kBankBalance = 11063,
    kAskLeaveRoom = 11073,
    kLeaveRoom = 11074,
    kRoomHeartbeat = 11079,
    kAskTable = 11100,
    kLeaveTable = 11101,
    kTable = 11103,
    // An envelope for the table's own messages, whose ids are a separate set: pushTableMessage
    // puts the inner id and length in front of the inner body.
    kFromTable = 11200,
    kToTable = 11201,
    kAskEnterMatch = 11601,
    kEnterMatch = 11602,

    kLogin = 12002,
    kAskStanding = 12005,
    kStanding = 12006,
    kAskTempSession = 12007,
    kTempSession = 12008,
    kAskProps = 12009,
    kProps = 12010,
    kAskLogin = 12013,
    kAskFileList = 12025,
    kFileList = 12026,
    kAskFile = 12027,
    kFileChunk = 12028,
    kAskLogout = 12039,
    kLogout = 12040,
    kAskPlayerCounts = 12044,
    kPlayerCounts = 12045,

    kAskMatch = 13103,
    kMatch = 13104,
    kAskOwnRounds = 13105,
    kOwnRounds = 13106,
    kAskSignup = 13109,
    kSignup = 13110,
    kAskCancelSignup = 13111,
    kCancelSignup = 13112,
    kMatchStatus = 13113,
    kServerTime = 13115,
    kAskJoinMatches = 13120,
    kJoinMatches = 13121,
    kAskSignedUp = 13122,
    kSignedUp = 13123,

    kAskDispatch = 13501,
    kDispatch = 13502,
};

}  // namespace LobbyMsg
