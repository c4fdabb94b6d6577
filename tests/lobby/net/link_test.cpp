// The link against hand-written bytes. The socket is the test's: it sees what is sent and supplies what arrives.

#include <gtest/gtest.h>

#include "base/charset.h"
#include "base/format.h"
#include "base/random.h"
#include "base/settings.h"
#include "bridge/socket_invoke.h"
#include "lobby/net/logic/lobby_logic.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"
#include "support/engine/stage.h"
#include "support/link/server_wire.h"
#include "support/lobby/message_ids.h"
#include "table/protocol/message_ids.h"

namespace {

using namespace server_wire;
using Lines = std::vector<std::string>;

// The login reply arrives under this id, and the lobby then addresses its file request to it.
constexpr uint32_t kLobbyAppId = 555;
// The ids 500 to 503 and 40000 are of no message that the link reads itself: it hands them to the listener as they
// come, 40000 read as a signed short.

class Link : public testing::Test, public CLobbyListener30 {
protected:
    // The order matters: the device must be ready to accept the connection and the settings must
    // be in place before LinkSRS, which otherwise opens no socket. The last call discards whatever
    // linking sent, so that a test's first sent() starts with its own packets.
    Link() {
        device.answerWith("Connect", true);
        lobby.SetLobbyListener30(this);
        useSettings();
        lobby.LinkSRS("127.0.0.1", "9");
        sent();
    }

    void feed(const std::string& bytes) { lobby.onDataArrived(bytes.data(), static_cast<int>(bytes.size()), 0); }
    // Writes the packet with the test's current key. A test that makes the lobby change its key
    // must change this one too, or the two sides no longer understand each other.
    void receive(uint16_t id, const std::string& body, uint32_t appId = 0) { feed(packet(id, body, key, appId)); }
    // Empties the record as it returns it, so each check sees just the lines since the one before.
    Lines heard() { return std::exchange(heard_, {}); }

    // The packets since the last call.
    std::vector<ClientPacket> sent() {
        // The device keeps the arguments of each Send call, and seen_ counts those already
        // returned. Packets are read with the key of this moment, so call this before changing the
        // key if older packets are still of interest.
        const auto calls = device.callsOf("Send");
        std::vector<ClientPacket> packets;
        for (; seen_ < calls.size(); ++seen_) {
            std::string bytes = std::get<java::ByteArray>(calls[seen_][0]).bytes;
            takePacket(bytes, key, packets.emplace_back());
        }
        return packets;
    }

    void logIn() {
        // A record inside the login reply, sent behind its own 16-bit length. The nickname crosses
        // the wire in GB2312 and reaches the listener as UTF-8.
        const std::string plus =
            Body().text("user").text("").text("").text(utf8ToGb2312("小明")).text("").u8('1').zeros(32);
        // The values come back later: 3, 1000 and the session id in the request for a table, 44 in
        // the file request and as the player's area type.
        receive(LobbyMsg::kLogin,
                Body()
                    .u32(0)
                    .u8(0)
                    .u32(3)
                    .u32(1000)
                    .u16(plus.size())
                    .raw(plus)
                    .u32(44)
                    .zeros(20)
                    .text("a")
                    .zeros(28)
                    .raw(kSession),
                kLobbyAppId);
    }

