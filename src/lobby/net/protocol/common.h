// The messages of the link itself, and the message box that many replies embed.
#pragma once

#include "lobby/net/protocol/wire.h"
#include "lobby/net/records/room_records.h"

namespace Protocol::V10 {

constexpr uint16_t CMDT_ENCRYPTVER = 1;
constexpr uint16_t CMDT_POPUPMSGBOX = 101;
constexpr uint16_t CMDT_CHATMSG = 107;
constexpr uint16_t CMDT_RESPCHECKCLIENTVER = 114;
constexpr uint16_t CMDT_REPORTSRSERR = 118;

// The flag with which a reply carries a box.
constexpr uint8_t kFlagWithBox = 1;

struct MsgBox : TMSGBOX {
    MsgBox() { title = "系统提示"; }

    void read(WireReader& wire) {
        wire(as<uint8_t>(type), ChineseText{title, 100}, ChineseText{text, 250}, firstNumber, as<uint8_t>(secondNumber),
             thirdNumber, Text{extraText, 100}, as<uint8_t>(Action));
    }
    void readIf(bool present, WireReader& wire) {
        if (present) {
            read(wire);
        }
    }
};

struct EncryptVer {
    static constexpr Envelope kEnvelope{CMDT_ENCRYPTVER, 4};
    uint32_t m_dwVer = 0;
    void read(WireReader& wire) { wire(m_dwVer); }
    void write(WireWriter& wire) const { wire(m_dwVer); }
};

// The heartbeat. It has no reply.
struct CheckAct {
    static constexpr Envelope kEnvelope{2, 2};
    void write(WireWriter& wire) const { wire(int16_t{0}); }
};

struct PopupMsgBox {
    MsgBox box;
    void read(WireReader& wire) { box.read(wire); }
};

struct ChatMsg {
    static constexpr Envelope kEnvelope{CMDT_CHATMSG, 520};
    static constexpr uint32_t kMaxText = 500;
    uint8_t m_channel = 0;
    uint32_t parameter = 0;
    uint32_t areaid = 0;
    uint32_t numid = 0;
    std::string msg;
    void read(WireReader& wire) { wire(m_channel, parameter, areaid, numid, Text{msg, kMaxText}); }
    void write(WireWriter& wire) const { wire(m_channel, parameter, areaid, numid, CutText{msg, kMaxText}); }
};

struct ReqCheckClientVer {
    static constexpr Envelope kEnvelope{113, 4};
    uint32_t m_dwVer = 0;
    void write(WireWriter& wire) const { wire(m_dwVer); }
};

struct RespCheckClientVer {
    uint8_t flag = 0;
    int32_t value = 0;
    MsgBox box;
    void read(WireReader& wire) {
        wire(flag, value);
        box.readIf(flag >= 1 && flag <= 3, wire);
    }
};

struct ReportSRSErr {
    uint8_t flag = 0;
    int16_t xyid = 0;
    void read(WireReader& wire) { wire(flag, xyid); }
};

namespace Encrypt {

constexpr uint16_t CMDT_RESPKEY = 12;

struct ReqKey {
    static constexpr Envelope kEnvelope{11, 1};
    void write(WireWriter& /*wire*/) const {}
};

struct RespKey {
    static constexpr size_t kMaxKey = 32;
    std::string_view key;
    void read(WireReader& wire) {
        key = wire.bytes(wire.count<uint8_t>(kMaxKey, biosexception{biosexception::kKeyTooLong}));
    }
};

}  // namespace Encrypt
}  // namespace Protocol::V10
