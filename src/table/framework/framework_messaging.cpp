// Who receives what the table sends, and what the table does with the framework's messages from its clients.
#include "base/format.h"
#include "base/text.h"
#include "table/framework/framework_logic.h"
#include "table/replay/game_save.h"

namespace {

constexpr uint32_t kHintColor = 0xFFFF0000;
// The user id of a recorded step that went to more than one receiver. A step for a single user
// carries his combinedId() instead.
constexpr int64_t kEverybody = 0;

// The result tells only whether the body decoded as a Record, so a handler that returns early
// still counts as having processed the message. A body that does not decode never reaches its
// handler. The handler gets sizeof(Record) and not the received length, so the size checks inside
// the handlers hold for what comes through here.
template <typename Record>
bool dispatch(CFrameworkLogic& logic, void (CFrameworkLogic::*handler)(UserRef, const Record&, size_t),
              const UserRef& user, const char* data, uint16_t length) {
    const std::optional<Record> record = decodeMessage<Record>(data, length);
    if (record) {
        (logic.*handler)(user, *record, sizeof(Record));
    }
    return record.has_value();
}

// A client's text as a quoted value of a command. The characters that could end the value, or add a key, become
// their full-width forms, which GB2312 keeps in one row.
std::string toCommandValue(std::span<const char> field) {
    constexpr std::string_view kSyntax = "';=\\";
    constexpr char kFullWidthRow = '\xA3';
    constexpr int kFullWidthBit = 0x80;
    // The last byte of the field is neither read nor counted in the limit of the result. The field
    // must have at least one byte, or the subtraction wraps to a huge number.
    const size_t maxBytes = field.size() - 1;

    std::string value;
    for (const char byte : fieldText(field.first(maxBytes))) {
        // Both bytes of a GB2312 character have the top bit set, so this search for ASCII
        // characters cannot match one half of a Chinese character.
        if (kSyntax.find(byte) == std::string_view::npos) {
            value += byte;
        } else {
            // The second byte is the ASCII code with its top bit set: ';' is 0x3B and becomes 0xA3
            // 0xBB, '=' is 0x3D and becomes 0xA3 0xBD.
            value += {kFullWidthRow, static_cast<char>(byte | kFullWidthBit)};
        }
    }
    // Each replacement adds a byte, so the value may have outgrown the limit. In a field of 8
    // bytes the limit is 7, but four semicolons have become 8 bytes.
    return std::string(cutGb2312(value, maxBytes));
}

}  // namespace

// Sending. A message is recorded first, as its receiver may cause the next before the delivery returns.

void CFrameworkLogic::deliver(const UserList& users, uint16_t id, const char* data, uint16_t length) {
    for (const UserRef& user : users) {
        table_->sendSocketMessage(user, id, data, length);
    }
}

// Steps are kept only while recording_ is set, so the senders below may call this without asking
// first.
void CFrameworkLogic::recordStep(uint16_t id, const char* data, uint16_t length, int64_t userId) {
    if (recording_) {
        replay_->PushBackStep(id, data, length, userId);
    }
}

void CFrameworkLogic::logOversizedMessage(uint16_t id) const {
    table_->debugString("message %d does not fit its record", id);
}

// The replay gets one step for the whole table, however many receivers there are.
void CFrameworkLogic::_SendToAllPlayer(uint16_t id, const char* data, uint16_t length) {
    recordStep(id, data, length, kEverybody);
    deliver(players(), id, data, length);
    deliver(watchers(), id, data, length);
}

void CFrameworkLogic::_SendToAllPlaying(uint16_t id, const char* data, uint16_t length) {
    recordStep(id, data, length, kEverybody);
    deliver(players(), id, data, length);
}

// Unlike the two methods above, this leaves no step in the replay.
void CFrameworkLogic::_SendToAllLooker(uint16_t id, const char* data, uint16_t length) {
    deliver(watchers(), id, data, length);
}

// Reaches the watchers who share the user's seat number and whose isClientEntered() is above 1.
// Nothing is recorded, and a null user reaches nobody.
void CFrameworkLogic::_SendToHisLooker(UserRef user, uint16_t id, const char* data, uint16_t length) {
    for (const UserRef& watcher : watchers()) {
        if (user && watcher->isClientEntered() > 1 && watcher->getSeat() == user->getSeat()) {
            table_->sendSocketMessage(watcher, id, data, length);
        }
    }
}

void CFrameworkLogic::_SendToOnePlayer(UserRef user, uint16_t id, const char* data, uint16_t length) {
    if (user) {
        recordStep(id, data, length, user->combinedId());
        table_->sendSocketMessage(user, id, data, length);
    }
}

