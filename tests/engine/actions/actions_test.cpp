/*
 * Checks the engine's actions: how sequences, spawns and repeats share out time, what the interval
 * kinds and easing curves give on the way, and when callbacks fire. Most tests either start an
 * action by hand and step it by chosen seconds, or give it to a node and let the stage's frames
 * drive it. Results are read from the sprite's properties and from a string to which callbacks add
 * letters, so the order and number of calls show as text. The easing curves are checked as plain
 * functions, without a stage.
 */
#include <gtest/gtest.h>

#include "engine/actions/composite.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant.h"
#include "engine/actions/interval.h"
#include "engine/nodes/sprite.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

constexpr float kFrame = Stage::kFrameSeconds;
constexpr double kDay = 86400;

class ActionTest : public testing::Test {
protected:
    // The letter goes to the fixture's string, so "abcbcd" tells both how often each callback
    // fired and in which order.
    Action* note(char letter) {
        return Call::create([this, letter](Node*) { calls += letter; });
    }

    // Starts the action without runAction, so the test's own step calls move it on. Each step
    // takes the seconds to add, not the total, and may be negative.
    Action* startByHand(Action* action) {
        action->start(node);
        action->step(0);
        return action;
    }

    Stage stage;
    // Needs the stage, so it has to be declared after it: members are initialised in the order of
    // declaration.
    Sprite* node = stage.add(Sprite::create());
    std::string calls;
};

TEST_F(ActionTest, SegmentsTakeTheirStartValuesAndTheLeftoverTime) {
    Action* action = startByHand(Sequence::create({MoveTo::create(1, {10, 0}), MoveTo::create(1, {10, 20})}));
    // One second completes the first move, and the remaining 0.25 goes to the second: 20 * 0.25 =
    // 5. The second starts from x 10, where the first ended, and not from where the node stood
    // when the sequence was created.
    action->step(1.25);
    EXPECT_EQ(node->position(), (Point{10, 5}));
    action->step(5);
    EXPECT_EQ(node->position(), (Point{10, 20}));
    EXPECT_TRUE(action->isDone());
    // 6.25 seconds were given, but the elapsed time stops at the duration.
    EXPECT_EQ(action->elapsed(), 2);
}

TEST_F(ActionTest, EachKindPassesItsMiddleAndEndsExactly) {
    Action* action = startByHand(Spawn::create({JumpTo::create(1, {10, 0}, 8, 1), ScaleTo::create(1, 3, 5),
                                                RotateTo::create(1, 270), TintTo::create(1, {55, 255, 155})}));
    // Halfway the jump is at its full height of 8 and the y scale at (1 + 5) / 2 = 3. The rotation
    // takes the short way to 270, through -90, and so stands at -45, yet it ends at exactly 270.
    // White turns to (155, 255, 205).
    action->step(0.5);
    EXPECT_EQ(node->position(), (Point{5, 8}));
    EXPECT_EQ(node->scaleY(), 3);
    EXPECT_EQ(node->rotation(), -45);
    EXPECT_EQ(node->getColor(), (Color3{155, 255, 205}));
    action->step(0.5);
    EXPECT_EQ(node->position(), (Point{10, 0}));
    EXPECT_EQ(node->rotation(), 270);

    // Starts from (10, 0), where the jump ended, and takes its points as positions and not as
    // offsets: x is (10 + 3 * 10 + 3 * 18 + 18) / 8 = 14 and y is (3 * 8 + 3 * 8) / 8 = 6.
    startByHand(BezierTo::create(1, {10, 8}, {18, 8}, {18, 0}))->step(0.5);
    EXPECT_EQ(node->position(), (Point{14, 6}));
}

