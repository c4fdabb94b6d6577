// The messages that any game's table has: seating, ready and start, watching, chat, video, advertising, replays.
// Their texts are GB2312.
#pragma once

#include "table/protocol/message.h"

// Where a client shows a message box: bits, of which the lowest that is set counts.
namespace BoxMethod {
constexpr uint8_t kDialog = 1;
constexpr uint8_t kMovingText = 2;
constexpr uint8_t kChatLine = 4;
constexpr uint8_t kTip = 64;
}  // namespace BoxMethod

// What the table knows of a seated player. The last two stay until the game ends.
enum class tagPlayerState : uint8_t { kNone, kSeated, kReady, kPlaying, kFled, kLeftEarly };

struct [[gnu::packed]] msgMessageBox {
    static constexpr uint16_t kMessageId = TableMsg::kMessageBox;
    // One byte less than the field holds: a longer length prefix would not fit beside a full title.
    static constexpr size_t kMaxTextBytes = 254;

    uint32_t brandId = 0;
    uint32_t numberId = 0;
    uint8_t method = 0;
    uint8_t style = 0;
    uint8_t action = 0;
    int32_t delay = 0;
    int32_t color = 0;
    char title[64] = {};
    char text[256] = {};

    // Cuts between characters to what can be sent.
    void setText(std::string_view gbText);
};

// A box titled as coming from the system, with the text converted.
msgMessageBox makeSystemHint(std::string_view utf8Text, uint32_t color, uint8_t method);

struct [[gnu::packed]] msgTableData {
    static constexpr uint16_t kMessageId = TableMsg::kTableData;
    uint32_t gameId = 0;
    uint32_t roomId = 0;
    uint16_t tableId = 0;
    uint16_t roomMode = 0;
    uint16_t playType = 0;
    uint16_t reserved = 0;
};

// The columns of the client's player list. They travel as strings, so no entry may be 0.
struct msgPlayerItem {
    static constexpr uint16_t kMessageId = TableMsg::kPlayerItem;
    uint8_t count = 0;
    char ids[64] = {};
    char widths[64] = {};
};

struct [[gnu::packed]] msgPlayerData {
    static constexpr uint16_t kMessageId = TableMsg::kPlayerData;
    uint32_t brandId = 0;
    uint32_t numberId = 0;
    char nickName[64] = {};
    char platformNumber[64] = {};
    uint8_t sex = 0;
    int32_t vipLevel = 0;
    int64_t bankRich = 0;
    int32_t rights = 0;
    int32_t charm = 0;
    int32_t contribution = 0;
    int32_t yuanBao = 0;
    uint32_t family = 0;
    uint16_t familyRank = 0;
    uint32_t faceId = 0;
    int64_t playTypeScore = 0;
    int64_t gameRich = 0;
    int64_t gameScore = 0;
    int64_t gameDou = 0;
    int32_t experience = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t draws = 0;
    int32_t escapes = 0;
    int16_t state = 0;
    int16_t seat = 0;
    int32_t clientEntered = 0;
    int32_t ip = 0;
    char ipName[64] = {};
    uint16_t netSpeed = 0;
    int32_t clientType = 0;
    int32_t hardwareFlag = 0;
    int32_t breaksLeft = 0;
    int32_t robot = 0;
    uint8_t anonymous = 0;
};

// The values of msgPlayerData::state and IUser::getState.
namespace UserState {
constexpr int16_t kAbsent = 0;
constexpr int16_t kSeated = 1;
constexpr int16_t kPlaying = 4;
constexpr int16_t kWatching = 5;
}  // namespace UserState

struct [[gnu::packed]] msgPlayerDataEx {
    static constexpr uint16_t kMessageId = TableMsg::kPlayerDataEx;
    uint32_t brandId = 0;
    uint32_t numberId = 0;
    tagPlayerState playState = tagPlayerState::kNone;
};

struct [[gnu::packed]] msgPlayerEnter {
    static constexpr uint16_t kMessageId = TableMsg::kPlayerEnter;
    uint32_t brandId = 0;
    uint32_t numberId = 0;
    uint8_t relink = 0;
};

struct [[gnu::packed]] msgPlayerLeave {
    static constexpr uint16_t kMessageId = TableMsg::kPlayerLeave;
    uint32_t brandId = 0;
    uint32_t numberId = 0;
    char reason[64] = {};
};

struct [[gnu::packed]] msgPlayerStart {
    static constexpr uint16_t kMessageId = TableMsg::kPlayerStart;
    uint32_t brandId = 0;
    uint32_t numberId = 0;
    uint32_t reserved = 0;
};

struct [[gnu::packed]] msgPlayerTimer {
    static constexpr uint16_t kMessageId = TableMsg::kPlayerTimer;
    uint32_t brandId = 0;
    uint32_t numberId = 0;
    uint32_t seconds = 0;
    uint32_t reserved1 = 0;
    uint32_t reserved2 = 0;
};

struct [[gnu::packed]] msgStarted {
    static constexpr uint16_t kMessageId = TableMsg::kStarted;
    uint32_t reserved = 0;
};

