/*
 * Runs several actions as one, in turn or together, on a clock in seconds. A sequence knows when
 * each segment starts and how many have begun, and seek moves that count on or back until the
 * segment due is the current one. A spawn starts its members together and passes the time to those
 * that have not ended.
 */
#include "engine/actions/composite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Runs before members_ is filled, so it has to pass over null entries itself.
template <typename Combine>
double combinedDuration(const Actions& actions, Combine combine) {
    double duration = 0;
    for (const Action* action : actions) {
        if (action) {
            duration = combine(duration, action->duration());
        }
    }
    return duration;
}

}  // namespace

CompositeAction::CompositeAction(double duration, const Actions& members) : IntervalAction(duration) {
    members_.reserve(members.size());
    for (Action* member : members) {
        if (member) {
            members_.emplace_back(member);
        }
    }
}

void CompositeAction::update(float progress) {
    // An endless duration gives a progress no time to stand for; 0 times infinity is not even a
    // number.
    if (std::isfinite(duration())) {
        seek(std::clamp(progress, 0.0F, 1.0F) * duration());
    }
}

void CompositeAction::stop() {
    // The target goes first, so a seek under way sees the stop and begins no further member.
    IntervalAction::stop();
    for (Action* member : members_) {
        member->stop();
    }
}

Actions CompositeAction::reversedMembers() const {
    Actions reversed;
    for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
        reversed.push_back((*member)->reverse());
        if (!reversed.back()) {
            return {};
        }
    }
    return reversed;
}

Sequence::Sequence(const Actions& segments)
    : CompositeAction(combinedDuration(segments, [](double sum, double next) { return sum + next; }), segments) {
    // Segments of 1, 0.5 and 2 seconds start at 0, 1 and 1.5, and the last entry is the end, 3.5.
    // Entry current + 1 is thus the end of any segment.
    starts_.reserve(members_.size() + 1);
    starts_.push_back(0);
    for (const Action* segment : members_) {
        starts_.push_back(starts_.back() + segment->duration());
    }
}

void Sequence::start(Node* target) {
    CompositeAction::start(target);
    begun_ = 0;
}

void Sequence::seek(double time) {
    // Back at 1.2 in that example, the third segment is rewound and the second, begun at 1,
    // becomes current again.
    while (begun_ > 0 && !hasReached(time, starts_[begun_ - 1])) {
        members_[--begun_]->rewind();
        currentEnded_ = true;
    }
    // A step from 0.9 to 1.6 ends the first segment, starts and ends the second, then starts the
    // third and seeks it to 0.1.
    while (begun_ == 0 || seekInCurrent(time)) {
        if (!target() || begun_ == members_.size()) {
            return;
        }
        currentEnded_ = false;
        members_[begun_++]->start(target());
    }
}

bool Sequence::seekInCurrent(double time) {
    const size_t current = begun_ - 1;
    Action* segment = members_[current];
    const bool ends = hasReached(time, starts_[current + 1]);
    // Remembers that the end was shown, so later seeks past it leave the node alone.
    const bool hadEnded = std::exchange(currentEnded_, ends);
    if (!ends) {
        segment->seek(std::max(time - starts_[current], 0.0));
    } else if (!hadEnded) {
        segment->seek(segment->duration());
    }
    // A callback may have restarted or stepped the sequence, which then stands elsewhere.
    return ends && begun_ == current + 1;
}

void Sequence::rewind() {
    while (begun_ > 0) {
        members_[--begun_]->rewind();
    }
}

Action* Sequence::reverse() const {
    const Actions reversed = reversedMembers();
    // Sizes are compared because an empty list is also the right reverse of an empty sequence.
    return reversed.size() == members_.size() ? create(reversed) : nullptr;
}

Spawn::Spawn(const Actions& members)
    : CompositeAction(combinedDuration(members, [](double a, double b) { return std::max(a, b); }), members) {}

void Spawn::start(Node* target) {
    CompositeAction::start(target);
    // A time below 0 lets the first seek, even to 0, reach members of no duration.
    time_ = kBeforeStart;
    for (Action* member : members_) {
        member->start(target);
    }
}

void Spawn::seek(double time) {
    // With members of 1 and 3 seconds, going from 1.5 to 2 seeks only the longer; going back from
    // 2 to 0.5 seeks both.
    const double earliest = std::min(std::exchange(time_, time), time);
    for (Action* member : members_) {
        // A member that has ended leaves the node alone.
        if (target() && !hasReached(earliest, member->duration())) {
            member->seek(std::min(time, member->duration()));
        }
    }
}

void Spawn::rewind() {
    time_ = kBeforeStart;
    // Last started, first undone, so where members change the same property the first one's start
    // value stands.
    for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
        (*member)->rewind();
    }
}

}  // namespace engine
