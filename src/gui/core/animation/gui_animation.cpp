/*
 * Stores an animation's keyframes as one owned sequence per property. Importing creates a sequence
 * when its property first appears, and a null sequence is refused, so GetDuration can follow every
 * pointer in the map unchecked.
 */
#include "gui/core/animation/gui_animation.h"

#include <algorithm>
#include <utility>

GUISequenceProperty* GUIAnimation::GetSequence(GUISequenceType type) const {
    const auto found = sequences_.find(type);
    return found == sequences_.end() ? nullptr : found->second.get();
}

std::unique_ptr<GUISequenceProperty> GUIAnimation::SetSequence(GUISequenceType type,
                                                               std::unique_ptr<GUISequenceProperty> sequence) {
    if (!sequence) {
        return nullptr;
    }
    // For a new type the map first makes an empty slot, so the caller gets null when nothing was
    // replaced.
    return std::exchange(sequences_[type], std::move(sequence));
}

void GUIAnimation::ImportSequence(GUISequenceType type, std::unique_ptr<GUIKeyframe> keyframe) {
    std::unique_ptr<GUISequenceProperty>& sequence = sequences_[type];
    if (!sequence) {
        sequence = std::make_unique<GUISequenceProperty>(type);
    }
    sequence->insertKeyframe(std::move(keyframe));
}

void GUIAnimation::ImportSequence(GUISequenceType type, std::string value, float time, int easingType,
                                  float easingOpt) {
    ImportSequence(type, std::make_unique<GUIKeyframe>(std::move(value), time, easingType, easingOpt));
}

void GUIAnimation::ClearSequence(GUISequenceType type) {
    sequences_.erase(type);
}

float GUIAnimation::GetDuration() const {
    float duration = 0;
    for (const auto& [type, sequence] : sequences_) {
        if (!sequence->keyframes().empty()) {
            // Relies on the last keyframe being the latest; sequences ending at 1 and 3 seconds
            // give 3.
            duration = std::max(duration, sequence->keyframes().back()->getTime());
        }
    }
    return duration;
}
