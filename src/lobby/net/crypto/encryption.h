// The ciphers and digests of the lobby protocol, over OpenSSL. Texts and byte strings are both std::string here.
// The object has no lock; its const operations may run on several threads at once.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/random.h"

class CAGEncryption {
public:
    using Md5 = std::array<uint8_t, 16>;
    using Sha1 = std::array<uint8_t, 20>;

    // The deployment's constants. Each is empty while the settings lack it; an empty key or IV counts as zeros.
    static const std::string& _gszDefalutAesKey();
    static const std::string& _gAesIV();
    static const std::string& _gszDefalutDesKey();
    static const std::string& _gDesIV();
    static const std::string& _gmd5plus();
    static const std::string& _gBitPos();

    CAGEncryption();

    // Forgets every key, and installs the default key for both AES and RC4.
    void Reset();

    // The packet cipher, AES-CFB-128. Servers restart the IV with every packet, so no state is kept between calls
    // but the expanded key. `out` may be `in`. False when the cipher library fails.

    // A key of 16, 24 or 32 bytes; any other leaves the present key in force.
    bool SetAesKey(std::string_view key);
    bool SetDefaultAesKey();
    bool Encrypt(const char* in, char* out, size_t length, std::string_view iv, int position = 0) const;
    bool Decrypt(const char* in, char* out, size_t length, std::string_view iv, int position = 0) const;

    // Texts to and from hexadecimal ciphertext. A decrypted text ends at its first NUL.

    // A key of 128 bytes or more clears the key.
    bool SetRC4Key(std::string_view key);
    std::string EncryptRC4(std::string_view bytes) const;
    std::string DecryptRC4(std::string_view hex) const;
    std::string EncryptStr(std::string_view text) const;
    std::string DecryptStr(std::string_view hex) const;
    // A partner platform's password: AES-CFB-8 under an IV of its own.
    std::string EncryptPTPwd(std::string_view text) const;
    std::string DecryptPTPwd(std::string_view hex) const;

    static std::string TransformStr(std::string_view bytes);
    static std::string UnTransform(std::string_view hex);
    // Letters count on past F, up to 35.
    static int HTOD(char character);

    // Triple DES in CFB-64. The key is cut or zero-filled to 24 bytes.
    static std::string Des3Enc(std::string_view bytes, std::string_view key, std::string_view iv, int position = 0);
    static std::string Des3Dec(std::string_view bytes, std::string_view key, std::string_view iv, int position = 0);

    // Digests.

    static Md5 Md5Data(std::string_view bytes);
    static bool CheckMd5(const Md5& expected, std::string_view bytes) { return Md5Data(bytes) == expected; }
    static Sha1 ShaData(std::string_view bytes);
    // The digest of the salted digest. Writes nothing for no bytes.
    static void WZMD5Data(std::string_view bytes, Md5& digest);

    // Making keys. A split key is 8 bytes from the client and the rest from the server.

    void FillRand(std::span<char> bytes);
    int64_t read_tsc();
    std::string GenerateAesKey();
    std::string GenerateAesKeyC();
    std::string GenerateAesKeyS();
    bool SetAesKeyC(std::string_view clientKey);
    bool SetAesKeyS(std::string_view serverKey);
    // Weaves the two halves into the AES key and returns it.
    std::string GenerateAesHashKey();

    // Layered encodings: masked, padded at places that the key chooses, and encrypted twice. Empty in, empty out.

    // Carries only the digest of the bytes, which is what decoding gives.
    std::string EncryptWithHash(std::string_view bytes, std::string_view iv, int position = 0);
    std::string DecryptWithHash(std::string_view token, std::string_view iv, int position = 0) const;
    std::string EncryptWithHash2(std::string_view bytes, std::string_view iv, int position = 0);
    std::string DecryptWithHash2(std::string_view token, std::string_view iv, int position = 0) const;

    // A printable encoding of exactly `size` characters. `out` holds one more, for the terminator.
    bool EncryptWithHash3(const char* text, const char* key, char* out, uint16_t size);
    static bool DecryptWithHash3(const char* encoded, const char* key, std::string& text);

private:
    static constexpr size_t kClientKeyLength = 8;
    static constexpr size_t kMaxAesKeyLength = 32;

    static bool isAesKeyLength(size_t length) { return length == 16 || length == 24 || length == kMaxAesKeyLength; }
    std::string_view aesKey() const { return {aesKey_.data(), aesKeyLength_}; }
    size_t drawAesKeyLength();

    void mask(std::string& bytes, size_t modulus) const;
    std::string wrap(std::string_view masked, std::string_view iv, int position);
    std::string unwrap(std::string_view token, std::string_view iv, int position) const;

    std::array<char, kClientKeyLength> clientKey_{};
    std::array<char, kMaxAesKeyLength> serverKey_{};
    std::array<char, kMaxAesKeyLength> aesKey_{};
    size_t aesKeyLength_ = 0;
    uint64_t keyNumber_ = 0;  // of the present AES key, among all the keys that cipher objects have taken
    std::string rc4Key_;
    RandomStream random_;
};
