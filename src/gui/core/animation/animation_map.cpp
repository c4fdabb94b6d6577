// The process-wide map of keyframe animations.
#include <vector>

#include "gui/core/animation/animation_reader.h"
#include "gui/core/animation/gui_animation.h"

namespace {

struct BuiltIn {
    const char* id;
    const char* key;
};

constexpr BuiltIn kBuiltIns[] = {
    {"1", "GA1_A0Tm0_A255Tm10"},                 // fade in
    {"2", "GA1_A255Tm0_A0Tm10"},                 // fade out
    {"3", "GA1_S0Tm0_S100Tm10"},                 // grow
    {"4", "GA1_S100Tm0_S0Tm10"},                 // shrink
    {"5", "GA1_A0Tm0_A255Tm10_S0Tm0_S100Tm10"},  // fade in and grow
    {"6", "GA1_A255Tm0_A0Tm10_S100Tm0_S0Tm10"},  // fade out and shrink
    {"7", "GA1_W0Tm0_W255Tm10_S0Tm0_S100Tm10"},  // fade in with children and grow
    {"8", "GA1_W255Tm0_W0Tm10_S100Tm0_S0Tm10"},  // fade out with children and shrink
    {"11", "GAN_A0Tm0_A255Tm50_A0Tm100"},        // pulse
    {"12", "GAN_W0Tm0_W255Tm50_W0Tm100"},        // pulse with children
    {"13", "GAN_S80Tm0_S100Tm20_S80Tm60"},       // breathe
};

bool fileLoaded = false;

// Owns every animation that has ever stood in the map.
std::vector<std::unique_ptr<GUIAnimation>> registered;

}  // namespace

GUIAnimation::Map GUIAnimation::ms_mAnimationMap;

void GUIAnimation::InitAnimationMap(LPCSTR fileName) {
    if (fileLoaded) {
        return;
    }
    for (const BuiltIn& builtIn : kBuiltIns) {
        ms_mAnimationMap[builtIn.id] = GetAnimationByKey(builtIn.key);
    }
    std::optional<AnimationsById> animations = readAnimationFile(fileName ? fileName : "");
    if (!animations) {
        return;
    }
    for (auto& [id, animation] : *animations) {
        InsertAnimation(id, std::move(animation));
    }
    fileLoaded = true;
}

GUIAnimation* GUIAnimation::GetAnimationByKey(std::string_view key) {
    const auto found = ms_mAnimationMap.find(key);
    if (found != ms_mAnimationMap.end()) {
        return found->second;
    }
    // Most records name no animation; an empty key parses to none.
    return key.empty() ? nullptr : InsertAnimation(key, parseCompactKey(key));
}

GUIAnimation* GUIAnimation::GetAnimationByID(UINT id) {
    if (id == 0) {
        return nullptr;
    }
    const auto found = ms_mAnimationMap.find(std::to_string(static_cast<int32_t>(id)));
    return found == ms_mAnimationMap.end() ? nullptr : found->second;
}

void GUIAnimation::GetAnimationMap(Map& animations) {
    animations = ms_mAnimationMap;
}

GUIAnimation* GUIAnimation::InsertAnimation(std::string_view key, std::unique_ptr<GUIAnimation> animation) {
    if (!animation) {
        return nullptr;
    }
    return ms_mAnimationMap[std::string(key)] = registered.emplace_back(std::move(animation)).get();
}

void GUIAnimation::forgetAnimationMap() {
    ms_mAnimationMap.clear();
    registered.clear();
    fileLoaded = false;
}
