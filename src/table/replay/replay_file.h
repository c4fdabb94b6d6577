// The stored form of a replay: an identity, the file information, and the table messages of one game, which may be
// compressed. No function throws; a length is the buffer's capacity on entry to a save, and the bytes written after it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct FP_ID_CODE {
    static constexpr uint16_t kMagic = 0x56FB;

    uint16_t magic = kMagic;
    uint16_t version = 0x0300;
    uint16_t code3 = 0;
    uint16_t code4 = 0;
};

// The table fills in none of the texts, values and players; readers only carry them.
struct FP_FILEINFO_V1 {
    // The bits of playerFields.
    static constexpr uint8_t kFirstPair = 1;
    static constexpr uint8_t kSecondPair = 2;
    static constexpr uint8_t kLastByte = 4;

    struct Player {
        uint8_t firstByte = 0;
        std::string name;
        std::array<int64_t, 2> firstPair = {};
        std::array<int64_t, 2> secondPair = {};
        uint8_t lastByte = 0;
    };

    uint32_t infoLength = 0;
    uint32_t idHigh = 0;
    int64_t ownerBrandId = 0;
    int64_t ownerNumberId = 0;
    std::array<std::string, 5> texts;
    uint16_t shortValue = 0;
    int64_t longValue = 0;
    uint32_t value = 0;
    uint32_t idLow = 0;
    std::string flags;
    uint8_t playerCount = 0;
    uint8_t playerFields = 0;
    std::array<Player, 32> players;
    uint32_t stepCount = 0;
    uint32_t gameStep = 0;
    uint32_t dataOffset = 0;
    uint32_t rawSize = 0;
    uint8_t compressed = 1;
    uint32_t storedSize = 0;

    int64_t id() const { return static_cast<int64_t>(uint64_t{idHigh} << 32 | idLow); }
};

struct FP_STEP {
    uint16_t type = 0;   // the message id
    int64_t userId = 0;  // of the addressee; 0 is everybody
    uint32_t time = 0;   // seconds since the step before
    std::string bytes;
};
using ReplaySteps = std::vector<FP_STEP>;

// Also brings the counts and sizes of the file information up to date.
bool SaveFpToStream(char* buffer, uint32_t& length, const FP_ID_CODE& code, FP_FILEINFO_V1& info,
                    const ReplaySteps& steps);
// A last step that is cut short is left out.
bool LoadFpFromStream(const char* buffer, uint32_t length, FP_ID_CODE& code, FP_FILEINFO_V1& info, ReplaySteps& steps);
// The header alone. False also when the steps that it announces are not all there.
bool ReLoadFpFromStream(const char* buffer, uint32_t length, FP_ID_CODE& code, FP_FILEINFO_V1& info);

bool GameSave_GetIId(const char* buffer, uint32_t length, int64_t& id);
bool GameSave_GetInfo(const char* buffer, uint32_t length, FP_FILEINFO_V1& info);
// Changes only the eight bytes of the id, and none of a damaged replay.
bool GameSave_SetIId(char* buffer, uint32_t length, int64_t id);
