#pragma once
// Fewer interstitials: group A waits 60 s between advertisements and skips four interstitials
// (players in Brazil).
// Aimed at new players; decided on the first start. Owned by the experiment service.
#include "game/Experiment/BaseZembraExperiment.h"

class IExperimentService;

namespace Experiment {

class LessAdExperiment : public NewUserExperiment<LessAdExperiment> {
public:
    void SetGroup() override;
    // Whether the player is in the group that sees fewer interstitials; false without the service.
    static bool InGroupA(IExperimentService* experiments);
};

} // namespace Experiment

using Experiment::LessAdExperiment;
