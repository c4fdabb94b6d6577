// A host's first step: putting the deployment settings in force.
#pragma once

#include <string>

constexpr const char* kSettingsFile = "settings.json";

// On failure the error is one line that names the file and the entry, and the settings stay as they were.
bool loadDeploymentSettings(const std::string& path, std::string& error);
