// The game's answer to the life cycle: the launch, the background and the foreground. While it lives, the layouts
// know every widget type and the offline table has its storage.
#pragma once

#include "engine/app/application.h"
#include "table/offline/storage.h"

class AppDelegate final : public engine::ApplicationDelegate, private OfflineStorage {
public:
    AppDelegate();
    // The scenes must have gone.
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::string load(const std::string& key) override;
    void save(const std::string& key, const std::string& value) override;
};
