/*
 * Holds the one storage pointer that the whole program shares, null until set.
 */
#include "table/offline/storage.h"

#include <utility>

namespace {
OfflineStorage* currentStorage = nullptr;
}

OfflineStorage* setOfflineStorage(OfflineStorage* storage) {
    return std::exchange(currentStorage, storage);
}

OfflineStorage* offlineStorage() {
    return currentStorage;
}
