// Reads a key/value store file as the desktop host does, and checks that a change made to it reads back.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/log.h"
#include "desktop/services/key_value_store.h"
#include "support/common/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder;
    setLogSink({});
    const std::string path = folder.path() + "device.store";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    const std::string value(reinterpret_cast<const char*>(data), std::min<size_t>(size, 40));
    {
        desktop::KeyValueStore store(path);
        store.get("KW_DATA_ACCOUNT");
        store.set(std::string("key\0\n=", 6), value);
    }
    if (desktop::KeyValueStore(path).get(std::string("key\0\n=", 6)) != value) {
        std::fputs("a stored value did not read back\n", stderr);
        std::abort();
    }
    std::remove(path.c_str());
    return 0;
}
