// The messages of the lobby's own service: login, the security checks, the player's data, files and counts.
#pragma once

#include <vector>

#include "lobby/net/protocol/common.h"
#include "lobby/net/records/player_records.h"
#include "lobby/net/records/session_id.h"

namespace Protocol::V20::Tool {

constexpr uint16_t CMDT_PLAYERDATA = 12002;
constexpr uint16_t CMDT_RESPPLAYERGAMEDATA = 12006;
constexpr uint16_t CMDT_RESPTEMPSESSIONID = 12008;
constexpr uint16_t CMDT_RESPGETPROPATTRS = 12010;
constexpr uint16_t CMDT_REQEAUTH = 12015;
constexpr uint16_t CMDT_REQAUTHMOBILECODE = 12017;
constexpr uint16_t CMDT_RESPMOBILECODE = 12020;
constexpr uint16_t CMDT_RESPMOBILECODE2 = 12022;
constexpr uint16_t CMDT_RESPFILEVER = 12026;
constexpr uint16_t CMDT_RESPFILE = 12028;
constexpr uint16_t CMDT_RESPLOBBYPLAYERLEAVE = 12040;
constexpr uint16_t CMDT_RESPPLAYERCNT = 12045;
constexpr uint16_t CMDT_RESPAWARDINFO = 12046;

// Logging in and out.

struct LobbyPlayerConnect {
    static constexpr Envelope kEnvelope{12013, 704};
    uint8_t byUserType = 0;
    uint32_t areaid = 0;
    std::string_view account;
    std::string_view password;
    std::string deviceIdentity;  // enciphered
    int32_t osVersion = 0;
    int32_t areaTypeId = 0;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    int32_t version = 0;
    std::string_view data;
    int32_t gameid = 0;
    int32_t channelid = 0;
    void write(WireWriter& wire) const;
};

struct PlayerPlusData : TPLAYERPLUSDATA {
    void read(WireReader& wire);
};

struct PlayerData {
    uint8_t flag = 0;
    V10::MsgBox box;
    TLOBBYPLAYERDATA player;
    bool hasPlusData = false;
    void read(WireReader& wire);
};

struct ReqLobbyPlayerLeave {
    static constexpr Envelope kEnvelope{12039, 20};
    CAgSessionID::Bytes sessionId{};
    void write(WireWriter& wire) const { wire(int32_t{0}, sessionId); }
};

struct RespLobbyPlayerLeave {
    void read(WireReader& wire) { wire(Unused<int32_t>{}); }
};

// The security checks. Here the server asks and the client responds.

constexpr uint32_t kMaxChallenge = 20;
constexpr uint32_t kMaxAnswer = 23;

struct ReqEAuth {
    TREQEAUTH challenge;
    void read(WireReader& wire) {
        wire(challenge.askid, challenge.saskid, challenge.etype, challenge.subetype,
             Text{challenge.num, kMaxChallenge});
    }
};

struct RespEAuth {
    static constexpr Envelope kEnvelope{12016, 36};
    int32_t nAskID = 0;
    int32_t nSAskID = 0;
    std::string_view strPWD;
    int32_t nTimeTerminal = 0;
    void write(WireWriter& wire) const { wire(nAskID, nSAskID, CutText{strPWD, kMaxAnswer}, nTimeTerminal); }
};

struct ReqAuthMobileCode {
    int32_t askid = 0;
    int32_t saskid = 0;
    std::array<int32_t, 2> values{};
    std::string num;
    void read(WireReader& wire) { wire(askid, saskid, values, Text{num, kMaxChallenge}); }
};

struct RespAuthMobileCode {
    static constexpr Envelope kEnvelope{12018, 32};
    int32_t nAskID = 0;
    int32_t nSAskID = 0;
    std::string_view strCode;
    void write(WireWriter& wire) const { wire(nAskID, nSAskID, CutText{strCode, kMaxAnswer}); }
};

struct ReqMobileCode {
    static constexpr Envelope kEnvelope{12019, 20};
    CAgSessionID::Bytes sessionId{};
    void write(WireWriter& wire) const { wire(int32_t{0}, sessionId); }
};

struct RespMobileCode {
    int32_t askid = 0;
    uint8_t flag = 0;
    int32_t saskid = 0;
    int32_t value = 0;
    void read(WireReader& wire) {
        wire(askid, flag);
        wire.trailing(saskid, value);
    }
};

struct ReqMobileCode2 {
    static constexpr Envelope kEnvelope{12021, 8};
    int32_t askid = 0;
    int32_t saskid = 0;
    void write(WireWriter& wire) const { wire(askid, saskid); }
};

struct RespMobileCode2 {
    uint8_t flag = 0;
    std::array<int32_t, 3> values{};
    void read(WireReader& wire) { wire(values[0], flag, values[1], values[2]); }
};

// The player's data.

struct ReqPlayerGameData {
    static constexpr Envelope kEnvelope{12005, 16};
    int32_t gameid = 0;
    int32_t numid = 0;
    int32_t areaid = 0;
    void write(WireWriter& wire) const { wire(gameid, numid, gameid, areaid); }
};

struct RespPlayerGameData {
    int32_t value = 0;
    uint8_t flag = 0;
    TPLAYERGAMEDATA data;
    void read(WireReader& wire) {
        wire(value, flag, data.numid, data.areaid, data.score, data.wealth, data.wins, data.losses, data.draws,
             data.escapes, data.extra, data.newPlayerMark);
        wire.trailing(Unused<int64_t>{});
    }
};

struct ReqTempSessionID {
    static constexpr Envelope kEnvelope{12007, 84};
    int32_t value = 0;
    int32_t areaid = 0;
    int32_t numid = 0;
    CAgSessionID::Bytes sessionId{};
    std::string userName;
    void write(WireWriter& wire) const { wire(value, areaid, numid, int32_t{0}, sessionId, CutText{userName, 51}); }
};

struct RespTempSessionID {
    int32_t value = 0;
    uint8_t flag = 0;
    CAgSessionID::Bytes sessionId{};
    void read(WireReader& wire) { wire(value, flag, sessionId, Unused<int32_t>{}); }
};

struct ReqPlayerPropsData {
    static constexpr Envelope kEnvelope{12009, 8};
    int32_t gameid = 0;
    void write(WireWriter& wire) const { wire(gameid, gameid); }
};

struct RespPlayerPropsData {
    uint8_t flag = 0;
    TPROPSDATA props;
    void read(WireReader& wire);
};

struct RespAwardInfo {
    int32_t numid = 0;
    int32_t areaid = 0;
    int32_t jf = 0;
    int32_t sr = 0;
    std::string text;
    void read(WireReader& wire) { wire(numid, areaid, jf, sr, UnusedText{499}, ChineseText{text, 200}); }
};

// Files.

struct ReqFileVer {
    static constexpr Envelope kEnvelope{12025, 12};
    int32_t areaid = 0;
    int32_t areatypeid = 0;
    void write(WireWriter& wire) const { wire(int32_t{0}, areaid, areatypeid); }
};

struct RespFileVer {
    int32_t m_nFileListID = 0;
    std::vector<TFILERECORD> files;
    void read(WireReader& wire);
};

struct ReqFile {
    static constexpr Envelope kEnvelope{12027, 20};
    int32_t id = 0;
    int32_t areaid = 0;
    int32_t areatypeid = 0;
    int16_t fileIndex = 0;
    void write(WireWriter& wire) const { wire(int32_t{0}, id, areaid, areatypeid, fileIndex); }
};

// One chunk of a file.
struct RespFile {
    uint8_t flag = 0;
    std::string fileName;
    uint32_t chunkCount = 0;
    uint32_t chunkIndex = 0;
    std::string_view chunk;
    void read(WireReader& wire);
};

// Online counts.

struct ReqPlayerCnt {
    static constexpr Envelope kEnvelope{12044, 1208};
    std::span<const int32_t> roomIds;
    void write(WireWriter& wire) const;
};

struct RespPlayerCnt {
    uint8_t flag = 0;
    std::vector<TROOMPLAYERCNT> counts;
    void read(WireReader& wire);
};

}  // namespace Protocol::V20::Tool
