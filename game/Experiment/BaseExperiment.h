#pragma once
// What every experiment object has: the group the player is in. The experiment service owns
// the objects, one per experiment class, for the whole process.
#include "game/Experiment/ExperimentGroup.h"

class BaseExperiment {
public:
    virtual ~BaseExperiment() = default;
    ExperimentGroup group = ExperimentGroup::None;
};
