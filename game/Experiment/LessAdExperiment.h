#pragma once
// The experiment of fewer interstitials: group A waits 60 s between advertisements and skips four interstitials.
// Aimed at new players. Owned by the experiment service.
#include "game/Experiment/BaseZembraExperiment.h"

namespace Experiment {

class LessAdExperiment : public BaseZembraExperiment {
public:
    ExperimentTargetUser TargetUser() const override { return ExperimentTargetUser::NewUser; }
    std::unique_ptr<Vortan::Experiment::BaseExperiment> FromString(const std::string& data) const override {
        return Read<LessAdExperiment>(data);
    }
    void SetGroup() override;
};

} // namespace Experiment

using Experiment::LessAdExperiment;
