// The file cache and the digests.
#include "platform/files/file_manager.h"

#include <zlib.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/files/file_system.h"
#include "platform/lookup.h"
#include "platform/stored_values.h"

namespace {

constexpr size_t kInflateStep = 30000;
constexpr size_t kMaxInflatedSize = 64 << 20;

CFileManager* shared = nullptr;

std::string digestKey(const std::string& name) {
    return name + stored::kFileDigestSuffix;
}

// Empty for a stream that is damaged, cut short or too large.
std::string inflateAll(const char* bytes, int32_t size) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return {};
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
    stream.avail_in = static_cast<uInt>(size);
    std::string text;
    int result = Z_OK;
    while (result == Z_OK && stream.total_out <= kMaxInflatedSize) {
        text.resize(stream.total_out + kInflateStep);
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + stream.total_out);
        stream.avail_out = kInflateStep;
        result = inflate(&stream, Z_NO_FLUSH);
    }
    text.resize(result == Z_STREAM_END && stream.total_out <= kMaxInflatedSize ? stream.total_out : 0);
    inflateEnd(&stream);
    return text;
}

}  // namespace

CFileManager* CFileManager::sharedFileManager() {
    if (!shared) {
        shared = CreateFileManager();
    }
    return shared;
}

CFileManager* CFileManager::CreateFileManager() {
    return new CFileManager();
}

void CFileManager::ReleaseFileManager(CFileManager* manager) {
    if (manager == shared) {
        shared = nullptr;
    }
    delete manager;
}

bool CFileManager::SaveFile(const std::string& name, const char* bytes, size_t length) {
    if (isSafeRelativePath(name) && replaceFile(engine::files::writableFolder() + name, {bytes, length})) {
        return true;
    }
    WriteLog(0, "Cannot save the file \"%s\"", loggedGb2312Text(name).c_str());
    return false;
}

bool CFileManager::LoadFile(const std::string& name) {
    ReleaseFile(name);
    std::optional<std::string> bytes =
        isSafeRelativePath(name) ? readFile(engine::files::writableFolder() + name) : std::nullopt;
    if (bytes) {
        cache_[name] = std::move(*bytes);
    }
    return bytes.has_value();
}

bool CFileManager::LoadFile(const std::string& name, const char*& buffer, int32_t& size) {
    if (!LoadFile(name)) {
        return false;
    }
    const std::string& bytes = cache_[name];
    buffer = bytes.c_str();
    size = static_cast<int32_t>(bytes.size());
    return true;
}

bool CFileManager::ReleaseFile(const std::string& name) {
    cache_.erase(name);
    return true;
}

std::optional<std::string> CFileManager::loadInflated(const std::string& name) {
    const char* bytes = nullptr;
    int32_t size = 0;
    if (!LoadFile(name, bytes, size)) {
        return std::nullopt;
    }
    std::string text = inflateAll(bytes, size);
    ReleaseFile(name);
    return text;
}

bool CFileManager::SaveFileMD5(const std::string& name, const std::string& digest) {
    stored::save(digestKey(name), digest);
    return true;
}

bool CFileManager::HaveSameFile(const std::string& name, const std::string& digest) {
    return !digest.empty() && stored::load(digestKey(name)) == digest;
}

void CFileManager::forgetDigest(const std::string& name) {
    WriteLog(0, "The downloaded \"%s\" is damaged and will be fetched again", loggedGb2312Text(name).c_str());
    stored::remove(digestKey(name));
}

void CFileManager::stovs(std::string_view text, std::string_view separator, std::vector<std::string>& texts) {
    texts = split(text, separator);
}
