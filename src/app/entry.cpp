#include "app/entry.h"

std::unique_ptr<engine::ApplicationDelegate> createAppDelegate() {
    return nullptr;
}
