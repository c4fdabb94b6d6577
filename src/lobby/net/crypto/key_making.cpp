// Random bytes, and the keys made from them. The generator is the protocol's own and is not fit for secrets: the
// session key of a link always comes from the server.

#include "lobby/net/crypto/encryption.h"

namespace {

// A pair of multiply-with-carry lanes.
class ByteGenerator {
public:
    explicit ByteGenerator(int64_t seed)
        : laneA_(static_cast<uint32_t>(seed)), laneB_(static_cast<uint32_t>(seed >> 32)) {}

    char next() {
        if (position_ == sizeof word_) {
            laneA_ = 18000 * (laneA_ & 0xFFFF) + (laneA_ >> 16);
            laneB_ = 36969 * (laneB_ & 0xFFFF) + (laneB_ >> 16);
            word_ = (laneB_ << 16) + laneA_;
            position_ = 0;
        }
        return static_cast<char>(word_ >> (8 * position_++));
    }

private:
    uint32_t laneA_;
    uint32_t laneB_;
    uint32_t word_ = 0;
    size_t position_ = sizeof word_;
};

}  // namespace

void CAGEncryption::FillRand(std::span<char> bytes) {
    static ByteGenerator generator(read_tsc());
    for (char& byte : bytes) {
        byte = generator.next();
    }
}

int64_t CAGEncryption::read_tsc() {
    return (int64_t{random_.next()} + 1) * 16316;
}

size_t CAGEncryption::drawAesKeyLength() {
    return 16 + 8 * static_cast<size_t>(random_.next() % 3);
}

std::string CAGEncryption::GenerateAesKey() {
    aesKeyLength_ = drawAesKeyLength();
    FillRand({aesKey_.data(), aesKeyLength_});
    return std::string(aesKey());
}

std::string CAGEncryption::GenerateAesKeyC() {
    FillRand(clientKey_);
    return {clientKey_.data(), clientKey_.size()};
}

std::string CAGEncryption::GenerateAesKeyS() {
    aesKeyLength_ = drawAesKeyLength();
    const size_t length = aesKeyLength_ - kClientKeyLength;
    FillRand({serverKey_.data(), length});
    return {serverKey_.data(), length};
}

bool CAGEncryption::SetAesKeyC(std::string_view clientKey) {
    if (clientKey.size() != kClientKeyLength) {
        return false;
    }
    clientKey.copy(clientKey_.data(), clientKey_.size());
    return true;
}

bool CAGEncryption::SetAesKeyS(std::string_view serverKey) {
    if (!isAesKeyLength(serverKey.size() + kClientKeyLength)) {
        return false;
    }
    aesKeyLength_ = serverKey.copy(serverKey_.data(), serverKey_.size()) + kClientKeyLength;
    return true;
}

std::string CAGEncryption::GenerateAesHashKey() {
    const auto control = static_cast<uint8_t>(serverKey_[(aesKeyLength_ - kClientKeyLength) / 2]);
    std::string key;
    size_t taken = 0;
    for (size_t bit = 0; bit < kClientKeyLength; ++bit) {
        if (control >> bit & 1) {
            key += serverKey_[taken++];
        }
        key += clientKey_[bit];
    }
    key.append(&serverKey_[taken], aesKeyLength_ - key.size());
    SetAesKey(key);
    return key;
}
