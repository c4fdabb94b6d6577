// The primitive ciphers and digests. OpenSSL's low-level calls are used because they alone reach RC4 and DES without a
// provider module, and can start inside a block. The packet cipher goes through EVP, which uses the processor's AES
// instructions.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <openssl/aes.h>
#include <openssl/des.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rc4.h>
#include <openssl/sha.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>

#include "base/clock.h"
#include "base/settings.h"
#include "base/text.h"
#include "lobby/net/crypto/encryption.h"

namespace {

const unsigned char* bytesOf(const char* text) {
    return reinterpret_cast<const unsigned char*>(text);
}

unsigned char* bytesOf(char* text) {
    return reinterpret_cast<unsigned char*>(text);
}

// Cut or zero-filled. A whole block is one move, since a packet's IV is taken this way for every packet.
template <size_t Size>
std::array<unsigned char, Size> block(std::string_view bytes) {
    std::array<unsigned char, Size> filled{};
    if (bytes.size() >= Size) {
        std::memcpy(filled.data(), bytes.data(), Size);
    } else if (!bytes.empty()) {
        std::memcpy(filled.data(), bytes.data(), bytes.size());
    }
    return filled;
}

using AesMode = decltype(&AES_cfb128_encrypt);

void runAes(AesMode mode, int direction, std::string_view key, std::string_view iv, int position, std::string_view in,
            char* out) {
    AES_KEY schedule;
    AES_set_encrypt_key(bytesOf(key.data()), static_cast<int>(8 * key.size()), &schedule);
    auto feedback = block<AES_BLOCK_SIZE>(iv);
    position &= AES_BLOCK_SIZE - 1;
    mode(bytesOf(in.data()), bytesOf(out), in.size(), &schedule, feedback.data(), &position, direction);
}

// Every key that a cipher object takes gets a number of its own, so that a context keyed for it can be known again.
std::atomic<uint64_t> keysTaken{0};

// A thread's context for one direction of the packet cipher, keyed for the last key it served. Expanding the key is
// a tenth of a small packet's time, so it is done once per key, not per packet; the IV restarts with every packet.
// Contexts are per thread, because the cipher object's const operations may run on several threads at once.
class PacketContext {
public:
    PacketContext() : context_(EVP_CIPHER_CTX_new()) {}
    ~PacketContext() { EVP_CIPHER_CTX_free(context_); }
    PacketContext(const PacketContext&) = delete;
    PacketContext& operator=(const PacketContext&) = delete;

    bool run(uint64_t keyNumber, std::string_view key, std::string_view iv, int position, const char* in, char* out,
             size_t length, int direction) {
        auto feedback = block<AES_BLOCK_SIZE>(iv);
        // Started inside a block, the bytes up to its end are taken with the IV's own as the stream, as if it held
        // the cipher of a block before; the register then holds those bytes of ciphertext, as CFB feeds them back.
        for (auto at = static_cast<size_t>(position & (AES_BLOCK_SIZE - 1)); at != 0 && at < AES_BLOCK_SIZE && length;
             ++at, ++in, ++out, --length) {
            const auto byte = static_cast<unsigned char>(*in);
            *out = static_cast<char>(feedback[at] ^ byte);
            feedback[at] = direction == AES_ENCRYPT ? static_cast<unsigned char>(*out) : byte;
        }
        const bool rekey = keyNumber != keyNumber_;
        if (!context_ || EVP_CipherInit_ex(context_, rekey ? cipherFor(key.size()) : nullptr, nullptr,
                                           rekey ? bytesOf(key.data()) : nullptr, feedback.data(), direction) != 1) {
            keyNumber_ = 0;
            return false;
        }
        keyNumber_ = keyNumber;
        while (length > 0) {
            const size_t part = std::min<size_t>(length, INT_MAX);
            int written = 0;
            if (EVP_CipherUpdate(context_, bytesOf(out), &written, bytesOf(in), static_cast<int>(part)) != 1) {
                keyNumber_ = 0;
                return false;
            }
            in += part;
            out += part;
            length -= part;
        }
        return true;
    }

private:
    static const EVP_CIPHER* cipherFor(size_t keyLength) {
        return keyLength == 16 ? EVP_aes_128_cfb128() : keyLength == 24 ? EVP_aes_192_cfb128() : EVP_aes_256_cfb128();
    }

