#include "bridge/deployment.h"

#include "base/files.h"
#include "base/settings.h"

bool loadDeploymentSettings(const std::string& path, std::string& error) {
    std::string reason = "cannot be read";
    const std::optional<std::string> text = readFile(path);
    std::optional<DeploymentSettings> settings = text ? DeploymentSettings::parse(*text, reason) : std::nullopt;
    if (!settings) {
        error = path + ": " + reason;
        return false;
    }
    setDeploymentSettings(std::move(*settings));
    return true;
}
