#pragma once
// The advertising-frequency experiment: group A skips some interstitials.
// Owned by the experiment service.
#include "game/Experiment/BaseExperiment.h"

class LessAdExperiment : public BaseExperiment {};
