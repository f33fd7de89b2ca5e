#pragma once
// The new-player retention experiment.
// Owned by the experiment service.
#include "game/Experiment/BaseExperiment.h"

class NewUserRetainExperiment : public BaseExperiment {};
