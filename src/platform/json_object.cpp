#include "platform/json_object.h"

#include <json/reader.h>

#include <memory>

std::optional<Json::Value> parseJsonObject(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (!text.empty() && reader->parse(text.data(), text.data() + text.size(), &root, nullptr) && root.isObject()) {
            return root;
        }
    } catch (const Json::Exception&) {
        // Nested too deeply.
    }
    return std::nullopt;
}
