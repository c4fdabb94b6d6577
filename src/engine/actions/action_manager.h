// Steps the running actions once a frame, in the order in which they were started. Use it through Node.
// A callback may start and stop any action and remove any node; what it starts is first stepped in the next frame.
#pragma once

#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

class ActionManager {
public:
    static ActionManager& instance();

    void run(Action* action, Node* target);
    void stop(const Action* action, Node* target);
    void stopAllOf(Node* target);
    void stopAll();

    void update(float seconds);

private:
    // Both null once stopped.
    struct Entry {
        RefPtr<Node> target;
        RefPtr<Action> action;
    };

    template <typename Predicate>
    void stopWhere(Predicate matches);
    void stopEntry(size_t index);

    std::vector<Entry> entries_;
};

}  // namespace engine
