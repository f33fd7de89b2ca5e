#pragma once
// Another set of normal levels: groups A and B play the level sets A and B (players in India).
// Aimed at new players; decided on the first start. Owned by the experiment service.
#include "game/Experiment/BaseZembraExperiment.h"

namespace Experiment {

class NewLevelExperiment : public NewUserExperiment<NewLevelExperiment> {
public:
    void SetGroup() override;
};

} // namespace Experiment

using Experiment::NewLevelExperiment;
