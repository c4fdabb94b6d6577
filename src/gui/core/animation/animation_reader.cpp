/*
 * Turns both written forms of an animation into GUIAnimation objects made of keyframes. The file
 * gives times, easings and values as attributes, while a compact key packs a letter, a value and a
 * time into each item and has no easing. Both convert ticks to seconds and find the property
 * through kSequenceSpellings. Compact values are first rewritten in the file's notation, so that
 * later code has one format to read.
 */
#include "gui/core/animation/animation_reader.h"

#include <tinyxml.h>

#include "base/base_func.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/files/xml.h"
#include "gui/core/animation/ticks.h"
#include "gui/core/widget/geometry_text.h"

namespace {

constexpr int kRepeatOnce = 1;
constexpr int kRepeatForever = -1;
constexpr std::string_view kTimeMark = "Tm";

// The fallback is for a missing attribute only; one that is present is parsed whatever it holds.
int integerAttribute(const TiXmlElement& element, const char* name, int absent) {
    const char* text = element.Attribute(name);
    return text ? leadingInteger(text) : absent;
}

// A row gives one time and one easing to every property that it names.
void readRow(const TiXmlElement& row, GUIAnimation& animation) {
    const float time = ticksToSeconds(integerAttribute(row, "Time", 0));
    const int easingType = integerAttribute(row, "EasingType", Easing::kLinear);
    const float easingOpt = leadingFloat(textOrEmpty(row.Attribute("EasingOpt")));
    for (const SequenceSpelling& property : kSequenceSpellings) {
        if (const char* value = row.Attribute(property.attribute)) {
            animation.ImportSequence(property.type, value, time, easingType, easingOpt);
        }
    }
}

// Every child element counts as a row, whatever its name. An element without rows still gives an
// animation, one with no sequences. Only the exact text "T" sets FinishVisible.
std::unique_ptr<GUIAnimation> readAnimation(const TiXmlElement& element) {
    auto animation = std::make_unique<GUIAnimation>(integerAttribute(element, "Repeat", kRepeatOnce));
    animation->SetFinishVisible(textOrEmpty(element.Attribute("FinishVisible")) == "T");
    for (const TiXmlElement* row = element.FirstChildElement(); row; row = row->NextSiblingElement()) {
        readRow(*row, *animation);
    }
    return animation;
}

// Only the last character of the prefix counts: "GA1" gives 1, "GAN" gives -1 for endless, and 9
// is the highest count a key can ask for.
int repeatCountOf(std::string_view prefix) {
    if (prefix.empty()) {
        return kRepeatOnce;
    }
    return prefix.back() == 'N' ? kRepeatForever : leadingInteger(prefix.substr(prefix.size() - 1));
}

// "X100Y-20" becomes "100,-20", and a text of any other form the origin.
std::string pointValue(std::string_view text) {
    const size_t y = text.find('Y');
    if (!text.starts_with('X') || y == std::string_view::npos) {
        return "0,0";
    }
    // For "X100Y-20" the Y is at index 4, so the parts are the three characters after the X,
    // "100", and the rest, "-20".
    return std::string(text.substr(1, y - 1)).append(",").append(text.substr(y + 1));
}

// One percentage serves both axes: "80" becomes "0.800000,0.800000".
std::string scaleValue(std::string_view percentage) {
    const double factor = leadingFloat(percentage) / 100.0;
    return formatText("%f,%f", factor, factor);
}

// The value of a compact key's item, as the animation file would write it.
std::string keyframeValue(GUISequenceType type, std::string_view text) {
    switch (type) {
        case GUISequenceType::Pos:
        case GUISequenceType::DeltaPos:
            return pointValue(text);
        case GUISequenceType::Scale:
            return scaleValue(text);
        default:
            return std::string(text);
    }
}

}  // namespace

std::optional<AnimationsById> readAnimationFile(const std::string& fileName) {
    TiXmlDocument document;
    if (!engine::loadXml(fileName, document)) {
        return std::nullopt;
    }
    AnimationsById animations;
    // The animations are the top-level elements of the document, with no common root around them.
    // One without an ID is skipped, and a repeated ID keeps the last.
    for (const TiXmlElement* element = document.FirstChildElement(); element; element = element->NextSiblingElement()) {
        if (const char* id = element->Attribute("ID")) {
            animations[id] = readAnimation(*element);
        }
    }
    return animations;
}

std::unique_ptr<GUIAnimation> parseCompactKey(std::string_view key) {
    CBaseFunc::Texts items;
    CBaseFunc::stovs(key, "_", items);
    std::unique_ptr<GUIAnimation> animation;
    // Item 0 is the prefix with the repeat count. The animation is made at the first item that
    // yields a keyframe, so a key without one gives null.
    for (size_t i = 1; i < items.size(); ++i) {
        const std::string_view nextItem = i + 1 < items.size() ? items[i + 1] : std::string_view();
        GUISequenceType type = GUISequenceType::None;
        std::unique_ptr<GUIKeyframe> keyframe = GUIAnimation::ParseKeyframeStr(items[i], nextItem, type);
        if (!keyframe) {
            continue;
        }
        if (!animation) {
            animation = std::make_unique<GUIAnimation>(repeatCountOf(items.front()));
        }
        animation->ImportSequence(type, std::move(keyframe));
    }
    return animation;
}

std::unique_ptr<GUIKeyframe> GUIAnimation::ParseKeyframeStr(std::string_view item, std::string_view nextItem,
                                                            GUISequenceType& type) {
    const size_t mark = item.find(kTimeMark);
    if (mark == std::string_view::npos) {
        return nullptr;
    }
    // A bare time makes the property of the next item wait.
    const bool waits = mark == 0;
    const GUISequenceType property = ParseSequenceTypeStr(waits ? nextItem : item);
    if (property == GUISequenceType::None) {
        return nullptr;
    }
    type = property;
    // For "A255Tm10" the mark is at 4: the value is the three characters after the letter, "255",
    // and the time is what follows the mark, "10". A waiting item has no letter to cut off and
    // gets an empty value.
    return std::make_unique<GUIKeyframe>(waits ? std::string() : keyframeValue(property, item.substr(1, mark - 1)),
                                         ticksToSeconds(leadingInteger(item.substr(mark + kTimeMark.size()))));
}

GUISequenceType GUIAnimation::ParseSequenceTypeStr(std::string_view text) {
    for (const SequenceSpelling& property : kSequenceSpellings) {
        // A letter of 0 marks a property that compact keys cannot name. Only the first character
        // of the text is compared.
        if (property.letter != 0 && text.starts_with(property.letter)) {
            return property.type;
        }
    }
    return GUISequenceType::None;
}
