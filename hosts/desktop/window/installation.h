// The program's files: the assets, the settings, and the player's data folder with the log.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "base/log.h"
#include "desktop/window/log_file.h"
#include "desktop/window/options.h"

namespace desktop {

// Names the engine's folders and loads the settings. While it lives the log goes to a file, and no second program can
// use the data folder.
class Installation {
public:
    // Throws std::runtime_error, with one line for the player.
    explicit Installation(const Options& options);
    ~Installation();

    // Ends in "/".
    const std::string& dataFolder() const { return dataFolder_; }

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    static File openOwnerOnly(const std::string& path);
    void lockDataFolder();
    void startLog(bool verbose);

    std::string dataFolder_;
    File lock_{nullptr, std::fclose};
    std::unique_ptr<LogFile> log_;
    LogSink previousSink_;
};

}  // namespace desktop
