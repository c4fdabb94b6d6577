// The program's command line.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct Options {
    int width = 1280;
    int height = 720;
    bool tv = false;
    // Empty for the default.
    std::string dataFolder;
    std::string assetsFolder;
    std::string settingsFile;
    bool verbose = false;
    // F12 opens and closes the layout editor over the screen.
    bool layoutEditor = false;
    bool help = false;
    bool version = false;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

extern const char* const kUsage;

// The arguments after the program's name. Throws UsageError.
Options parseOptions(const std::vector<std::string_view>& arguments);

}  // namespace desktop
