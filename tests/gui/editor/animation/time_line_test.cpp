#include "gui/editor/animation/ui_time_line.h"

#include <gtest/gtest.h>

#include "gui/config/binder/binder.h"
#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/editor/attributes/ui_cfg_item.h"
#include "gui/editor/kit/ui_draw_crop.h"
#include "support/bindings/bindings_test.h"

namespace {

class TimeLine : public BindingsTest {
protected:
    TimeLine() {
        stage.buildScreen(R"(<GUI Type="Gui" Key="KW_T" Offset="100,50" Size="40,40"/>)");
        binder = stage.screen().FindBinder("KW_T");
        widget = binder->GetGui();
        line = new uiTimeLine();
        EXPECT_TRUE(line->Create("ScaleLine", 9000, 24, nullptr, nullptr));
        stage.root().AppendChild(line, 0, 0);
    }

    static std::unique_ptr<GUISequenceProperty> sequence(
        GUISequenceType type, std::initializer_list<std::pair<float, const char*>> keyframes) {
        auto result = std::make_unique<GUISequenceProperty>(type);
        for (const auto& [seconds, value] : keyframes) {
            result->insertKeyframe(std::make_unique<GUIKeyframe>(value, seconds));
        }
        return result;
    }

    std::string cell(UINT frame) const { return line->GetCell(frame)->GetLPTitle()->GetText(); }

