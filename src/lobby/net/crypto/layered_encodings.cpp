#include <algorithm>

#include "base/text.h"
#include "lobby/net/crypto/encryption.h"

namespace {

constexpr size_t kPaddedPlaces = 16;

// Which of the first 16 places get a random byte: the two little-endian words at `at`, combined.
uint16_t paddingOf(std::string_view key, size_t at) {
    const auto byte = [&](size_t offset) { return static_cast<uint8_t>(key[at + offset]); };
    return static_cast<uint16_t>((byte(0) ^ byte(2)) | (byte(1) ^ byte(3)) << 8);
}

bool isPaddedAfter(std::string_view key, size_t place) {
    return place < kPaddedPlaces && (paddingOf(key, 0) >> place & 1);
}

bool isPaddedBefore(std::string_view key, size_t place) {
    return place < kPaddedPlaces && (paddingOf(key, key.size() - 4) >> (kPaddedPlaces - 1 - place) & 1);
}

// The printable encoding.

constexpr int kFirstPrintable = 0x40;
constexpr int kGroupBits = 6;
constexpr int kGroupMask = 0x3F;

// A longer text travels as it is.
bool fitsEncoded(size_t length, size_t size) {
    return length <= (size - 1) * kGroupBits / 8;
}

// Swaps the two bits that the key's characters at `pair` and `pair + 1` name.
void swapBits(std::string& bytes, std::string_view key, size_t pair) {
    const auto first = static_cast<uint8_t>(key[pair]);
    const auto second = static_cast<uint8_t>(key[pair + 1]);
    char& firstByte = bytes[first % bytes.size()];
    char& secondByte = bytes[second % bytes.size()];
    if ((firstByte >> (first & 7) & 1) != (secondByte >> (second & 7) & 1)) {
        firstByte = static_cast<char>(firstByte ^ 1 << (first & 7));
        secondByte = static_cast<char>(secondByte ^ 1 << (second & 7));
    }
}

// Regroups the low `from` bits of each value into values of `to` bits, highest bit first. Zeros fill the last.
std::string regroup(std::string_view values, int from, int to) {
    std::string groups;
    uint32_t pending = 0;
    int pendingBits = 0;
    for (const char value : values) {
        pending = pending << from | (static_cast<uint8_t>(value) & ((1U << from) - 1));
        for (pendingBits += from; pendingBits >= to; pendingBits -= to) {
            groups += static_cast<char>(pending >> (pendingBits - to) & ((1U << to) - 1));
        }
    }
    if (pendingBits > 0) {
        groups += static_cast<char>(pending << (to - pendingBits) & ((1U << to) - 1));
    }
    return groups;
}

}  // namespace

void CAGEncryption::mask(std::string& bytes, size_t modulus) const {
    for (size_t place = 1; place <= bytes.size(); ++place) {
        bytes[place - 1] ^= aesKey_[aesKeyLength_ / place % modulus % aesKey_.size()];
    }
}

std::string CAGEncryption::wrap(std::string_view masked, std::string_view iv, int position) {
    char noise[kPaddedPlaces];
    FillRand(noise);
    std::string inner;
    for (size_t place = 0; place < masked.size(); ++place) {
        inner += masked[place];
        if (isPaddedAfter(aesKey(), place)) {
            inner += noise[place];
        }
    }
    Encrypt(inner.data(), inner.data(), inner.size(), iv, position);
    std::ranges::reverse(inner);

    FillRand(noise);
    std::string outer;
    for (size_t place = 0; place < inner.size(); ++place) {
        if (isPaddedBefore(aesKey(), place)) {
            outer += noise[place];
        }
        outer += inner[place];
    }
    return Des3Enc(outer, _gszDefalutDesKey(), _gDesIV());
}

std::string CAGEncryption::unwrap(std::string_view token, std::string_view iv, int position) const {
    const std::string outer = Des3Dec(token, _gszDefalutDesKey(), _gDesIV());
    std::string inner;
    for (size_t at = 0; (at += isPaddedBefore(aesKey(), inner.size())) < outer.size(); ++at) {
        inner += outer[at];
    }
    std::ranges::reverse(inner);
    Decrypt(inner.data(), inner.data(), inner.size(), iv, position);

    std::string masked;
    for (size_t at = 0; at < inner.size(); at += 1 + isPaddedAfter(aesKey(), masked.size() - 1)) {
        masked += inner[at];
    }
    return masked;
}

std::string CAGEncryption::EncryptWithHash(std::string_view bytes, std::string_view iv, int position) {
    if (bytes.empty()) {
        return {};
    }
    const Md5 digest = Md5Data(bytes);
    std::string masked(digest.begin(), digest.end());
    mask(masked, digest.size());
    return wrap(masked, iv, position);
}

std::string CAGEncryption::DecryptWithHash(std::string_view token, std::string_view iv, int position) const {
    std::string digest = unwrap(token, iv, position).substr(0, sizeof(Md5));
    mask(digest, sizeof(Md5));
    return digest;
}

std::string CAGEncryption::EncryptWithHash2(std::string_view bytes, std::string_view iv, int position) {
    if (bytes.empty()) {
        return {};
    }
    std::string masked = std::string(bytes) + '\0';
    mask(masked, masked.size());
    return wrap(masked, iv, position);
}

std::string CAGEncryption::DecryptWithHash2(std::string_view token, std::string_view iv, int position) const {
    std::string bytes = unwrap(token, iv, position);
    mask(bytes, bytes.size());
    return bytes.substr(0, bytes.size() - 1);
}

bool CAGEncryption::EncryptWithHash3(const char* text, const char* key, char* out, uint16_t size) {
    std::string encoded(textOrEmpty(text));
    const std::string_view keyText = textOrEmpty(key);
    const size_t length = encoded.size();
    if (!out || length == 0 || keyText.empty() || length + 1 >= size) {
        return false;
    }
    if (fitsEncoded(length, size)) {
        encoded = Des3Enc(encoded, keyText, _gDesIV());
        for (size_t pair = 0; pair + 1 < keyText.size(); pair += 2) {
            swapBits(encoded, keyText, pair);
        }
        encoded = regroup(encoded, 8, kGroupBits);
        for (char& group : encoded) {
            group = static_cast<char>(group == kGroupMask ? group : kFirstPrintable + group);
        }
    }
    while (encoded.size() + 1 < size) {
        encoded += static_cast<char>(kFirstPrintable + random_.next() % 62);
    }
    encoded += static_cast<char>(kFirstPrintable + length);
    return copyToField({out, size + size_t{1}}, encoded);
}

bool CAGEncryption::DecryptWithHash3(const char* encoded, const char* key, std::string& text) {
    const std::string_view characters = textOrEmpty(encoded);
    const std::string_view keyText = textOrEmpty(key);
    if (characters.empty() || keyText.empty()) {
        return false;
    }
    const size_t length = static_cast<uint8_t>(characters.back()) - size_t{kFirstPrintable};
    if (length == 0 || length > characters.size()) {
        return false;
    }
    if (!fitsEncoded(length, characters.size())) {
        text = characters.substr(0, length);
        return true;
    }
    std::string bytes = regroup(characters, kGroupBits, 8).substr(0, length);
    for (size_t pairs = keyText.size() / 2; pairs > 0; --pairs) {
        swapBits(bytes, keyText, 2 * (pairs - 1));
    }
    text = Des3Dec(bytes, keyText, _gDesIV());
    return true;
}
