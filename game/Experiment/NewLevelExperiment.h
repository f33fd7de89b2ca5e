#pragma once
// The level-set experiment: groups A and B play the new level sets A and B.
// Owned by the experiment service.
#include "game/Experiment/BaseExperiment.h"

class NewLevelExperiment : public BaseExperiment {};
