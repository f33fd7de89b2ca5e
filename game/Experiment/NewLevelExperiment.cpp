/*
 * Splits targeted players over groups A, B and S and logs the group chosen.
 */
#include "game/Experiment/NewLevelExperiment.h"

#include "engine/core/Log.h"

namespace Experiment {

void NewLevelExperiment::SetGroup() {
    if (!EnterTarget("IN"))
        return;
    // Drawn once and kept, so both thresholds test the same number: 0.5 fails the first, passes
    // the second and gives B.
    const float draw = Draw();
    if (draw < 0.33333334f) {
        group = ExperimentGroup::A;
        eng::Log::Info("新主线关卡实验A组");
    } else if (draw < 0.6666667f) {
        group = ExperimentGroup::B;
        eng::Log::Info("新主线关卡实验B组");
    } else {
        group = ExperimentGroup::S;
        eng::Log::Info("新主线关卡对照S组");
    }
}

} // namespace Experiment
