// The two written forms of a keyframe animation: the animation file and the compact key. Neither touches the map.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gui/core/animation/gui_animation.h"

using AnimationsById = std::map<std::string, std::unique_ptr<GUIAnimation>>;

// Nothing, and a line in the log, when the file is missing or is not XML.
std::optional<AnimationsById> readAnimationFile(const std::string& fileName);

// Null when the key yields no keyframe.
std::unique_ptr<GUIAnimation> parseCompactKey(std::string_view key);
