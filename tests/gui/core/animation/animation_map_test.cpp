/*
 * Checks how animations are parsed from compact keys and XML files, kept in a map and edited. A
 * lookup by key parses the text when needed and keeps the result, a lookup by ID finds what a file
 * or InsertAnimation stored, and describe turns the sequences into text. The map is reached
 * through static functions, so what one test loads or inserts can be seen by the next.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "gui/core/animation/animation_reader.h"
#include "gui/core/animation/ticks.h"
#include "support/common/log_capture.h"
#include "support/common/paths.h"

namespace {

// "Alpha 0@0 255@10; Pos ...": each sequence with its values and their ticks.
std::string describe(const GUIAnimation* animation) {
    // A missing animation gives "none", while one without sequences gives an empty text.
    if (!animation) {
        return "none";
    }
    std::string text;
    // The order follows the spelling table and not the key, so Rotation can come out before an
    // Alpha that was written first.
    for (const SequenceSpelling& property : kSequenceSpellings) {
        if (const GUISequenceProperty* sequence = animation->GetSequence(property.type)) {
            text += formatText("%s%s", text.empty() ? "" : "; ", property.attribute);
            for (const auto& keyframe : sequence->keyframes()) {
                // Times are held in seconds and turned back into ticks here: 0.5 becomes 30.
                text += formatText(" %s@%.0f", keyframe->getValue().c_str(), keyframe->getTime() * kTicksPerSecond);
            }
        }
    }
    return text;
}

// A scale of 50 becomes 0.5 on both axes, and keyframes are sorted by time (W1Tm5 before W9Tm20).
// A bare Tm30 leaves an empty Alpha value, an unknown letter such as Q is skipped, and Y before X
// is read as 0,0. A key without an underscore yields nothing.
TEST(AnimationMap, CompactKeysDescribeKeyframes) {
    const std::pair<const char*, const char*> kCases[] = {
        {"GA1_PX10Y20Tm0_PX110Y-20Tm30", "Pos 10,20@0 110,-20@30"},
        {"GA1_S50Tm0", "Scale 0.500000,0.500000@0"},
        {"GA1_Tm30_A255Tm60", "Alpha @30 255@60"},
        {"GA1_W9Tm20_W1Tm5__R90Tm3", "Rotation 90@3; AlphaWithChild 1@5 9@20"},
        {"_C255Tm1_F2Tm2_DX1Y2Tm3", "DeltaPos 1,2@3; Frame 2@2; Color 255@1"},
        {"GA1_Q5Tm10_A255Tm20", "Alpha 255@20"},
        {"GA1_PTm4_PY1X2Tm5", "Pos 0,0@4 0,0@5"},
        {"GA1_Q5Tm10_A7_Tm3", "none"},
        {"A255Tm10", "none"},
        {"", "none"},
    };
    for (const auto& [key, expected] : kCases) {
        EXPECT_EQ(describe(GUIAnimation::GetAnimationByKey(key)), expected) << key;
    }
    // Parsed keys are kept in the map under their own text; those that gave nothing are not.
    GUIAnimation::Map cached;
    GUIAnimation::GetAnimationMap(cached);
    EXPECT_TRUE(cached.contains("GA1_S50Tm0"));
    EXPECT_FALSE(cached.contains("A255Tm10"));
}

TEST(AnimationMap, ABadFileLeavesTheBuiltInsAndAGoodOneIsReadOnce) {
    const TempFolder folder;
    const LogCapture log;
    GUIAnimation::InitAnimationMap((folder.path() + "missing.xml").c_str());
    // The element with ID 101 is complete before the cut, yet nothing of a broken file is taken
    // over.
    GUIAnimation::InitAnimationMap(folder.write("cut.xml", R"(<A ID="101"/><A ID="102"><KeyFrame Ti)").c_str());
    EXPECT_TRUE(log.contains("missing.xml"));
    EXPECT_TRUE(log.contains("cut.xml"));
    EXPECT_EQ(GUIAnimation::GetAnimationByID(101), nullptr);
    EXPECT_EQ(GUIAnimation::GetAnimationByID(9), nullptr);
    const GUIAnimation* fadeIn = GUIAnimation::GetAnimationByID(1);
    EXPECT_EQ(describe(fadeIn), "Alpha 0@0 255@10");
    // An ID is looked up as its decimal text, in the same map as the compact keys.
    EXPECT_EQ(GUIAnimation::GetAnimationByKey("1"), fadeIn);

    GUIAnimation::InitAnimationMap(folder
                                       .write("good.xml", R"(
        <GUIAnimation ID="101" Repeat="-1" FinishVisible="T">
            <KeyFrame Time="30" EasingType="2" EasingOpt="2.5" Alpha="255" Pos="4,5"/>
            <KeyFrame Sound="Table.Click" Anchor="0,1"/>
        </GUIAnimation>
        <GUIAnimation><KeyFrame Alpha="1"/></GUIAnimation>
        <Other ID="1" FinishVisible="TRUE"/>)")
                                       .c_str());
    // Once a file has been read, later ones are ignored, so 103 never appears. The failed attempts
    // before it did not count.
    GUIAnimation::InitAnimationMap(folder.write("later.xml", R"(<GUIAnimation ID="103"/>)").c_str());

    const GUIAnimation* read = GUIAnimation::GetAnimationByID(101);
    // The second keyframe has no Time and is placed at tick 0.
    ASSERT_EQ(describe(read), "Pos 4,5@30; Alpha 255@30; Anchor 0,1@0; Sound Table.Click@0");
    EXPECT_TRUE(read->IsFinishVisible());
    EXPECT_EQ(read->GetDuration(), 0.5f);
    const GUIKeyframe& eased = *read->GetSequence(GUISequenceType::Pos)->keyframes().front();
    EXPECT_EQ(eased.getEasingType(), Easing::kIn);
    EXPECT_EQ(eased.getEasingOpt(), 2.5f);

    // The file's entry replaces built-in 1 whatever its element is called, and it has no
    // keyframes. "T" sets FinishVisible, "TRUE" does not.
    EXPECT_EQ(describe(GUIAnimation::GetAnimationByID(1)), "");
    EXPECT_FALSE(GUIAnimation::GetAnimationByID(1)->IsFinishVisible());
    // The built-in is still held under its compact key, so the earlier pointer stays valid.
    EXPECT_EQ(GUIAnimation::GetAnimationByKey("GA1_A0Tm0_A255Tm10"), fadeIn);
    EXPECT_EQ(GUIAnimation::GetAnimationByID(103), nullptr);
}

// Widgets hold plain pointers, so an animation replaced under its ID must stay alive.
TEST(AnimationMap, AReplacedAnimationStaysValidForTheWidgetsThatUseIt) {
    const GUIAnimation* first = GUIAnimation::InsertAnimation("200", parseCompactKey("GA1_A1Tm1"));
    GUIAnimation::InsertAnimation("200", parseCompactKey("GA1_A2Tm2"));
    EXPECT_EQ(describe(GUIAnimation::GetAnimationByID(200)), "Alpha 2@2");
    EXPECT_EQ(describe(first), "Alpha 1@1");
}

TEST(Keyframes, AreEditedInPlace) {
    const auto animation = parseCompactKey("GA1_A3Tm30_A1Tm0_A2Tm17_R9Tm60");
    GUISequenceProperty* alpha = animation->GetSequence(GUISequenceType::Alpha);
    // No keyframe lies at tick 31, so nothing is removed.
    alpha->removeKeyframe(31u);
    alpha->removeKeyframe(17u);
    EXPECT_EQ(describe(animation.get()), "Rotation 9@60; Alpha 1@0 2@17 3@30");
    alpha->removeKeyframe(16u);
    alpha->removeKeyframe(alpha->keyframes().front().get());
    // Passing null neither creates a sequence nor removes the present one.
    EXPECT_EQ(animation->SetSequence(GUISequenceType::Alpha, nullptr), nullptr);
    EXPECT_EQ(describe(animation.get()), "Rotation 9@60; Alpha 3@30");

    // The duration follows the latest keyframe left: 60 ticks of Rotation, then 30 of Alpha, then
    // none.
    EXPECT_EQ(animation->GetDuration(), 1);
    animation->ClearSequence(GUISequenceType::Rotation);
    EXPECT_EQ(animation->GetDuration(), 0.5f);
    alpha->removeAllKeyframe();
    EXPECT_EQ(animation->GetDuration(), 0);
}

}  // namespace
