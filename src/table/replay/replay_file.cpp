/*
 * Turns a replay into bytes and back: a header of variable length, then the steps as one block,
 * compressed with zlib if the header says so. The same transfer functions describe the header for
 * writing and reading, with Writer or Reader deciding the direction, so the two cannot drift
 * apart. Loading reads and checks the header first, and only then uses its offsets and sizes to
 * reach the steps. Changing the id rewrites two words in place and leaves all else alone.
 */
#include "table/replay/replay_file.h"

#include <zlib.h>

#include <optional>

#include "table/stream/bistream.h"
#include "table/stream/bostream.h"

namespace {

constexpr uint32_t kShortText = 20;
constexpr uint32_t kNameText = 30;
// The longest text whose length still fits the one-byte prefix, since 0xFF announces a longer
// form.
constexpr uint32_t kLongText = 254;
// The identity and the info length itself, which that length leaves out. The id's high word follows them.
constexpr uint32_t kLeadSize = 12;
// Type 2, user 8, time 4 and length 4 bytes. It must match what encodeSteps writes: one field more
// would overrun the header outside any tryStreaming, and so throw out of the save.
constexpr size_t kStepHeaderSize = 18;
constexpr uint8_t kZlib = 1;
// Far above any real game, and little enough to allocate on the word of a file.
constexpr uint32_t kMaxRawSize = 16 << 20;

struct Writer {
    bostream& out;

    template <typename... Numbers>
    void operator()(const Numbers&... numbers) const {
        (out << ... << numbers);
    }
    // Cuts an overlong text instead of failing, to the same limit that the reader applies to that
    // field.
    void text(std::string_view value, uint32_t limit) const { out << value.substr(0, limit); }
};

struct Reader {
    bistream& in;

    template <typename... Numbers>
    void operator()(Numbers&... numbers) const {
        (in >> ... >> numbers);
    }
    void text(std::string& value, uint32_t limit) const { value = in.readTextView(limit); }
};

// The header in its two halves, for either direction. The id's low word lies between them.

template <typename Io, typename Code>
void transferUpToId(const Io& io, Code& code, FP_FILEINFO_V1& info) {
    io(code.magic, code.version, code.code3, code.code4);
    io(info.infoLength, info.idHigh, info.ownerBrandId, info.ownerNumberId);
    io.text(info.texts[0], kShortText);
    io.text(info.texts[1], kShortText);
    io.text(info.texts[2], kNameText);
    io(info.shortValue);
    io.text(info.texts[3], kShortText);
    io.text(info.texts[4], kLongText);
    io(info.longValue, info.value);
}

// Code is a template parameter because a save passes a const identity and a load one to be filled.
template <typename Io, typename Code>
void transferHeader(const Io& io, Code& code, FP_FILEINFO_V1& info) {
    transferUpToId(io, code, info);
    io(info.idLow);
    io.text(info.flags, kShortText);
    io(info.playerCount, info.playerFields);
    // The count is a byte and can say up to 255, but there are only 32 players. The throw comes
    // before the span is cut to that count, and tryStreaming turns it into false.
    if (info.playerCount > info.players.size()) {
        throw agproexception{};
    }
    for (FP_FILEINFO_V1::Player& player : std::span(info.players).first(info.playerCount)) {
        io(player.firstByte);
        io.text(player.name, kNameText);
        // Absent fields take no bytes, so both directions depend on playerFields having been
        // transferred before the loop. With 5, each player has the first pair and the last byte
        // but no second pair.
        if (info.playerFields & FP_FILEINFO_V1::kFirstPair) {
            io(player.firstPair[0], player.firstPair[1]);
        }
        if (info.playerFields & FP_FILEINFO_V1::kSecondPair) {
            io(player.secondPair[0], player.secondPair[1]);
        }
        if (info.playerFields & FP_FILEINFO_V1::kLastByte) {
            io(player.lastByte);
        }
    }
    io(info.stepCount, info.gameStep, info.dataOffset, info.rawSize, info.compressed, info.storedSize);
}

std::string encodeSteps(const ReplaySteps& steps) {
    std::string data;
    for (const FP_STEP& step : steps) {
        char header[kStepHeaderSize];
        bostream(header, sizeof header) << step.type << step.userId << step.time
                                        << static_cast<uint32_t>(step.bytes.size());
        data.append(header, sizeof header).append(step.bytes);
    }
    return data;
}

ReplaySteps decodeSteps(std::string_view data) {
    ReplaySteps steps;
    bistream in(data.data(), data.size());
    // The result is ignored on purpose: a step that is cut short throws before push_back, and the
    // whole ones before it are kept. Of 50 bytes, a first step with 10 bytes of body takes 28; if
    // the next announces 5, only 4 are left after its header, and one step is returned.
    tryStreaming([&] {
        while (in.avail() > 0) {
            FP_STEP step;
            in >> step.type >> step.userId >> step.time;
            step.bytes = in.readView(in.get<uint32_t>());
            steps.push_back(std::move(step));
        }
    });
    return steps;
}

// Serves both directions, as compress and uncompress have the same signature. room is the capacity
// on entry and the number of bytes produced afterwards, to which the output is then shrunk.
std::optional<std::string> runZlib(int (*convert)(Bytef*, uLongf*, const Bytef*, uLong), std::string_view input,
                                   uLongf room) {
    std::string output(room, '\0');
    if (convert(reinterpret_cast<Bytef*>(output.data()), &room, reinterpret_cast<const Bytef*>(input.data()),
                input.size()) != Z_OK) {
        return std::nullopt;
    }
    output.resize(room);
    return output;
}

}  // namespace

