// The server's side of the lobby wire, written apart from the client's so that a mirrored mistake shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server_wire {

inline constexpr std::string_view kDefaultKey = "the default key of the test link";
inline constexpr std::string_view kIv = "a test link's IV";
inline constexpr std::string_view kDigestPrefix = "proof";

// The link's entries of a settings file, without the braces, so that a test can add its own.
std::string settingsEntries();
// Puts those, and any further entries, in force.
void useSettings(const std::string& furtherEntries = "");

// A body, built field by field.
class Body {
public:
    Body& u8(uint64_t value) { return number(value, 1); }
    Body& u16(uint64_t value) { return number(value, 2); }
    Body& u32(uint64_t value) { return number(value, 4); }
    Body& u64(uint64_t value) { return number(value, 8); }
    Body& text(std::string_view text);
    Body& raw(std::string_view bytes);
    Body& zeros(size_t count) { return raw(std::string(count, '\0')); }
    // A message box with a UTF-8 text.
    Body& box(std::string_view text);

    operator std::string() const { return bytes_; }

private:
    Body& number(uint64_t value, int width);

    std::string bytes_;
};

// A field of a body that is `width` bytes wide. Throws when the body is too short.
uint32_t numberAt(std::string_view bytes, size_t at, int width);

std::string encrypt(std::string_view body, std::string_view key);
std::string decrypt(std::string_view body, std::string_view key);

// An encrypted packet. An empty body gets the long header, without which the client cannot read it.
std::string packet(uint16_t id, const std::string& body, std::string_view key = kDefaultKey, uint32_t appId = 0);

struct ClientPacket {
    uint16_t id = 0;
    uint32_t appId = 0;
    std::string body;
};

// Takes the first packet off the bytes and decrypts it; false while it is incomplete.
bool takePacket(std::string& bytes, std::string_view key, ClientPacket& packet);

}  // namespace server_wire
