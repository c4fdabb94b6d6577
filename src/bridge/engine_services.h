// What the engine asks of a host, answered by the Java side: the plug-ins and the keyboard.
#pragma once

#include "engine/plugins/plugin_host.h"
#include "engine/text/keyboard.h"

namespace java {

class Plugins final : public engine::PluginHost {
public:
    engine::PluginKind load(const std::string& className) override;
    void unload(const std::string& className) override;
    void call(const std::string& className, std::string_view function, const engine::PluginValues& values) override;
};

// Reads the JSON object of a plug-in's result. Anything else, and any member that is not a plain value, is left out.
engine::PluginValues parsePluginValues(std::string_view json);

class Keyboard final : public engine::Keyboard {
public:
    void show(const engine::KeyboardRequest& request) override;
    void hide() override;
};

}  // namespace java
