/*
 * Splits targeted players between groups A and S with one draw, and answers from the stored group
 * whether a player is in A.
 */
#include "game/Experiment/LessAdExperiment.h"

#include "game/Service/IExperimentService.h"

namespace Experiment {

void LessAdExperiment::SetGroup() {
    if (!EnterTarget("BR"))
        return;
    // The comparison is strict, so a draw of exactly 0.5 gives S.
    group = Draw() < 0.5f ? ExperimentGroup::A : ExperimentGroup::S;
}

bool LessAdExperiment::InGroupA(IExperimentService* experiments) {
    bool groupA = false;
    if (experiments)
        experiments->DoExperiment<LessAdExperiment>([&groupA](LessAdExperiment& e) { groupA = e.group == ExperimentGroup::A; });
    return groupA;
}

} // namespace Experiment
