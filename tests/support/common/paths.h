// Where a test finds files, and where it may leave some. Folders end in "/".
#pragma once

#include <string>
#include <string_view>

std::string sourceFolder();
std::string buildFolder();
// What the target velmora_assets has built; a test program that reads it depends on that target.
std::string assetsFolder();

// A new, empty folder that is removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

    // Writes a file, with the folders above it, and returns its full path.
    std::string write(const std::string& name, std::string_view content) const;

private:
    std::string path_;
};
