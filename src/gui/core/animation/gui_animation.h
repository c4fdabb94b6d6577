// A keyframe animation of a widget, the process-wide map that names them, and the engine actions that play them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "gui/core/animation/keyframe.h"

namespace engine {
class Action;
class IntervalAction;
}  // namespace engine

class GUI;

class GUIAnimation {
public:
    using Map = std::map<std::string, GUIAnimation*, std::less<>>;

    // Each property's sequence runs repeatCount times; a negative count means without end.
    explicit GUIAnimation(int repeatCount = 1) : repeatCount_(repeatCount) {}

    // Sequences.

    GUISequenceProperty* GetSequence(GUISequenceType type) const;
    // Hands back the sequence that it replaces. A null sequence changes nothing.
    std::unique_ptr<GUISequenceProperty> SetSequence(GUISequenceType type,
                                                     std::unique_ptr<GUISequenceProperty> sequence);
    void ImportSequence(GUISequenceType type, std::unique_ptr<GUIKeyframe> keyframe);
    void ImportSequence(GUISequenceType type, std::string value, float time, int easingType, float easingOpt);
    void ClearSequence(GUISequenceType type);
    // Seconds to the last keyframe, without the repeats.
    float GetDuration() const;

    // Unless this is set, the widget is hidden when the animation ends.
    void SetFinishVisible(bool visible) { finishVisible_ = visible; }
    bool IsFinishVisible() const { return finishVisible_; }

    // The map. Its animations live until the process ends, also those whose entry is replaced: widgets point to them.

    // Registers the built-in animations and those of the file. Does nothing once a file has been read.
    static void InitAnimationMap(LPCSTR fileName);
    // The entry under an id or a compact key such as "GA1_A0Tm0_A255Tm10", which is parsed at its first use.
    static GUIAnimation* GetAnimationByKey(std::string_view key);
    static GUIAnimation* GetAnimationByID(UINT id);
    static void GetAnimationMap(Map& animations);
    static GUIAnimation* InsertAnimation(std::string_view key, std::unique_ptr<GUIAnimation> animation);
    // Destroys every animation and lets the next InitAnimationMap read a file again, as in a new process. The game
    // never calls it: a test does at its start, when no widget is left to point to an animation.
    static void forgetAnimationMap();

    // One item of a compact key; null when it describes no keyframe.
    static std::unique_ptr<GUIKeyframe> ParseKeyframeStr(std::string_view item, std::string_view nextItem,
                                                         GUISequenceType& type);
    static GUISequenceType ParseSequenceTypeStr(std::string_view text);

    // Actions. Building one applies its start values to the widget at once. The result goes at the end of the frame
    // unless it is run or held, and is null when there is nothing to play.

    // All properties at once, ended by the notifier's finish callback.
    engine::Action* CreateAnimation(GUI* widget, UINT startIndex);
    // One property, without a finish callback: a given sequence once, or this animation's with its repeats.
    static engine::IntervalAction* CreateAnimation(GUI* widget, const GUISequenceProperty* sequence, UINT startIndex);
    engine::IntervalAction* CreateAnimation(GUI* widget, GUISequenceType type, UINT startIndex) const;

    // The segment that ends at `to`. Without `from` it waits for that keyframe's time and then jumps to its value.
    static engine::IntervalAction* GetAction(const GUIKeyframe* from, const GUIKeyframe* to, GUISequenceType type,
                                             GUI* widget);
    static void InstantAction(const GUIKeyframe* keyframe, GUISequenceType type, GUI* widget);
    static engine::IntervalAction* GetEaseAction(engine::IntervalAction* action, int easingType, float easingOpt);

    // Stepping by hand. InitGoStep takes a reference, which the GoStep that answers false gives back.

    static void InitGoStep(GUI* widget, engine::Action* action);
    static bool GoStep(engine::Action* action, float seconds);

private:
    static Map ms_mAnimationMap;

    int repeatCount_;
    bool finishVisible_ = false;
    std::map<GUISequenceType, std::unique_ptr<GUISequenceProperty>> sequences_;
};
