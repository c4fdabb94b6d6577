// How a hand flow lists its steps or sub-steps: one row each, with the operations that enter, leave and time it out.
#pragma once

#include <cstddef>
#include <cstdint>

template <typename Logic>
struct StepRow {
    using Operation = void (Logic::*)();

    int32_t id;
    Operation start;
    Operation stop;
    Operation timeOut = nullptr;
};

// Runs one operation of a step's row, if it has that one. False for a step that is not listed.
template <typename Logic, size_t Count>
bool runStep(Logic& logic, const StepRow<Logic> (&rows)[Count], int32_t id,
             typename StepRow<Logic>::Operation StepRow<Logic>::*operation) {
    for (const StepRow<Logic>& row : rows) {
        if (row.id == id) {
            if (row.*operation) {
                (logic.*(row.*operation))();
            }
            return true;
        }
    }
    return false;
}
