#pragma once
// A marker of new players: every new player is in S.
// Aimed at new players; decided on the first start. Owned by the experiment service.
#include "game/Experiment/BaseZembraExperiment.h"

namespace Experiment {

class NewUserRetainExperiment : public NewUserExperiment<NewUserRetainExperiment> {
public:
    void SetGroup() override;
};

} // namespace Experiment

using Experiment::NewUserRetainExperiment;
