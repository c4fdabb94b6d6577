// Keyframes, and the time-ordered sequence of them that animates one property of a widget.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/types.h"

enum class GUISequenceType : int32_t {
    None = 0,
    Pos = 1,
    DeltaPos = 2,
    Scale = 3,
    Rotation = 4,
    Frame = 5,
    Alpha = 6,
    AlphaWithChild = 7,
    Color = 8,
    Anchor = 9,
    Sound = 10,
};

// How a property is written: as an attribute of the animation file, and as a letter of a compact key.
struct SequenceSpelling {
    GUISequenceType type;
    const char* attribute;
    char letter;  // 0 when compact keys cannot express it
};

inline constexpr std::array<SequenceSpelling, 10> kSequenceSpellings = {{
    {GUISequenceType::Pos, "Pos", 'P'},
    {GUISequenceType::DeltaPos, "DeltaPos", 'D'},
    {GUISequenceType::Scale, "Scale", 'S'},
    {GUISequenceType::Rotation, "Rotation", 'R'},
    {GUISequenceType::Frame, "Frame", 'F'},
    {GUISequenceType::Alpha, "Alpha", 'A'},
    {GUISequenceType::AlphaWithChild, "AlphaWithChild", 'W'},
    {GUISequenceType::Color, "Color", 'C'},
    {GUISequenceType::Anchor, "Anchor", 0},
    {GUISequenceType::Sound, "Sound", 0},
}};

// The easing types of a keyframe. Its option is the rate of types 2 to 4 and the period of the elastic ones.
namespace Easing {
constexpr int kInstant = 0;
constexpr int kLinear = 1;
constexpr int kIn = 2;
constexpr int kOut = 3;
constexpr int kInOut = 4;
constexpr int kElasticIn = 5;
constexpr int kElasticOut = 6;
constexpr int kElasticInOut = 7;
constexpr int kBounceIn = 8;
constexpr int kBounceOut = 9;
constexpr int kBounceInOut = 10;
constexpr int kBackIn = 11;
constexpr int kBackOut = 12;
constexpr int kBackInOut = 13;
}  // namespace Easing

// A property's value at one time. The easing shapes the segment that ends here.
class GUIKeyframe {
public:
    GUIKeyframe() = default;
    GUIKeyframe(std::string value, float time, int easingType = Easing::kLinear, float easingOpt = 0)
        : value_(std::move(value)), time_(time), easingType_(easingType), easingOpt_(easingOpt) {}

    const std::string& getValue() const { return value_; }
    void setValue(std::string value) { value_ = std::move(value); }
    // Seconds from the start of the animation.
    float getTime() const { return time_; }
    void setTime(float seconds) { time_ = seconds; }
    int getEasingType() const { return easingType_; }
    void setEasingType(int type) { easingType_ = type; }
    float getEasingOpt() const { return easingOpt_; }
    void setEasingOpt(float option) { easingOpt_ = option; }

private:
    std::string value_;
    float time_ = 0;
    int easingType_ = Easing::kLinear;
    float easingOpt_ = 0;
};

// Owns its keyframes. Those of equal time stay in the order of their insertion.
class GUISequenceProperty {
public:
    explicit GUISequenceProperty(GUISequenceType type = GUISequenceType::None);
    virtual ~GUISequenceProperty() = default;
    virtual bool init();

    GUISequenceType getType() const { return type_; }
    void setType(GUISequenceType type) { type_ = type; }

    // Replaces the caller's list with the keyframes in time order.
    void getKeyframes(std::vector<GUIKeyframe*>& keyframes) const;
    const std::vector<std::unique_ptr<GUIKeyframe>>& keyframes() const { return keyframes_; }

    void insertKeyframe(std::unique_ptr<GUIKeyframe> keyframe);
    void removeKeyframe(const GUIKeyframe* keyframe);
    // The tick of a keyframe is its time truncated, so one made at 17 ticks is found under 16.
    void removeKeyframe(UINT tick);
    void removeAllKeyframe();

private:
    GUISequenceType type_;
    std::vector<std::unique_ptr<GUIKeyframe>> keyframes_;
};