    static constexpr std::string_view kSession = "0123456789abcdef";
    LogCapture log;
    TestDevice device;
    CLobbyLogic lobby;
    // The key of the test's server side. It starts as the default and does not follow the lobby by
    // itself.
    std::string key{kDefaultKey};

private:
    void OnRespLinkStates(const CLobby30* /*lobby*/, int16_t state) override { hear("link %d", state); }
    void OnRespLobbyPlayerLeave() override { heard_.push_back("left"); }
    // Feeds bytes from inside a dispatch, as a nested arrival would. The exchange empties the
    // string first, so a second start packet among those bytes does not feed them again.
    void OnRespStartGame(uint8_t canStart) override {
        hear("start %d", canStart);
        feed(std::exchange(duringStart_, {}));
    }
    // The length is passed to the format because the body is a stretch of bytes with no terminator
    // promised. Pushed messages are recorded in the same form.
    void OnRespReceiveXY(int id, const char* body, int length) override { hear("%d %.*s", id, length, body); }
    void OnPushServerToClientMessage(int id, const char* body, int length) override {
        OnRespReceiveXY(id, body, length);
    }
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override {
        hear("login %d %s%s %d", flag, text.c_str(), player.plus.nickname.c_str(), player.areaTypeId);
    }
    void OnRespRoomInfo(int flag, const std::string& text, const TROOMINFO& room) override {
        // The last three texts and the first trailing value are fields that a server may leave
        // out, so the line shows which of them were read.
        hear("room %d %s %s %d %s|%s|%s %d", flag, text.c_str(), room.name.c_str(), room.type, room.texts[5].c_str(),
             room.texts[6].c_str(), room.texts[7].c_str(), room.trailingValues[0]);
    }
    void OnRespFile(int /*flag*/, const std::string& name, const uint8_t* bytes, int length) override {
        hear("%s=%.*s", name.c_str(), length, reinterpret_cast<const char*>(bytes));
    }
    void OnRespPlayerCnt(int /*flag*/, const std::vector<TROOMPLAYERCNT>& counts) override {
        hear("%zu rooms", counts.size());
    }

    template <typename... Values>
    void hear(const char* format, Values... values) {
        heard_.push_back(formatText(format, values...));
    }

