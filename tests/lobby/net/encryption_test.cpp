/*
 * Checks the cipher class against the test server's own AES, published vectors and pinned output,
 * and checks that each encoding it offers can be undone. A fixture gives each test a fresh cipher,
 * after the deployment settings have been put in place once for the suite. Binary results go
 * through one hex helper, so a failed comparison prints readable text. The key test runs two
 * ciphers as client and server, and each needs the other's half before they can agree.
 */
#include "lobby/net/crypto/encryption.h"

#include <gtest/gtest.h>

#include "support/common/digest.h"
#include "support/common/pinned_signatures.h"
#include "support/link/cipher_run.h"
#include "support/link/server_wire.h"

namespace {

using server_wire::kIv;

class Encryption : public testing::Test {
protected:
    static void SetUpTestSuite() { server_wire::useSettings(); }

    template <typename Digest>
    static std::string hex(const Digest& digest) {
        return CAGEncryption::TransformStr(std::string(digest.begin(), digest.end()));
    }

    CAGEncryption cipher;
};

TEST_F(Encryption, EveryCallRestartsTheIvAndABadKeyChangesNothing) {
    const std::string text = "longer than one block of sixteen";
    const std::string key(24, 'k');
    EXPECT_EQ(cipher.EncryptStr(text), hex(server_wire::encrypt(text, server_wire::kDefaultKey)));
    ASSERT_TRUE(cipher.SetAesKey(key));
    // Lengths 20 and 5 are refused. The loop below then shows that the 24-byte key is still in
    // force, and that the second call starts from the same IV as the first.
    EXPECT_FALSE(cipher.SetAesKey(std::string(20, 'x')));
    EXPECT_FALSE(cipher.SetAesKeyS(std::string(5, 'x')));
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(cipher.EncryptStr(text), hex(server_wire::encrypt(text, key)));
    }
    EXPECT_EQ(cipher.DecryptStr(cipher.EncryptStr(text)), text);
    EXPECT_NE(cipher.EncryptPTPwd(text), cipher.EncryptStr(text));
    EXPECT_EQ(cipher.DecryptPTPwd(cipher.EncryptPTPwd(text)), text);
}

TEST_F(Encryption, MatchesThePublishedVectors) {
    ASSERT_TRUE(cipher.SetRC4Key("Key"));
    EXPECT_EQ(cipher.EncryptRC4("Plaintext"), "bbf316e8d940af0ad3");
    // Hex input is read in upper case too, though encrypting writes lower case.
    EXPECT_EQ(cipher.DecryptRC4("BBF316E8D940AF0AD3"), "Plaintext");
    EXPECT_EQ(hex(CAGEncryption::Md5Data("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(hex(CAGEncryption::ShaData("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Three equal keys make single DES, whose CFB example is in FIPS 81.
    const std::string key = CAGEncryption::UnTransform("0123456789abcdef");
    EXPECT_EQ(hex(CAGEncryption::Des3Enc("Now is t", key + key + key, CAGEncryption::UnTransform("1234567890abcdef"))),
              "f3096249c7f46e51");
    CAGEncryption::Md5 salted{};
    CAGEncryption::WZMD5Data("abc", salted);
    EXPECT_EQ(hex(salted), "40014c8cc7a9a90564541ea5cae6efb1");
    // 16 is one more than the largest hex digit's value, so it cannot be mistaken for a digit.
    EXPECT_EQ(CAGEncryption::HTOD('g'), 16);
    // Three characters make one byte: the '-' leaves the high half zero, the A fills the low half,
    // and the unpaired 1 is dropped.
    EXPECT_EQ(CAGEncryption::UnTransform("-A1"), "\x0A");
}

TEST_F(Encryption, BothEndsWeaveTheSameSplitKey) {
    CAGEncryption server;
    ASSERT_TRUE(server.SetAesKeyC(cipher.GenerateAesKeyC()));
    ASSERT_TRUE(cipher.SetAesKeyS(server.GenerateAesKeyS()));
    EXPECT_EQ(cipher.GenerateAesHashKey(), server.GenerateAesHashKey());

    // The control byte, the fifth of the server's eight, has bits 0 and 2 set.
    cipher.SetAesKeyC("abcdefgh");
    // An octal escape ends after three digits, so this is eight bytes: 1, 2, 3, 4, the value 5,
    // then 6, 7, 8.
    cipher.SetAesKeyS("1234\005678");
    EXPECT_EQ(cipher.GenerateAesHashKey(), "1ab2cdefgh34\005678");
}

TEST_F(Encryption, TheLayeredEncodingsComeBack) {
    for (const size_t length : {1, 15, 16, 31, 32, 33, 200}) {
        std::string text;
        while (text.size() < length) {
            text += static_cast<char>('!' + text.size() % 90);
        }
        EXPECT_EQ(cipher.DecryptWithHash2(cipher.EncryptWithHash2(text, kIv), kIv), text);
        // Unlike the second form, this one gives back the MD5 digest of the text and not the text.
        EXPECT_EQ(hex(cipher.DecryptWithHash(cipher.EncryptWithHash(text, kIv), kIv)),
                  hex(CAGEncryption::Md5Data(text)));
        cipher.GenerateAesKey();
    }
    EXPECT_EQ(cipher.DecryptWithHash2("", kIv), "");
}

TEST_F(Encryption, ThePrintableEncodingHidesWhatFits) {
    constexpr uint16_t kSize = 21;
    char encoded[kSize + 1];
    for (const std::string text : {"a", "fifteen letters", "sixteen letters.", "nineteen characters"}) {
        std::string decoded;
        ASSERT_TRUE(cipher.EncryptWithHash3(text.c_str(), "a key", encoded, kSize));
        EXPECT_EQ(std::string(encoded).size(), kSize);
        // Up to 15 characters are hidden. From 16 to 19 the text stands readable at the front, and
        // 20 no longer fit an encoding of 21.
        EXPECT_EQ(std::string(encoded).starts_with(text), text.size() > 15) << text;
        ASSERT_TRUE(CAGEncryption::DecryptWithHash3(encoded, "a key", decoded));
        EXPECT_EQ(decoded, text);
    }
    EXPECT_FALSE(cipher.EncryptWithHash3("twenty characters...", "a key", encoded, kSize));
}

// A thousand random bodies of up to 2,048 bytes under each kind of key, both ways.
TEST_F(Encryption, PacketCipherBytesAreAsPinned) {
    EXPECT_EQ(::Digest::hex(cipherSignature()), ::Digest::hex(pinned::kCipher));
}

}  // namespace
