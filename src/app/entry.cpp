/*
 * Makes the game's delegate and passes its ownership to the caller.
 */
#include "app/entry.h"

#include "app/app_delegate.h"

std::unique_ptr<engine::ApplicationDelegate> createAppDelegate() {
    return std::make_unique<AppDelegate>();
}
