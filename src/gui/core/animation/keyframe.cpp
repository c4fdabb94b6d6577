/*
 * Keeps the keyframes of one property in time order and owns them through unique pointers.
 * Insertion restores the order of the whole list, so a time edited in place counts for the order
 * only from the next insertion. Removal goes by identity or by tick and takes out at most one
 * keyframe.
 */
#include "gui/core/animation/keyframe.h"

#include <algorithm>
#include <cmath>

#include "gui/core/animation/ticks.h"

namespace {

using OwnedKeyframe = std::unique_ptr<GUIKeyframe>;

bool vector_cmp(const OwnedKeyframe& first, const OwnedKeyframe& second) {
    return first->getTime() < second->getTime();
}

template <typename Predicate>
void eraseFirst(std::vector<OwnedKeyframe>& keyframes, Predicate matches) {
    const auto found = std::find_if(keyframes.begin(), keyframes.end(), matches);
    if (found != keyframes.end()) {
        keyframes.erase(found);
    }
}

}  // namespace

GUISequenceProperty::GUISequenceProperty(GUISequenceType type) : type_(type) {
    // The qualified call states what a virtual call in a constructor does anyway: an override in a
    // derived class is not reached from here.
    GUISequenceProperty::init();
}

bool GUISequenceProperty::init() {
    return true;
}

void GUISequenceProperty::getKeyframes(std::vector<GUIKeyframe*>& keyframes) const {
    keyframes.clear();
    for (const OwnedKeyframe& keyframe : keyframes_) {
        // The caller gets borrowed pointers, which dangle once their keyframe is removed or the
        // sequence is destroyed.
        keyframes.push_back(keyframe.get());
    }
}

void GUISequenceProperty::insertKeyframe(OwnedKeyframe keyframe) {
    if (!keyframe) {
        return;
    }
    keyframes_.push_back(std::move(keyframe));
    // The whole list is checked, since a keyframe's time may have been changed after its insertion.
    if (!std::is_sorted(keyframes_.begin(), keyframes_.end(), vector_cmp)) {
        // A stable sort keeps ties in insertion order: a second keyframe at 0.5 s lands after the
        // first and before one at 1 s.
        std::stable_sort(keyframes_.begin(), keyframes_.end(), vector_cmp);
    }
}

void GUISequenceProperty::removeKeyframe(const GUIKeyframe* keyframe) {
    eraseFirst(keyframes_, [keyframe](const OwnedKeyframe& entry) { return entry.get() == keyframe; });
}

void GUISequenceProperty::removeKeyframe(UINT tick) {
    eraseFirst(keyframes_, [tick](const OwnedKeyframe& entry) {
        return std::trunc(static_cast<double>(entry->getTime()) * kTicksPerSecond) == tick;
    });
}

void GUISequenceProperty::removeAllKeyframe() {
    keyframes_.clear();
}
