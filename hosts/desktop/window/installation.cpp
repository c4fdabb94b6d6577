/*
 * Prepares the folders, settings, lock and log that the game runs with, and throws with a sentence
 * for the player when one of them cannot be had. The order in the constructor matters: the assets
 * come first, so that a later error can be shown in the game's font, then the settings, then the
 * data folder is made and locked. Only the holder of the lock starts the log and clears leftovers.
 * Lock and log last as long as the object, whose destructor puts the previous log sink back.
 */
#include "desktop/window/installation.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "bridge/deployment.h"
#include "engine/files/file_system.h"
#include "engine/text/system_font.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgramName = "velmora-mahjong";
constexpr const char* kLogFile = "velmora.log";
constexpr const char* kPreviousLogFile = "velmora.previous.log";
// The engine writes below the stores, so that no download can replace one.
constexpr const char* kWritableFolder = "files/";
// Without these the game cannot show a screen.
constexpr const char* kLayoutFile = "FrameworkConfig.xml";
constexpr const char* kFontFolder = "Fonts/";

std::string asFolder(const fs::path& path) {
    // The empty last part adds a closing "/", so that callers can append file names as plain text:
    // "data" under /home/me becomes "/home/me/data/".
    return fs::absolute(path) / "";
}

std::string findAssets(const Options& options) {
    // Without --assets the folder is found from the program itself, with links resolved:
    // /opt/game/bin/velmora-mahjong gives /opt/game/assets/.
    const std::string folder =
        asFolder(options.assetsFolder.empty() ? fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets"
                                              : fs::path(options.assetsFolder));
    if (!fs::exists(folder + kLayoutFile)) {
        throw std::runtime_error("no game assets in " + folder + " (name their folder with --assets)");
    }
    if (!fs::exists(folder + engine::SystemFont::kFile)) {
        throw std::runtime_error("the game's fonts are missing from " + folder + kFontFolder + ": reinstall the game");
    }
    return folder;
}

fs::path defaultDataFolder() {
    // An unset, empty or relative value is passed over, so the default does not depend on where
    // the program was started.
    if (const fs::path dataHome = textOrEmpty(std::getenv("XDG_DATA_HOME")); dataHome.is_absolute()) {
        return dataHome / kProgramName;
    }
    if (const fs::path home = textOrEmpty(std::getenv("HOME")); home.is_absolute()) {
        return home / ".local/share" / kProgramName;
    }
    throw std::runtime_error("no home folder to keep data in (name a folder with --data-dir)");
}

std::string makeDataFolder(const Options& options) {
    const std::string folder =
        asFolder(options.dataFolder.empty() ? defaultDataFolder() : fs::path(options.dataFolder));
    // Asked before makeFolders creates it, because only a folder made here is narrowed to its
    // owner; one that was there already keeps its permissions.
    const bool isNew = !fs::exists(folder);
    // Without its "/", which would make a file look missing.
    const fs::path writable = fs::path(folder + kWritableFolder).parent_path();
    if (std::error_code error; fs::exists(writable, error) && !fs::is_directory(writable, error)) {
        throw std::runtime_error(writable.string() + " is in the way of the game's data: move it or remove it");
    }
    if (!makeFolders(folder + kWritableFolder)) {
        throw std::runtime_error("cannot make the data folder " + folder + " (name another with --data-dir)");
    }
    // A folder that was there before may still refuse writes, and this says so now rather than at
    // the first save.
    if (access(folder.c_str(), W_OK) != 0 || access((folder + kWritableFolder).c_str(), W_OK) != 0) {
        throw std::runtime_error("the data folder " + folder +
                                 " is not writable: make it writable, or name another "
                                 "with --data-dir");
    }
    if (isNew) {
        fs::permissions(folder, fs::perms::owner_all);
    }
    return folder;
}

}  // namespace

Installation::Installation(const Options& options) {
    const std::string assets = findAssets(options);
    // So that the box that tells of a later problem finds the game's font.
    engine::files::setFolders(assets, assets);
    std::string error;
    if (!loadDeploymentSettings(options.settingsFile.empty() ? assets + kSettingsFile : options.settingsFile, error)) {
        throw std::runtime_error(error);
    }
    dataFolder_ = makeDataFolder(options);
    lockDataFolder();
    engine::files::setFolders(assets, dataFolder_ + kWritableFolder);
    // Comes after the lock, so that a second copy that is turned away leaves the running game's
    // log alone.
    startLog(options.verbose);
    // Now that no other program uses the folder: what a write that was killed left beside its file.
    if (const int removed = removeStaleTemporaryFiles(dataFolder_)) {
        WriteLog(0, "Removed %d files that unfinished writes had left", removed);
    }
}

Installation::~Installation() {
    // The current sink holds a bare pointer to the log file, so it must be replaced before log_ is
    // destroyed.
    setLogSink(std::move(previousSink_));
}

Installation::File Installation::openOwnerOnly(const std::string& path) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // From here the file owns the descriptor and closes it. A failed open gives a null file, just
    // as a failed fdopen does, so one check covers both.
    File file(descriptor < 0 ? nullptr : fdopen(descriptor, "w"), std::fclose);
    if (!file) {
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    }
    return file;
}

// Each store is written whole, so two programs would undo each other's records.
void Installation::lockDataFolder() {
    lock_ = openOwnerOnly(dataFolder_ + "lock");
    // Does not wait: a second copy fails at once with EWOULDBLOCK. The lock belongs to the open
    // file, so it lasts as long as lock_ and goes when the process ends, even if killed; the file
    // left behind blocks nobody.
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("the game is already running on " + dataFolder_ + " (name another with --data-dir)");
    }
}

void Installation::startLog(bool verbose) {
    log_ = std::make_unique<LogFile>(dataFolder_ + kLogFile, dataFolder_ + kPreviousLogFile);
    previousSink_ = setLogSink([file = log_.get(), verbose](std::string_view line) {
        const std::string text = LogFile::stamped(line);
        file->write(text);
        if (verbose) {
            std::fputs(text.c_str(), stderr);
        }
    });
}

}  // namespace desktop
