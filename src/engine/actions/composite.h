// Actions made of actions, which they hold. Null members are left out, and an empty list is legal.
#pragma once

#include <array>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

using Actions = std::vector<Action*>;

// Keeps time in seconds rather than as progress, which would be too coarse for long or endless runs.
class CompositeAction : public IntervalAction {
public:
    void update(float progress) override;
    void stop() override;

protected:
    CompositeAction(double duration, const Actions& members);

    // Empty when a member has no reverse.
    Actions reversedMembers() const;

    std::vector<RefPtr<Action>> members_;
};

// One after the other. Time left over from one goes to the next, and a large step skips none.
class Sequence final : public CompositeAction {
public:
    static Sequence* create(const Actions& segments) { return make<Sequence>(segments); }
    explicit Sequence(const Actions& segments);

    void start(Node* target) override;
    void seek(double time) override;
    void rewind() override;
    Action* reverse() const override;

private:
    // True when the next segment is due.
    bool seekInCurrent(double time);

    std::vector<double> starts_;  // of each segment, then the end
    size_t begun_ = 0;            // the last segment begun is the current one
    bool currentEnded_ = false;
};

// All at once, for as long as the longest.
class Spawn final : public CompositeAction {
public:
    static Spawn* create(const Actions& members) { return make<Spawn>(members); }
    explicit Spawn(const Actions& members);

    void start(Node* target) override;
    void seek(double time) override;
    void rewind() override;

private:
    static constexpr double kBeforeStart = -1;

    double time_ = kBeforeStart;
};

// Starts its action anew for each round. With 0 rounds it does nothing.
class Repeat final : public CompositeAction {
public:
    // A large step skips the whole rounds of an endless repeat. One of no duration runs once a step.
    static constexpr uint32_t kEndless = 4294967295;

    static Repeat* create(Action* action, uint32_t rounds) { return make<Repeat>(action, rounds); }
    static Repeat* forever(Action* action) { return create(action, kEndless); }
    Repeat(Action* action, uint32_t rounds);

    void start(Node* target) override;
    void seek(double time) override;
    void rewind() override;
    Action* reverse() const override;

private:
    // A node's position, scale, rotation, tint and opacity, or a change of them.
    using Pose = std::array<float, 10>;

    static Pose poseOf(const Node& node);
    static void setPose(Node& node, const Pose& pose);

    Action& action() const { return *members_.front(); }
    double roundAt(double time) const;
    void advanceTo(double round);
    void returnTo(double round);
    void seekInRound(double time);

    uint32_t rounds_;
    double round_ = 0;
    uint64_t roundsPlayed_ = 0;  // skipped ones do not count
    // A new round forgets the start values of the last, so going back a round subtracts what it changed.
    // The second round stands for all later ones.
    std::array<Pose, 2> changes_{};
};

}  // namespace engine
