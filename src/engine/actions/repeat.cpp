/*
 * Plays an action round after round by starting it anew, and can go back to an earlier round.
 * seek() turns the time into a round, moves there with advanceTo() or returnTo(), then seeks
 * within it. On the way seekInRound() records how far the first two rounds changed the node, and
 * returnTo() subtracts these changes to undo rounds that the action itself can no longer rewind.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/composite.h"
#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Beyond this many whole rounds in one step, a counted repeat skips the rest as an endless one does.
constexpr int kMaxWholeRoundsPerStep = 10000;

// The first six must keep the order in which poseOf() fills its initializer.
enum PoseField { kX, kY, kScaleX, kScaleY, kRotationX, kRotationY, kRed, kGreen, kBlue, kOpacity };

double repeatedDuration(const Action* action, uint32_t rounds) {
    if (!action || rounds == 0) {
        return 0;
    }
    return rounds == Repeat::kEndless ? std::numeric_limits<double>::infinity() : action->duration() * rounds;
}

}  // namespace

Repeat::Repeat(Action* action, uint32_t rounds)
    : CompositeAction(repeatedDuration(action, rounds), {rounds > 0 ? action : nullptr}), rounds_(rounds) {}

void Repeat::start(Node* target) {
    CompositeAction::start(target);
    round_ = 0;
    roundsPlayed_ = 0;
    changes_ = {};
    if (!members_.empty()) {
        action().start(target);
    }
}

void Repeat::seek(double time) {
    if (members_.empty()) {
        return;
    }
    // roundAt() would give infinity here, so each seek plays one round instead.
    if (rounds_ == kEndless && action().duration() == 0) {
        action().start(target());
        action().seek(0);
        return;
    }
    const double round = roundAt(time);
    if (round < round_) {
        returnTo(round);
    } else {
        advanceTo(round);
    }
    // Playing a round in advanceTo() can leave this without a target.
    if (target()) {
        seekInRound(round > 0 ? std::max(time - round * action().duration(), 0.0) : time);
    }
}

void Repeat::rewind() {
    if (!members_.empty()) {
        returnTo(0);
    }
}

Action* Repeat::reverse() const {
    const Actions reversed = reversedMembers();
    return reversed.empty() ? nullptr : create(reversed.front(), rounds_);
}

// The cap makes the end of the repeat the end of its last round: 3 rounds of 2 seconds give 2 at
// time 6, not 3. The tolerance may choose a round just before it begins, so seek() holds the time
// within it to 0 or more.
double Repeat::roundAt(double time) const {
    const double last = rounds_ == kEndless ? std::numeric_limits<double>::infinity() : rounds_ - 1;
    const double length = action().duration();
    return length > 0 ? std::min(std::floor((time + kTimeTolerance) / length), last) : last;
}

void Repeat::advanceTo(double round) {
    int wholeRoundsLeft = rounds_ == kEndless ? 0 : kMaxWholeRoundsPerStep;
    while (round_ < round) {
        seekInRound(action().duration());
        if (!target()) {
            return;
        }
        ++roundsPlayed_;
        // An endless repeat has no whole rounds to spend: going from round 2 to 7 it finishes 2
        // and starts 7. roundsPlayed_ then grows by 1 only, as the skipped rounds changed nothing.
        round_ = wholeRoundsLeft-- > 0 ? round_ + 1 : round;
        action().start(target());
    }
}

void Repeat::returnTo(double round) {
    // This undoes the present round first; the subtraction below covers only finished ones.
    action().rewind();
    const uint64_t kept = std::min(roundsPlayed_, static_cast<uint64_t>(round));
    if (kept < roundsPlayed_) {
        // The first round may differ from the rest, as a move to a fixed point changes nothing the
        // second time. Going from 5 played rounds to 0 takes off the first change once and the
        // later one 4 times.
        const float firstRounds = kept == 0 ? 1 : 0;
        const float laterRounds = static_cast<float>(roundsPlayed_ - kept) - firstRounds;
        Pose pose = poseOf(*target());
        for (size_t field = 0; field < pose.size(); ++field) {
            pose[field] -= changes_[0][field] * firstRounds + changes_[1][field] * laterRounds;
        }
        setPose(*target(), pose);
    }
    for (uint64_t forgotten = kept; forgotten < changes_.size(); ++forgotten) {
        changes_[forgotten] = {};
    }
    roundsPlayed_ = kept;
    round_ = round;
    action().start(target());
}

// Adds up the changes over all seeks of a round. The pose is read just before and after, so what
// other actions do between seeks is not counted. A single round needs no record, having no
// finished round to undo.
void Repeat::seekInRound(double time) {
    if (rounds_ == 1 || roundsPlayed_ >= changes_.size()) {
        action().seek(time);
        return;
    }
    const Node& node = *target();
    Pose& change = changes_[roundsPlayed_];
    const Pose before = poseOf(node);
    action().seek(time);
    const Pose after = poseOf(node);
    for (size_t field = 0; field < change.size(); ++field) {
        change[field] += after[field] - before[field];
    }
}

Repeat::Pose Repeat::poseOf(const Node& node) {
    Pose pose{node.position().x, node.position().y, node.scaleX(), node.scaleY(), node.rotationX(), node.rotationY()};
    if (const auto* colored = node.asColored()) {
        const Color3 color = colored->getColor();
        pose[kRed] = color.r;
        pose[kGreen] = color.g;
        pose[kBlue] = color.b;
        pose[kOpacity] = colored->getOpacity();
    }
    return pose;
}

void Repeat::setPose(Node& node, const Pose& pose) {
    node.setPosition({pose[kX], pose[kY]});
    node.setScaleX(pose[kScaleX]);
    node.setScaleY(pose[kScaleY]);
    node.setRotationX(pose[kRotationX]);
    node.setRotationY(pose[kRotationY]);
    if (auto* colored = node.asColored()) {
        colored->setColor({toChannel(pose[kRed]), toChannel(pose[kGreen]), toChannel(pose[kBlue])});
        colored->setOpacity(toChannel(pose[kOpacity]));
    }
}

}  // namespace engine