bool SaveFpToStream(char* buffer, uint32_t& length, const FP_ID_CODE& code, FP_FILEINFO_V1& info,
                    const ReplaySteps& steps) {
    const std::string raw = encodeSteps(steps);
    // compressBound gives the worst case, so compress does not run out of room. Any value other
    // than kZlib stores the steps as they are.
    const std::optional<std::string> stored =
        info.compressed == kZlib ? runZlib(compress, raw, compressBound(raw.size())) : raw;
    // Checked before info or the buffer is touched, so a refusal here changes neither.
    if (code.magic != FP_ID_CODE::kMagic || !stored) {
        return false;
    }
    info.stepCount = static_cast<uint32_t>(steps.size());
    info.rawSize = static_cast<uint32_t>(raw.size());
    info.storedSize = static_cast<uint32_t>(stored->size());

    bostream out(buffer, length);
    return tryStreaming([&] {
        // The header names its own length, so it is written twice.
        transferHeader(Writer{out}, code, info);
        // The numbers have fixed widths, so filling in these two does not move anything, and the
        // second pass ends where the first did. With a header of 200 bytes, dataOffset is 200 and
        // infoLength 188.
        info.dataOffset = static_cast<uint32_t>(out.length());
        info.infoLength = info.dataOffset - kLeadSize;
        transferHeader(Writer{out.seekp(0, bios::beg)}, code, info);
        // length changes only on success. If the buffer is too small, it may already hold part of
        // the replay.
        length = static_cast<uint32_t>(out.write(stored->data(), info.storedSize).length());
    });
}

bool ReLoadFpFromStream(const char* buffer, uint32_t length, FP_ID_CODE& code, FP_FILEINFO_V1& info) {
    FP_ID_CODE foundCode;
    FP_FILEINFO_V1 found;
    bistream in(buffer, length);
    // The sums are made in 64 bits, because in 32 a storedSize of 0xFFFFFFF0 at offset 200 would
    // wrap to 184 and pass. The results go to the caller only when everything holds.
    const bool sound = tryStreaming([&] { transferHeader(Reader{in}, foundCode, found); }) &&
                       foundCode.magic == FP_ID_CODE::kMagic && uint64_t{found.infoLength} + kLeadSize <= length &&
                       uint64_t{found.dataOffset} + found.storedSize <= length;
    if (sound) {
        code = foundCode;
        info = std::move(found);
    }
    return sound;
}

bool LoadFpFromStream(const char* buffer, uint32_t length, FP_ID_CODE& code, FP_FILEINFO_V1& info, ReplaySteps& steps) {
    steps.clear();
    if (!ReLoadFpFromStream(buffer, length, code, info)) {
        return false;
    }
    // Within the buffer, because the header check has compared dataOffset plus storedSize with
    // length.
    std::optional<std::string> raw = std::string(buffer + info.dataOffset, info.storedSize);
    if (info.compressed == kZlib) {
        // rawSize comes from the file and decides the allocation, hence the cap. Steps that unpack
        // to more than it says make uncompress fail.
        raw = info.rawSize <= kMaxRawSize ? runZlib(uncompress, *raw, info.rawSize) : std::nullopt;
    }
    if (!raw) {
        return false;
    }
    steps = decodeSteps(*raw);
    // Replaces the header's claims by what was really decoded, so stepCount matches steps even
    // when a cut last step was dropped.
    info.rawSize = static_cast<uint32_t>(raw->size());
    info.stepCount = static_cast<uint32_t>(steps.size());
    return true;
}

bool GameSave_GetInfo(const char* buffer, uint32_t length, FP_FILEINFO_V1& info) {
    FP_ID_CODE code;
    return ReLoadFpFromStream(buffer, length, code, info);
}

bool GameSave_GetIId(const char* buffer, uint32_t length, int64_t& id) {
    FP_FILEINFO_V1 info;
    const bool sound = GameSave_GetInfo(buffer, length, info);
    if (sound) {
        id = info.id();
    }
    return sound;
}

bool GameSave_SetIId(char* buffer, uint32_t length, int64_t id) {
    FP_ID_CODE code;
    FP_FILEINFO_V1 info;
    if (!ReLoadFpFromStream(buffer, length, code, info)) {
        return false;
    }
    // The low word follows texts of varying length, so its place is found by reading up to it.
    // This cannot overrun: the same bytes were read just before.
    bistream in(buffer, length);
    transferUpToId(Reader{in}, code, info);
    bostream out(buffer, length);
    // The high word has a fixed place. For 0x0000000500000007, 5 goes here and 7 goes to where the
    // reader stopped.
    out.seekp(kLeadSize, bios::beg) << static_cast<uint32_t>(static_cast<uint64_t>(id) >> 32);
    out.seekp(in.length(), bios::beg) << static_cast<uint32_t>(id);
    return true;
}
