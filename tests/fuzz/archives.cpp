// Unpacks any archive as a downloaded resource pack is unpacked: nothing may land outside its folder, and a refused
// archive leaves the folder as it was.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/files.h"
#include "base/log.h"
#include "engine/files/zip_reader.h"
#include "platform/download/fetch_file.h"
#include "support/common/paths.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> namesBelow(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(entry.path().string());
    }
    return names;
}

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        // An abort is what libFuzzer reports as a crash, keeping the input.
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder outer;
    setLogSink({});
    // One level below the outer folder, so an entry that climbs out by one step still lands where
    // namesBelow(outer.path()) sees it.
    const std::string folder = outer.path() + "packs/";
    fs::remove_all(folder);
    makeFolders(folder);
    const std::string archivePath = folder + "pack.zip";
    // The temporary stream closes at the end of the statement, so the archive is complete before
    // it is opened.
    std::ofstream(archivePath, std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    if (std::optional<engine::ZipReader> reader = engine::ZipReader::open(archivePath)) {
        // Bounded by the declared count and ended early by the first entry that cannot be reached.
        for (uint64_t left = reader->entryCount(); left > 0 && reader->nextEntry(); --left) {
            reader->readEntry([](std::string_view) { return true; });
        }
    }
    // Taken once the archive itself is written, so it appears in both sets. Only names are
    // compared, not contents.
    const std::set<std::string> before = namesBelow(outer.path());
    const std::atomic<bool> stop = false;
    const std::optional<std::string> xmlName = unpackArchive(archivePath, stop);
    const std::set<std::string> after = namesBelow(outer.path());
    const std::string staging = archivePath + "." + std::to_string(getpid()) + "-";
    require(!xmlName || xmlName->find('/') == std::string::npos, "the xml name is not at the top");
    require(xmlName || before == after, "a refused archive changed the folder");
    for (const std::string& name : after) {
        // The walk also yields the packs folder itself, without a final slash; adding one lets it
        // match the prefix.
        require((name + '/').starts_with(folder), "an entry landed outside the folder");
        require(!name.starts_with(staging), "the unpacking folder stayed");
    }
    return 0;
}
