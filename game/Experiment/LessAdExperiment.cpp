#include "game/Experiment/LessAdExperiment.h"

namespace Experiment {

void LessAdExperiment::SetGroup() {
    if (GetCountry() != "BR") {
        group = ExperimentGroup::None;
        return;
    }
    isTarget = true;
    group = Draw() < 0.5f ? ExperimentGroup::A : ExperimentGroup::S;
}

} // namespace Experiment
