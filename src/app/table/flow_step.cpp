/*
 * Looks the current step up in a table that says whether the player waits and which step follows.
 * GotoStep changes nothing, so step_ stays 0, the first row matches and AutoGoStep returns true.
 */
#include "app/table/flow_step.h"

#include <optional>

namespace {

struct StepRow {
    int32_t first;
    int32_t last;
    bool waits;
    // Empty when no further step is to be asked for.
    std::optional<int32_t> next;
};

constexpr StepRow kSteps[] = {
    {0, 3, true, 3},   {4, 4, true, {}},  {5, 5, true, 5},   {6, 6, true, 6},     {7, 8, false, 8},
    {9, 9, false, {}}, {10, 10, true, 5}, {11, 11, true, 6}, {12, 15, false, {}},
};

}  // namespace

CFlowStep* CFlowStep::sharedFlowStep() {
    static CFlowStep shared;
    return &shared;
}

bool CFlowStep::AutoGoStep() {
    for (const StepRow& row : kSteps) {
        if (step_ >= row.first && step_ <= row.last) {
            if (row.next) {
                GotoStep(*row.next);
            }
            return row.waits;
        }
    }
    return true;
}
