/*
 * Divides targeted players between A and S with one draw and logs the result; when EnterTarget
 * returns false, no group is assigned here.
 */
#include "game/Experiment/RemoveDogExperiment.h"

#include "engine/core/Log.h"

namespace Experiment {

void RemoveDogExperiment::SetGroup() {
    if (!EnterTarget("ID"))
        return;
    if (Draw() < 0.5f) {
        group = ExperimentGroup::A;
        eng::Log::Info("狗子移除实验A组");
    } else {
        group = ExperimentGroup::S;
        eng::Log::Info("狗子移除实验S组");
    }
}

} // namespace Experiment
