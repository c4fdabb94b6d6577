// Calls each scheduled object once a frame, after the actions and before the drawing.
#pragma once

#include <vector>

namespace engine {

// Not owned by the scheduler: destroying it unschedules it.
class Updatable {
public:
    virtual ~Updatable();

    virtual void update(float seconds) = 0;
    virtual bool isUpdatePaused() const { return false; }

private:
    friend class Scheduler;

    bool scheduled_ = false;
};

class Scheduler {
public:
    static Scheduler& instance();

    // Lower priorities run first, equal ones in the order of scheduling. Scheduling again changes the priority.
    // Both may be called from an update: a new target first runs in the next frame, a removed one runs no more.
    void schedule(Updatable* target, int priority = 0);
    void unschedule(Updatable* target);

    void update(float seconds);

private:
    struct Entry {
        Updatable* target;  // null once unscheduled
        int priority;
    };

    std::vector<Entry> entries_;
};

}  // namespace engine
