// The test server's handshake, login and lobby services.
#include <openssl/evp.h>
#include <utility>

#include "base/charset.h"
#include "base/format.h"
#include "support/lobby/lobby_server.h"

using namespace server_wire;
using namespace LobbyMsg;

namespace {

// Goes out with the file list, and answerFile demands it back before it sends a file.
constexpr uint32_t kFileListId = 77;
constexpr uint8_t kNoSuchFile = 1;

// Gives the 16 raw bytes of the digest, not hex text.
std::string md5Of(const std::string& bytes) {
    std::string digest(16, '\0');
    EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr, EVP_md5(),
               nullptr);
    return digest;
}

// Rounds up, with at least one chunk: 3000 bytes make 1, 3001 make 2, and an empty file makes 1,
// so that its request is answered too.
size_t chunksOf(const std::string& file) {
    return std::max<size_t>(1, (file.size() + LobbyServer::kChunkSize - 1) / LobbyServer::kChunkSize);
}

}  // namespace

void LobbyServer::answerVersion(const Request& /*request*/) {
    push(kVersion, Body().u32(1));
}

void LobbyServer::answerKey(const Request& /*request*/) {
    // The link's number gives each link a key of its own: the third gets "key of link 0003".
    const std::string key = formatText("key of link %04d", linkCount_);
    push(kKey, Body().u8(key.size()).raw(key));
    // Set only after the push, because push packs with key_ and the client can't know the new key
    // before it has read this packet.
    key_ = key;
}

LobbyServer::Login LobbyServer::loginOf(const Request& request) {
    constexpr size_t kAccountAt = 10;
    const std::string_view body = request.body;
    size_t at = kAccountAt;
    // Reads one text and moves past it, so the calls must follow the order of the packet. A length
    // byte of 255 means that the real length is in the next two bytes. For "tester" the 6 stands
    // at offset 10, the text at 11 to 16, and the password's length at 17.
    const auto text = [&] {
        size_t length = numberAt(body, at, 1);
        at += 1;
        if (length == 255) {
            length = numberAt(body, at, 2);
            at += 2;
        }
        const std::string value(body.substr(at, length));
        at += length;
        return gb2312ToUtf8(value);
    };
    Login login{.userType = static_cast<uint8_t>(numberAt(body, 5, 1)), .areaId = numberAt(body, 6, 4)};
    login.account = text();
    login.password = text();
    return login;
}

// Decoded from the recorded requests, so forgetting or taking those empties this list too.
std::vector<LobbyServer::Login> LobbyServer::logins() const {
    std::vector<Login> all;
    for (const Request& request : requests(kAskLogin)) {
        all.push_back(loginOf(request));
    }
    return all;
}

void LobbyServer::answerLogin(const Request& request) {
    if (!world.cardChecks.empty()) {
        // Kept whole, since replyToLogin reads the account and password from it once the checks
        // are done.
        interruptedLogin_ = request;
        pushCardCheck();
        return;
    }
    replyToLogin(request);
}

// Needs a waiting check. It stays at the front until its answer arrives, and answerCardCheck
// removes it.
void LobbyServer::pushCardCheck() {
    constexpr uint8_t kCardCheck = 2;
    const LobbyWorld::CardCheck& check = world.cardChecks.front();
    push(kEAuth, Body().u32(check.askId).u32(check.subAskId).u8(kCardCheck).u8(0).text(check.positions));
}

// With two checks waiting, the first answer removes one and sends the other; the second empties
// the queue and releases the login reply. The ids in an answer are recorded but not compared with
// those asked.
void LobbyServer::answerCardCheck(const Request& request) {
    const std::string_view body = request.body;
    const size_t length = numberAt(body, 8, 1);
    world.cardAnswers.push_back({static_cast<int32_t>(numberAt(body, 0, 4)), static_cast<int32_t>(numberAt(body, 4, 4)),
                                 std::string(body.substr(9, length))});
    // An answer that no check asked for changes nothing.
    if (world.cardChecks.empty()) {
        return;
    }
    world.cardChecks.pop_front();
    if (world.cardChecks.empty()) {
        // An answer that no check of ours asked for is only recorded.
        if (interruptedLogin_) {
            // The exchange empties the slot, so one login can't be answered twice.
            replyToLogin(*std::exchange(interruptedLogin_, std::nullopt));
        }
    } else {
        pushCardCheck();
    }
}