    Lines heard_;
    size_t seen_ = 0;

protected:
    // Arrives while the next packet that starts a game is dispatched.
    std::string duringStart_;
};

TEST_F(Link, TheSessionKeyAppliesToThePacketBehindIt) {
    receive(LobbyMsg::kVersion, Body().u32(1));
    EXPECT_EQ(sent().at(0).id, LobbyMsg::kAskKey);
    key = "a 16-byte secret";
    // Both packets arrive in one piece, the second already written with the key that the first one
    // carries. It is readable only if the key is installed before the next packet is opened.
    feed(packet(LobbyMsg::kKey, Body().text(key)) + packet(LobbyMsg::kStartGame, Body().u8(1), key));
    EXPECT_EQ(heard(), (Lines{"link 0", "start 1"}));
    // The time check shows that sending has changed to the new key as well. Its negative first
    // argument goes out as 0.
    lobby.ReqCheckTime(-1, 5);
    EXPECT_EQ(sent().at(0).body, std::string(Body().u32(0).u32(5)));
}

TEST_F(Link, PacketsAreTheSameHoweverTheBytesAreCut) {
    // The id 40000 is heard as 40000 - 65536 = -25536. The room message ends after three bytes of
    // body, too early to be read, so it leaves no line and must not disturb the packet behind it.
    const std::string bytes = packet(LobbyMsg::kStartGame, Body().u8(1)) + packet(40000, "") +
                              packet(LobbyMsg::kRoomInfo, Body().u8(0).u16(0)) + packet(501, "last");
    for (const size_t step : {size_t{1}, size_t{7}, size_t{2048}, bytes.size()}) {
        for (size_t at = 0; at < bytes.size(); at += step) {
            feed(bytes.substr(at, step));
        }
        EXPECT_EQ(heard(), (Lines{"start 1", "-25536 ", "501 last"})) << step;
    }
}

// Every way of cutting the bytes in three: packets cut in their short and long headers and in their bodies, a cut
// packet behind whole ones, a key installed while later packets wait cut, and the gate opened and closed within one
// arrival.
TEST_F(Link, PacketsAreTheSameWhereverTheyAreCut) {
    const std::string session = "a 16-byte secret";
    // A table message within a packet: its id, the length 2, then two bytes. The listener hears
    // the inner id and body, "539 ab", and not the outer packet's id.
    const std::string discard = Body().u16(TableMsg::kPlay).u16(2).raw("ab");
    const std::string bytes =
        packet(LobbyMsg::kStartGame, Body().u8(1)) + packet(40000, "") + packet(LobbyMsg::kKey, Body().text(session)) +
        packet(LobbyMsg::kTable, Body().u8(0), session) + packet(LobbyMsg::kFromTable, discard, session, 7) +
        packet(LobbyMsg::kJoinRoom, Body().zeros(6), session) + packet(LobbyMsg::kFromTable, discard, session, 7) +
        packet(501, "last", session);
    for (size_t first = 0; first <= bytes.size(); ++first) {
        // The second cut starts at the first and moves three bytes at a time, which keeps the
        // number of rounds down. Empty pieces occur as well, when the cuts coincide or lie at an
        // end.
        for (size_t second = first; second <= bytes.size(); second += 3) {
            // Each round ends on the session key, while the first packets are written with the
            // default one. Linking again restores the default.
            lobby.LinkSRS("127.0.0.1", "9");
            lobby.SetRoomAppID(7);
            feed(bytes.substr(0, first));
            feed(bytes.substr(first, second - first));
            feed(bytes.substr(second));
            // Two table messages were sent and one is heard: the table packet opened the gate for
            // the first, and the join reply closed it before the second.
            ASSERT_EQ(heard(), (Lines{"start 1", "-25536 ", "link 0", "539 ab", "501 last"})) << first << " " << second;
        }
    }
}

// A header that announces more than a packet holds ends the link, however the bytes are cut, once the packets
// before it are dispatched; until the next link nothing more is read.
TEST_F(Link, ABodyLongerThanAPacketHoldsClosesTheLink) {
    // The longest body a packet holds, 16384 bytes, is still delivered. One byte more ends the
    // link.
    const std::string longest(PACKET::kBodySize, 'x');
    const std::string bytes = packet(LobbyMsg::kStartGame, Body().u8(1)) + packet(500, longest) +
                              packet(501, longest + "x") + packet(502, "after");
    for (const size_t step : {size_t{1}, size_t{7}, size_t{2048}, bytes.size()}) {
        lobby.LinkSRS("127.0.0.1", "9");
        // Drops what linking again may have reported, so the comparison below starts from nothing.
        heard();
        const size_t closes = device.callsOf("Close").size();
        for (size_t at = 0; at < bytes.size(); at += step) {
            feed(bytes.substr(at, step));
        }
        EXPECT_EQ(heard(), (Lines{"start 1", "500 " + longest, "link 2"})) << step;
        EXPECT_EQ(device.callsOf("Close").size(), closes + 1) << step;
    }
    EXPECT_TRUE(log.contains("a header announces a body of 16385 bytes and a packet holds 16384"));
    // A new link must read again, so the refusal may not outlast the link it ended.
    lobby.LinkSRS("127.0.0.1", "9");
    receive(502, "after");
    EXPECT_EQ(heard(), Lines{"502 after"});
}

// Bytes from a server that speaks something else, or nothing: the link closes once, soon, with one line that says
// why, and the log stays short.
TEST_F(Link, RandomBytesCloseTheLinkAndLeaveTheLogShort) {
    // The seed is the loop's number, so a failing round can be repeated exactly.
    for (int seed = 1; seed <= 100; ++seed) {
        lobby.LinkSRS("127.0.0.1", "9");
        heard();
        log.clear();
        const size_t closes = device.callsOf("Close").size();
        RandomStream random(seed);
        // Most rounds go on feeding after the link has closed. Those later reads must add no
        // second "link 2", no second Close and no further log lines.
        for (int read = 0; read < 64; ++read) {
            std::string bytes(SocketInvoke::kReadSize, '\0');
            for (char& byte : bytes) {
                byte = static_cast<char>(random.next() >> 7);
            }
            feed(bytes);
        }
        const Lines lines = heard();
        // Random bytes may happen to form a packet before the link gives up, so other lines are
        // allowed, but the closing line must come once and last.
        EXPECT_EQ(std::ranges::count(lines, "link 2"), 1) << seed;
        EXPECT_EQ(lines.empty() ? "" : lines.back(), "link 2") << seed;
        EXPECT_EQ(device.callsOf("Close").size(), closes + 1) << seed;
        EXPECT_TRUE(log.contains("[Link SRS] Closing the link: its bytes are not packets")) << seed;
        EXPECT_LT(log.text().size(), 1024U) << seed << "\n" << log.text();
    }
}

// A server's chat floods the log no faster than its short texts would, and no character is split: the chat is
// GB2312 as it crosses the wire, and cut so in the log.
TEST_F(Link, ChatIsLoggedShortAndInWholeCharacters) {
    // One single byte and then two-byte characters, 401 bytes in all. The log keeps 255 of them,
    // the "a" and 127 whole characters; a cut at 256 would leave half of the 128th.
    std::string text = "a";
    for (int character = 0; character < 200; ++character) {
        text += utf8ToGb2312("麻");
    }
    const std::string logged = "msg=" + text.substr(0, 255) + "\n";
    receive(LobbyMsg::kChat, Body().u8(1).u32(0).u32(1).u32(1000).text(text));
    EXPECT_NE(log.text().find("Recv << Protocol::V10::ChatMsg m_channel=1 areaid=1 numid=1000 " + logged),
              std::string::npos)
        << log.text();
    lobby.SendChatMsg(1, 0, 1, 1000, text);
    EXPECT_TRUE(log.text().ends_with("Send >> Protocol::V10::ChatMsg areaid=1 numid=1000 " + logged)) << log.text();
}

TEST_F(Link, AResetDropsThePacketsBehindItAndTheCutOne) {
    // Version 2 makes the lobby give up the link, so the start packet in the same arrival is not
    // dispatched. If the five bytes of the cut packet were kept, the next link would take its
    // first packet for their continuation.
    feed(packet(LobbyMsg::kVersion, Body().u32(2)) + packet(LobbyMsg::kStartGame, Body().u8(1)) +
         packet(501, "cut").substr(0, 5));
    lobby.LinkSRS("127.0.0.1", "9");
    receive(LobbyMsg::kStartGame, Body().u8(1));
    EXPECT_EQ(heard(), Lines{"start 1"});
}

TEST_F(Link, BytesArrivingWhileAPacketIsDispatchedFollowThePacketsBeforeThem) {
    const std::string cut = packet(503, "cut");
    // While "start 1" is being handled, the missing tail of packet 503 arrives, followed by 502.
    // These bytes must wait behind 501 and the first nine bytes of 503, or the tail would be read
    // as a header.
    duringStart_ = cut.substr(9) + packet(502, "later");
    feed(packet(LobbyMsg::kStartGame, Body().u8(1)) + packet(501, "first") + cut.substr(0, 9));
    EXPECT_EQ(heard(), (Lines{"start 1", "501 first", "503 cut", "502 later"}));
}

TEST_F(Link, TableMessagesPassOnlyFromTheConnectedRoom) {
    const std::string discard = Body().u16(TableMsg::kPlay).u16(2).raw("ab");
    lobby.SetRoomAppID(7);
    // The room's id is right, but no table reply has come yet, so this is dropped.
    receive(LobbyMsg::kFromTable, discard, 7);
    // A reply of 0 opens the gate for the room set above. The two messages behind it still fail,
    // one for its sender, the other for its length.
    receive(LobbyMsg::kTable, Body().u8(0));
    receive(LobbyMsg::kFromTable, discard, 8);
    receive(LobbyMsg::kFromTable, Body().u16(TableMsg::kPlay).u16(3073).zeros(3073), 7);
    EXPECT_EQ(heard(), Lines{});
    receive(LobbyMsg::kFromTable, discard, 7);
    // The join reply closes the gate again, so the message after it is dropped although the same
    // one has just passed.
    receive(LobbyMsg::kJoinRoom, Body().zeros(6));
    receive(LobbyMsg::kFromTable, discard, 7);
    EXPECT_EQ(heard(), Lines{"539 ab"});
}

TEST_F(Link, TheLoginCarriesItsDigestAndNoSecretIsLogged) {
    const Stage screen(1280, 720);
    lobby.SetGameID(30);
    lobby.LoginByUserID({.deviceIdentity = "device",
                         .areaTypeId = 4,
                         .version = "0.2000.1.1",
                         .osVersion = 19,
                         .channelId = 25,
                         .data = "d"},
                        "name", "hunter2", 10);
    // A fresh cipher yields the same text as the login does, so the device identity goes out under
    // the RC4 key that a cipher starts with.
    const std::string identity = CAGEncryption().EncryptRC4("device");
    // The digest covers the prefix, the name, the screen's height and the encrypted identity,
    // written as wire fields. The password is not part of it.
    const auto digest =
        CAGEncryption::Md5Data(std::string(Body().text(kDigestPrefix).text("name").u32(720).text(identity)));
    // The version text "0.2000.1.1" is sent packed: 2000 << 9 is 1024000, and the month and day
    // add 32 + 1, which makes 1024033.
    EXPECT_EQ(sent().at(0).body, std::string(Body()
                                                 .u32(0)
                                                 .u8(2)
                                                 .u8(0)
                                                 .u32(10)
                                                 .text("name")
                                                 .text("hunter2")
                                                 .text(identity)
                                                 .u32(19)
                                                 .zeros(17)
                                                 .u32(4)
                                                 .u32(1280)
                                                 .u32(720)
                                                 .zeros(9)
                                                 .u32(2000 << 9 | 1 << 5 | 1)
                                                 .text("d")
                                                 .raw(std::string(digest.begin(), digest.end()))
                                                 .u32(30)
                                                 .u16(0)
                                                 .u32(25)));
    // The session id checked for below has to exist first, and it comes with the login reply.
    logIn();
    lobby.ReqSetBankPwd("hunter2", "hunter2");
    lobby.RespEAuth(1, 2, "hunter2", 3);
    lobby.RespAuthMobileCode(1, 2, "hunter2");
    lobby.ReqTempSessionID(1);
    EXPECT_FALSE(log.contains("hunter2") || log.contains(lobby.player().sessionId));
}

TEST_F(Link, NoKindOfLoginLogsThePartnersToken) {
    const LoginClient client{.channelId = 25, .data = "partner-token-7f3a"};
    lobby.LoginByUserID(client, "name", "secret", 10);
    lobby.LoginByPTID(client, "name", "secret", 10);
    lobby.LoginByAnonymity(client, 12);
    // Shows that all three logins really went out, so the token's absence from the log means
    // something.
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_FALSE(log.contains(client.data));
    EXPECT_TRUE(log.contains("channelid=25 data=***"));
}

TEST_F(Link, RequestsAreAddressedAndBounded) {
    // The 12 given here returns in the file request, beside the 44 from the login reply.
    lobby.LoginByAnonymity({}, 12);
    logIn();
    EXPECT_EQ(heard(), Lines{"login 0 小明 44"});
    // Discards the login packet, since the comparison below is by position.
    sent();
    // Three different ids, so each expected packet tells which one was used: the seat and table
    // requests go to room 7, the signup to match 8, the dispatch to game 9.
    lobby.SetRoomAppID(7);
    lobby.SetMatchAppID(8);
    lobby.SetGameID(9);
    lobby.SitDown();
    lobby.ReqSignup(5, 6);
    lobby.ReqDispatchRoom({101, 102});
    lobby.ReqFile(2);
    lobby.ReqPlayerConnect(7);
    // This request and the next two are each too long, and none of them may produce a packet. That
    // is why eight calls leave five.
    lobby.ReqPlayerCnt(std::vector<int32_t>(301));
    lobby.ClientToServerMessage(TableMsg::kPlay, std::string(3073, 'x').data(), 3073);
    lobby.SendXY(5, std::string(16377, 'x').data(), 16377);
    // The dispatch text needid='101,102' is 16 characters long, which is the number written before
    // it.
    const ClientPacket kExpected[] = {
        {LobbyMsg::kAskSeatAction, 7, Body().u8(1).zeros(4).u32(1)},
        {LobbyMsg::kAskSignup, 8, Body().u32(5).u32(5).u32(6)},
        {LobbyMsg::kAskDispatch, 9, Body().u16(16).raw("needid='101,102'")},
        {LobbyMsg::kAskFile, kLobbyAppId, Body().zeros(8).u32(12).u32(44).u16(2)},
        {LobbyMsg::kAskTable, 7, Body().raw(kSession).u32(3).u32(1000).u32(7)},
    };
    const std::vector<ClientPacket> packets = sent();
    ASSERT_EQ(packets.size(), std::size(kExpected));
    for (size_t i = 0; i < packets.size(); ++i) {
        EXPECT_EQ(std::tie(packets[i].id, packets[i].appId, packets[i].body),
                  std::tie(kExpected[i].id, kExpected[i].appId, kExpected[i].body));
    }
}

TEST_F(Link, BoxesAndTrailingFieldsAreReadWhenTheyAreThere) {
    // Ends after the first of the optional texts, the one shown in the middle of the three. What a
    // call appends follows in wire order: the text shown last, two numbers, then the text shown
    // first.
    const auto room = [](int flag) {
        return Body().u8(flag).zeros(10).text(utf8ToGb2312("初级")).u16(300).zeros(11 + 5).text("7");
    };
    receive(LobbyMsg::kRoomInfo, room(0));
    receive(LobbyMsg::kRoomInfo, room(1).box("满了").text("8").u16(65535).u16(0).text("6"));
    // A text of 2001 bytes is refused, and the whole message with it: no room line appears, not
    // even one without that text.
    receive(LobbyMsg::kRoomInfo, room(0).text(std::string(2001, 'x')));
    // Neither a count of -1 nor the flagged reply with no rooms reaches the listener. The one line
    // comes from the third message.
    receive(LobbyMsg::kPlayerCounts, Body().u8(0).u32(-1));
    receive(LobbyMsg::kPlayerCounts, Body().u8(1).u32(0));
    receive(LobbyMsg::kPlayerCounts, Body().u8(0).u32(1).u32(7).u32(20));
    EXPECT_EQ(heard(), (Lines{"room 0  初级 300 |7| 0", "room 1 满了 初级 300 6|7|8 65535", "1 rooms"}));
}

TEST_F(Link, AFileStartsAgainAtItsFirstChunk) {
    const auto chunk = [this](int index, std::string_view bytes) {
        receive(LobbyMsg::kFileChunk, Body().u32(0).u8(0).text("list").u32(2).u32(index).u32(bytes.size()).raw(bytes));
    };
    // Chunk 0 of 2 begins the file, and the next chunk 0 throws "cut off" away and begins anew.
    // Chunk 1 completes "ab" to "abc", after which another chunk 1 has no start to join and is
    // ignored.
    chunk(0, "cut off");
    chunk(0, "ab");
    chunk(1, "c");
    chunk(1, "a tail without its start");
    EXPECT_EQ(heard(), Lines{"list=abc"});
}

TEST_F(Link, AfterACancelOnlyTheLogoutReplyAndTheCloseArrive) {
    logIn();
    heard();
    EXPECT_TRUE(device.isHeartbeatRunning());
    lobby.CancelLinkSRS();
    EXPECT_EQ(sent().at(0).body, std::string(Body().u32(0).raw(kSession)));
    EXPECT_FALSE(device.isHeartbeatRunning());
    // The test's server now writes with a key that the lobby does not hold. The logout reply must
    // therefore be recognised without a readable body, and the start packet is dropped.
    key = "the session's key, now forgotten";
    receive(LobbyMsg::kStartGame, Body().u8(1));
    receive(LobbyMsg::kLogout, Body().u32(0));
    lobby.OnSocketClose(nullptr, 1);
    EXPECT_EQ(heard(), (Lines{"left", "link 2"}));
}

TEST_F(Link, AnotherEncryptionVersionEndsTheLinkSilently) {
    receive(LobbyMsg::kVersion, Body().u32(2));
    EXPECT_EQ(heard(), Lines{});
    // With version 1 the lobby would have asked for the key here.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(lobby.GetLoginState(), LoginState::kFailed);
}

TEST_F(Link, WithoutSettingsNoSocketIsOpened) {
    setDeploymentSettings({});
    EXPECT_FALSE(lobby.LinkSRS("127.0.0.1", "9"));
    // The one Connect is the fixture's own. The attempt without settings stops before the socket,
    // and the log names a setting that is missing.
    EXPECT_EQ(device.callsOf("Connect").size(), 1U);
    EXPECT_TRUE(log.contains("link.aesKey"));
}

}  // namespace
