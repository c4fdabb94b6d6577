// A deployment of the game for the loopback servers: a folder that holds the shipped assets as links, but for the three
// files an operator fills in to go online (docs/deployment.md). The program is then started with `--assets FOLDER`.
//
//     settings.json   the link's keys of the test lobby, and the script's own entries
//     SrsData.xml     the shipped one, with the lobby on loopback as its one server
//     LobbyData.json  the shipped one, with the script's values over it
#pragma once

#include <map>
#include <string>

struct DeploymentFiles {
    std::string lobbyPort;
    std::map<std::string, std::string> settings;
    std::map<std::string, std::string> lobbyData;
};

// Fills the folder, which must not hold anything yet. Throws with a sentence that names the file at fault.
void deployAssets(const std::string& assets, const std::string& folder, const DeploymentFiles& files);
