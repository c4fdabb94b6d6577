// How far the way from an offline table to an online one has come. This game never leaves the first step.
#pragma once

#include <cstdint>

class CFlowStep {
public:
    static CFlowStep* sharedFlowStep();

    int32_t GetStep() const { return step_; }
    int32_t LoadTempSession() const { return 0; }
    void GotoStep(int32_t /*step*/) {}
    // Asks for the step that is due. True while the player has to wait.
    bool AutoGoStep();

private:
    int32_t step_ = 0;
};
