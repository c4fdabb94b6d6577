/*
 * Walks a zip archive through minizip. The archive handle itself holds the position: nextEntry
 * moves it, and readEntry unpacks the entry it stands on, so nextEntry must have succeeded before
 * readEntry is called.
 */
#include "engine/files/zip_reader.h"

#include <minizip/unzip.h>

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr size_t kMaxNameLength = 512;
constexpr size_t kBlockSize = 8192;

}  // namespace

void ZipReader::Closer::operator()(void* archive) const {
    unzClose(archive);
}

std::optional<ZipReader> ZipReader::open(const std::string& path) {
    ZipReader reader;
    reader.archive_.reset(unzOpen64(path.c_str()));
    unz_global_info64 info{};
    // On failure the local reader closes whatever was opened.
    if (!reader.archive_ || unzGetGlobalInfo64(reader.archive_.get(), &info) != UNZ_OK) {
        return std::nullopt;
    }
    reader.entryCount_ = info.number_entry;
    return reader;
}

std::optional<ZipReader::Entry> ZipReader::nextEntry() {
    void* const archive = archive_.get();
    // The exchange yields false at the first call only, which goes to the first entry.
    const int moved = std::exchange(started_, true) ? unzGoToNextFile(archive) : unzGoToFirstFile(archive);
    unz_file_info64 info{};
    std::array<char, kMaxNameLength> name{};
    // The stated name length is compared with the buffer before that many bytes are copied: 512
    // fits, 513 gives nothing.
    if (moved != UNZ_OK ||
        unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > name.size()) {
        return std::nullopt;
    }
    return Entry{.name = std::string(name.data(), info.size_filename), .size = info.uncompressed_size};
}

bool ZipReader::readEntry(const BlockSink& sink) {
    void* const archive = archive_.get();
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(archive) != UNZ_OK) {
        return false;
    }
    std::array<char, kBlockSize> block;
    uint64_t total = 0;
    int count = 0;
    // A count of 0 marks the end of the entry, a negative one an error, and a positive one a
    // refusal by the sink. An empty entry succeeds without a call to the sink.
    while ((count = unzReadCurrentFile(archive, block.data(), block.size())) > 0 &&
           sink({block.data(), static_cast<size_t>(count)})) {
        total += count;
    }
    // Closing compares the checksum, but only of an entry that has reached its stated size.
    return unzCloseCurrentFile(archive) == UNZ_OK && count == 0 && total == info.uncompressed_size;
}

}  // namespace engine