// The user's own group is served one by one, which records a step for each receiver, and the other
// group is served as a whole. With four players, a message from one of them records three steps
// and then goes to the watchers unrecorded. A message from a watcher records a step for each other
// watcher and one more for the players.
void CFrameworkLogic::_SendToNoSelf(UserRef user, uint16_t id, const char* data, uint16_t length) {
    if (!user) {
        return;
    }
    for (const UserRef& other : user->isWatcher() ? watchers() : players()) {
        if (other != user) {
            _SendToOnePlayer(other, id, data, length);
        }
    }
    user->isWatcher() ? _SendToAllPlaying(id, data, length) : _SendToAllLooker(id, data, length);
}

// Hints.

void CFrameworkLogic::SendHintInfo(UserRef to, const char* text, uint32_t color, uint32_t method) {
    // The method must fit in eight bits, as the cast would turn 256 into 0.
    sendToUserOrAll(to, makeSystemHint(textOrEmpty(text), color, static_cast<uint8_t>(method)));
}

void CFrameworkLogic::SendHintInfo(UserRef to, const char* text, tagTalkType type, uint32_t method) {
    SendHintInfo(to, text, GetTalkColor(type), method);
}

// The type makes no difference, so the overload of SendHintInfo that takes one sends the same
// colour for each of them.
uint32_t CFrameworkLogic::GetTalkColor(uint8_t /*type*/) {
    return kHintColor;
}

// Receiving.

int32_t CFrameworkLogic::onSocketMessage(UserRef user, uint16_t id, const char* data, uint16_t length) {
    if (!user) {
        return 0;
    }
    // A copy, since the client may use its buffer again from inside one of the answers.
    const std::string body = data && length <= kReceiveBufferSize ? std::string(data, length) : std::string();
    // A body that is too long, or null with a length above 0, was left empty above. Its size then
    // differs from length, and the message is refused before any handler sees it. A length of 0
    // passes this test and is left to the decoding.
    if (body.size() != length || !OnProcessPacket(user, id, body.data(), length)) {
        table_->debugString("err_code:OnProcessPacket(userid=%d-%d,cmdid=%d,nLen=%d)\n",
                            static_cast<int32_t>(user->getBrandID()), static_cast<int32_t>(user->getNumberID()), id,
                            length);
    }
    // The caller gets 0 for a refused message as well, so the log is the only sign of it.
    return 0;
}

// The game takes the ids from kFirstGame upwards and the framework those from 1 to kLastFramework.
// Id 0 and any id between the two ranges are logged and refused.
bool CFrameworkLogic::OnProcessPacket(UserRef user, uint16_t id, const char* data, uint16_t length) {
    if (id >= TableMsg::kFirstGame) {
        return OnGamePacket(user, id, data, length);
    }
    if (id != 0 && id <= TableMsg::kLastFramework) {
        return OnFramePacket(user, id, data, length);
    }
    table_->debugString("Rev error:xyid=%d,nLen=%d", id, length);
    return false;
}

bool CFrameworkLogic::OnFramePacket(UserRef user, uint16_t id, const char* data, uint16_t length) {
    switch (id) {
        case TableMsg::kMessageBox:
            return dispatch(*this, &CFrameworkLogic::OnMessageBox, user, data, length);
        case TableMsg::kPlayerStart:
            return dispatch(*this, &CFrameworkLogic::OnPlayerReady, user, data, length);
        case TableMsg::kQueryAction:
            return dispatch(*this, &CFrameworkLogic::OnQueryAction, user, data, length);
        case TableMsg::kReplyAction:
            return dispatch(*this, &CFrameworkLogic::OnReplyAction, user, data, length);
        case TableMsg::kReplyActionSetup:
            return dispatch(*this, &CFrameworkLogic::OnReplyActionSetup, user, data, length);
        case TableMsg::kVideoID:
            return dispatch(*this, &CFrameworkLogic::OnMsgUserVideoID, user, data, length);
        case TableMsg::kTalkMsg:
            return dispatch(*this, &CFrameworkLogic::OnMsgTalkMsg, user, data, length);
        default:
            // An id in the framework's range without a handler counts as processed, so
            // onSocketMessage does not log it as an error.
            return true;
    }
}

// The box goes out under the sender's real ids, whoever it claims to come from.
void CFrameworkLogic::OnMessageBox(UserRef user, const msgMessageBox& record, size_t size) {
    if (!user || size != sizeof record) {
        return;
    }
    // The numbers cannot contain a quote and go in as they are, while both texts pass through
    // toCommandValue. The temporary strings behind c_str() live until the whole call has returned.
    const std::string text = formatText(
        "BrandID='%d';NumberID='%d';Method='%d';Style='%d';Action='%d';Delay='%d';Color='%d';Title='%s';Text='%s';",
        static_cast<int32_t>(user->getBrandID()), static_cast<int32_t>(user->getNumberID()), record.method,
        record.style, record.action, record.delay, record.color, toCommandValue(record.title).c_str(),
        toCommandValue(record.text).c_str());
    table_->userFilterChatMsg(user, text.c_str(), 0);
}

void CFrameworkLogic::OnMsgTalkMsg(UserRef /*user*/, const msgTalkMsg& record, size_t size) {
    if (size == sizeof record) {
        SendStreamPacket_AllPlayer(record);
    }
}
