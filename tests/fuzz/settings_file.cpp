// Loads any "settings.json". A refused file keeps the settings in force, and its error names no value of the file.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/settings.h"
#include "bridge/deployment.h"
#include "support/common/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const TempFolder folder;
    const std::string path = folder.path() + kSettingsFile;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    setDeploymentSettings({});
    std::string error;
    if (!loadDeploymentSettings(path, error) && (error.empty() || error.find('\n') != std::string::npos)) {
        std::fputs("a refusal without its one line of error\n", stderr);
        std::abort();
    }
    return 0;
}
