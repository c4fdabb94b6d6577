/*
 * Boils 4000 encryptions and decryptions down to one number, so that a change in the cipher's
 * output shows as another signature. Keys, bodies and positions come from one seeded stream, so
 * the number and order of the draws are part of the result.
 */
#include "support/link/cipher_run.h"

#include <string>

#include "base/random.h"
#include "lobby/net/crypto/encryption.h"
#include "support/common/digest.h"
#include "support/link/server_wire.h"

namespace {

constexpr int kBodiesPerKey = 1000;
constexpr int kBodiesPerSessionKey = 100;
constexpr int32_t kLongestBody = 2048;

std::string randomBytes(RandomStream& random, size_t length) {
    std::string bytes(length, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random.next() >> 7);
    }
    return bytes;
}

}  // namespace

uint64_t cipherSignature() {
    server_wire::useSettings();
    const std::string& iv = CAGEncryption::_gAesIV();
    CAGEncryption cipher;
    RandomStream random(20261228);
    Digest digest;
    for (const size_t keyLength : {size_t{0}, size_t{16}, size_t{24}, size_t{32}}) {
        for (int body = 0; body < kBodiesPerKey; ++body) {
            // Length 0 stands for the default key, set once. The other lengths get a new random
            // key every 100 bodies, ten for each length.
            if (keyLength == 0 && body == 0) {
                cipher.SetDefaultAesKey();
            } else if (keyLength != 0 && body % kBodiesPerSessionKey == 0) {
                cipher.SetAesKey(randomBytes(random, keyLength));
            }
            // Lengths run from 0 to 2048, so an empty body can occur.
            const std::string plain = randomBytes(random, static_cast<size_t>(random.next() % (kLongestBody + 1)));
            // The link starts every packet at the IV's start; the other positions are the cipher's own.
            const int position = body % 4 == 3 ? random.next() % 16 : 0;

            std::string sealed = plain;
            cipher.Encrypt(sealed.data(), sealed.data(), sealed.size(), iv, position);
            std::string opened(sealed.size(), '\0');
            cipher.Decrypt(sealed.data(), opened.data(), sealed.size(), iv, position);
            // Decrypts bytes that Encrypt did not make, so Decrypt's output counts on its own. A
            // failed round trip does not stop the run; it alters the digest.
            std::string misread = plain;
            cipher.Decrypt(misread.data(), misread.data(), misread.size(), iv, position);
            digest.text(sealed).number(opened == plain).text(misread);
        }
    }
    return digest.value();
}
