// A message buffer that a host with real connections can pass around.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

class CGameCon;  // the host's

class IPacket {
public:
    virtual ~IPacket() = default;

    virtual int32_t getCommandID() const = 0;
    virtual void setCommandID(int32_t id) = 0;
    virtual uint32_t getLength() const = 0;
    virtual void setLength(uint32_t length) = 0;
    virtual char* getBuffer() = 0;
    virtual uint32_t getFreeLength() const = 0;
    virtual char* getFreeBuffer() = 0;
    virtual void reset() = 0;
};

// Nothing here advances the length on a write: a writer puts at most getFreeLength() bytes at
// getFreeBuffer() and then calls setLength with the new total. The bytes lie inside the object, so
// copying a packet copies all 1024.
class Packet : public IPacket {
public:
    static constexpr uint32_t kCapacity = 1024;

    int32_t getCommandID() const override { return commandId_; }
    void setCommandID(int32_t id) override { commandId_ = id; }
    uint32_t getLength() const override { return length_; }
    // The cap keeps the unsigned subtraction in getFreeLength from wrapping: setLength(2000)
    // stores 1024, which leaves 0 free.
    void setLength(uint32_t length) override { length_ = std::min(length, kCapacity); }
    char* getBuffer() override { return buffer_.data(); }
    uint32_t getFreeLength() const override { return kCapacity - length_; }
    char* getFreeBuffer() override { return buffer_.data() + length_; }
    // Clears the connection, the close mark and the bytes as well as the length.
    void reset() override { *this = {}; }

    // The byte at a position; 0 outside the buffer.
    virtual char getBuffer(int32_t position) const {
        // The cast lets one comparison cover both ends, since -1 becomes 4294967295. The bound is
        // the capacity, not the current length.
        return static_cast<uint32_t>(position) < kCapacity ? buffer_[position] : '\0';
    }

    bool closeMsg() const { return closes_; }
    void closeMsg(bool closes) { closes_ = closes; }
    CGameCon* getGameCon() const { return connection_; }
    void setGameCon(CGameCon* connection) { connection_ = connection; }

private:
    bool closes_ = false;
    // Not owned: reset and destruction only drop the pointer.
    CGameCon* connection_ = nullptr;
    int32_t commandId_ = 0;
    uint32_t length_ = 0;
    std::array<char, kCapacity> buffer_{};
};