TEST_F(ActionTest, ALargeStepFiresEachInstantOnceAndTheManagerNoneAgain) {
    Action* round = Sequence::create({Delay::create(1), note('b'), Delay::create(1), note('c')});
    Action* action = node->runAction(Sequence::create({note('a'), Repeat::create(round, 2), note('d')}));
    action->step(kDay);
    // The action is done by now and must not fire again, neither here nor in the manager's frames
    // that follow, which also drop it from the node.
    action->step(kDay);
    stage.step(2);
    EXPECT_EQ(calls, "abcbcd");
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionTest, ActionsOfNoDurationFinishInTheNextFrameInStartOrder) {
    Node* hidden = stage.add(Node::create());
    hidden->setVisible(false);
    node->runAction(Sequence::create({MoveTo::create(0, {3, 4}), note('a')}));
    // A hidden node's actions run like any other's, and an empty sequence takes no time and holds
    // nothing up.
    hidden->runAction(Sequence::create({TintTo::create(0, kBlack), Sequence::create({}), note('b')}));
    // Repeated 0 times, x never fires and the sequence goes straight on to c.
    node->runAction(Sequence::create({Repeat::create(note('x'), 0), note('c')}));
    EXPECT_EQ(calls, "");
    stage.step();
    EXPECT_EQ(calls, "abc");
    EXPECT_EQ(node->position(), (Point{3, 4}));
}

TEST_F(ActionTest, OneFrameSegmentsNeverSlip) {
    constexpr int kSegments = 151;
    Actions segments;
    for (int index = 0; index < kSegments; ++index) {
        // As keyframes give it: the difference of two rounded times.
        const float duration = static_cast<float>(index + 1) / 60 - static_cast<float>(index) / 60;
        segments.push_back(Sequence::create({Delay::create(duration), Place::create({index + 1.0F, 0})}));
    }
    Action* action = startByHand(Sequence::create(segments));
    for (int frame = 1; frame <= kSegments; ++frame) {
        action->step(kFrame);
        ASSERT_EQ(node->position().x, frame);
    }
    EXPECT_TRUE(action->isDone());
    // Backwards, each frame undoes one placement, down to the x of 0 from before the first.
    for (int frame = kSegments - 1; frame >= 0; --frame) {
        action->step(-kFrame);
        ASSERT_EQ(node->position().x, frame);
    }
}

TEST_F(ActionTest, ScrubsBackThroughSegmentsAndRounds) {
    Action* walk = Sequence::create({MoveBy::create(1, {10, 0}), MoveBy::create(1, {0, 4})});
    Action* action = startByHand(Spawn::create({Repeat::create(walk, 4), Repeat::create(ScaleTo::create(1, 3, 3), 3)}));
    const struct {
        // Each step adds to the time so far. The walk lasts 4 * 2 = 8 seconds: at 7.5 it has done
        // three rounds (30, 12), a whole first move and half the second, which makes (40, 14). A
        // day more stops at the end and a day back at the start, so the last 0.5 counts from 0.
        double step;
        Point position;
        float scale;
    } kSteps[] = {{7.5, {40, 14}, 3},  {-1, {35, 12}, 3},  {-4, {15, 4}, 3}, {-2, {5, 0}, 2},
                  {kDay, {40, 16}, 3}, {-kDay, {0, 0}, 1}, {0.5, {5, 0}, 2}};
    for (const auto& [step, position, scale] : kSteps) {
        action->step(step);
        EXPECT_EQ(node->position(), position) << step;
        EXPECT_EQ(node->scaleX(), scale) << step;
    }
}

TEST_F(ActionTest, AnEndlessRepeatSkipsWholeRoundsAndKeepsItsPhase) {
    Action* round = Sequence::create({Place::create({0, 0}), MoveTo::create(0.5, {100, 0}), note('r')});
    Action* action = startByHand(Repeat::forever(round));
    // The half-second round fits 172,800,000 times into these days and fires once. The 0.125 left
    // over is a quarter of the move, so x is 25.
    action->step(1000 * kDay + 0.125);
    EXPECT_EQ(calls, "r");
    EXPECT_EQ(node->position().x, 25);
    EXPECT_FALSE(action->isDone());

    // A round of no duration would never use up the time. It fires once in the step of 0 that
    // starts it and once in the step of a day.
    startByHand(Repeat::forever(note('z')))->step(kDay);
    EXPECT_EQ(calls, "rzz");
}

