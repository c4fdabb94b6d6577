// Reads a zip archive entry by entry, in blocks, so that nothing is held in memory whole. It uses nothing else of the
// engine and may run on any one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ZipReader {
public:
    struct Entry {
        std::string name;  // As the archive gives it: check it before using it as a path.
        uint64_t size = 0;

        bool isFolder() const { return name.ends_with('/'); }
    };

    // Takes one block. False stops the reading.
    using BlockSink = std::function<bool(std::string_view block)>;

    // Nothing when the file is missing or is not an archive.
    static std::optional<ZipReader> open(const std::string& path);

    uint64_t entryCount() const { return entryCount_; }

    // Moves to the next entry, the first at the first call. Nothing after the last, for a damaged entry and for a
    // name of more than 512 bytes.
    std::optional<Entry> nextEntry();

    // Hands over the content of the current entry. False when it is damaged (its checksum too) or the sink refused.
    bool readEntry(const BlockSink& sink);

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    ZipReader() = default;

    std::unique_ptr<void, Closer> archive_;
    uint64_t entryCount_ = 0;
    bool started_ = false;
};

}  // namespace engine
