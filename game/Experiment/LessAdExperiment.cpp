#include "game/Experiment/LessAdExperiment.h"

namespace Experiment {

void LessAdExperiment::SetGroup() {
    if (!EnterTarget("BR"))
        return;
    group = Draw() < 0.5f ? ExperimentGroup::A : ExperimentGroup::S;
}

} // namespace Experiment