TEST_F(ActionTest, WaitsOffStageAndWhilePaused) {
    // Held by a RefPtr because no parent owns the node during its first ten frames.
    const RefPtr<Node> waiting = Node::create();
    const RefPtr<Action> action = waiting->runAction(Delay::create(1));
    stage.step(10);
    stage.add(waiting.get());
    stage.step(6);
    waiting->pauseActions();
    stage.step(10);
    waiting->resumeActions();
    stage.step(6);
    // Only the 6 + 6 frames on stage and not paused count: 12 / 60 = 0.2.
    EXPECT_NEAR(action->elapsed(), 0.2, 1e-6);

    waiting->pauseActions();
    // With its last action stopped, the node is no longer paused, so the new action runs in the
    // next frame.
    waiting->stopAction(action);
    waiting->runAction(note('a'));
    stage.step();
    EXPECT_EQ(calls, "a");
}

TEST_F(ActionTest, ACallbackMayRemoveItsNodeAndStartOtherActions) {
    Node* child = Node::create();
    node->addChild(child);
    stage.step();
    Action* remove = Call::create([this](Node* self) {
        self->removeFromParent();
        stage.scene()->runAction(note('n'));
    });
    // Removing the node in the first callback cuts off all that was still to come: x, the other
    // rounds, y, and the child's z. The action started on the scene meanwhile waits for the next
    // frame.
    node->runAction(Spawn::create({Repeat::create(Sequence::create({remove, note('x')}), 3), note('y')}));
    child->runAction(note('z'));
    stage.step();
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(stage.scene()->children().empty());
    stage.step();
    EXPECT_EQ(calls, "n");
}

TEST_F(ActionTest, AnEasedSequenceIsUndoneByItsReverse) {
    Action* there = Ease::create(Sequence::create({MoveBy::create(1, {8, 0}), MoveBy::create(1, {0, 8})}), Curve::kRate,
                                 EaseForm::kIn, 2);
    // Half the time gives 0.5 * 0.5 = 0.25 of the progress, which is 0.5 seconds of the two-second
    // sequence: half the first move, x 4.
    startByHand(there)->step(1);
    EXPECT_EQ(node->position(), (Point{4, 0}));
    there->step(1);
    startByHand(there->reverse())->step(2);
    EXPECT_EQ(node->position(), (Point{0, 0}));
}

TEST(EaseTest, CurvesHaveTheirValuesAndExactEnds) {
    const struct {
        Curve curve;
        float option;
        float in, out, inOut;  // at a quarter
    } kCases[] = {
        {Curve::kExponential, 0, 0.005524F, 0.823223F, 0.015625F},
        {Curve::kRate, 2, 0.0625F, 0.5F, 0.125F},
        {Curve::kRate, 0, 0.25F, 0.25F, 0.25F},
        {Curve::kElastic, 0, -0.005524F, 0.911612F, 0.011969F},
        {Curve::kBounce, 0, 0.027344F, 0.472656F, 0.117188F},
        {Curve::kBack, 0, -0.064137F, 0.817410F, -0.099682F},
    };
    for (const auto& row : kCases) {
        for (const auto& [form, value] :
             {std::pair{EaseForm::kIn, row.in}, {EaseForm::kOut, row.out}, {EaseForm::kInOut, row.inOut}}) {
            // At a quarter, rate 2 gives 0.25 * 0.25 = 0.0625 going in and the square root, 0.5,
            // going out. Rate 0 leaves the progress as it is, and kBack and kElastic dip below 0.
            EXPECT_NEAR(easedProgress(row.curve, form, row.option, 0.25F), value, 1e-5);
            // Compared exactly, unlike the values between: a formula such as 2 to the power of 10
            // * (t - 1) gives about 0.001 at 0, which would leave an action slightly off its
            // start.
            EXPECT_EQ(easedProgress(row.curve, form, row.option, 0), 0);
            EXPECT_EQ(easedProgress(row.curve, form, row.option, 1), 1);
        }
    }
}

}  // namespace
}  // namespace engine
