#include "gui/editor/util/editor_text.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "base/format.h"
#include "base/log.h"

namespace {

constexpr int kDepthStep = 4;
constexpr UINT kByteMask = 0xFF;

}  // namespace

LPCSTR FormatPointF2(float x, float y) {
    return GetFormatString("%0.2f,%0.2f", x, y);
}

LPCSTR FormatPointF1(float x, float y) {
    return GetFormatString("%0.1f,%0.1f", x, y);
}

LPCSTR FormatByte(UINT value) {
    return GetFormatString("%d", static_cast<int>(value & kByteMask));
}

LPCSTR FormatWhole(float value) {
    return GetFormatString("%0.0f", value);
}

LPCSTR FormatInt(int32_t value) {
    return GetFormatString("%d", value);
}

LPCSTR FormatColor(uint32_t value) {
    return GetFormatString("%u", value);
}

bool TrimNumber(std::string& text) {
    if (text.empty()) {
        return false;
    }
    if (text.find('.') == std::string::npos) {
        return true;
    }
    size_t end = text.size();
    while (end > 0 && text[end - 1] == '0') {
        --end;
    }
    if (end > 0 && text[end - 1] == '.') {
        --end;
    }
    text.resize(end);
    return true;
}

void ScanPictures(const std::string& folder, int depth, std::vector<std::string>& names) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing) {
        WriteLog(0, "cannot open directory: %s\n", folder.c_str());
        return;
    }
    while (const dirent* entry = readdir(listing.get())) {
        const std::string name = entry->d_name;
        const std::string path = folder + "/" + name;
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) {
            continue;
        }
        if (!S_ISDIR(status.st_mode)) {
            names.push_back(name);
        } else if (name != "." && name != "..") {
            ScanPictures(path, depth + kDepthStep, names);
        }
    }
}
