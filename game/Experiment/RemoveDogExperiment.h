#pragma once
// The pet experiment: group A shows no pet on the normal board.
// Owned by the experiment service.
#include "game/Experiment/BaseExperiment.h"

class RemoveDogExperiment : public BaseExperiment {};