    EVP_CIPHER_CTX* context_;
    uint64_t keyNumber_ = 0;
};

bool runPacketCipher(int direction, uint64_t keyNumber, std::string_view key, std::string_view iv, int position,
                     const char* in, char* out, size_t length) {
    struct Contexts {
        PacketContext encrypting;
        PacketContext decrypting;
    };
    thread_local Contexts contexts;
    return (direction == AES_ENCRYPT ? contexts.encrypting : contexts.decrypting)
        .run(keyNumber, key, iv, position, in, out, length, direction);
}

std::string runPasswordCipher(int direction, std::string_view key, std::string bytes) {
    runAes(AES_cfb8_encrypt, direction, key, deploymentSettings().get(Setting::kPartnerPasswordIv), 0, bytes,
           bytes.data());
    return bytes;
}

std::string runRc4(std::string_view key, std::string bytes) {
    constexpr char kClearedKey[1] = {};
    key = key.empty() ? std::string_view(kClearedKey, 1) : key;
    RC4_KEY schedule;
    RC4_set_key(&schedule, static_cast<int>(key.size()), bytesOf(key.data()));
    RC4(&schedule, bytes.size(), bytesOf(bytes.data()), bytesOf(bytes.data()));
    return bytes;
}

std::string runTripleDes(int direction, std::string_view in, std::string_view key, std::string_view iv, int position) {
    constexpr size_t kBlock = sizeof(DES_cblock);
    auto keys = block<3 * kBlock>(key);
    DES_key_schedule schedules[3];
    for (size_t i = 0; i < std::size(schedules); ++i) {
        DES_set_key_unchecked(reinterpret_cast<DES_cblock*>(&keys[i * kBlock]), &schedules[i]);
    }
    auto feedback = block<kBlock>(iv);
    position &= static_cast<int>(kBlock) - 1;
    std::string out(in.size(), '\0');
    DES_ede3_cfb64_encrypt(bytesOf(in.data()), bytesOf(out.data()), static_cast<int32_t>(in.size()), &schedules[0],
                           &schedules[1], &schedules[2], reinterpret_cast<DES_cblock*>(feedback.data()), &position,
                           direction);
    return out;
}

std::string upToTerminator(const std::string& bytes) {
    return std::string(fieldText(bytes));
}

}  // namespace

const std::string& CAGEncryption::_gszDefalutAesKey() {
    return deploymentSettings().get(Setting::kAesKey);
}

const std::string& CAGEncryption::_gAesIV() {
    return deploymentSettings().get(Setting::kAesIv);
}

const std::string& CAGEncryption::_gszDefalutDesKey() {
    return deploymentSettings().get(Setting::kTripleDesKey);
}

const std::string& CAGEncryption::_gDesIV() {
    return deploymentSettings().get(Setting::kDesIv);
}

const std::string& CAGEncryption::_gmd5plus() {
    return deploymentSettings().get(Setting::kMd5Salt);
}

const std::string& CAGEncryption::_gBitPos() {
    return deploymentSettings().get(Setting::kBitPositions);
}

CAGEncryption::CAGEncryption() : random_(currentSeconds()) {
    Reset();
}

void CAGEncryption::Reset() {
    clientKey_ = {};
    serverKey_ = {};
    SetDefaultAesKey();
    SetRC4Key(aesKey());
}

bool CAGEncryption::SetAesKey(std::string_view key) {
    if (!isAesKeyLength(key.size())) {
        return false;
    }
    aesKeyLength_ = key.copy(aesKey_.data(), aesKey_.size());
    keyNumber_ = ++keysTaken;
    return true;
}

