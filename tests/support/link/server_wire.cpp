/*
 * Speaks the server's half of the packet format, with OpenSSL called directly. Body collects
 * fields as little-endian bytes, packet encrypts them behind an eight-byte header, and takePacket
 * undoes this for what the client sent. The client needs the settings from useSettings, which
 * carry the IV used here.
 */
#include "support/link/server_wire.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "base/charset.h"
#include "base/format.h"
#include "base/settings.h"

namespace server_wire {
namespace {

std::string hexEntry(const char* name, std::string_view bytes) {
    std::string hex;
    // Unsigned, because a negative char would be widened and print byte e9 as ffffffe9.
    for (const unsigned char byte : bytes) {
        hex += formatText("%02x", byte);
    }
    return formatText(R"("link.%s": "%s", )", name, hex.c_str());
}

std::string runCipher(std::string_view body, std::string_view key, bool encrypting) {
    // Any size but 16 or 24 selects AES-256, so such a key must hold 32 bytes, as kDefaultKey
    // does.
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cfb128()
                               : key.size() == 24 ? EVP_aes_192_cfb128()
                                                  : EVP_aes_256_cfb128();
    const auto bytesOf = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    std::string result(body.size(), '\0');
    int length = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CipherInit(context, cipher, bytesOf(key), bytesOf(kIv), encrypting);
    // CFB works as a stream: the output is as long as the input, without padding, so no final step
    // is needed.
    EVP_CipherUpdate(context, reinterpret_cast<unsigned char*>(result.data()), &length, bytesOf(body),
                     static_cast<int>(body.size()));
    EVP_CIPHER_CTX_free(context);
    return result;
}

}  // namespace

std::string settingsEntries() {
    return hexEntry("aesKey", kDefaultKey) + hexEntry("aesIv", kIv) +
           hexEntry("tripleDesKey", "twenty-four bytes of key") + hexEntry("desIv", "eight by") +
           hexEntry("md5Salt", "sixteen of salt.") + hexEntry("partnerPasswordIv", "a partner's IV..") +
           R"("link.loginDigestPrefix": ")" + std::string(kDigestPrefix) + '"';
}

void useSettings(const std::string& furtherEntries) {
    std::string error;
    const std::string entries = settingsEntries() + (furtherEntries.empty() ? "" : ", " + furtherEntries);
    const auto settings = DeploymentSettings::parse("{" + entries + "}", error);
    if (!settings) {
        throw std::invalid_argument(error);
    }
    setDeploymentSettings(*settings);
}

Body& Body::number(uint64_t value, int width) {
    for (int byte = 0; byte < width; ++byte) {
        // Lowest byte first: 0x1234 with width 2 becomes 34 12. Bytes beyond the width are
        // dropped.
        bytes_ += static_cast<char>(value >> (8 * byte));
    }
    return *this;
}

Body& Body::text(std::string_view text) {
    // A length below 255 takes one byte; otherwise 255 is followed by two bytes, so 300 becomes ff
    // 2c 01. The size must stay below 65536.
    return (text.size() < 255 ? u8(text.size()) : u8(255).u16(text.size())).raw(text);
}

Body& Body::raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
}

Body& Body::box(std::string_view message) {
    // The message is converted first, since its length prefix counts GB2312 bytes.
    return u8(0).text("").text(utf8ToGb2312(message)).u32(48).u8(10).u32(0).text("").u8(2);
}

uint32_t numberAt(std::string_view bytes, size_t at, int width) {
    uint32_t value = 0;
    while (width-- > 0) {
        value = value << 8 | static_cast<uint8_t>(bytes.at(at + width));
    }
    return value;
}

std::string encrypt(std::string_view body, std::string_view key) {
    return runCipher(body, key, true);
}

std::string decrypt(std::string_view body, std::string_view key) {
    return runCipher(body, key, false);
}

std::string packet(uint16_t id, const std::string& body, std::string_view key, uint32_t appId) {
    // The length field holds the plain size, which encryption keeps. A body of 3 bytes makes a
    // packet of 11; an empty one makes 10, with two zeros in front.
    return Body().zeros(body.empty() ? 2 : 0).u16(body.size()).u16(id).u32(appId).raw(encrypt(body, key));
}

bool takePacket(std::string& bytes, std::string_view key, ClientPacket& packet) {
    constexpr size_t kHeader = 8;
    // The header must be complete before its length can be read. With a length of 3, ten bytes are
    // too few and stay untouched.
    if (bytes.size() < kHeader || bytes.size() < kHeader + numberAt(bytes, 0, 2)) {
        return false;
    }
    const size_t length = numberAt(bytes, 0, 2);
    packet = {.id = static_cast<uint16_t>(numberAt(bytes, 2, 2)),
              .appId = numberAt(bytes, 4, 4),
              .body = decrypt(bytes.substr(kHeader, length), key)};
    // Later packets stay in the buffer, so repeated calls take them in order.
    bytes.erase(0, kHeader + length);
    return true;
}

}  // namespace server_wire
