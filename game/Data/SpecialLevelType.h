#pragma once
// The kinds of special level, kept by the board for the running level.
enum class SpecialLevelType : int { Default = 0, TimeLimit = 1, MoveLimit = 2, TapLevel = 3 };
