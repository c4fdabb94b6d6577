// Reads JSON that comes from outside.
#pragma once

#include <json/value.h>

#include <optional>
#include <string_view>

// Nothing unless the text begins with a whole JSON object. Never throws.
std::optional<Json::Value> parseJsonObject(std::string_view text);
