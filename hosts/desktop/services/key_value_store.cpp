#include "desktop/services/key_value_store.h"

#include <unistd.h>
#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <optional>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"

namespace desktop {
namespace {

// The file is a header line with the checksum of the rest, and then keys and values in turn, each as "<length>:<bytes>"
// and a line feed.
using Values = std::map<std::string, std::string>;

std::string headerFor(std::string_view body) {
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return formatText("velmora-store 1 %08lx\n", checksum);
}

std::string serialise(const Values& values) {
    std::string body;
    for (const auto& [key, value] : values) {
        for (const std::string* field : {&key, &value}) {
            body += std::to_string(field->size()) + ':' + *field + '\n';
        }
    }
    return headerFor(body) + body;
}

bool takeField(std::string_view& body, std::string& field) {
    size_t length = 0;
    const auto [colon, error] = std::from_chars(body.data(), body.data() + body.size(), length);
    const size_t start = colon - body.data() + 1;
    if (error != std::errc() || start > body.size() || length >= body.size() - start) {
        return false;
    }
    field = body.substr(start, length);
    body.remove_prefix(start + length + 1);
    return true;
}

std::optional<Values> parse(std::string_view file) {
    std::string_view body = file.substr(file.find('\n') + 1);
    if (!file.starts_with(headerFor(body))) {
        return std::nullopt;
    }
    Values values;
    while (!body.empty()) {
        std::string key;
        if (!takeField(body, key) || !takeField(body, values[key])) {
            return std::nullopt;
        }
    }
    return values;
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    if (!exists(path_)) {
        return;
    }
    if (std::optional<Values> values = parse(readFile(path_).value_or(""))) {
        values_ = std::move(*values);
    } else {
        setAside();
    }
}

std::string KeyValueStore::get(const std::string& key) const {
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

void KeyValueStore::set(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex_);
    std::string& stored = values_[key];
    if (stored != value || unsaved_) {
        stored = value;
        save();
    }
}

void KeyValueStore::remove(const std::string& key) {
    const std::lock_guard lock(mutex_);
    if (values_.erase(key) != 0 || unsaved_) {
        save();
    }
}

void KeyValueStore::setAside() {
    std::string aside = path_ + ".damaged";
    for (int number = 2; exists(aside); ++number) {
        aside = path_ + ".damaged-" + std::to_string(number);
    }
    damaged_ = true;
    writable_ = std::rename(path_.c_str(), aside.c_str()) == 0;
    WriteLog(0, "%s is damaged and %s be moved to %s", path_.c_str(), writable_ ? "had to" : "cannot", aside.c_str());
}

void KeyValueStore::save() {
    unsaved_ = !writable_ || !replaceFile(path_, serialise(values_), FileAccess::kOwnerOnly);
    if (unsaved_) {
        WriteLog(0, "Cannot save %s", path_.c_str());
    }
}

}  // namespace desktop
