#pragma once
// The group an experiment placed the player in (stored as its number), and the players an
// experiment is aimed at.
#include <string>

namespace Vortan::Experiment {

enum class ExperimentGroup : int { None = 0, S = 1, A = 2, B = 3 };
enum class ExperimentTargetUser : int { None = 0, NewUser = 1, OldUser = 2 };

// "None", "S", "A" or "B"; the number for any other value.
std::string GroupName(ExperimentGroup group);

} // namespace Vortan::Experiment

using Vortan::Experiment::ExperimentGroup;
using Vortan::Experiment::ExperimentTargetUser;
