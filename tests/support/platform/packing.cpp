/*
 * Makes compressed test data: a bare zlib stream built in memory, and a zip archive that is
 * written to a temporary folder and read back, since it is opened by path.
 */
#include "support/platform/packing.h"

#include <minizip/zip.h>
#include <zlib.h>

#include "base/files.h"
#include "support/common/paths.h"

std::string deflated(std::string_view text) {
    // The worst-case size, so the output always fits. compress2 then replaces it with the real
    // length, to which the string is cut.
    uLongf size = compressBound(text.size());
    std::string bytes(size, '\0');
    compress2(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size(),
              Z_BEST_SPEED);
    bytes.resize(size);
    return bytes;
}

std::string zipped(const std::vector<std::pair<std::string, std::string>>& entries) {
    const TempFolder folder;
    const std::string path = folder.path() + "archive.zip";
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_NO_COMPRESSION);
        zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(archive);
    }
    // Closing writes the archive's central directory, so the file can be read only after this.
    zipClose(archive, nullptr);
    return readFile(path).value();
}
