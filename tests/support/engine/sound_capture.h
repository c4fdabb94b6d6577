// Records the file names of the effects that are played while it lives.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

class SoundCapture {
public:
    SoundCapture() {
        engine::audio::observeEffects([this](std::string_view name) { played.emplace_back(name); });
    }
    ~SoundCapture() { engine::audio::observeEffects({}); }

    // How many of the names hold this text.
    int count(std::string_view text) const {
        const auto holdsText = [text](const std::string& name) { return name.find(text) != std::string::npos; };
        return static_cast<int>(std::count_if(played.begin(), played.end(), holdsText));
    }

    std::vector<std::string> played;
};