    CBinder* binder = nullptr;
    GUI* widget = nullptr;
    uiTimeLine* line = nullptr;
};

TEST_F(TimeLine, BakingRunsTheSequenceFrameByFrameAndPutsTheWidgetBack) {
    const auto scale = sequence(GUISequenceType::Scale, {{0, "1,1"}, {0.5f, "2,2"}});
    line->InitWithGUISequenceProperty(scale.get());
    line->InitStep(binder);
    ASSERT_EQ(line->GetValueCount(), 31U);
    EXPECT_EQ(cell(0), "1.00,1.00");
    EXPECT_EQ(cell(15), "1.50,1.50");
    EXPECT_EQ(cell(30), "2.00,2.00");
    EXPECT_EQ(cell(31), "");
    EXPECT_FLOAT_EQ(widget->GetScaleX(), 1);
    // The copy is the line's own: the sequence it came from is not kept.
    EXPECT_NE(line->GetSequenceProperty(), scale.get());
    EXPECT_EQ(line->GetSequenceProperty()->keyframes().size(), 2U);

    // A long sequence keeps its values past the last cell.
    const auto turn = sequence(GUISequenceType::Rotation, {{0, "0"}, {3, "180"}});
    line->InitWithGUISequenceProperty(turn.get());
    line->InitStep(binder);
    EXPECT_EQ(line->GetValueCount(), 181U);
    EXPECT_EQ(cell(150), "150");
    EXPECT_FLOAT_EQ(widget->GetRotation(), 0);

    // Without keyframes no action is built: one value, the widget's own.
    widget->SetAlpha(77, FALSE);
    line->InitWithGUISequenceType(GUISequenceType::Alpha);
    line->InitStep(binder);
    ASSERT_EQ(line->GetValueCount(), 1U);
    EXPECT_EQ(cell(0), "77");
    EXPECT_EQ(cell(1), "");
    EXPECT_EQ(widget->GetAlpha(), 77);
}

TEST_F(TimeLine, APositionIsBakedFromTheConfiguredPlace) {
    const Point configured = widget->GetStartPos();
    widget->SetStartPos(0, 0);
    const auto moves = sequence(GUISequenceType::DeltaPos, {{0, "0,0"}, {0.1f, "30,-12"}});
    line->InitWithGUISequenceProperty(moves.get());
    line->InitStep(binder);
    PropertyValue total;
    for (const PropertyValue& delta : line->values()) {
        total.x += delta.x;
        total.y += delta.y;
    }
    EXPECT_NEAR(total.x, 30, 1e-3);
    EXPECT_NEAR(total.y, -12, 1e-3);
    EXPECT_EQ(widget->GetStartPos().x, configured.x);
    EXPECT_EQ(widget->GetStartPos().y, configured.y);
}

TEST_F(TimeLine, RecordedValuesFillGapsAndCutsKeepTheFramesBefore) {
    line->InitWithGUISequenceType(GUISequenceType::Pos);
    EXPECT_EQ(line->ModifyKeyframe("10.00,20.00", 5), 6U);
    for (UINT frame = 0; frame <= 5; ++frame) {
        EXPECT_EQ(cell(frame), "10.00,20.00");
    }
    EXPECT_EQ(line->ModifyKeyframe("1.00,2.00", 2), 6U);
    EXPECT_EQ(line->values()[2], (PropertyValue{.x = 1, .y = 2}));
    EXPECT_EQ(line->ModifyKeyframe("3.00,4.00", 9), 10U);
    line->RemoveKeyframe(3);
    EXPECT_EQ(line->GetValueCount(), 3U);
    EXPECT_EQ(cell(3), "");
    EXPECT_EQ(cell(4), "10.00,20.00");

    // A frame past the values is refused and changes nothing.
    line->InitWithGUISequenceType(GUISequenceType::Scale);
    line->ModifyKeyframe("2.00,3.00", 3);
    widget->SetScale(1);
    EXPECT_FALSE(line->GoStep(widget, 4, 1));
    EXPECT_FLOAT_EQ(widget->GetScaleX(), 1);
    EXPECT_TRUE(line->GoStep(widget, 3, 1));
    EXPECT_FLOAT_EQ(widget->GetScaleY(), 3);

    // Types without values, and a line without a sequence, take nothing.
    line->InitWithGUISequenceType(GUISequenceType::Sound);
    EXPECT_EQ(line->ModifyKeyframe("1", 0), 0U);
    line->Reset();
    EXPECT_EQ(line->GetSequenceProperty(), nullptr);
    EXPECT_EQ(line->ModifyKeyframe("1", 0), 0U);
    EXPECT_FALSE(line->GoStep(widget, 0, 1));
}

TEST_F(TimeLine, DisplacementsReplayEveryFramePassedOverInOrder) {
    line->InitWithGUISequenceType(GUISequenceType::DeltaPos);
    const char* deltas[] = {"0.00,0.00", "1.00,0.00", "2.00,0.00", "4.00,0.00", "8.00,0.00", "16.00,0.00"};
    for (UINT frame = 0; frame < std::size(deltas); ++frame) {
        line->ModifyKeyframe(deltas[frame], frame);
    }
    widget->SetStartPos(0, 0);
    EXPECT_FALSE(line->GoStep(widget, 5, 3));
    EXPECT_FLOAT_EQ(widget->GetStartPosX(), 4 + 8 + 16);
    EXPECT_FALSE(line->GoStep(widget, 2, -3));
    EXPECT_FLOAT_EQ(widget->GetStartPosX(), 0);
    // Going back from the last value needs the one after it.
    EXPECT_FALSE(line->GoStep(widget, 5, -1));
    EXPECT_TRUE(line->GoStep(widget, 4, -1));
    EXPECT_FLOAT_EQ(widget->GetStartPosX(), -16);
}

TEST_F(TimeLine, ValuesBecomeOneKeyframePerFrameFoundUnderTheirOwnFrame) {
    line->InitWithGUISequenceType(GUISequenceType::Color);
    for (UINT frame = 0; frame <= uiTimeLine::kLastCell; ++frame) {
        line->ModifyKeyframe(std::to_string(0x808080 + frame), frame);
    }
    line->TranformToGUIAnimation();
    std::vector<GUIKeyframe*> keyframes;
    line->GetSequenceProperty()->getKeyframes(keyframes);
    ASSERT_EQ(keyframes.size(), 151U);
    EXPECT_EQ(keyframes[2]->getTime(), static_cast<float>(2 / 60.0));
    EXPECT_EQ(keyframes[2]->getValue(), std::to_string(0x808082));
    EXPECT_EQ(keyframes[2]->getEasingType(), Easing::kLinear);
    // Frames come from seconds by the nearest frame: 17/60 s in float falls short of 17 frames.
    for (UINT frame = 0; frame <= uiTimeLine::kLastCell; ++frame) {
        EXPECT_TRUE(line->ExistKeyframe(frame)) << frame;
    }
    EXPECT_EQ(line->GetPreKeyframe(17), keyframes[16]);
    EXPECT_EQ(line->GetNextKeyframe(17), keyframes[18]);
    EXPECT_EQ(line->GetPreKeyframe(0), nullptr);
    EXPECT_EQ(line->GetNextKeyframe(150), nullptr);
    EXPECT_FALSE(line->ExistKeyframe(151));

    // The colour text is the decimal one that the player reads.
    EXPECT_TRUE(line->GoStep(widget, 0, 1));
    EXPECT_EQ(widget->GetColor() & 0xFFFFFF, 0x808080U);
}

// Only the cells within the board's clip are drawn, yet the clip shows all that the whole line draws there: the cells
// that it cuts, and the long texts that reach into it from cells beyond either edge.
TEST_F(TimeLine, ThroughAClipItDrawsWhatTheWholeLineWouldShowThere) {
    line->InitWithGUISequenceType(GUISequenceType::Pos);
    for (UINT frame = 0; frame <= uiTimeLine::kLastCell; ++frame) {
        line->ModifyKeyframe(frame == 3 ? "-123.45,-678.90" : "", frame);
    }
    line->RemoveSelf(FALSE);
    auto* clip = stage.addWidget<uiDrawCrop>("DrawCrop", {100, 300, 250, 324});
    clip->AppendChild(line, -25, 0);
    const auto shownThrough = [&](float clipWidth) {
        clip->SetSize(static_cast<LONG>(clipWidth), 24);
        engine::Image picture = stage.screenshot();
        std::vector<engine::Color4> seen;
        for (int y = 300; y < 324; ++y) {
            for (int x = 100; x < 250; ++x) {
                seen.push_back(picture.at(x, y));
            }
        }
        return seen;
    };
    const std::vector<engine::Color4> narrow = shownThrough(150);
    EXPECT_EQ(narrow, shownThrough(9000));
    // Cell 3 lies wholly right of the narrow clip, and its text reaches back over the empty cell 2.
    const engine::Color4 box{0xea, 0xea, 0xea, 0xff};
    bool reached = false;
    for (size_t at = 0; at < narrow.size(); ++at) {
        reached = reached || (at % 150 >= 110 && narrow[at] != box);
    }
    EXPECT_TRUE(reached);
}

}  // namespace
