// The primitive ciphers and digests. OpenSSL's low-level calls are used because they alone reach RC4 and DES without a
// provider module, and can start inside a block.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <openssl/aes.h>
#include <openssl/des.h>
#include <openssl/md5.h>
#include <openssl/rc4.h>
#include <openssl/sha.h>

#include <algorithm>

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

// Cut or zero-filled.
template <size_t Size>
std::array<unsigned char, Size> block(std::string_view bytes) {
    std::array<unsigned char, Size> filled{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), Size), filled.begin());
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
    return true;
}

bool CAGEncryption::SetDefaultAesKey() {
    std::string key = _gszDefalutAesKey();
    key.resize(kMaxAesKeyLength);
    return SetAesKey(key);
}

bool CAGEncryption::Encrypt(const char* in, char* out, size_t length, std::string_view iv, int position) const {
    runAes(AES_cfb128_encrypt, AES_ENCRYPT, aesKey(), iv, position, {in, length}, out);
    return true;
}

bool CAGEncryption::Decrypt(const char* in, char* out, size_t length, std::string_view iv, int position) const {
    runAes(AES_cfb128_encrypt, AES_DECRYPT, aesKey(), iv, position, {in, length}, out);
    return true;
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
