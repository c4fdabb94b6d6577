/*
 * Builds the texts of the three files an operator would edit, then fills the target folder with
 * links to the other shipped assets and writes those texts beside them. The settings are composed
 * from scratch, while the server list and the lobby data start from the shipped copies and have
 * the given values put in. Each text is ready before the folder is created, so a bad script or
 * asset leaves no half-made deployment. Failures travel as runtime errors whose text is meant to
 * be shown to the user.
 */
#include "support/servers/deployment.h"

#include <json/reader.h>
#include <json/writer.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "base/format.h"
#include "base/settings.h"
#include "support/link/server_wire.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kServersFile = "SrsData.xml";
constexpr const char* kLobbyDataFile = "LobbyData.json";
constexpr std::string_view kServersOpening = R"(<entry key="SocketRouteServer">)";
constexpr std::string_view kServersEnd = "</entry>";

std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(file.string() + " cannot be read: is that the game's assets?");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void write(const fs::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary);
    // The flush is checked too, because an error that first shows when the buffer is written out,
    // such as a full disk, would be lost in the destructor.
    if (!(stream << text) || !stream.flush()) {
        throw std::runtime_error(file.string() + " cannot be written");
    }
}

std::string quoted(const std::string& text) {
    return Json::valueToQuotedString(text.c_str());
}

// Every scripted entry brings its own leading comma, so the link's entries must come first and end
// without one. The parse only checks the text, which is returned as it was composed.
std::string settingsText(const DeploymentFiles& files) {
    std::string json = "{" + server_wire::settingsEntries();
    for (const auto& [name, value] : files.settings) {
        json += ",\n" + quoted(name) + ": " + quoted(value);
    }
    json += "}\n";
    std::string error;
    if (!DeploymentSettings::parse(json, error)) {
        throw std::runtime_error("the script's settings do not do: " + error);
    }
    return json;
}

std::string serversText(const fs::path& shipped, const std::string& port) {
    std::string text = contentsOf(shipped);
    const size_t opening = text.find(kServersOpening);
    const size_t end = text.find(kServersEnd, opening);
    if (opening == std::string::npos || end == std::string::npos) {
        throw std::runtime_error(shipped.string() + " names no lobby servers");
    }
    // Only what lies between the two tags is replaced, so both tags and the rest of the file stay
    // as shipped.
    const size_t inside = opening + kServersOpening.size();
    return text.replace(inside, end - inside, formatText(R"(<server ip="127.0.0.1" port="%s"/>)", port.c_str()));
}

std::string lobbyDataText(const fs::path& shipped, const std::map<std::string, std::string>& values) {
    const std::string text = contentsOf(shipped);
    Json::Value root;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr) || !root.isObject()) {
        throw std::runtime_error(shipped.string() + " is not a JSON object");
    }
    for (const auto& [name, value] : values) {
        root[name] = value;
    }
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    return Json::writeString(writer, root) + "\n";
}

}  // namespace

void deployAssets(const std::string& assets, const std::string& folder, const DeploymentFiles& files) {
    // A relative link target is resolved from the link's own folder, not from the working
    // directory, so the links need an absolute source.
    const fs::path from = fs::absolute(assets);
    const fs::path to(folder);
    if (!fs::is_directory(from)) {
        throw std::runtime_error(assets + " is not a folder of the game's assets");
    }
    // Everything that can fail on the script is found before the folder is touched.
    const std::string settings = settingsText(files);
    const std::string servers = serversText(from / kServersFile, files.lobbyPort);
    const std::string lobbyData = lobbyDataText(from / kLobbyDataFile, files.lobbyData);
    fs::create_directories(to);
    if (!fs::is_empty(to)) {
        throw std::runtime_error(folder + " is not empty: name a new folder");
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        // These three must not be linked: writing to such a link below would go through it and
        // change the shipped asset. Only the top level is walked, and a subfolder becomes one
        // link.
        if (name != kSettingsFile && name != kServersFile && name != kLobbyDataFile) {
            fs::create_symlink(entry.path(), to / name);
        }
    }
    write(to / kSettingsFile, settings);
    write(to / kServersFile, servers);
    write(to / kLobbyDataFile, lobbyData);
}