bool CAGEncryption::SetDefaultAesKey() {
    std::string key = _gszDefalutAesKey();
    key.resize(kMaxAesKeyLength);
    return SetAesKey(key);
}

bool CAGEncryption::Encrypt(const char* in, char* out, size_t length, std::string_view iv, int position) const {
    return runPacketCipher(AES_ENCRYPT, keyNumber_, aesKey(), iv, position, in, out, length);
}

bool CAGEncryption::Decrypt(const char* in, char* out, size_t length, std::string_view iv, int position) const {
    return runPacketCipher(AES_DECRYPT, keyNumber_, aesKey(), iv, position, in, out, length);
}

bool CAGEncryption::SetRC4Key(std::string_view key) {
    constexpr size_t kTooLong = 128;
    rc4Key_ = key.size() < kTooLong ? key : "";
    return key.size() < kTooLong;
}

std::string CAGEncryption::EncryptRC4(std::string_view bytes) const {
    return TransformStr(runRc4(rc4Key_, std::string(bytes)));
}

std::string CAGEncryption::DecryptRC4(std::string_view hex) const {
    return upToTerminator(runRc4(rc4Key_, UnTransform(hex)));
}

std::string CAGEncryption::EncryptStr(std::string_view text) const {
    std::string bytes(text);
    Encrypt(bytes.data(), bytes.data(), bytes.size(), _gAesIV());
    return TransformStr(bytes);
}

std::string CAGEncryption::DecryptStr(std::string_view hex) const {
    std::string bytes = UnTransform(hex);
    Decrypt(bytes.data(), bytes.data(), bytes.size(), _gAesIV());
    return upToTerminator(bytes);
}

std::string CAGEncryption::EncryptPTPwd(std::string_view text) const {
    return TransformStr(runPasswordCipher(AES_ENCRYPT, aesKey(), std::string(text)));
}

std::string CAGEncryption::DecryptPTPwd(std::string_view hex) const {
    return upToTerminator(runPasswordCipher(AES_DECRYPT, aesKey(), UnTransform(hex)));
}

std::string CAGEncryption::TransformStr(std::string_view bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += {kDigits[byte >> 4], kDigits[byte & 15]};
    }
    return hex;
}

std::string CAGEncryption::UnTransform(std::string_view hex) {
    std::string bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes += static_cast<char>(HTOD(hex[at]) * 16 + HTOD(hex[at + 1]));
    }
    return bytes;
}

int CAGEncryption::HTOD(char character) {
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    const int letter = (character | ('a' - 'A')) - 'a';
    return letter >= 0 && letter <= 'z' - 'a' ? letter + 10 : 0;
}

std::string CAGEncryption::Des3Enc(std::string_view bytes, std::string_view key, std::string_view iv, int position) {
    return runTripleDes(DES_ENCRYPT, bytes, key, iv, position);
}

std::string CAGEncryption::Des3Dec(std::string_view bytes, std::string_view key, std::string_view iv, int position) {
    return runTripleDes(DES_DECRYPT, bytes, key, iv, position);
}

CAGEncryption::Md5 CAGEncryption::Md5Data(std::string_view bytes) {
    Md5 digest;
    MD5(bytesOf(bytes.data()), bytes.size(), digest.data());
    return digest;
}

CAGEncryption::Sha1 CAGEncryption::ShaData(std::string_view bytes) {
    Sha1 digest;
    SHA1(bytesOf(bytes.data()), bytes.size(), digest.data());
    return digest;
}

void CAGEncryption::WZMD5Data(std::string_view bytes, Md5& digest) {
    if (bytes.empty()) {
        return;
    }
    const Md5 plain = Md5Data(bytes);
    const auto salt = block<MD5_DIGEST_LENGTH>(_gmd5plus());
    std::string salted;
    for (size_t i = 0; i < plain.size(); ++i) {
        salted += static_cast<char>(plain[i] + salt[i]);
    }
    digest = Md5Data(salted);
}
