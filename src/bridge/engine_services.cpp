#include "bridge/engine_services.h"

#include <json/json.h>

#include <memory>

#include "bridge/java_methods.h"

namespace java {

engine::PluginKind Plugins::load(const std::string& className) {
    return static_cast<engine::PluginKind>(kLoadPlugin(className));
}

void Plugins::unload(const std::string& className) {
    kUnloadPlugin(className);
}

void Plugins::call(const std::string& className, std::string_view function, const engine::PluginValues& values) {
    Json::Value object(Json::objectValue);
    for (const auto& [key, value] : values) {
        object[key] = value;
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    kCallPlugin(className, String(function), Json::writeString(writer, object));
}

engine::PluginValues parsePluginValues(std::string_view json) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value object;
    try {
        if (!reader->parse(json.data(), json.data() + json.size(), &object, nullptr) || !object.isObject()) {
            return {};
        }
    } catch (const Json::Exception&) {
        return {};  // Nested too deeply.
    }
    engine::PluginValues values;
    for (const std::string& key : object.getMemberNames()) {
        if (object[key].isConvertibleTo(Json::stringValue)) {
            values[key] = object[key].asString();
        }
    }
    return values;
}

void Keyboard::show(const engine::KeyboardRequest& request) {
    kShowKeyboard(request.text, request.placeholder, static_cast<int32_t>(request.mode), request.masked,
                  request.maxLength);
}

void Keyboard::hide() {
    kHideKeyboard();
}

}  // namespace java