void LobbyServer::replyToLogin(const Request& request) {
    const LobbyWorld::Player& player = world.player;
    const Login login = loginOf(request);
    const auto password = world.passwords.find(login.account);
    // A loginFlag other than 0 goes before the password check, and a wrong password goes before
    // needsFillUp.
    if (world.loginFlag == 0 && password != world.passwords.end() && password->second != login.password) {
        // The same head as the full reply, with zero ids and a zero length for the inner record,
        // and nothing after it.
        push(kLogin, Body().u32(0).u8(kWrongPassword).u32(0).u32(0).u16(0));
        return;
    }
    const std::string nickname = utf8ToGb2312(player.nickname);
    Body plus;
    plus.text(utf8ToGb2312(player.account)).text(utf8ToGb2312(player.platformId)).text(std::to_string(player.numId));
    plus.text(nickname).text("").u8(player.sex).zeros(8 * 4);
    // Built apart from the reply because its length in bytes has to be written before it.
    const std::string plusBytes = plus;

    Body reply;
    constexpr uint8_t kNeedsFillUp = 2;
    // A true needsFillUp overrides loginFlag. The function is tested first, as calling an empty
    // std::function throws.
    const uint8_t flag = world.needsFillUp && world.needsFillUp() ? kNeedsFillUp : world.loginFlag;
    reply.u32(0).u8(flag).u32(player.areaId).u32(player.numId).raw(boxFor(flag));
    reply.u16(plusBytes.size()).raw(plusBytes);
    reply.u32(player.areaTypeId).u32(player.adultMark).u32(player.identityMark).zeros(3 * 4);
    reply.text(utf8ToGb2312(player.accountText)).zeros(2 * 4 + 8 + 3 * 4);
    // Written without a length, so a test that changes the session must keep it at 16 bytes or the
    // fields after it shift.
    reply.raw(player.session);
    if (!player.secondName.empty()) {
        reply.zeros(3 * 4).text(utf8ToGb2312(player.secondName));
    }
    push(kLogin, reply);
}

void LobbyServer::answerLogout(const Request& /*request*/) {
    push(kLogout, Body().u32(0));
}

void LobbyServer::answerStanding(const Request& request) {
    Body reply;
    // Two numbers of the request, at offsets 4 and 12, are sent back as they came; the figures are
    // the world player's whatever they say.
    reply.u32(0).u8(0).u32(numberAt(request.body, 4, 4)).u32(numberAt(request.body, 12, 4));
    const LobbyWorld::Player& player = world.player;
    reply.u64(player.score).u64(player.wealth).u32(player.wins).u32(player.losses).u32(player.draws);
    push(kStanding, reply.u32(player.escapes).zeros(2 * 4).u8(0));
}

void LobbyServer::answerTempSession(const Request& request) {
    const LobbyWorld::Player& player = world.player;
    // The token is sent even when the flag refuses it.
    push(kTempSession,
         Body().u32(numberAt(request.body, 0, 4)).u8(player.tempSessionFlag).raw(player.tempSession).u32(0));
}

void LobbyServer::answerProps(const Request& /*request*/) {
    Body reply;
    reply.u8(0).zeros(4 * 4).u8(0).u8(world.props.size());
    for (const LobbyWorld::CountedProp& prop : world.props) {
        reply.u32(prop.id).u32(static_cast<uint32_t>(prop.count));
    }
    reply.u8(world.timedProps.size());
    for (const LobbyWorld::TimedProp& prop : world.timedProps) {
        reply.u32(prop.id).u32(prop.expiry);
    }
    // End times follow both lists and are matched to the counted props by position alone. Props A
    // and B with one timed prop T give A, B, T, then the end of A and the end of B.
    for (const LobbyWorld::CountedProp& prop : world.props) {
        reply.u32(prop.endTime);
    }
    push(kProps, reply);
}

void LobbyServer::answerPlayerCounts(const Request& request) {
    const uint32_t count = numberAt(request.body, 4, 4);
    Body reply;
    reply.u8(0).u32(count);
    // Room ids start at offset 8, four bytes each, so the second is at 12. Every id asked for gets
    // the same count, whether or not the world has such a room.
    for (uint32_t room = 0; room < count; ++room) {
        reply.u32(numberAt(request.body, 8 + 4 * room, 4)).u32(world.playersInEachRoom);
    }
    push(kPlayerCounts, reply);
}

void LobbyServer::answerFileList(const Request& /*request*/) {
    Body reply;
    reply.u32(0).u32(kFileListId).u16(world.files.size());
    int index = 0;
    for (const auto& [name, bytes] : world.files) {
        // The index is the file's place in the map's name order. answerFile finds the file by it,
        // so adding or removing a file after the list went out can make an index mean another
        // file.
        reply.raw(md5Of(bytes)).u32(bytes.size()).u32(0).u16(index++).text(name);
    }
    push(kFileList, reply);
}

void LobbyServer::answerFile(const Request& request) {
    const uint32_t index = numberAt(request.body, 16, 2);
    if (numberAt(request.body, 4, 4) != kFileListId || index >= world.files.size()) {
        // Laid out like a chunk, with an empty name, as chunk 0 of 1 with no bytes.
        push(kFileChunk, Body().u32(0).u8(kNoSuchFile).text("").u32(1).u32(0).u32(0));
        return;
    }
    const auto& [name, bytes] = *std::next(world.files.begin(), index);
    for (size_t chunk = 0; chunk < chunksOf(bytes); ++chunk) {
        pushFileChunk(name, chunk);
    }
}

// A file of 7000 bytes gives chunks 0 and 1 of 3000 bytes and chunk 2 of 1000. An unknown name
// makes at() throw, and an index that starts past the file's end makes substr throw.
void LobbyServer::pushFileChunk(const std::string& name, size_t index) {
    const std::string& file = world.files.at(name);
    const std::string chunk = file.substr(index * kChunkSize, kChunkSize);
    push(kFileChunk, Body().u32(0).u8(0).text(name).u32(chunksOf(file)).u32(index).u32(chunk.size()).raw(chunk));
}
