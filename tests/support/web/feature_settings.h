// The deployment settings of the platform's web features, for tests that serve them from a scripted web service.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/settings.h"

constexpr const char* kSigningKey = "a3f1c2e4b5d60718293a4b5c6d7e8f90";
// The digest of the key, "|" and 1000.
constexpr const char* kSign = "aa9d7f96c5ef2aa914412333b939a38b";

// The entries of every setting of the web features, at the service's root, but for those named.
inline std::string webSettingsEntries(const std::string& root, const std::vector<std::string>& leftOut = {}) {
    std::string json;
    const std::pair<const char*, std::string> entries[] = {
        {"web.featureUrl", root},
        {"web.featureSigningKey", kSigningKey},
        {"web.signinUrl", root},
        {"web.rankUrl", root},
        {"web.taskApiUrl", root},
        {"web.taskAppKey", "mj-test"},
        {"web.taskAppSecret", "0f1e2d3c4b5a69788796a5b4c3d2e1f0"},
    };
    for (const auto& [name, value] : entries) {
        if (std::ranges::find(leftOut, name) == leftOut.end()) {
            json += formatText("%s\"%s\": \"%s\"", json.empty() ? "" : ", ", name, value.c_str());
        }
    }
    return json;
}

inline void useWebSettings(const std::string& root, const std::vector<std::string>& leftOut = {}) {
    std::string error;
    setDeploymentSettings(DeploymentSettings::parse("{" + webSettingsEntries(root, leftOut) + "}", error).value());
}
