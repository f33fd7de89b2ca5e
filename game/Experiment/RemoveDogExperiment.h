#pragma once
// The experiment of no pet on normal levels for group A.
// Aimed at new players. Owned by the experiment service.
#include "game/Experiment/BaseZembraExperiment.h"

namespace Experiment {

class RemoveDogExperiment : public BaseZembraExperiment {
public:
    ExperimentTargetUser TargetUser() const override { return ExperimentTargetUser::NewUser; }
    std::unique_ptr<Vortan::Experiment::BaseExperiment> FromString(const std::string& data) const override {
        return Read<RemoveDogExperiment>(data);
    }
    void SetGroup() override;
};

} // namespace Experiment

using Experiment::RemoveDogExperiment;
