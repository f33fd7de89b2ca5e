#pragma once
// How an achievement resets, which trophy cup it counts toward and what it pays.
enum class AchieveRefreshType : int { Onetime = 0, Daily = 1, Repeatable = 2, LevelRepeat = 3, LevelOnce = 4, DailyContinue = 5 };
enum class AchieveRarity : int { Gold = 0, Silver = 1, Bronze = 2 };
enum class AchieveRewardType : int { Coins = 0 };
