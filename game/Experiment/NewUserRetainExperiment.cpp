/*
 * Marks the player as a target and assigns S without a draw.
 */
#include "game/Experiment/NewUserRetainExperiment.h"

namespace Experiment {

void NewUserRetainExperiment::SetGroup() {
    isTarget = true;
    group = ExperimentGroup::S;
}

} // namespace Experiment
