#pragma once
// No pet on normal levels for group A (players in Indonesia).
// Aimed at new players; decided on the first start. Owned by the experiment service.
#include "game/Experiment/BaseZembraExperiment.h"

namespace Experiment {

class RemoveDogExperiment : public NewUserExperiment<RemoveDogExperiment> {
public:
    void SetGroup() override;
};

} // namespace Experiment

using Experiment::RemoveDogExperiment;
