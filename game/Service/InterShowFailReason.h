#pragma once
// Why an interstitial was not shown: None (it was), the cool-down still runs, or none is loaded.
enum class InterShowFailReason : int { None = -1, TimerNotZero = 0, AdGetFail = 1 };