struct [[gnu::packed]] msgEnding {
    static constexpr uint16_t kMessageId = TableMsg::kEnding;
    static constexpr uint32_t kUnstated = 0;
    static constexpr uint32_t kPlayerFled = 1;
    static constexpr uint32_t kPlayedOut = 2;

    uint32_t kind = kUnstated;
};

// The one thing a watcher can ask a player for.
constexpr uint32_t kActionSeeHand = 1;

// A query is about the watcher and goes to the player; so is the player's reply, which leaves the other ids unread.
// The table's own reply to the watcher names the player first.
template <uint16_t Id>
struct [[gnu::packed]] WatchMessage {
    static constexpr uint16_t kMessageId = Id;
    uint32_t brandId = 0;
    uint32_t numberId = 0;
    uint32_t otherBrandId = 0;
    uint32_t otherNumberId = 0;
    uint32_t action = 0;
    uint32_t answer = 0;  // in a reply: 1 allowed, 0 refused or withdrawn
};
using msgQueryAction = WatchMessage<TableMsg::kQueryAction>;
using msgReplyAction = WatchMessage<TableMsg::kReplyAction>;

struct [[gnu::packed]] msgReplyActionSetup {
    static constexpr uint16_t kMessageId = TableMsg::kReplyActionSetup;
    uint32_t enable = 0;    // must be 1
    uint32_t allowAll = 0;  // 1 lets every watcher see the sender's hand
};

struct [[gnu::packed]] msgVideoLoginData {
    static constexpr uint16_t kMessageId = TableMsg::kVideoLoginData;
    char address[32] = {};
    int32_t port = 0;
    char userName[50] = {};
    char password[20] = {};
    int32_t room = 0;
};

struct [[gnu::packed]] msgVideoID {
    static constexpr uint16_t kMessageId = TableMsg::kVideoID;
    uint32_t brandId = 0;
    uint32_t numberId = 0;
    uint32_t videoId = 0;
    uint8_t reserved = 0;
};

struct msgShowBtn {
    static constexpr uint16_t kMessageId = TableMsg::kShowBtn;
    static constexpr uint8_t kStartButton = 1;
    static constexpr uint8_t kMatchButton = 2;

    uint8_t flags = 0;
};

struct msgAdUrl {
    static constexpr uint16_t kMessageId = TableMsg::kAdUrl;
    static constexpr size_t kMaxAddressBytes = 254;  // a longer length prefix would not fit
    enum class Place : uint8_t { kPage, kTopBanner, kGameBanner };

    Place place = Place::kPage;
    char address[256] = {};
};

struct msgBtnToRoom {
    static constexpr uint16_t kMessageId = TableMsg::kBtnToRoom;
    static constexpr size_t kMaxTextBytes = 1021;  // leaves room for a length prefix of three bytes

    char text[1024] = {};
};

struct [[gnu::packed]] msgTalkMsg {
    static constexpr uint16_t kMessageId = TableMsg::kTalkMsg;
    uint8_t kind = 0;
    uint32_t color = 0;
    uint32_t brandId = 0;  // of the addressee
    uint32_t numberId = 0;
    uint16_t phrase = 0;
};

// A replay travels as its length and four blocks, zero after its end.
constexpr size_t kReplayBlockSize = 2048;
constexpr size_t kMaxReplayLength = 4 * kReplayBlockSize;

struct [[gnu::packed]] msgFpHead {
    static constexpr uint16_t kMessageId = TableMsg::kFpHead;
    int32_t length = 0;
};

template <uint16_t Id>
struct ReplayBlockMessage {
    static constexpr uint16_t kMessageId = Id;
    char bytes[kReplayBlockSize] = {};
};
using msgFpBody0 = ReplayBlockMessage<TableMsg::kFpBody0>;
using msgFpBody1 = ReplayBlockMessage<TableMsg::kFpBody1>;
using msgFpBody2 = ReplayBlockMessage<TableMsg::kFpBody2>;
using msgFpBody3 = ReplayBlockMessage<TableMsg::kFpBody3>;

// The records whose body is not the record itself.

bostream& operator<<(bostream& out, const msgMessageBox& record);
bistream& operator>>(bistream& in, msgMessageBox& record);
bostream& operator<<(bostream& out, const msgPlayerItem& record);
bistream& operator>>(bistream& in, msgPlayerItem& record);
bostream& operator<<(bostream& out, const msgPlayerData& record);
bistream& operator>>(bistream& in, msgPlayerData& record);
bostream& operator<<(bostream& out, const msgPlayerLeave& record);
bistream& operator>>(bistream& in, msgPlayerLeave& record);
bostream& operator<<(bostream& out, const msgVideoLoginData& record);
bistream& operator>>(bistream& in, msgVideoLoginData& record);
bostream& operator<<(bostream& out, const msgAdUrl& record);
bistream& operator>>(bistream& in, msgAdUrl& record);
bostream& operator<<(bostream& out, const msgBtnToRoom& record);
bistream& operator>>(bistream& in, msgBtnToRoom& record);
