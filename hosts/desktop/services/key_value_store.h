// Texts by key, kept in one owner-only file that is replaced whole at every change. Any bytes may be stored, and any
// thread may call.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace desktop {

class KeyValueStore {
public:
    // A file that cannot be understood is renamed, and the store starts empty. If even that fails, nothing is written.
    explicit KeyValueStore(std::string path);

    bool wasDamaged() const { return damaged_; }

    // Empty for an absent key.
    std::string get(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);

private:
    void setAside();
    void save();

    const std::string path_;
    bool damaged_ = false;
    bool writable_ = true;

    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_;
    bool unsaved_ = false;
};

}  // namespace desktop
