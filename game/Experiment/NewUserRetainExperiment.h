#pragma once
// The experiment of a marker of new players: every new player is in S.
// Aimed at new players. Owned by the experiment service.
#include "game/Experiment/BaseZembraExperiment.h"

namespace Experiment {

class NewUserRetainExperiment : public BaseZembraExperiment {
public:
    ExperimentTargetUser TargetUser() const override { return ExperimentTargetUser::NewUser; }
    std::unique_ptr<Vortan::Experiment::BaseExperiment> FromString(const std::string& data) const override {
        return Read<NewUserRetainExperiment>(data);
    }
    void SetGroup() override;
};

} // namespace Experiment

using Experiment::NewUserRetainExperiment;
