/*
 * Gives tests their folders, fixed when the program is built, and scratch folders that vanish with
 * their object.
 */
#include "support/common/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

std::string sourceFolder() {
    return VELMORA_SOURCE_DIR "/";
}

std::string buildFolder() {
    return VELMORA_BUILD_DIR "/";
}

std::string assetsFolder() {
    return buildFolder() + "assets/";
}

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "velmora-XXXXXX") {
    // mkdtemp fills in the X's in place and needs them at the end, so the slash is added
    // afterwards.
    if (!mkdtemp(path_.data())) {
        throw std::runtime_error("cannot make " + path_);
    }
    path_ += '/';
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view content) const {
    const std::filesystem::path file = path_ + name;
    std::filesystem::create_directories(file.parent_path());
    // Flushed before the test, so that a failed write shows here.
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}
