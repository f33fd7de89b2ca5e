#pragma once
// The group an experiment placed the player in.
enum class ExperimentGroup : int { None = 0, S = 1, A = 2, B = 3 };
