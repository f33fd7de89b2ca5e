#pragma once
// The experiment of another set of normal levels: groups A and B read them from the level sets A and B.
// Aimed at new players. Owned by the experiment service.
#include "game/Experiment/BaseZembraExperiment.h"

namespace Experiment {

class NewLevelExperiment : public BaseZembraExperiment {
public:
    ExperimentTargetUser TargetUser() const override { return ExperimentTargetUser::NewUser; }
    std::unique_ptr<Vortan::Experiment::BaseExperiment> FromString(const std::string& data) const override {
        return Read<NewLevelExperiment>(data);
    }
    void SetGroup() override;
};

} // namespace Experiment

using Experiment::NewLevelExperiment;
