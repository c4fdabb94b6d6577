// Where the offline table keeps its players' statistics between runs. The application supplies it.
#pragma once

#include <string>

class OfflineStorage {
public:
    virtual ~OfflineStorage() = default;

    // Values are UTF-8. Empty when nothing is stored.
    virtual std::string load(const std::string& key) = 0;
    virtual void save(const std::string& key, const std::string& value) = 0;
};

// Not owned; returns the previous one. Without any, every player starts afresh.
OfflineStorage* setOfflineStorage(OfflineStorage* storage);
OfflineStorage* offlineStorage();
